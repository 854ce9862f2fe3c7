#pragma once

#include "engine/scene/Component.h"
#include "morvana/toolbox/maths/AxisVectors.h"
#include "morvana/toolbox/maths/KalmanFilter.h"

namespace Morvana {

/// Turns a vehicle's wheel without physics: it spins with the vehicle's speed along its forward axis and, when asked,
/// steers with how fast the vehicle turns. The wheel's parent is the vehicle.
class WheelAnimation : public Engine::Component {
public:
    float wheelsDiameter = 0.5f;
    /// In the vehicle's own axes.
    AxisVector3 parentForwardAxis;
    /// In the wheel's own axes.
    AxisVector3 wheelRotateAxis;
    bool doWheelAngle = false;
    /// Gives the sign of the turn.
    AxisVector3 parentUpAxis;
    /// The steering axis, in the wheel's own axes.
    AxisVector3 wheelUpAxis;
    /// Weight of the new velocity in the smoothing, 0 to 1.
    float speedUpdateFactor = 0.9f;
    /// Steering degrees per degree per second of turn rate.
    float angleMultiplier = 0.5f;
    /// Smooths the steering angle.
    KalmanFilter kf;

    /// Spin angle in degrees, in [0, 360].
    float CurrentWheelRotation() const { return currentWheelRotation; }
    float CurrentWheelAngle() const { return currentWheelAngle; }
    Engine::Vector3 SmoothedVelocity() const { return previousSpeed; }

    static void Describe(Engine::Type<WheelAnimation>& type);

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// The vehicle's rotation; the world's axes for a wheel without a parent.
    Engine::Quaternion ParentRotation() const;

    Engine::Vector3 previousPosition;
    Engine::Vector3 previousSpeed;
    Engine::Vector3 previousForward;
    float currentWheelRotation = 0;
    float currentWheelAngle = 0;
    Engine::Quaternion initialRotation;
    Engine::Quaternion directionRotation;
    Engine::Quaternion speedRotation;
};

} // namespace Morvana
