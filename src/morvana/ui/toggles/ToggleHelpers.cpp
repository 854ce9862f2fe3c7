/*
 * Lets wired events switch a toggle and bring back a saved state, and reports whether any of a
 * list of toggles is on. The first part keeps a single saved value, which each save overwrites.
 * The second listens to the listed toggles between enabling and disabling, looks through them all
 * on a change, and raises its event only when the answer differs from the last.
 */
#include "morvana/ui/toggles/ToggleHelpers.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

void UiToogleHelper::SaveAndSetOffCurrentValue() {
    // Saving must come first, or the saved value would always be off. If the toggle was on,
    // RestoreCurrentValue then turns it on again.
    SaveCurrentValue();
    SetToggleOff();
}

void UiToogleHelper::SaveAndSetOnCurrentValue() {
    SaveCurrentValue();
    SetToggleOn();
}

void UiToogleHelper::OnCreated() {
    if (!toggle)
        toggle = Get<Toggle>();
    if (toggle)
        return;
    Log::Error("UI Toogle target not set and not find on GO : {}", GetObject().Name());
    SetEnabled(false);
}

void UiToogleHelper::Describe(Type<UiToogleHelper>& type) {
    type.Setting("toggle", &UiToogleHelper::toggle)
        .Operation("ToggleValue", &UiToogleHelper::ToggleValue)
        .Operation("SetToggleOn", &UiToogleHelper::SetToggleOn)
        .Operation("SetToggleOff", &UiToogleHelper::SetToggleOff)
        .Operation("SaveCurrentValue", &UiToogleHelper::SaveCurrentValue)
        .Operation("RestoreCurrentValue", &UiToogleHelper::RestoreCurrentValue)
        .Operation("SaveAndSetOffCurrentValue", &UiToogleHelper::SaveAndSetOffCurrentValue)
        .Operation("SaveAndSetOnCurrentValue", &UiToogleHelper::SaveAndSetOnCurrentValue);
}

void ToggleGroupCheck::SetState(bool state) {
    // The new state is stored before the event, so a handler that reads State sees it. With A and
    // B off, A on raises true, B on and A off raise nothing, and B off raises false.
    if (std::exchange(mState, state) != state)
        onAnyTogglesOn.Raise(state);
}

bool ToggleGroupCheck::AnyTogglesOn() const {
    return std::ranges::any_of(toggleList, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
}

void ToggleGroupCheck::OnEnabled() {
    for (const Ref<Toggle>& toggle : toggleList)
        if (toggle)
            toggle->onValueChanged.Add(this, &ToggleGroupCheck::OnToggleChanged);
}

void ToggleGroupCheck::OnDisabled() {
    // The list must still be the one used on enabling: a toggle taken out meanwhile would keep its
    // handler.
    for (const Ref<Toggle>& toggle : toggleList)
        if (toggle)
            toggle->onValueChanged.Remove(this, &ToggleGroupCheck::OnToggleChanged);
}

void ToggleGroupCheck::Describe(Type<ToggleGroupCheck>& type) {
    type.Requires<ToggleGroup>()
        .Setting("toggleList", &ToggleGroupCheck::toggleList)
        .Setting("onAnyTogglesOn", &ToggleGroupCheck::onAnyTogglesOn)
        .Property("State", &ToggleGroupCheck::State, &ToggleGroupCheck::SetState);
}

} // namespace Morvana
