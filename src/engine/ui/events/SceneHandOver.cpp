/*
 * Offers the pointer of a beginning drag to the touch manager, and raises the event only if that
 * accepts it.
 */
#include "engine/ui/events/SceneHandOver.h"

#include "engine/input/TouchManager.h"

namespace Engine {

void SceneHandOver::OnBeginDrag(PointerEvent& event) {
    if (IsActiveAndEnabled() && TouchManager::Get().HandOverToScene(event.pointerId))
        onHandedOver.Raise(event.pointerId);
}

void SceneHandOver::Describe(Type<SceneHandOver>& type) {
    type.Setting("onHandedOver", &SceneHandOver::onHandedOver);
}

} // namespace Engine
