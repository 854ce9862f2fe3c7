/*
 * Registers nine pointer events, from press to long press, as settings of the component.
 */
#include "engine/ui/events/PointerTrigger.h"

namespace Engine {

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
    // Each string is the name by which the setting is known, separately from the member, so
    // renaming a member alone leaves it unchanged.
    type.Setting("onDown", &PointerTrigger::onDown)
        .Setting("onUp", &PointerTrigger::onUp)
        .Setting("onClick", &PointerTrigger::onClick)
        .Setting("onEnter", &PointerTrigger::onEnter)
        .Setting("onExit", &PointerTrigger::onExit)
        .Setting("onBeginDrag", &PointerTrigger::onBeginDrag)
        .Setting("onDrag", &PointerTrigger::onDrag)
        .Setting("onEndDrag", &PointerTrigger::onEndDrag)
        .Setting("onLongPress", &PointerTrigger::onLongPress);
}

} // namespace Engine
