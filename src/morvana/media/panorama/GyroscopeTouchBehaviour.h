#pragma once

#include "engine/input/Gesture.h"
#include "engine/scene/Component.h"
#include "morvana/toolbox/maths/Ranges.h"

namespace Morvana {

/// Looks around a panorama by turning the device, and by dragging one finger on top of that. The drag's pitch
/// returns slowly to zero once the finger has been lifted for a while; the heading is calibrated when enabled, so
/// that the way the device faces then is straight ahead.
class GyroscopeTouchBehaviour : public Engine::Component {
public:
    /// Yaw (x) and pitch (y) added by dragging, degrees.
    Engine::Vector2 touchOffset{};
    RangeFloat verticalLimit{-90, 90};
    RangeFloat horizontalLimit{-180, 180};
    /// Degrees per screen width and height, from the camera's field of view in every frame.
    Engine::Vector2 panSpeed{};
    /// Taken from the object when unset.
    Engine::Ref<Engine::TransformGesture> panGesture;
    /// Seconds.
    float resetVerticalPanAfterTime = 5;
    float lastTouchTime = 0;
    Engine::Quaternion yawGyroOffset = Engine::Quaternion();

    /// The device's attitude in the scene, with the calibration.
    Engine::Quaternion GyroAttitude() const;
    void CalibrateGyroYaw();

    void HandlePanStarted();
    void HandlePanned();
    void HandlePanCompleted();

    static void Describe(Engine::Type<GyroscopeTouchBehaviour>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    Engine::Routine Calibrate();
};

/// Turns its object as the device turns.
class GyroscopeBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Type<GyroscopeBehaviour>&) {}

private:
    void OnEnabled() override;
    void OnFrame() override;
};

/// The device's attitude as a rotation of the scene: a device held upright, facing the reference heading, looks
/// along the forward axis.
Engine::Quaternion AttitudeInScene(Engine::Quaternion attitude);

/// The rotation about the vertical axis that turns a heading (the x and z of a direction) to the forward one.
Engine::Quaternion HeadingCalibration(Engine::Vector3 direction);

} // namespace Morvana
