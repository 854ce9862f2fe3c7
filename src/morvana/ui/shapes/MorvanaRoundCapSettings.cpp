/*
 * Picks a rounding by the object's place among its siblings and gives it to the target images.
 * Enabling subscribes Process to a notifier on the parent, so a change in the row's children
 * rounds its members again; disabling unsubscribes it.
 */
#include "morvana/ui/shapes/MorvanaRoundCapSettings.h"

using namespace Engine;

namespace Morvana {

void MorvanaRoundCapSettings::Process() {
    for (const Ref<UIRoundImage>& target : targets)
        if (target)
            target->SetRounding(SettingsForPlace());
}

void MorvanaRoundCapSettings::OnEnabled() {
    if (Object* parent = GetObject().Parent()) {
        // Siblings share one notifier: the first to be enabled adds it and the others find it.
        mRow = parent->GetOrAdd<MorvanaRoundCapSettingsParent>();
        mRow->onChangeEvent.Add(this, &MorvanaRoundCapSettings::Process);
    }
    Process();
}

void MorvanaRoundCapSettings::OnDisabled() {
    // Unsubscribes from the remembered row, since after a move the object's parent is already the
    // new one.
    if (const auto row = std::exchange(mRow, nullptr))
        row->onChangeEvent.Remove(this, &MorvanaRoundCapSettings::Process);
}

void MorvanaRoundCapSettings::OnParentChanged() {
    if (!IsActiveAndEnabled())
        return;
    OnDisabled();
    OnEnabled();
}

const Rounding& MorvanaRoundCapSettings::SettingsForPlace() const {
    const Object* parent = GetObject().Parent();
    // Tested first, because a lone child also has index 0 and would pass for the start.
    if (!parent || parent->ChildCount() == 1)
        return singleSettings;
    const int place = GetObject().SiblingIndex();
    return place == 0 ? startSettings : place == parent->ChildCount() - 1 ? endSettings : middleSettings;
}

void MorvanaRoundCapSettings::Describe(Type<MorvanaRoundCapSettings>& type) {
    type.Setting("targets", &MorvanaRoundCapSettings::targets)
        .Setting("startSettings", &MorvanaRoundCapSettings::startSettings)
        .Setting("middleSettings", &MorvanaRoundCapSettings::middleSettings)
        .Setting("endSettings", &MorvanaRoundCapSettings::endSettings)
        .Setting("singleSettings", &MorvanaRoundCapSettings::singleSettings)
        .Operation("Process", &MorvanaRoundCapSettings::Process);
}

} // namespace Morvana
