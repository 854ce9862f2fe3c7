/*
 * Layers enter the touch manager's list when created, leave it when destroyed, and catch pointers
 * while active and enabled.
 */
#include "engine/input/TouchLayer.h"

#include "engine/input/TouchManager.h"

namespace Engine {

TouchLayer::Answer TouchLayer::Hit(const Pointer&, PointerHit&) {
    return IsActiveAndEnabled() ? Answer::Hit : Answer::Miss;
}

void TouchLayer::OnCreated() {
    // inFront is read just this once, so a later change does not move the layer.
    TouchManager::Get().AddLayer(*this, inFront ? 0 : TouchManager::kLast, false);
}

void TouchLayer::OnDestroyed() {
    TouchManager::Get().RemoveLayer(*this);
}

void TouchLayer::Describe(Type<TouchLayer>& type) {
    type.Setting("displayName", &TouchLayer::displayName).Setting("inFront", &TouchLayer::inFront);
}

TouchLayer::Answer FullScreenLayer::Hit(const Pointer& pointer, PointerHit& hit) {
    // Set before the base answers, so it is filled in even on a miss.
    hit.target = GetObject();
    return TouchLayer::Hit(pointer, hit);
}

void FullScreenLayer::Describe(Type<FullScreenLayer>& type) {
    type.Inherits<TouchLayer>();
}

} // namespace Engine
