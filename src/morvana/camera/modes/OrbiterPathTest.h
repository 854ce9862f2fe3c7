#pragma once

#include "morvana/camera/gestures/GestureDriven.h"
#include "morvana/camera/maths/OrbiterLimitShape.h"

namespace Morvana {

enum class ProjectionPlane { CameraPlane, WorldXZ, CameraForwardWorldUp };

/// Turns about a centre, always looking at it. Each frame it is placed from `currentPosition`.
///
/// One finger orbits, a pinch or the wheel changes the distance, and two fingers or the right button slide the centre.
class OrbiterPathTest : public GestureDriven {
public:
    bool inverseRotateAndMove = false; ///< Swaps the roles of one finger and two.
    Engine::Vector2 panSpeed{1, 1};    ///< Half turns per screen.
    bool invertXAxis = true;
    bool invertYAxis = true;
    float velocityPanFactor = 0.9f; ///< The coasting's decay per frame.
    bool allowMouseWheel = true;
    float mouseSpeed = 1;
    bool invertMouseWheel = false;

    Engine::Ref<Engine::Object> target; ///< The centre, which sliding moves.
    bool allowCenterMove = true;
    ProjectionPlane moveTargetProjectPlane = ProjectionPlane::CameraPlane;
    bool clampTargetMove = true;
    Engine::Vector3 moveTargetExtend{1, 1, 1}; ///< How far the centre may go from its start, on each axis.

    bool continusXAxis = true;
    OrbiterLimitShape shape;
    Engine::Vector3 currentPosition; ///< A pose of `shape`.
    bool restorePositionOnEnable = true;
    Engine::Ref<Engine::Object> targetCustom; ///< For `SetPositionFromTarget`.

    /// Linked orbiters take over the pose of the one that was touched last.
    bool LinkOrbiters() const { return mLinkOrbiters; }
    void SetLinkOrbiters(bool linked);

    void RestoreStartPosition();
    void setStartPositionToCurrentPosition() { mStartPosition = currentPosition; }
    /// Takes the pose from which it sees the centre from where `viewpoint` is.
    void SetPosition(const Engine::Object& viewpoint);
    void SetPositionFromTarget();

    static void Describe(Engine::Type<OrbiterPathTest>& type);

private:
    std::optional<Needs> NeededGesture() const override { return Needs::TranslationAndScaling; }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnGestureStarted() override;
    void OnGestureStep() override;
    void OnWheel(float wheel, const Engine::Pointer& mouse) override;

    void Orbit(Engine::Vector2 step);
    void SlideCentre(Engine::Vector2 screenStep);
    Engine::Vector3 SlideNormal() const;
    void FollowLink(bool follow);
    void Broadcast() const;
    void HandleOnOrbiterMove(Engine::Vector3 pose);

    bool mLinkOrbiters = false;
    bool mIsInit = false;
    Engine::Vector3 mStartPosition;
    Engine::Vector3 mStartTargetPosition;
    Engine::Vector2 mCurrentPanSpeed; ///< Pose units per second.
};

} // namespace Morvana
