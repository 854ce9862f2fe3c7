/*
 * Turns drags into yaw and pitch for a camera that stays in place. Gesture steps only add to
 * currentRotation; ApplyPose limits that value and writes it to the object, in each frame and on a
 * restore. With no pointer down, OnFrame keeps adding a decaying step from the last drag speed.
 */
#include "morvana/camera/modes/CameraLookBehaviour.h"

#include "engine/render/Camera.h"
#include "morvana/camera/internal/maths/ViewMaths.h"

using namespace Engine;

namespace Morvana {

void CameraLookBehaviour::RestoreStartPosition() {
    currentRotation = mStartPosition;
    ApplyPose();
}

void CameraLookBehaviour::OnEnabled() {
    if (!std::exchange(mIsInit, true)) {
        // Must come before the restore below, which would otherwise replace the configured
        // rotation with an empty start.
        setStartPositionToCurrentPosition();
        CheckGesture();
    }
    ListenToGesture();
    if (restorePositionOnEnable)
        RestoreStartPosition();
}

void CameraLookBehaviour::OnDisabled() {
    GestureDriven::OnDisabled();
    mCurrentPanSpeed = {};
    // Restoring applies the pose at once and does not wait for another frame.
    if (restorePositionOnDisable)
        RestoreStartPosition();
}

void CameraLookBehaviour::OnFrame() {
    ApplyPose();
    if (GetGesture().PointerCount() == 0)
        currentRotation += Coast(mCurrentPanSpeed, velocityPanFactor, Time::Delta());
}

void CameraLookBehaviour::OnGestureStep() {
    // At a panSpeed of 180, a drag over a tenth of the screen is a step of 18 degrees, before any
    // inversion.
    const Vector2 step = Inverted(GetGesture().NormalizedDelta() * panSpeed, invertXAxis, invertYAxis);
    mCurrentPanSpeed = SpeedOf(step, Time::Delta());
    currentRotation += step;
}

// The limited value is stored back, so dragging past a limit does not pile up: a pitch of 100
// becomes 85, and dragging back shows at once. A newly derived panSpeed takes effect from the next
// gesture step.
void CameraLookBehaviour::ApplyPose() {
    if (const Camera* camera = Get<Camera>(); camera && autoCamSpeed)
        panSpeed = TurnPerScreen(camera->fieldOfView, camera->Aspect());
    const float yaw = currentRotation.x;
    currentRotation = {continusXAxisRotation ? horizontalLimit.Repeat(yaw) : horizontalLimit.Clamp(yaw),
                       verticalLimit.Clamp(currentRotation.y)};
    GetObject().SetLocalEulerAngles({currentRotation.y, currentRotation.x, 0});
}

void CameraLookBehaviour::Describe(Type<CameraLookBehaviour>& type) {
    type.Inherits<GestureDriven>()
        .Requires<Camera>()
        .Setting("autoCamSpeed", &CameraLookBehaviour::autoCamSpeed)
        .Setting("panSpeed", &CameraLookBehaviour::panSpeed)
        .Setting("invertXAxis", &CameraLookBehaviour::invertXAxis)
        .Setting("invertYAxis", &CameraLookBehaviour::invertYAxis)
        .Setting("velocityPanFactor", &CameraLookBehaviour::velocityPanFactor)
        .Setting("continusXAxisRotation", &CameraLookBehaviour::continusXAxisRotation)
        .Setting("currentRotation", &CameraLookBehaviour::currentRotation)
        .Setting("restorePositionOnEnable", &CameraLookBehaviour::restorePositionOnEnable)
        .Setting("restorePositionOnDisable", &CameraLookBehaviour::restorePositionOnDisable)
        .Setting("horizontalLimit", &CameraLookBehaviour::horizontalLimit)
        .Setting("verticalLimit", &CameraLookBehaviour::verticalLimit)
        .Operation("RestoreStartPosition", &CameraLookBehaviour::RestoreStartPosition)
        .Operation("setStartPositionToCurrentPosition", &CameraLookBehaviour::setStartPositionToCurrentPosition);
}

} // namespace Morvana
