/*
 * Fills a parent object with one instance of the blueprint per enumeration key, and removes them
 * again. Enabling the menu populates it and disabling clears it. Each instance is bound and
 * captioned in a callback before it wakes, then recorded and refreshed. mEntries is the only
 * record of what was built, and Clear relies on it.
 */
#include "morvana/ui/toggles/EnumToggleSwitcherMenu.h"

#include "engine/ui/text/LocalizedText.h"
#include "morvana/bindings/widgets/ToggleBindings.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

void EnumToggleSwitcherMenu::Populate() {
    // Without this, a second call would add all the keys again beside the old entries.
    Clear();
    for (const std::string& key : enumVariable->All()) {
        Object& entry = blueprint.Instantiate(parent.Get(), [&](Object& prepared) { SetUp(prepared, key); });
        mEntries.push_back(entry);
        Ref(entry.GetInChildren<ToggleEnumBinding>(Search::IncludeInactive))->ForceRefresh();
    }
}

void EnumToggleSwitcherMenu::Clear() {
    // The list is emptied before the first Destroy, so a call to Clear or Populate made during the
    // loop cannot change the vector being walked. Entries already destroyed elsewhere are skipped.
    for (const Ref<Object>& entry : std::exchange(mEntries, {}))
        if (entry)
            entry->Destroy();
}

/// Runs before the entry wakes, so that its binding follows the right variable from the start.
void EnumToggleSwitcherMenu::SetUp(Object& entry, const std::string& key) const {
    if (auto* binding = entry.GetInChildren<ToggleEnumBinding>(Search::IncludeInactive)) {
        binding->data = {enumVariable, key};
        binding->bindedValue = currentVariable;
    }
    if (!autobindText)
        return;
    const std::vector<Label*> labels = entry.GetAllInChildren<Label>(Search::IncludeInactive);
    // The first plain label and the first rich one are both captioned: of rich A, plain B and
    // plain C, B and then A are written and C is left.
    for (const bool rich : {false, true})
        if (const auto label =
                std::ranges::find(labels, rich, [](Label* each) { return dynamic_cast<RichLabel*>(each) != nullptr; });
            label != labels.end())
            Caption(**label, key);
}

void EnumToggleSwitcherMenu::Caption(Label& label, const std::string& key) const {
    if (translateText)
        label.GetObject().GetOrAdd<LocalizedText>();
    // Looked up after GetOrAdd so that a component just added is found too. One already on the
    // label is handled even with translation off: its term is emptied.
    LocalizedText* localized = label.Get<LocalizedText>();
    label.SetText(key);
    if (localized) {
        localized->SetTerm(translateText ? key : "");
        localized->Localize();
    }
}

void EnumToggleSwitcherMenu::Describe(Type<EnumToggleSwitcherMenu>& type) {
    type.Setting("blueprint", &EnumToggleSwitcherMenu::blueprint)
        .Setting("parent", &EnumToggleSwitcherMenu::parent)
        .Setting("enumVariable", &EnumToggleSwitcherMenu::enumVariable)
        .Setting("currentVariable", &EnumToggleSwitcherMenu::currentVariable)
        .Setting("autobindText", &EnumToggleSwitcherMenu::autobindText)
        .Setting("translateText", &EnumToggleSwitcherMenu::translateText)
        .Operation("Populate", &EnumToggleSwitcherMenu::Populate)
        .Operation("Refresh", &EnumToggleSwitcherMenu::Refresh)
        .Operation("Clear", &EnumToggleSwitcherMenu::Clear);
}

} // namespace Morvana
