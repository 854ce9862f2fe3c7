/*
 * Ties toggles to a boolean, a number, an enumeration key or membership of a set. Refresh carries
 * the state to the toggle, and OnToggleChanged carries a switch back to the state. Where switching
 * off is not allowed, nothing is written and DelayedSync has the toggle show the state again. Init
 * has to come before Refresh can have an effect, since it finds the toggle.
 */
#include "morvana/bindings/widgets/ToggleBindings.h"

#include "morvana/toolbox/Helpers.h"

using namespace Engine;

namespace Morvana {

void ToggleBinding::Init() {
    if (mToggle)
        return;
    mToggle = Get<Toggle>();
    // Asked once, when the toggle is first found, so a later change of the answer neither adds nor
    // removes the listener.
    if (ListensToToggle())
        mToggle->onValueChanged.Add(this, &ToggleBinding::OnToggleChanged);
}

// An inactive object shows the state when it is next enabled.
void ToggleBinding::DelayedSync() {
    // OnToggleChanged calls this while a switch is still being handled; waiting lets that finish
    // before Refresh sets the toggle again.
    if (GetObject().IsActiveInHierarchy())
        Start(Helpers::InvokeWaitEndFrame([this] { Refresh(); }, 1));
}

void ToggleBinding::Describe(Type<ToggleBinding>& type) {
    type.Requires<Toggle>();
}

void ToggleBooleanBinding::Refresh() {
    if (mToggle && bindedValue)
        mToggle->SetOn(bindedValue->Value());
}

void ToggleBooleanBinding::OnToggleChanged(bool on) {
    if (bindedValue)
        bindedValue->Set(on);
}

void ToggleBooleanBinding::Describe(Type<ToggleBooleanBinding>& type) {
    type.Inherits<ToggleBinding>()
        .Setting("bindedValue", &ToggleBooleanBinding::bindedValue)
        .Setting("registerInUiToggle", &ToggleBooleanBinding::registerInUiToggle);
}

void ToggleIntBinding::Refresh() {
    if (mToggle && bindedValue)
        mToggle->SetOn(bindedValue->Value() == reference);
}

void ToggleIntBinding::OnToggleChanged(bool on) {
    if (!bindedValue)
        return;
    // Switching off writes only while the variable still holds this toggle's number. With
    // reference 1, a variable that moves to 2 makes Refresh switch this toggle off; writing
    // offValue then would overwrite the 2 that was just chosen.
    if (on)
        bindedValue->Set(reference);
    else if (allowOff && bindedValue->Value() == reference)
        bindedValue->Set(offValue);
    else
        DelayedSync();
}

void ToggleIntBinding::Describe(Type<ToggleIntBinding>& type) {
    type.Inherits<ToggleBinding>()
        .Setting("bindedValue", &ToggleIntBinding::bindedValue)
        .Setting("reference", &ToggleIntBinding::reference)
        .Setting("allowOff", &ToggleIntBinding::allowOff)
        .Setting("offValue", &ToggleIntBinding::offValue);
}

void ToggleEnumBinding::ForceRefresh() {
    Init();
    // Dropping the earlier subscription first means that repeated calls leave a single one, on the
    // variable now in bindedValue.
    StopFollowing();
    if (IsActiveAndEnabled())
        Follow(bindedValue, &ToggleEnumBinding::Refresh);
    Refresh();
}

void ToggleEnumBinding::SetTogle() {
    Init();
    // The toggle itself is not moved here: the choice goes to the variable, and the toggle changes
    // when Refresh next runs.
    Choose(!mToggle->IsOn());
}

void ToggleEnumBinding::Choose(bool on) {
    Init();
    OnToggleChanged(on);
}

void ToggleEnumBinding::Refresh() {
    if (!mToggle || !data.enumData || !bindedValue)
        return;
    // A value that is not valid for the enumeration leaves the toggle as it was, instead of
    // switching it off.
    if (data.enumData->IsValide(bindedValue->Text(), true, compareAsPath))
        mToggle->SetOn(IsChosen());
    else
        Log::Info("[ToggleEnumBinding] binded value is not valid : {} => {}", GetObject().Name(), bindedValue->Text());
}

void ToggleEnumBinding::OnToggleChanged(bool on) {
    if (!data.enumData || !bindedValue)
        return;
    if (on)
        bindedValue->Set(data.value);
    else if (allowOff && IsChosen())
        bindedValue->Set(offValue);
    else
        DelayedSync();
}

bool ToggleEnumBinding::CompareStringValue(std::string_view a, std::string_view b, bool asPath) {
    // Both sides are sanitized, so neither has to be stored in a particular form.
    return asPath ? SanitizeAsPath(a) == SanitizeAsPath(b) : a == b;
}

void ToggleEnumBinding::Describe(Type<ToggleEnumBinding>& type) {
    type.Inherits<ToggleBinding>()
        .Setting("bindedValue", &ToggleEnumBinding::bindedValue)
        .Setting("data", &ToggleEnumBinding::data)
        .Setting("allowOff", &ToggleEnumBinding::allowOff)
        .Setting("offValue", &ToggleEnumBinding::offValue)
        .Setting("compareAsPath", &ToggleEnumBinding::compareAsPath)
        .Operation("ForceRefresh", &ToggleEnumBinding::ForceRefresh)
        .Operation("SetOn", &ToggleEnumBinding::SetOn)
        .Operation("SetOff", &ToggleEnumBinding::SetOff)
        .Operation("SetTogle", &ToggleEnumBinding::SetTogle);
}

void ToggleStringSetBinding::Refresh() {
    if (mToggle && bindedValue)
        mToggle->SetOn(bindedValue->Contain(reference.Text()));
}

void ToggleStringSetBinding::OnToggleChanged(bool on) {
    if (!bindedValue)
        return;
    // No check of the present state is needed before removing, unlike with a single shared value:
    // taking out this text leaves the choices of the other toggles in the set.
    if (on)
        bindedValue->Add(reference.Text());
    else if (allowOff)
        bindedValue->Remove(reference.Text());
    else
        DelayedSync();
}

void ToggleStringSetBinding::Describe(Type<ToggleStringSetBinding>& type) {
    type.Inherits<ToggleBinding>()
        .Setting("bindedValue", &ToggleStringSetBinding::bindedValue)
        .Setting("reference", &ToggleStringSetBinding::reference)
        .Setting("allowOff", &ToggleStringSetBinding::allowOff);
}

} // namespace Morvana
