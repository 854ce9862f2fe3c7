/*
 * Lets one button reflect and switch a whole group of toggles. Each LocalizeToggleItem adds itself
 * to its LocalizeToggle when enabled; the group counts the items that are on and picks the icon
 * and text for none, some or all. A click sends one common state back to every item.
 */
#include "morvana/ui/panels/LocalizeToggle.h"

#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Toggle.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

void LocalizeToggle::Add(LocalizeToggleItem& item) {
    // An item adds itself at each enabling and may also be listed in the settings, so duplicates
    // are kept out; they would distort the count.
    if (std::ranges::find(items, Ref(item)) == items.end())
        items.push_back(item);
}

void LocalizeToggle::Refresh() {
    const size_t on = CountOn();
    // Valid only after CountOn, which may shorten the list. An empty list gives 0 == 0, but the
    // test for none comes first below and wins.
    const bool all = on == items.size();
    if (iconBtn)
        iconBtn->SetSprite(on == 0 ? spriteNone : all ? spriteAllChecked : spriteSomeChecked);
    if (labelBtn)
        labelBtn->SetText(on == 0 ? textNone : all ? textAllChecked : textSomeChecked);
}

void LocalizeToggle::OnClickButton() {
    const size_t on = CountOn();
    // With 3 of 5 on, a click turns all on; with 5 of 5 it turns all off.
    const bool state = on < items.size();
    // Walks a copy, because Add and CountOn alter the list and a toggle's handlers may reach them
    // during the loop. The copy can still hold items that have gone, hence the test.
    for (const Ref<LocalizeToggleItem>& item : std::vector(items))
        if (item)
            item->ForceToggleState(state);
}

void LocalizeToggle::OnEnabled() {
    if (!localizeBtn)
        localizeBtn = Get<Button>();
    localizeBtn->onClick.Add(this, &LocalizeToggle::OnClickButton);
    Refresh();
}

void LocalizeToggle::OnDisabled() {
    if (localizeBtn)
        localizeBtn->onClick.Remove(this, &LocalizeToggle::OnClickButton);
}

size_t LocalizeToggle::CountOn() {
    // Drops references to destroyed items first, so that the count below can use each one and
    // items.size() matches it.
    std::erase_if(items, std::logical_not());
    return size_t(std::ranges::count_if(items, [](const auto& item) { return item->State(); }));
}

void LocalizeToggle::Describe(Type<LocalizeToggle>& type) {
    type.Requires<Button>()
        .Setting("items", &LocalizeToggle::items)
        .Setting("localizeBtn", &LocalizeToggle::localizeBtn)
        .Setting("iconBtn", &LocalizeToggle::iconBtn)
        .Setting("spriteAllChecked", &LocalizeToggle::spriteAllChecked)
        .Setting("spriteNone", &LocalizeToggle::spriteNone)
        .Setting("spriteSomeChecked", &LocalizeToggle::spriteSomeChecked)
        .Setting("labelBtn", &LocalizeToggle::labelBtn)
        .Setting("textAllChecked", &LocalizeToggle::textAllChecked)
        .Setting("textNone", &LocalizeToggle::textNone)
        .Setting("textSomeChecked", &LocalizeToggle::textSomeChecked)
        .Operation("Refresh", &LocalizeToggle::Refresh)
        .Operation("OnClickButton", &LocalizeToggle::OnClickButton);
}

bool LocalizeToggleItem::State() const {
    return Ref(Get<Toggle>())->IsOn();
}

void LocalizeToggleItem::ForceToggleState(bool state) {
    Ref(Get<Toggle>())->SetOn(state);
}

void LocalizeToggleItem::OnEnabled() {
    if (!localizeToggle)
        localizeToggle = Scenes::FindFirst<LocalizeToggle>();
    localizeToggle->Add(*this);
    auto& changed = Ref(Get<Toggle>())->onValueChanged;
    // Removing before adding keeps one subscription however often the item is enabled.
    changed.RemoveAll(this);
    changed.Add(this, &LocalizeToggleItem::OnToggleChanged);
    // Runs the handler once for the state the toggle already has.
    OnToggleChanged();
}

void LocalizeToggleItem::Describe(Type<LocalizeToggleItem>& type) {
    type.Requires<Toggle>()
        .Setting("localizeToggle", &LocalizeToggleItem::localizeToggle)
        .Property("State", &LocalizeToggleItem::State)
        .Operation("ForceToggleState", &LocalizeToggleItem::ForceToggleState)
        .Operation("OnToggleChanged", &LocalizeToggleItem::OnToggleChanged);
}

} // namespace Morvana
