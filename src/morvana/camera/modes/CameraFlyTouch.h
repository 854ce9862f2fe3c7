#pragma once

#include "engine/scene/Template.h"
#include "morvana/camera/gestures/GestureDriven.h"
#include "morvana/toolbox/maths/Ranges.h"

namespace Engine {
class Camera;
}

namespace Morvana {

/// Flies freely over the scene, sliding along its colliders. Every gesture works on the point where it began.
///
/// One finger drags the scene. Two turn the view when they move the same way, and otherwise orbit and approach the
/// point. The right button orbits it, and the wheel approaches what is under the cursor.
class CameraFlyTouch : public GestureDriven {
public:
    bool allow2fingerPan = true;
    bool autoCamSpeed = true;                         ///< Derives `panRotateSpeed` from the field of view.
    Engine::Vector2 panRotateSpeed{180, 120};         ///< Degrees of yaw and pitch per screen.
    Engine::Vector2 panRotateNormalizedSpeed{30, 20}; ///< Degrees per second.
    RangeFloat verticalLimit{-85, 85};
    float velocityPanFactor = 0.9f; ///< The coasting's decay per frame.
    Engine::LayerMask groundLayer;
    Engine::Prototype<> spawnPointBlueprint; ///< Marks the touched point; a sphere when empty.
    bool allowMouseWheel = true;
    float mouseWheelSpeed = 1;
    bool invertMouseWheel = false;

    void setStartPositionToCurrentPosition();
    void RestoreStartPosition();

    /// Turns the view by a step given in fractions of the screen.
    void UpdateRotation(Engine::Vector2 deltaPan);
    /// Orbits the point at the centre of the view for one frame, at these degrees per second.
    void PanAndRotate(Engine::Vector2 speed);
    void PanOnly(float speed) { PanAndRotate({0, speed}); }
    void RotateOnly(float speed) { PanAndRotate({speed, 0}); }
    void PanAndRotateNormalized(Engine::Vector2 axis) { PanAndRotate(axis * panRotateNormalizedSpeed); }

    static void Describe(Engine::Type<CameraFlyTouch>& type);

private:
    std::optional<Needs> NeededGesture() const override { return Needs::Everything; }
    struct SurfacePoint {
        Engine::Vector3 position;
        Engine::Vector3 normal = Engine::kUp;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnGestureStarted() override { PickTouchedPoint(); }
    void OnGestureStep() override;
    void OnGestureCompleted() override;
    void OnWheel(float wheel, const Engine::Pointer& mouse) override;

    void PickTouchedPoint();
    void Drag();
    void TwistAndPinch();
    void EndRightButtonOrbit();
    void PanAndRotateCamera(Engine::Vector3 pivot, Engine::Vector2 deltaAngle);
    /// Turns the view within the pitch limit, and gives the change of yaw and pitch.
    Engine::Vector2 Turn(Engine::Vector2 deltaAngle);
    void Coast();
    void PlaceMarker(float share);

    const Engine::Camera& GetCamera() const;
    SurfacePoint PointUnder(Engine::Vector2 viewportPoint) const;
    float FingerDotProduct() const;
    void Move(Engine::Vector3 displacement);

    bool mIsInit = false;
    Engine::Vector3 mStartPosition;
    Engine::Quaternion mStartRotation;

    int mTouchNumber = 0;
    bool mWasRightClicked = false;
    SurfacePoint mTouched;
    Engine::Ref<Engine::Object> mMarker;

    Engine::Vector2 mCurrentRotatePanSpeed; ///< The last turn step.
    Engine::Vector3 mVelocity;
    Engine::Vector3 mPreviousPosition;
};

} // namespace Morvana
