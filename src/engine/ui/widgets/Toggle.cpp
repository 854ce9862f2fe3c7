/*
 * Keeps toggles on or off and lets a group hold them to one choice. A change goes through Store,
 * which asks the group whether it is allowed, records it and then switches the other members off;
 * these raise their own events before the first one raises its own. Toggles join when enabled and
 * leave when disabled, and the group's two counters tell a returning one what it missed. Listeners
 * may change toggles in the middle of all this, so the order of steps matters.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/base/ScopeGuard.h"
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {
constexpr float kCheckmarkSeconds = 0.1f;
}

void Toggle::SetOn(bool on) {
    if (Store(on))
        onValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    Store(on);
}

bool Toggle::Store(bool on) {
    const bool isMember = mGroup && mGroup->IsEnabled() && IsActiveAndEnabled();
    if (on == mIsOn || (!on && isMember && mGroup->MustStayOn(*this)))
        return false;
    // Set before the others are switched off: MustStayOn then finds this one on and lets them go.
    mIsOn = on;
    // Recorded even while the toggle is away from its group, so that a choice made then outranks
    // earlier ones when it joins.
    if (on && mGroup) {
        mAllOffsSeen = mGroup->mAllOffs;
        mChoice = ++mGroup->mChoices;
    }
    ShowCheckmark(kCheckmarkSeconds);
    if (on && isMember)
        mGroup->SwitchOthersOff(this);
    // A listener of another member may have switched this one again, and that has been announced.
    return mIsOn == on;
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // Comes before the new group is stored, because the slot belongs to the old one's list.
    LeaveGroup();
    mGroup = std::move(group);
    mAllOffsSeen = mGroup ? mGroup->mAllOffs : 0;
    if (IsActiveAndEnabled())
        JoinGroup();
}

void Toggle::JoinGroup() {
    if (!mGroup)
        return;
    // Joining twice, as by SetGroup and then OnEnabled, must not take two slots.
    LeaveGroup();
    mGroupSlot = mGroup->Admit(*this);
    const auto isLaterOn = [this](const Ref<Toggle>& other) {
        return other && other != this && other->mIsOn && other->mChoice > mChoice;
    };
    // The exchange stands first so that the count is brought up to date even for a toggle that is
    // off. As for the second test: if this one was choice 3 and a member now on was choice 4, this
    // one yields.
    if ((std::exchange(mAllOffsSeen, mGroup->mAllOffs) != mGroup->mAllOffs ||
         (mGroup->IsEnabled() && std::ranges::any_of(mGroup->mToggles, isLaterOn))) &&
        mIsOn) {
        // The group was switched all off while this one was away, or another was switched on since.
        mIsOn = false;
        ShowCheckmark(0);
        onValueChanged.Raise(false);
    } else if (mIsOn && mGroup->IsEnabled()) {
        mGroup->SwitchOthersOff(this);
    }
}

void Toggle::LeaveGroup() {
    // Emptying the slot makes a second call harmless.
    if (const auto slot = std::exchange(mGroupSlot, std::nullopt); slot && mGroup)
        mGroup->Release(*slot);
}

void Toggle::ShowCheckmark(float seconds) {
    if (checkmark)
        checkmark->CrossFadeAlpha(mIsOn ? 1 : 0, seconds);
}

void Toggle::OnClick(PointerEvent& event) {
    if (RespondsTo(event))
        Flip();
}

void Toggle::OnSubmit() {
    if (IsUsable())
        Flip();
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    ShowCheckmark(0);
    JoinGroup();
}

void Toggle::OnDisabled() {
    LeaveGroup();
    Selectable::OnDisabled();
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Inherits<Selectable>()
        .Setting("isOn", &Toggle::mIsOn, &Toggle::SetOn)
        .Setting("group", &Toggle::mGroup, &Toggle::SetGroup)
        .Setting("checkmark", &Toggle::checkmark)
        .Setting("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetOnSilently", &Toggle::SetOnSilently)
        .Operation("Flip", &Toggle::Flip);
}

Ref<Toggle> ToggleGroup::Selected() const {
    const auto found =
        std::ranges::find_if(mToggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found != mToggles.end() ? *found : nullptr;
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> members;
    std::ranges::copy_if(mToggles, std::back_inserter(members), [](const Ref<Toggle>& toggle) { return bool(toggle); });
    return members;
}

std::size_t ToggleGroup::Admit(Toggle& toggle) {
    mToggles.emplace_back(&toggle);
    return mToggles.size() - 1;
}

void ToggleGroup::Release(std::size_t slot) {
    mToggles.at(slot) = nullptr;
    // Of 10 slots, the fifth hole is still kept (10 <= 10) and the sixth clears them all. The
    // members that remain move up, so their slots are numbered anew.
    if (++mHoleCount * 2 <= mToggles.size())
        return;
    std::erase(mToggles, nullptr);
    mHoleCount = 0;
    for (std::size_t i = 0; i < mToggles.size(); ++i)
        mToggles[i]->mGroupSlot = i;
}

void ToggleGroup::SwitchAllOff() {
    // The earlier value is restored, not false, so that a nested call from a listener does not end
    // the outer one's permission.
    const bool before = std::exchange(mSwitchingAllOff, true);
    const ScopeGuard restore([&] { mSwitchingAllOff = before; });
    // Counted before the switching, so that a toggle which a listener switches on meanwhile
    // records the new count.
    ++mAllOffs;
    SwitchOthersOff(nullptr);
}

void ToggleGroup::SwitchOthersOff(const Toggle* keep) {
    // Goes over a copy, because listeners may make toggles join or leave and so change the list.
    for (const Ref<Toggle>& toggle : std::vector(mToggles))
        if (toggle && toggle != keep)
            toggle->SetOn(false);
}

bool ToggleGroup::MustStayOn(const Toggle& toggle) const {
    const auto isAnotherOn = [&](const Ref<Toggle>& other) { return other && other != &toggle && other->IsOn(); };
    // Asked about a toggle that is on and wants to go off: it is held when no other member is on.
    return !allowAllOff && !mSwitchingAllOff && std::ranges::none_of(mToggles, isAnotherOn);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Setting("allowAllOff", &ToggleGroup::allowAllOff).Operation("SwitchAllOff", &ToggleGroup::SwitchAllOff);
}

} // namespace Engine
