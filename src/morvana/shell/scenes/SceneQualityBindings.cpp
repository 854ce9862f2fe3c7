/*
 * Connects a variable, a slider and a toggle to the desired quality level. On enabling, each looks
 * for a handler and takes over the current level, the variable only if syncOnEnable is set. From
 * then on its changes go through Choose to the handler, but not the other way: a level chosen
 * elsewhere does not reach a binding until it is enabled again.
 */
#include "morvana/shell/scenes/SceneQualityBindings.h"

using namespace Engine;

namespace Morvana {

void SceneQualityBinding::FindHandler() {
    if (!sceneQualityHandler)
        sceneQualityHandler = Scenes::FindFirst<SceneQualitySettingsHandler>();
}

void SceneQualityBinding::Choose(int quality) {
    if (sceneQualityHandler)
        sceneQualityHandler->SetCurrentDesiredQuality(quality);
}

void SceneQualityIntVariable::OnEnabled() {
    FindHandler();
    // Copied before the listener is added, so that this write is not taken for a choice of the
    // user. Without the copy the variable keeps its own value, and the handler hears nothing until
    // that value changes.
    if (syncOnEnable && sceneQualityHandler)
        mValue->Set(sceneQualityHandler->CurrentDesiredQuality());
    mValue->onChanged.Add(this, &SceneQualityIntVariable::OnChanged);
}

void SceneQualityIntVariable::OnDisabled() {
    if (mValue)
        mValue->onChanged.RemoveAll(this);
}

void SceneQualitySliderBinding::OnEnabled() {
    FindHandler();
    if (!mySlider)
        mySlider = Get<Slider>();
    mySlider->onValueChanged.Add(this, &SceneQualitySliderBinding::OnChanged);
    mySlider->SetValue(float(SceneQualitySettingsHandler::CurrentDesiredQuality()));
}

void SceneQualitySliderBinding::OnDisabled() {
    if (mySlider)
        mySlider->onValueChanged.RemoveAll(this);
}

void SceneQualityToggleBinding::OnEnabled() {
    FindHandler();
    if (!myToggle)
        myToggle = Get<Toggle>();
    // The desired level is static, so the toggle can show it even when no handler was found. The
    // listener follows, so that setting the toggle does not count as a choice.
    myToggle->SetOn(qualityNumber == SceneQualitySettingsHandler::CurrentDesiredQuality());
    myToggle->onValueChanged.Add(this, &SceneQualityToggleBinding::OnChanged);
}

void SceneQualityToggleBinding::OnDisabled() {
    if (myToggle)
        myToggle->onValueChanged.RemoveAll(this);
}

void SceneQualityToggleBinding::OnChanged(bool isOn) {
    // Going from level 2 to level 4 turns one toggle off and another on. Only the one that comes
    // on may choose, or the old toggle could put level 2 back.
    if (isOn)
        Choose(qualityNumber);
}

void SceneQualityBinding::Describe(Type<SceneQualityBinding>& type) {
    type.Setting("sceneQualityHandler", &SceneQualityBinding::sceneQualityHandler);
}

void SceneQualityIntVariable::Describe(Type<SceneQualityIntVariable>& type) {
    type.Inherits<SceneQualityBinding>()
        .Setting("mValue", &SceneQualityIntVariable::mValue)
        .Setting("syncOnEnable", &SceneQualityIntVariable::syncOnEnable);
}

void SceneQualitySliderBinding::Describe(Type<SceneQualitySliderBinding>& type) {
    type.Inherits<SceneQualityBinding>().Requires<Slider>().Setting("mySlider", &SceneQualitySliderBinding::mySlider);
}

void SceneQualityToggleBinding::Describe(Type<SceneQualityToggleBinding>& type) {
    type.Inherits<SceneQualityBinding>()
        .Requires<Toggle>()
        .Setting("myToggle", &SceneQualityToggleBinding::myToggle)
        .Setting("qualityNumber", &SceneQualityToggleBinding::qualityNumber);
}

} // namespace Morvana
