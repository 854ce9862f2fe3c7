#pragma once

#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/bindings/targets/MorvanaBindingTarget.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// Writes an input field's text to a variable when an edit ends.
class MorvanaBindingTarget_EngineUI_InputField : public MorvanaBindingTarget<Engine::InputField, StringVariable> {
public:
    struct InputFieldSettings {
        /// Whether only the first match of `regex` is kept, if there is one.
        bool useRegexOperation = false;
        std::string regex;
        /// Whether the text is a term, whose translation is kept.
        bool useTranslation = false;

        static void Describe(Engine::Type<InputFieldSettings>& type);
    };

    InputFieldSettings inputFieldSettings;

    static void AutoRegister();

    void Init(MorvanaBinding& binding) override;
    void Deinit() override {}
    void Set() override;
    /// Logs the text, unless the field is masked.
    void OnInputValueChanged(std::string text);
};

/// Writes a slider's value to a variable.
class MorvanaBindingTarget_EngineUI_Slider : public MorvanaBindingTarget<Engine::Slider, FloatVariable> {
public:
    struct SliderSettings {
        bool clampValue = false;
        Engine::Vector2 minMaxValue{-1, 1};

        static void Describe(Engine::Type<SliderSettings>& type);
    };

    SliderSettings sliderSettings;

    static void AutoRegister();

    void Init(MorvanaBinding& binding) override;
    void Deinit() override {}
    void Set() override;
    void OnSliderValueChanged(float value);
};

/// Writes a toggle's state to a variable.
class MorvanaBindingTarget_EngineUI_Toggle : public MorvanaBindingTarget<Engine::Toggle, BooleanVariable> {
public:
    struct ToggleSettings {
        bool invert = false;

        static void Describe(Engine::Type<ToggleSettings>& type);
    };

    ToggleSettings toggleSettings;

    static void AutoRegister();

    void Init(MorvanaBinding& binding) override;
    void Deinit() override {}
    void Set() override;
    void OnToggleValueChanged(bool state);
};

} // namespace Morvana
