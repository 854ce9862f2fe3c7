/*
 * Decides whether a pointer belongs to the scene or to the UI, and where the layers that answer
 * this stand in the touch manager's list. SceneTouchLayer tests with a physics ray and
 * uiCameraLayer with a UI raycast. The UI layer lists itself at the end of the frame it is created
 * in, RegisterCameraTouchLayer lists its object's layers while it is enabled, and
 * MorvanaChangeLayerOrder gives places to scene and full-screen layers some frames later.
 */
#include "morvana/camera/gestures/TouchLayers.h"

#include "engine/input/TouchManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/UiRaycast.h"

using namespace Engine;

namespace Morvana {

TouchLayer::Answer SceneTouchLayer::Hit(const Pointer& pointer, PointerHit& hit) {
    const Camera* camera = Get<Camera>();
    // The base test can refuse the pointer before a ray is spent on it. A missing camera counts as
    // a miss.
    if (TouchLayer::Hit(pointer, hit) == Answer::Miss || !camera)
        return Answer::Miss;
    const std::optional<RayHit> found = Physics::CastRay(camera->ScreenRay(pointer.position), kInfinity, mask);
    if (!found)
        return Answer::Miss;
    // The target is the object of the collider itself, even if the collider belongs to a body on
    // another object. TapController prefers the body's object.
    hit.target = found->collider->GetObject();
    hit.point = found->point;
    return Answer::Hit;
}

std::optional<Ray> SceneTouchLayer::ScreenRay(Vector2 position) const {
    const Camera* camera = Get<Camera>();
    return camera ? std::optional(camera->ScreenRay(position)) : std::nullopt;
}

void SceneTouchLayer::Describe(Type<SceneTouchLayer>& type) {
    type.Inherits<TouchLayer>().Requires<Camera>().Setting("mask", &SceneTouchLayer::mask);
}

TouchLayer::Answer uiCameraLayer::Hit(const Pointer& pointer, PointerHit& hit) {
    // Any base answer but a miss becomes a hit when there is UI under the pointer. The hit's
    // target and point stay as the base left them.
    const bool missed = TouchLayer::Hit(pointer, hit) == Answer::Miss || RaycastUi(pointer.position).empty();
    return missed ? Answer::Miss : Answer::Hit;
}

void uiCameraLayer::OnCreated() {
    displayName = "UiCanvasLayer : " + GetObject().Name();
    Start(RegisterAtEndOfFrame());
}

Routine uiCameraLayer::RegisterAtEndOfFrame() {
    // By now the layers that were listed on being enabled in this frame are in place, so the
    // position asked for is taken relative to them as well.
    AWAIT(Wait::EndOfFrame());
    TouchManager::Get().AddLayer(*this, forceLayerAtTop ? 0 : TouchManager::kLast);
}

void uiCameraLayer::Describe(Type<uiCameraLayer>& type) {
    type.Inherits<TouchLayer>().Setting("forceLayerAtTop", &uiCameraLayer::forceLayerAtTop);
}

void RegisterCameraTouchLayer::OnCreated() {
    // The layers are gathered once. One that is added to the object later is neither listed nor
    // removed here.
    for (TouchLayer* layer : GetObject().GetAll<TouchLayer>())
        mCamLayers.push_back(layer);
}

void RegisterCameraTouchLayer::OnEnabled() {
    for (const Ref<TouchLayer>& layer : mCamLayers)
        if (layer)
            TouchManager::Get().AddLayer(*layer);
}

void RegisterCameraTouchLayer::OnDisabled() {
    for (const Ref<TouchLayer>& layer : mCamLayers)
        if (layer)
            TouchManager::Get().RemoveLayer(*layer);
}

void RegisterCameraTouchLayer::Describe(Type<RegisterCameraTouchLayer>& type) {
    type.Requires<Camera>();
}

void MorvanaChangeLayerOrder::OnEnabled() {
    // The flag is set at the end of ChangeOrder, not here, so enabling again before that point
    // starts another run.
    if (!mIsInit || forceOnEnable)
        Start(ChangeOrder());
}

Routine MorvanaChangeLayerOrder::ChangeOrder() {
    // Waiting at least one frame lets a UI layer created in the same frame list itself first. With
    // a delay of 0 or less the loop does not wait at all.
    for (int frame = 0; frame < frameDelay; ++frame)
        AWAIT(Wait::NextFrame());
    for (SceneTouchLayer* layer : GetObject().GetAllInChildren<SceneTouchLayer>())
        TouchManager::Get().AddLayer(*layer, defaultStandardOrder);
    for (FullScreenLayer* layer : GetObject().GetAllInChildren<FullScreenLayer>())
        TouchManager::Get().AddLayer(*layer, defaultFullscreenOrder);
    mIsInit = true;
}

void MorvanaChangeLayerOrder::Describe(Type<MorvanaChangeLayerOrder>& type) {
    type.Setting("frameDelay", &MorvanaChangeLayerOrder::frameDelay)
        .Setting("defaultStandardOrder", &MorvanaChangeLayerOrder::defaultStandardOrder)
        .Setting("defaultFullscreenOrder", &MorvanaChangeLayerOrder::defaultFullscreenOrder)
        .Setting("forceOnEnable", &MorvanaChangeLayerOrder::forceOnEnable);
}

} // namespace Morvana
