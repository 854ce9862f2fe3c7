/*
 * Zooms by writing the camera's field of view directly, so nothing is left to do per frame.
 * Pinches multiply the angle and the wheel adds to it, both kept within zoomRange.
 */
#include "morvana/camera/modes/CameraZoomBehaviour.h"

#include "engine/render/Camera.h"

using namespace Engine;

namespace Morvana {

void CameraZoomBehaviour::OnEnabled() {
    if (!std::exchange(mIsInit, true)) {
        // Replaces the configured startZoom with the camera's own angle, before the restore below
        // uses it.
        setStartPositionToCurrentPosition();
        CheckGesture();
    }
    ListenToGesture();
    if (restoreZoomOnEnable)
        RestoreStartPosition();
    if (allowMouseWheel)
        ListenToWheel();
}

void CameraZoomBehaviour::OnDisabled() {
    GestureDriven::OnDisabled();
    // The camera is checked here because the restore writes through it.
    if (restoreZoomOnEnable && Get<Camera>())
        RestoreStartPosition();
}

void CameraZoomBehaviour::OnGestureStep() {
    const float scale = GetGesture().DeltaScale();
    // Inverting mirrors the scale about 1. With a zoomSpeed of 1, spreading by 1.1 gives a factor
    // of 0.9, so 60 degrees become 54.
    FieldOfView() = zoomRange.Clamp(FieldOfView() * (invertZoom ? 2 - scale : scale) * zoomSpeed);
}

void CameraZoomBehaviour::OnWheel(float wheel, const Pointer&) {
    FieldOfView() = zoomRange.Clamp(FieldOfView() + (invertMouseWheel ? -wheel : wheel) * mouseSpeed);
}

float& CameraZoomBehaviour::FieldOfView() {
    return Ref(Get<Camera>())->fieldOfView;
}

// RestoreStartPosition is registered twice under one name: the lambda selects the form without an
// argument, Overload the one that takes an angle.
void CameraZoomBehaviour::Describe(Type<CameraZoomBehaviour>& type) {
    type.Inherits<GestureDriven>()
        .Requires<Camera>()
        .Setting("zoomSpeed", &CameraZoomBehaviour::zoomSpeed)
        .Setting("invertZoom", &CameraZoomBehaviour::invertZoom)
        .Setting("allowMouseWheel", &CameraZoomBehaviour::allowMouseWheel)
        .Setting("mouseSpeed", &CameraZoomBehaviour::mouseSpeed)
        .Setting("invertMouseWheel", &CameraZoomBehaviour::invertMouseWheel)
        .Setting("restoreZoomOnEnable", &CameraZoomBehaviour::restoreZoomOnEnable)
        .Setting("startZoom", &CameraZoomBehaviour::startZoom)
        .Setting("zoomRange", &CameraZoomBehaviour::zoomRange)
        .Operation("RestoreStartPosition", [](CameraZoomBehaviour& zoom) { zoom.RestoreStartPosition(); })
        .Operation("RestoreStartPosition", Overload<float>(&CameraZoomBehaviour::RestoreStartPosition))
        .Operation("setStartPositionToCurrentPosition", &CameraZoomBehaviour::setStartPositionToCurrentPosition);
}

} // namespace Morvana
