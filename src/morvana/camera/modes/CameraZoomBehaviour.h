#pragma once

#include "morvana/camera/gestures/GestureDriven.h"
#include "morvana/toolbox/maths/Ranges.h"

namespace Morvana {

/// Changes its camera's field of view by pinching or with the wheel.
class CameraZoomBehaviour : public GestureDriven {
public:
    /// Multiplies the field of view at every step of any gesture: set it to 1.
    float zoomSpeed = 0;
    bool invertZoom = true; ///< Spreading the fingers narrows the view.
    bool allowMouseWheel = true;
    float mouseSpeed = 1; ///< Degrees for ten notches.
    bool invertMouseWheel = false;
    bool restoreZoomOnEnable = true; ///< And on disabling.
    float startZoom = 60;            ///< Taken from the camera at the first enabling.
    RangeFloat zoomRange{45, 90};

    void RestoreStartPosition() { RestoreStartPosition(zoomRange.Clamp(startZoom)); }
    /// Not limited to `zoomRange`.
    void RestoreStartPosition(float newFieldOfView) { FieldOfView() = newFieldOfView; }
    void setStartPositionToCurrentPosition() { startZoom = FieldOfView(); }

    static void Describe(Engine::Type<CameraZoomBehaviour>& type);

private:
    std::optional<Needs> NeededGesture() const override { return Needs::Scaling; }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnGestureStep() override;
    void OnWheel(float wheel, const Engine::Pointer& mouse) override;

    float& FieldOfView();

    bool mIsInit = false;
};

} // namespace Morvana
