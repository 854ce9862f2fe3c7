/*
 * Tracks the enabled CameraItems and flies a separate camera from the one that is showing to a
 * target. Lerp() gets its source from CameraItem::CurrentActive(), waits for FlyFrom() and then
 * runs the actions. Without a source the flight is left out, but the actions still run.
 */
#include "morvana/camera/tour/CameraLerpBehaviour.h"

#include "engine/base/PerRun.h"
#include "engine/base/ScopeGuard.h"

using namespace Engine;

namespace Morvana {
namespace {

// Kept in the order of enabling, which decides the answer of CurrentActive() when several cameras
// are on.
PerRun<std::vector<Ref<CameraItem>>> cameraList;

} // namespace

CameraItem* CameraItem::CurrentActive() {
    for (const Ref<CameraItem>& item : *cameraList)
        if (item->GetCamera().IsActiveAndEnabled())
            return item.Get();
    return nullptr;
}

void CameraItem::OnEnabled() {
    cameraList->push_back(this);
}

void CameraItem::OnDisabled() {
    std::erase(*cameraList, this);
}

void CameraItem::Describe(Type<CameraItem>& type) {
    type.Requires<Camera>();
}

Routine CameraLerpBehaviour::Lerp() {
    if (const CameraItem* from = CameraItem::CurrentActive())
        AWAIT(FlyFrom(from->GetCamera()));
    else
        Log::Info("No camera to lerp from");
    for (const ActionsObject& action : actionsWhenDone)
        action.Process();
}

Routine CameraLerpBehaviour::FlyFrom(Ref<Camera> source) {
    // A copy of the setting, so that the guard below switches off the same camera that was
    // switched on, even if lerpCamera is changed during the flight.
    const Ref<Camera> flying = lerpCamera;
    flying->CopyFrom(*source);
    // Must follow CopyFrom(), so that this component's mask is the one in force.
    flying->cullingMask = cameraMask;
    // The start is fixed here because the source goes off during the flight. The target is read
    // again at each step, so one that moves is still reached.
    const Vector3 startPosition = source->GetObject().Position();
    const Quaternion startRotation = source->GetObject().Rotation();
    const float startFieldOfView = source->fieldOfView;

    // However the move ends, the view must not stay on a camera that takes no input.
    const ScopeGuard handBack([source, flying] {
        if (source)
            source->GetObject().SetActive(true);
        if (flying)
            flying->GetObject().SetActive(false);
    });
    // The flying camera goes on before the source goes off, and the guard swaps back in the same
    // manner, so that a camera is active throughout.
    flying->GetObject().SetActive(true);
    source->GetObject().SetActive(false);

    const auto fly = [&](float t) {
        const Camera& target = cameraTarget->GetCamera();
        flying->GetObject().SetPosition(Slerp(startPosition, target.GetObject().Position(), t));
        flying->GetObject().SetRotation(Slerp(startRotation, target.GetObject().Rotation(), t));
        flying->fieldOfView = SmoothStep(startFieldOfView, target.fieldOfView, t);
    };
    Routine flight = Over(lerpTime, fly, {.atEndOfFrame = true, .endsAtOne = false});
    AWAIT(flight);
}

void CameraLerpBehaviour::Describe(Type<CameraLerpBehaviour>& type) {
    type.Setting("cameraTarget", &CameraLerpBehaviour::cameraTarget)
        .Setting("lerpTime", &CameraLerpBehaviour::lerpTime)
        .Setting("lerpCamera", &CameraLerpBehaviour::lerpCamera)
        .Setting("cameraMask", &CameraLerpBehaviour::cameraMask)
        .Setting("actionsWhenDone", &CameraLerpBehaviour::actionsWhenDone)
        .Operation("DoLerp", &CameraLerpBehaviour::DoLerp);
}

} // namespace Morvana
