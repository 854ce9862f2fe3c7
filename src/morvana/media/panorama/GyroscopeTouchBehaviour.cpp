/*
 * Turns an object with the device's attitude, either directly or with a calibrated heading, a drag
 * offset and limits on top. In the touch variant the gesture handlers only record the offset and
 * the time of the last touch, and OnFrame combines these with the attitude into the local
 * rotation. Enabling switches the gyroscope on, starts the calibration and attaches the handlers
 * that disabling removes.
 */
#include "morvana/media/panorama/GyroscopeTouchBehaviour.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"

using namespace Engine;

namespace Morvana {
namespace {

/// The drag pitch's step towards zero in each frame, once the finger has rested long enough.
constexpr float kPitchDecay = 0.972f;

} // namespace

// The left factor tips the device's frame by 90 degrees about x and the right one adds a half turn
// about the object's own z axis. An identity attitude thus makes the object look straight down.
Quaternion AttitudeInScene(Quaternion attitude) {
    return Quaternion::Euler(90, 0, 0) * attitude * Quaternion::Euler(0, 0, 180);
}

// Ignores the direction's height. For (1, 0, 0) the angle is 90 degrees to the right, and the
// result is a yaw of -90, which brings it back to forward.
Quaternion HeadingCalibration(Vector3 direction) {
    Vector2 heading(direction.x, direction.z);
    const float length = heading.Length();
    // A direction straight up or down has no heading. Returning the identity also avoids dividing
    // by zero.
    if (length <= 0.00001f)
        return Quaternion();
    heading = heading / length;
    // The angle from the heading to forward, positive when it points right of forward.
    const float angle = std::acos(Clamp(heading.y, -1.f, 1.f)) * kRadiansToDegrees;
    const float signedAngle = heading.x >= 0 ? angle : -angle;
    // Turning back by that angle makes the heading the forward direction.
    return Quaternion::Euler(0, -signedAngle, 0);
}

Quaternion GyroscopeTouchBehaviour::GyroAttitude() const {
    return yawGyroOffset * AttitudeInScene(Device::Current().gyroscope.attitude);
}

void GyroscopeTouchBehaviour::CalibrateGyroYaw() {
    Start(Calibrate());
}

Routine GyroscopeTouchBehaviour::Calibrate() {
    AWAIT(Wait::NextFrame());
    // GyroAttitude includes this offset, so it must be reset first, or the new heading would be
    // measured relative to the old calibration.
    yawGyroOffset = Quaternion();
    yawGyroOffset = HeadingCalibration(GyroAttitude() * kForward);
}

// Only the start and the end of a drag set the time. In between, the pointer count in OnFrame
// holds back the decay.
void GyroscopeTouchBehaviour::HandlePanStarted() {
    lastTouchTime = float(Time::Now());
}

void GyroscopeTouchBehaviour::HandlePanCompleted() {
    lastTouchTime = float(Time::Now());
}

void GyroscopeTouchBehaviour::HandlePanned() {
    const Vector2 step = panGesture->NormalizedPosition() - panGesture->PreviousNormalizedPosition();
    touchOffset += Vector2(panSpeed.x * step.x, panSpeed.y * step.y);
}

void GyroscopeTouchBehaviour::OnEnabled() {
    Device::Current().gyroscope.enabled = true;
    CalibrateGyroYaw();
    if (!panGesture)
        panGesture = Get<TransformGesture>();
    if (panGesture) {
        if (!panGesture->translates)
            Log::Error("[CameraFlyTouch] The gesture of {} is not set to transform: it cannot drag the view",
                       GetObject().Path());
        panGesture->started.Add(this, &GyroscopeTouchBehaviour::HandlePanStarted);
        panGesture->transformed.Add(this, &GyroscopeTouchBehaviour::HandlePanned);
        panGesture->completed.Add(this, &GyroscopeTouchBehaviour::HandlePanCompleted);
    }
    // Each enabling starts without any drag left from before.
    touchOffset = {};
}

void GyroscopeTouchBehaviour::OnDisabled() {
    Device::Current().gyroscope.enabled = false;
    if (panGesture) {
        panGesture->started.Remove(this, &GyroscopeTouchBehaviour::HandlePanStarted);
        panGesture->transformed.Remove(this, &GyroscopeTouchBehaviour::HandlePanned);
        panGesture->completed.Remove(this, &GyroscopeTouchBehaviour::HandlePanCompleted);
    }
}

void GyroscopeTouchBehaviour::OnFrame() {
    // Ties the drag to the visible angle: with a field of view of 60 and an aspect of 1.5 the
    // speed is (-90, 60), so a drag across a tenth of the width turns the view by 9 degrees.
    if (const auto* camera = Get<Camera>())
        panSpeed = {-camera->fieldOfView * camera->Aspect(), camera->fieldOfView};
    const bool touching = panGesture && panGesture->PointerCount() > 0;
    // Only the vertical drag fades, the horizontal one stays. The factor applies per frame, so
    // about half is left after 25 frames, whatever their duration.
    if (!touching && Time::Now() > double(lastTouchTime) + resetVerticalPanAfterTime)
        touchOffset.y *= kPitchDecay;
    // The limited yaw is stored back, so dragging on past the limit builds up nothing to undo. The
    // pitch limit below acts on the sum of attitude and drag and leaves touchOffset.y alone.
    touchOffset.x = horizontalLimit.Clamp180(touchOffset.x);
    const Vector3 euler = (Quaternion::Euler(0, touchOffset.x, 0) * GyroAttitude()).EulerAngles();
    const float pitch = verticalLimit.Clamp180(euler.x + touchOffset.y);
    GetObject().SetLocalRotation(Quaternion::Euler(pitch, euler.y, euler.z));
}

void GyroscopeTouchBehaviour::Describe(Type<GyroscopeTouchBehaviour>& type) {
    type.Setting("touchOffset", &GyroscopeTouchBehaviour::touchOffset)
        .Setting("verticalLimit", &GyroscopeTouchBehaviour::verticalLimit)
        .Setting("horizontalLimit", &GyroscopeTouchBehaviour::horizontalLimit)
        .Setting("panSpeed", &GyroscopeTouchBehaviour::panSpeed)
        .Setting("panGesture", &GyroscopeTouchBehaviour::panGesture)
        .Setting("resetVerticalPanAfterTime", &GyroscopeTouchBehaviour::resetVerticalPanAfterTime)
        .Setting("lastTouchTime", &GyroscopeTouchBehaviour::lastTouchTime)
        .Setting("yawGyroOffset", &GyroscopeTouchBehaviour::yawGyroOffset)
        .Operation("CalibrateGyroYaw", &GyroscopeTouchBehaviour::CalibrateGyroYaw);
}

void GyroscopeBehaviour::OnEnabled() {
    Device::Current().gyroscope.enabled = true;
}

// Takes the attitude as it is, with no calibration, drag or limits.
void GyroscopeBehaviour::OnFrame() {
    GetObject().SetLocalRotation(AttitudeInScene(Device::Current().gyroscope.attitude));
}

} // namespace Morvana
