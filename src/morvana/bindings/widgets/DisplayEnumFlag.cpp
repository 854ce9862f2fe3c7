/*
 * Shows a flag's keys as rows of toggles and writes the user's choice back. Refresh destroys the
 * old rows and makes new ones from enumData; a toggle's change calls RefreshValue, which rebuilds
 * `selected` from the toggles and then calls onChange.
 */
#include "morvana/bindings/widgets/DisplayEnumFlag.h"

#include "engine/ui/text/Label.h"

using namespace Engine;

namespace Morvana {

void DisplayEnumFlag::SetFlag(std::shared_ptr<EnumFlag> flag) {
    if (std::exchange(mFlag, flag) != flag)
        Refresh();
}

void DisplayEnumFlag::Refresh() {
    for (const Item& item : std::exchange(mItems, {}))
        if (item.row)
            item.row->Destroy();
    if (!mFlag || !mFlag->enumData)
        return;

    for (const std::string& key : mFlag->enumData->All()) {
        Object& row = itemModel.Instantiate(&GetObject());
        row.SetActive(true);
        const Ref<Toggle> toggle = row.GetInChildren<Toggle>(Search::IncludeInactive);
        const Ref<Label> label = row.GetInChildren<Label>(Search::IncludeInactive);
        mItems.push_back({key, row, toggle});
        label->SetText(key);
        toggle->SetOn(mFlag->IsSelected(key));
        // Added after SetOn, so setting the first state can't call RefreshValue. With a and b
        // selected, switching on a's toggle would otherwise rewrite the selection before b has a
        // row, and b would be lost.
        toggle->onValueChanged.Add(this, &DisplayEnumFlag::RefreshValue);
    }
}

void DisplayEnumFlag::RefreshValue() {
    if (!mFlag)
        return;
    // The keys end up in row order, and a key without a row drops out.
    mFlag->selected.clear();
    for (const Item& item : mItems)
        if (item.toggle && item.toggle->IsOn())
            mFlag->selected.push_back(item.key);
    if (onChange)
        onChange();
}

void DisplayEnumFlag::Describe(Type<DisplayEnumFlag>& type) {
    type.Setting("itemModel", &DisplayEnumFlag::itemModel)
        .Setting("Flag", &DisplayEnumFlag::mFlag, &DisplayEnumFlag::SetFlag)
        .Operation("Refresh", &DisplayEnumFlag::Refresh);
}

} // namespace Morvana
