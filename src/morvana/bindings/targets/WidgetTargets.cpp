/*
 * Links input fields, sliders and toggles to variables in both directions. AutoRegister offers a
 * target to the manager; Init then reads the settings from the binding's JSON and listens to the
 * widget. A handler turns the widget's value into the variable's, and Set goes the other way. Both
 * directions check bindingValue, as a binding may have no variable.
 */
#include "morvana/bindings/targets/WidgetTargets.h"

#include "engine/base/text/Culture.h"
#include "engine/base/text/Pattern.h"
#include "engine/locale/Localization.h"
#include "morvana/bindings/internal/targets/MorvanaBindingManager.h"

using namespace Engine;

namespace Morvana {

namespace {

using InputFieldTarget = MorvanaBindingTarget_EngineUI_InputField;
using SliderTarget = MorvanaBindingTarget_EngineUI_Slider;
using ToggleTarget = MorvanaBindingTarget_EngineUI_Toggle;

template <class Widget, class Target, class Variable>
void Register(std::string name) {
    // The three kinds share one priority, so none is preferred through it.
    constexpr int kPriority = 100;
    MorvanaBindingManager::RegisterTarget(
        std::make_unique<MorvanaBindingTargetDesc_Type<Widget, Target, Variable>>(std::move(name), kPriority));
}

} // namespace

void InputFieldTarget::AutoRegister() {
    Register<InputField, InputFieldTarget, StringVariable>("InputField");
}

// mTarget must already hold the widget, since it is used unchecked. The settings are read before
// listening starts, so the handler finds them ready.
void InputFieldTarget::Init(MorvanaBinding& binding) {
    inputFieldSettings = Adopt<InputFieldSettings>(binding);
    mTarget->onEndEdit.Add(this, &InputFieldTarget::OnInputValueChanged);
}

void InputFieldTarget::Set() {
    if (bindingValue)
        mTarget->SetText(bindingValue->Text());
}

void InputFieldTarget::OnInputValueChanged(std::string text) {
    // With the regex "[0-9]+", "room 42b" becomes "42"; text without a match is kept whole. The
    // translation below works on what is left, so the term looked up is the match and not the full
    // text.
    if (inputFieldSettings.useRegexOperation)
        if (const std::optional<Pattern::Match> match = Pattern(inputFieldSettings.regex).Find(text))
            text = match->Text();
    if (inputFieldSettings.useTranslation)
        text = Localization::Get().Translate(text);
    Log::Info("[MorvanaBindingTarget_EngineUI_InputField] - [OnInputValueChanged] {} :: {}",
              mTarget->GetObject().Name(), mTarget->Masked() ? "***" : text);
    if (bindingValue)
        bindingValue->Set(text);
}

void InputFieldTarget::InputFieldSettings::Describe(Type<InputFieldSettings>& type) {
    type.Setting("useRegexOperation", &InputFieldSettings::useRegexOperation)
        .Setting("regex", &InputFieldSettings::regex)
        .Setting("useTranslation", &InputFieldSettings::useTranslation);
}

void SliderTarget::AutoRegister() {
    Register<Slider, SliderTarget, FloatVariable>("Slider");
}

void SliderTarget::Init(MorvanaBinding& binding) {
    sliderSettings = Adopt<SliderSettings>(binding);
    mTarget->onValueChanged.Add(this, &SliderTarget::OnSliderValueChanged);
}

void SliderTarget::Set() {
    if (bindingValue)
        mTarget->SetValue(bindingValue->Value());
}

void SliderTarget::OnSliderValueChanged(float value) {
    if (!bindingValue)
        return;
    const Vector2 range = sliderSettings.minMaxValue;
    // With clamping on and the default range of -1 to 1, a slider at 1.5 writes 1. The slider is
    // not moved here, so the two can differ.
    bindingValue->Set(sliderSettings.clampValue ? Clamp(value, range.x, range.y) : value);
    Log::Info("[MorvanaBindingTarget_EngineUI_Slider] - [OnSliderValueChanged] {} :: {}", mTarget->GetObject().Name(),
              Culture::Current().Format(bindingValue->Value()));
}

void SliderTarget::SliderSettings::Describe(Type<SliderSettings>& type) {
    type.Setting("clampValue", &SliderSettings::clampValue).Setting("minMaxValue", &SliderSettings::minMaxValue);
}

void ToggleTarget::AutoRegister() {
    Register<Toggle, ToggleTarget, BooleanVariable>("Toggle");
}

void ToggleTarget::Init(MorvanaBinding& binding) {
    toggleSettings = Adopt<ToggleSettings>(binding);
    mTarget->onValueChanged.Add(this, &ToggleTarget::OnToggleValueChanged);
}

void ToggleTarget::Set() {
    // Comparing with `invert` flips the state when it is set. The handler uses the same step,
    // which undoes itself: with `invert`, a toggle that is on writes false, and false shows the
    // toggle as on.
    if (bindingValue)
        mTarget->SetOn(bindingValue->Value() != toggleSettings.invert);
}

void ToggleTarget::OnToggleValueChanged(bool state) {
    if (bindingValue)
        bindingValue->Set(state != toggleSettings.invert);
}

void ToggleTarget::ToggleSettings::Describe(Type<ToggleSettings>& type) {
    type.Setting("invert", &ToggleSettings::invert);
}

} // namespace Morvana
