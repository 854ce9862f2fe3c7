#pragma once

#include "engine/scene/WiredEvent.h"
#include "morvana/bindings/BindingComponent.h"

// Each of these passes a variable's value to a wired event on every change, so that any setting can follow it.

namespace Morvana {

/// Relays a colour, by default also when it is enabled.
class ColorEventBinding : public BindingComponent {
public:
    Engine::Shared<ColorVariable> colorVariable;
    bool syncOnEnable = true;
    Engine::WiredEvent<Engine::Color> onChanged;

    /// Writes the variable.
    void SetColor(Engine::Color color);

    static void Describe(Engine::Type<ColorEventBinding>& type);

private:
    void OnEnabled() override;
    void ColorVariable_onChanged() { onChanged.Raise(colorVariable->Value()); }
};

/// Relays a float, never when it is enabled.
class FloatEventBinding : public BindingComponent {
public:
    Engine::Shared<FloatVariable> floatVariable;
    Engine::WiredEvent<float> onChanged;

    static void Describe(Engine::Type<FloatEventBinding>& type);

private:
    void OnEnabled() override { Follow(floatVariable, &FloatEventBinding::FloatVariable_onChanged); }
    void FloatVariable_onChanged() { onChanged.Raise(floatVariable->Value()); }
};

/// Relays an integer, always also when it is enabled.
class IntValueEvent : public BindingComponent {
public:
    Engine::Shared<IntVariable> mValue;
    Engine::WiredEvent<int> onChangeEvent;

    static void Describe(Engine::Type<IntValueEvent>& type);

private:
    void OnEnabled() override;
    void MValue_OnChanged() { onChangeEvent.Raise(mValue->Value()); }
};

/// Relays a text, on request also when it is enabled.
class StringEventBinding : public BindingComponent {
public:
    Engine::Shared<StringVariable> stringVariable;
    bool processOnEnable = false;
    Engine::WiredEvent<const std::string&> onChanged;

    /// Relays the text now.
    void Process();

    static void Describe(Engine::Type<StringEventBinding>& type);

private:
    void OnEnabled() override;
};

} // namespace Morvana
