#pragma once

#include "engine/ui/widgets/Toggle.h"
#include "morvana/bindings/BindingComponent.h"
#include "morvana/data/EnumVariable.h"
#include "morvana/data/Sets.h"

namespace Morvana {

/// The base of components that tie the toggle on their object to shared state, both ways.
class ToggleBinding : public BindingComponent {
public:
    /// Finds the toggle and listens to it, the first time.
    void Init();
    /// Shows the state on the toggle.
    virtual void Refresh() = 0;
    /// Writes the user's choice.
    virtual void OnToggleChanged(bool on) = 0;
    /// Shows the state again at the end of the frame, which undoes a switch that was refused.
    void DelayedSync();

    static void Describe(Engine::Type<ToggleBinding>& type);

protected:
    virtual bool ListensToToggle() const { return true; }

    template <class State>
    void Bind(const Engine::Shared<State>& state) {
        Init();
        Refresh();
        StopFollowing();
        Follow(state, &ToggleBinding::Refresh);
    }

    Engine::Ref<Engine::Toggle> mToggle;
};

/// A toggle that is on while a variable is true.
class ToggleBooleanBinding : public ToggleBinding {
public:
    Engine::Shared<BooleanVariable> bindedValue;
    /// When false, the toggle only shows the variable.
    bool registerInUiToggle = true;

    void Refresh() override;
    void OnToggleChanged(bool on) override;

    static void Describe(Engine::Type<ToggleBooleanBinding>& type);

private:
    void OnEnabled() override { Bind(bindedValue); }
    bool ListensToToggle() const override { return registerInUiToggle; }
};

/// A toggle that is on while a variable holds its number. Several on one variable are radio buttons.
class ToggleIntBinding : public ToggleBinding {
public:
    Engine::Shared<IntVariable> bindedValue;
    int reference = 0;
    /// Whether switching it off is allowed, which writes `offValue`.
    bool allowOff = false;
    int offValue = 0;

    void Refresh() override;
    void OnToggleChanged(bool on) override;

    static void Describe(Engine::Type<ToggleIntBinding>& type);

private:
    void OnEnabled() override { Bind(bindedValue); }
};

/// A toggle that is on while a variable holds its key of an enumeration. Several on one variable are radio buttons.
class ToggleEnumBinding : public ToggleBinding {
public:
    Engine::Shared<StringVariable> bindedValue;
    EnumState data;
    /// Whether switching it off is allowed, which writes `offValue`.
    bool allowOff = false;
    std::string offValue;
    /// Whether "a/b" and "a\b" are the same key.
    bool compareAsPath = false;

    /// For code that fills in `data` and `bindedValue` after the component has woken.
    void ForceRefresh();
    void SetOn() { Choose(true); }
    void SetOff() { Choose(false); }
    void SetTogle();

    void Refresh() override;
    void OnToggleChanged(bool on) override;

    static bool CompareStringValue(std::string_view a, std::string_view b, bool asPath);
    static std::string SanitizeAsPath(std::string_view text) { return EnumVariable::SanitizeAsPath(text); }

    static void Describe(Engine::Type<ToggleEnumBinding>& type);

private:
    void OnCreated() override { ForceRefresh(); }
    void OnEnabled() override { ForceRefresh(); }

    void Choose(bool on);
    bool IsChosen() const { return CompareStringValue(bindedValue->Text(), data.value, compareAsPath); }
};

/// A toggle that is on while a set holds its text. Several on one set are a check list.
class ToggleStringSetBinding : public ToggleBinding {
public:
    Engine::Shared<StringSet> bindedValue;
    StringReference reference;
    /// Whether switching it off is allowed, which takes the text out of the set.
    bool allowOff = false;

    void Refresh() override;
    void OnToggleChanged(bool on) override;

    static void Describe(Engine::Type<ToggleStringSetBinding>& type);

private:
    void OnEnabled() override { Bind(bindedValue); }
};

} // namespace Morvana
