/*
 * Fills a list with a row for each OutlinedBehaviour under the target, and lets the row's check
 * box switch that object on and off. Init passes the components to the adapter with a callback to
 * HandleOnNewItemDelegate, which ties a row to its component and its check box to a group. The row
 * passes the box's state on through SetVisible.
 */
#include "morvana/render/highlight/ListOutlined.h"

#include "engine/reflect/Type.h"
#include "engine/ui/text/LocalizedText.h"

using namespace Engine;

namespace Morvana {

void OutlinedUiItem::SetOutlined(OutlinedBehaviour* outlined) {
    // Stored before the text check, so that a row without a label still switches its object; null
    // unties the row and leaves the old text.
    mOutlined = outlined;
    if (!mText || !outlined)
        return;
    // A label that is localised takes the name as a term, which shows as it stands when it has no translation.
    if (LocalizedText* localized = mText->GetObject().Get<LocalizedText>()) {
        localized->SetTerm(outlined->outlinedName);
        localized->Localize();
    } else {
        mText->SetText(outlined->outlinedName);
    }
}

void OutlinedUiItem::OnEnabled() {
    if (!mToggle)
        mToggle = Get<Toggle>();
    // A row takes its check box's state when it is enabled, and when the box is switched.
    if (mToggle)
        SetVisible(mToggle->IsOn());
}

void OutlinedUiItem::SetVisible(bool s) {
    if (mOutlined)
        mOutlined->GetObject().SetActive(s);
}

void OutlinedUiItem::Describe(Type<OutlinedUiItem>& type) {
    type.Setting("mText", &OutlinedUiItem::mText).Operation("SetVisible", &OutlinedUiItem::SetVisible);
}

void ListOutlined::Init() {
    // Marked as done before target and adapter are looked at, so both must be set by the first
    // enable.
    if (std::exchange(mIsInit, true))
        return;
    std::vector<Ref<OutlinedBehaviour>> outlined;
    // Inactive objects are taken in too, since switching a row off deactivates its object.
    if (target)
        for (OutlinedBehaviour* each : target->GetAllInChildren<OutlinedBehaviour>(Search::IncludeInactive))
            outlined.emplace_back(each);
    if (adapter)
        adapter->PopulateItems<Ref<OutlinedBehaviour>>(
            std::move(outlined), [self = Ref(this)](const Ref<OutlinedBehaviour>& item, Object& go) {
                if (self)
                    self->HandleOnNewItemDelegate(item, go);
            });
}

void ListOutlined::HandleOnNewItemDelegate(const Ref<OutlinedBehaviour>& item, Object& go) const {
    if (OutlinedUiItem* row = go.Get<OutlinedUiItem>())
        row->SetOutlined(item.Get());
    Toggle* checkBox = go.Get<Toggle>();
    if (!checkBox)
        return;
    // The search starts above the row, so a group on the row itself is not considered.
    if (const Object* parent = go.Parent())
        if (ToggleGroup* group = parent->GetInParents<ToggleGroup>())
            checkBox->SetGroup(group);
}

void ListOutlined::Describe(Type<ListOutlined>& type) {
    type.Setting("target", &ListOutlined::target)
        .Setting("adapter", &ListOutlined::adapter)
        .Operation("Init", &ListOutlined::Init);
}

} // namespace Morvana
