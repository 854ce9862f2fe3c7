/*
 * At creation the stored level is read and either applied straight away or asked for on the
 * question screen, and both ways end in Choose, which sets the two flags and activates the
 * dispatch object. Two smaller components work on a stored preference of the same kind: one loads
 * it into a text variable, the other ties it to a toggle. They share no object with the first,
 * just the preference key and the variable they are given, so those settings have to agree.
 */
#include "morvana/ui/panels/UserExperience.h"

#include "engine/device/Preferences.h"

using namespace Engine;

namespace Morvana {

namespace {

// An unset variable is skipped, so a component can be used without one.
void SetLevel(const Shared<StringVariable>& variable, std::string_view level) {
    if (variable)
        variable->Set(std::string(level));
}

void SetFlag(const Shared<BooleanVariable>& variable, bool value) {
    if (variable)
        variable->Set(value);
}

void Activate(const Ref<Object>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

void UserExperience::OnCreated() {
    // A missing preference counts as ASK_EVERYTIME. Any stored text other than BEGINNER or EXPERT
    // also ends in the last branch and brings up the question.
    const std::string level =
        Preferences::Has(userExpPlayerPref) ? Preferences::GetText(userExpPlayerPref) : std::string(kAskEverytime);
    SetLevel(currentUserLevel, level);
    if (level == kBeginner) {
        UserIsBeginner();
    } else if (level == kExpert) {
        UserIsExpert();
    } else {
        // The toggle starts off, so a choice is not remembered unless the user switches it on.
        if (askUserToggle)
            askUserToggle->SetOn(false);
        Activate(askUserGo, true);
    }
    if (askUserToggle) {
        // Clear drops the handlers that others added to this event too, leaving AskUser as the one
        // that follows. It is added after the toggle was reset above, so that reset does not reach
        // it.
        askUserToggle->onValueChanged.Clear();
        askUserToggle->onValueChanged.Add(this, &UserExperience::AskUser);
    }
}

void UserExperience::UserIsBeginner() {
    Choose(kBeginner, false);
}

void UserExperience::UserIsExpert() {
    Choose(kExpert, true);
}

// The level is stored just when the toggle is on. With it off, the preference stays as it was, and
// an earlier ASK_EVERYTIME brings the question up again at the next creation.
void UserExperience::Choose(std::string_view level, bool expert) {
    if (askUserToggle && askUserToggle->IsOn()) {
        Preferences::SetText(userExpPlayerPref, level);
        Preferences::Save();
    }
    // The flags are set before the dispatch object is activated, so whatever wakes with it already
    // finds the chosen level.
    SetFlag(userIsExpertVariable, expert);
    SetFlag(userIsBeginnerVariable, !expert);
    Activate(askUserGo, false);
    Activate(dispatchUserExperienceGo, true);
}

// Switching the toggle on stores ASK_EVERYTIME at once, and a choice made afterwards overwrites
// it: toggle on, then UserIsExpert, leaves "EXPERT". If the user leaves without choosing, the
// question comes again.
void UserExperience::AskUser(bool _state) {
    if (!_state)
        return;
    Preferences::SetText(userExpPlayerPref, kAskEverytime);
    Preferences::Save();
}

// Deletes the stored text alone; flags and objects keep their state until a later creation reads
// the preference.
void UserExperience::ResetPP() {
    Preferences::Delete(userExpPlayerPref);
}

void UserExperience::Describe(Type<UserExperience>& type) {
    type.Setting("userIsExpertVariable", &UserExperience::userIsExpertVariable)
        .Setting("userIsBeginnerVariable", &UserExperience::userIsBeginnerVariable)
        .Setting("userExpPlayerPref", &UserExperience::userExpPlayerPref)
        .Setting("currentUserLevel", &UserExperience::currentUserLevel)
        .Setting("dispatchUserExperienceGo", &UserExperience::dispatchUserExperienceGo)
        .Setting("askUserGo", &UserExperience::askUserGo)
        .Setting("askUserToggle", &UserExperience::askUserToggle)
        .Operation("UserIsBeginner", &UserExperience::UserIsBeginner)
        .Operation("UserIsExpert", &UserExperience::UserIsExpert)
        .Operation("AskUser", &UserExperience::AskUser)
        .Operation("ResetPP", &UserExperience::ResetPP);
}

// When nothing is stored, the default is written as well as published, so the key exists from then
// on. After ResetUserExperience the next enabling does the same.
void UserExperiencePlayerPref::OnEnabled() {
    if (Preferences::Has(userExpPlayerPref)) {
        SetLevel(currentUserLevel, Preferences::GetText(userExpPlayerPref));
    } else {
        SetLevel(currentUserLevel, UserExperience::kAskEverytime);
        Preferences::SetText(userExpPlayerPref, UserExperience::kAskEverytime);
    }
}

void UserExperiencePlayerPref::ResetUserExperience() {
    Preferences::Delete(userExpPlayerPref);
}

void UserExperiencePlayerPref::Describe(Type<UserExperiencePlayerPref>& type) {
    type.Setting("userExpPlayerPref", &UserExperiencePlayerPref::userExpPlayerPref)
        .Setting("currentUserLevel", &UserExperiencePlayerPref::currentUserLevel)
        .Operation("ResetUserExperience", &UserExperiencePlayerPref::ResetUserExperience);
}

void UserLevelToggleBinding::OnEnabled() {
    if (!myToggle)
        myToggle = Get<Toggle>();
    if (!myToggle)
        return Log::Warning("{}: there is no toggle to bind", Address());
    // The handler is added before the toggle is set, so that a toggle switched on here also
    // publishes its level to currentUserLevel.
    myToggle->onValueChanged.Add(this, &UserLevelToggleBinding::OnToggle);
    // Through the handler, when that switches it on.
    myToggle->SetOn(Preferences::GetText(userExpPlayerPref) == key);
}

// Without the removal, each new enabling would add the handler once more.
void UserLevelToggleBinding::OnDisabled() {
    if (myToggle)
        myToggle->onValueChanged.Remove(this, &UserLevelToggleBinding::OnToggle);
}

// Switching off writes nothing. When one toggle goes off because another goes on, the level comes
// from the one that is on, whichever event arrives first.
void UserLevelToggleBinding::OnToggle(bool on) {
    if (!on)
        return;
    SetLevel(currentUserLevel, key);
    Preferences::SetText(userExpPlayerPref, key);
}

void UserLevelToggleBinding::Describe(Type<UserLevelToggleBinding>& type) {
    type.Setting("myToggle", &UserLevelToggleBinding::myToggle)
        .Setting("key", &UserLevelToggleBinding::key)
        .Setting("currentUserLevel", &UserLevelToggleBinding::currentUserLevel)
        .Setting("userExpPlayerPref", &UserLevelToggleBinding::userExpPlayerPref);
}

} // namespace Morvana
