/*
 * A primary click and a submit both go through `Click`, which raises the event if the button is
 * usable.
 */
#include "engine/ui/widgets/Button.h"

namespace Engine {

void Button::Click() {
    if (IsUsable())
        onClick.Raise();
}

void Button::OnClick(PointerEvent& event) {
    if (event.IsPrimary())
        Click();
}

void Button::Describe(Type<Button>& type) {
    type.Inherits<Selectable>().Setting("onClick", &Button::onClick).Operation("Click", &Button::Click);
}

} // namespace Engine
