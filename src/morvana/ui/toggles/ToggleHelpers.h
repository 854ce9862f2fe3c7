#pragma once

#include "engine/ui/widgets/Toggle.h"

namespace Morvana {

/// Drives a toggle from wired events, and remembers one earlier state of it.
class UiToogleHelper : public Engine::Component {
public:
    /// That of its own object when empty.
    Engine::Ref<Engine::Toggle> toggle;

    void ToggleValue() { toggle->Flip(); }
    void SetToggleOn() { toggle->SetOn(true); }
    void SetToggleOff() { toggle->SetOn(false); }
    void SaveCurrentValue() { mSavedValue = toggle->IsOn(); }
    void RestoreCurrentValue() { toggle->SetOn(mSavedValue); }
    void SaveAndSetOffCurrentValue();
    void SaveAndSetOnCurrentValue();

    static void Describe(Engine::Type<UiToogleHelper>& type);

private:
    void OnCreated() override;

    bool mSavedValue = false;
};

/// Tells when the first of some toggles goes on, and when the last goes off.
class ToggleGroupCheck : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Toggle>> toggleList;
    Engine::WiredEvent<bool> onAnyTogglesOn;

    /// False until one of the toggles changes.
    bool State() const { return mState; }
    void SetState(bool state);
    bool AnyTogglesOn() const;

    static void Describe(Engine::Type<ToggleGroupCheck>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnToggleChanged() { SetState(AnyTogglesOn()); }

    bool mState = false;
};

} // namespace Morvana
