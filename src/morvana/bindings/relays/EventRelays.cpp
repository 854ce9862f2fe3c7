/*
 * Forwards the values of variables to wired events. Each component follows its variable when it is
 * enabled, and its handler reads the value anew and raises the event with it. They differ in
 * whether enabling also raises the event once without a change.
 */
#include "morvana/bindings/relays/EventRelays.h"

using namespace Engine;

namespace Morvana {

// Raises no event itself. The relay hears of the new colour only by following the variable.
void ColorEventBinding::SetColor(Color color) {
    if (colorVariable)
        colorVariable->Set(color);
}

void ColorEventBinding::OnEnabled() {
    Follow(colorVariable, &ColorEventBinding::ColorVariable_onChanged);
    if (colorVariable && syncOnEnable)
        ColorVariable_onChanged();
}

void ColorEventBinding::Describe(Type<ColorEventBinding>& type) {
    type.Setting("colorVariable", &ColorEventBinding::colorVariable)
        .Setting("syncOnEnable", &ColorEventBinding::syncOnEnable)
        .Setting("onChanged", &ColorEventBinding::onChanged)
        .Operation("SetColor", &ColorEventBinding::SetColor);
}

void FloatEventBinding::Describe(Type<FloatEventBinding>& type) {
    type.Setting("floatVariable", &FloatEventBinding::floatVariable)
        .Setting("onChanged", &FloatEventBinding::onChanged);
}

void IntValueEvent::OnEnabled() {
    // Following comes before the first relay, so a listener that changes the variable during that
    // relay finds the component already following.
    Follow(mValue, &IntValueEvent::MValue_OnChanged);
    if (mValue)
        MValue_OnChanged();
}

void IntValueEvent::Describe(Type<IntValueEvent>& type) {
    type.Setting("mValue", &IntValueEvent::mValue).Setting("onChangeEvent", &IntValueEvent::onChangeEvent);
}

void StringEventBinding::Process() {
    // The check is needed because this also runs as an operation and from OnEnabled, neither of
    // which looks for a variable first.
    if (stringVariable)
        onChanged.Raise(stringVariable->Text());
}

void StringEventBinding::OnEnabled() {
    Follow(stringVariable, &StringEventBinding::Process);
    if (processOnEnable)
        Process();
}

void StringEventBinding::Describe(Type<StringEventBinding>& type) {
    type.Setting("stringVariable", &StringEventBinding::stringVariable)
        .Setting("processOnEnable", &StringEventBinding::processOnEnable)
        .Setting("onChanged", &StringEventBinding::onChanged)
        .Operation("Process", &StringEventBinding::Process);
}

} // namespace Morvana
