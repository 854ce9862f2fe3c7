/*
 * Fills a copy of the card template from a module and wires its button and toggle back to this
 * object. The on/off choice goes from the preferences to the module's state and the toggle, and
 * back to both stores when the toggle changes.
 */
#include "morvana/validation/internal/cards/SceneModuleDescription.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"

using namespace Engine;

namespace Morvana {

SceneModuleDescription::SceneModuleDescription(AMorvanaSceneModule& sceneModule, CardTemplate cardTemplate,
                                               std::function<void()> refreshAction)
    : mSceneModule(sceneModule), mTemplate(std::move(cardTemplate)), mRefreshAction(std::move(refreshAction)) {}

CardElement SceneModuleDescription::Create() {
    using enum CardElement::Kind;
    // The default of 1 leaves a module on until a choice has been stored.
    mSceneModule.state = Preferences::GetInt(PreferenceKey(), 1) == 1;

    CardElement card = *mTemplate;
    mSceneModule.FillHeading(card);
    card.Get("LabelModuleVersion", Label).text = mSceneModule.Version();
    card.Get("LabelModuleDescription", Label).text = mSceneModule.Description();
    card.Get("ButtonOpenManuvana", Button).onClick = [this] { OnClick_OpenManuvana(); };
    CardElement& toggle = card.Get("ToggleModuleState", Toggle);
    // Assigned directly, not through SetValue(), so showing the stored choice neither writes a
    // preference nor triggers a refresh.
    toggle.value = mSceneModule.state;
    toggle.onValueChanged = [this](bool isOn) { OnBoolChanged_ModuleState(isOn); };
    return card;
}

void SceneModuleDescription::OnClick_OpenManuvana() const {
    Log::Info("Ouvrir la page du Wiki pour le module {}", mSceneModule.Name());
    Device::Current().openUrl(mSceneModule.ManuvanaUrl());
}

void SceneModuleDescription::OnBoolChanged_ModuleState(bool isOn) {
    // State and preference are both updated before the refresh action runs, so it can read the new
    // choice.
    mSceneModule.state = isOn;
    Preferences::SetInt(PreferenceKey(), isOn ? 1 : 0);
    if (mRefreshAction)
        mRefreshAction();
}

} // namespace Morvana
