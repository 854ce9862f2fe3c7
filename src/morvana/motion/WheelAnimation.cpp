/*
 * Derives a wheel's rotation from how its object and parent move between frames. `OnFrame` smooths
 * a velocity from the change of position, adds up the spin and, if asked, estimates a steering
 * angle from the change of the parent's heading. `OnLateFrame` then combines both with the
 * rotation held at enabling, which must have been captured first.
 */
#include "morvana/motion/WheelAnimation.h"

#include "engine/base/maths/Scalar.h"

#include <cmath>

using namespace Engine;

namespace Morvana {

Quaternion WheelAnimation::ParentRotation() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->Rotation() : Quaternion();
}

void WheelAnimation::OnEnabled() {
    // Start from the present pose, so the first frame does not take an old position or heading for
    // a sudden move.
    previousForward = ParentRotation() * parentForwardAxis.ToVector3();
    previousPosition = GetObject().Position();
    currentWheelRotation = 0;
    currentWheelAngle = 0;
    previousSpeed = {};
    initialRotation = GetObject().LocalRotation();
    directionRotation = Quaternion();
    speedRotation = Quaternion();
    kf.Reset();
}

void WheelAnimation::OnFrame() {
    const float dt = Time::Delta();
    // A paused frame has no velocity nor turn rate: dividing by its zero duration would leave NaN in every estimate.
    if (!(dt > 0))
        return;
    const Vector3 position = GetObject().Position();
    const float factor = Clamp(speedUpdateFactor, 0, 1);
    // From rest, 0.2 units in 0.02 s is a raw speed of 10; a factor of 0.9 makes it 9.
    const Vector3 velocity = previousSpeed + ((position - previousPosition) / dt - previousSpeed) * factor;
    const Quaternion parentRotation = ParentRotation();
    const Vector3 forward = parentRotation * parentForwardAxis.ToVector3();

    // Distance over circumference gives turns: 0.2 units on a diameter of 0.5 is 0.2 / 1.571 of a
    // turn, about 46 degrees. Driving backwards makes the step negative.
    currentWheelRotation += dt * Dot(velocity, forward) / (wheelsDiameter * kPi) * 360;
    // The floor wraps both ways: 370 becomes 10 and -30 becomes 330.
    currentWheelRotation = Clamp(currentWheelRotation - 360 * std::floor(currentWheelRotation / 360), 0, 360);
    previousPosition = position;
    previousSpeed = velocity;
    speedRotation = Quaternion::AngleAxis(currentWheelRotation, wheelRotateAxis.ToVector3());

    if (!doWheelAngle)
        return;
    // Seen in the parent's present axes, the old heading differs from the forward axis by just
    // this frame's turn.
    const Vector3 previous = parentRotation.Inverse() * previousForward;
    const Vector3 axis = parentForwardAxis.ToVector3();
    const float theta = Angle(previous, axis);
    const float sign = Dot(parentUpAxis.ToVector3(), Cross(axis, previous)) >= 0 ? 1.f : -1.f;
    // One degree in 0.02 s is 50 degrees per second; a multiplier of 0.5 feeds 25 to the filter.
    currentWheelAngle = kf.update(theta * sign * angleMultiplier / dt);
    previousForward = forward;
    directionRotation = Quaternion::AngleAxis(currentWheelAngle, wheelUpAxis.ToVector3());
}

void WheelAnimation::OnLateFrame() {
    // The rightmost applies first: the wheel spins, then steers, so the steering axis does not
    // spin along with it.
    GetObject().SetLocalRotation(initialRotation * directionRotation * speedRotation);
}

void WheelAnimation::Describe(Type<WheelAnimation>& type) {
    type.Setting("wheelsDiameter", &WheelAnimation::wheelsDiameter)
        .Setting("parentForwardAxis", &WheelAnimation::parentForwardAxis)
        .Setting("wheelRotateAxis", &WheelAnimation::wheelRotateAxis)
        .Setting("doWheelAngle", &WheelAnimation::doWheelAngle)
        .Setting("parentUpAxis", &WheelAnimation::parentUpAxis)
        .Setting("wheelUpAxis", &WheelAnimation::wheelUpAxis)
        .Setting("speedUpdateFactor", &WheelAnimation::speedUpdateFactor)
        .Setting("angleMultiplier", &WheelAnimation::angleMultiplier)
        .Setting("kf", &WheelAnimation::kf)
        .Property("currentWheelRotation", &WheelAnimation::CurrentWheelRotation)
        .Property("currentWheelAngle", &WheelAnimation::CurrentWheelAngle);
}

} // namespace Morvana
