#pragma once

#include "morvana/camera/gestures/GestureDriven.h"
#include "morvana/toolbox/maths/Ranges.h"

namespace Morvana {

/// Turns a camera that stands still by dragging, and lets it coast.
class CameraLookBehaviour : public GestureDriven {
public:
    bool autoCamSpeed = true;          ///< Derives `panSpeed` from the field of view.
    Engine::Vector2 panSpeed{180, 90}; ///< Degrees of yaw and pitch per screen.
    bool invertXAxis = true;
    bool invertYAxis = true;
    float velocityPanFactor = 0.9f; ///< The coasting's decay per frame.
    bool continusXAxisRotation = true;
    Engine::Vector2 currentRotation; ///< Yaw and pitch; applied in every frame.
    bool restorePositionOnEnable = true;
    bool restorePositionOnDisable = true;
    RangeFloat horizontalLimit{-180, 180};
    RangeFloat verticalLimit{-85, 85};

    void RestoreStartPosition();
    void setStartPositionToCurrentPosition() { mStartPosition = currentRotation; }

    static void Describe(Engine::Type<CameraLookBehaviour>& type);

private:
    std::optional<Needs> NeededGesture() const override { return Needs::Translation; }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnGestureStarted() override { mCurrentPanSpeed = {}; }
    void OnGestureStep() override;

    void ApplyPose();

    bool mIsInit = false;
    Engine::Vector2 mStartPosition;
    Engine::Vector2 mCurrentPanSpeed; ///< Degrees per second.
};

} // namespace Morvana
