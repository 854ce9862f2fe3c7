#pragma once

#include <optional>

#include "engine/scene/WiredEvent.h"
#include "engine/ui/widgets/Selectable.h"

#include <vector>

namespace Engine {

class ToggleGroup;

/// A widget that is on or off, and that a click flips.
class Toggle : public Selectable, public ClickHandler, public SubmitHandler {
public:
    /// Shown while the toggle is on.
    Ref<Graphic> checkmark;
    /// Raised on each real change, also by code.
    WiredEvent<bool> onValueChanged;

    bool IsOn() const { return mIsOn; }
    /// In a group, switching on first switches the others off, and the last one on may refuse to go off.
    void SetOn(bool on);
    /// Changes the state without raising this toggle's event.
    void SetOnSilently(bool on);
    void Flip() { SetOn(!mIsOn); }

    Ref<ToggleGroup> Group() const { return mGroup; }
    /// A toggle is a member of its group while it is running. One that joins switched on switches the others off,
    /// unless one of them was switched on after it: then it comes back off.
    void SetGroup(Ref<ToggleGroup> group);

    void OnClick(PointerEvent& event) override;
    void OnSubmit() override;

    static void Describe(Type<Toggle>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class ToggleGroup;

    bool Store(bool on);
    void JoinGroup();
    void LeaveGroup();
    void ShowCheckmark(float seconds);

    bool mIsOn = false;
    Ref<ToggleGroup> mGroup;
    /// Its place in the group's list while it is a member.
    std::optional<std::size_t> mGroupSlot;
    /// The group's count of `SwitchAllOff` when this one last was a member, or was switched on.
    unsigned mAllOffsSeen = 0;
    /// The group's count of toggles switched on, when this one last was.
    unsigned mChoice = 0;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Whether the one that is on may be switched off.
    bool allowAllOff = false;

    /// The member that is on, if any.
    Ref<Toggle> Selected() const;
    std::vector<Ref<Toggle>> Toggles() const;
    /// Works whatever `allowAllOff` says, and reaches the members that are away too: they come back off.
    void SwitchAllOff();

    static void Describe(Type<ToggleGroup>& type);

private:
    friend class Toggle;

    void SwitchOthersOff(const Toggle* keep);
    bool MustStayOn(const Toggle& toggle) const;
    /// Members leave a hole, so that a group of thousands is joined and left at a constant cost; the holes go once
    /// they are half of the list.
    std::size_t Admit(Toggle& toggle);
    void Release(std::size_t slot);

    std::vector<Ref<Toggle>> mToggles;
    unsigned mAllOffs = 0;
    unsigned mChoices = 0;
    std::size_t mHoleCount = 0;
    bool mSwitchingAllOff = false;
};

} // namespace Engine
