/*
 * Ties string variables to the active scene and to the interface language while the component is
 * enabled. On enabling, the current state may first be written to the variable, and the handlers
 * are added after that. SceneNameBinding then follows its variable, while LangCodeBinding listens
 * on both sides.
 */
#include "morvana/data/StateBindings.h"

#include "engine/locale/Localization.h"
#include "engine/scene/Scene.h"
#include "morvana/toolbox/text/Languages.h"

using namespace Engine;

namespace Morvana {

void SceneNameBinding::OnEnabled() {
    // Before subscribing, or writing the name would load the scene again.
    if (forceToCurrentOnEnable)
        sceneVariable->Set(Scenes::Active().Name());
    sceneVariable->onChanged.Add(this, &SceneNameBinding::LoadNamedScene);
}

void SceneNameBinding::OnDisabled() {
    sceneVariable->onChanged.Remove(this, &SceneNameBinding::LoadNamedScene);
}

void SceneNameBinding::LoadNamedScene() {
    Scenes::LoadNextFrame(sceneVariable->Text());
}

void SceneNameBinding::Describe(Type<SceneNameBinding>& type) {
    type.Setting("sceneVariable", &SceneNameBinding::sceneVariable)
        .Setting("forceToCurrentOnEnable", &SceneNameBinding::forceToCurrentOnEnable);
}

void LangCodeBinding::OnEnabled() {
    if (forceToCurrentOnEnable)
        StoreCode();
    codeVariable->onChanged.Add(this, &LangCodeBinding::ApplyCode);
    // The two handlers call on each other's side, but the circle closes: a new code sets the
    // language, StoreCode then writes the code back, and an equal value raises no event.
    Localization::Get().changed.Add(this, &LangCodeBinding::StoreCode);
}

void LangCodeBinding::OnDisabled() {
    codeVariable->onChanged.Remove(this, &LangCodeBinding::ApplyCode);
    Localization::Get().changed.Remove(this, &LangCodeBinding::StoreCode);
}

void LangCodeBinding::ApplyCode() {
    Localization& localization = Localization::Get();
    const std::optional<std::string> language = localization.SupportedLanguage(codeVariable->Text());
    // A code that matches no supported language is ignored and stays in the variable. The test
    // against the current language keeps StoreCode's own writes from setting it again.
    if (language && language != localization.CurrentLanguage())
        localization.SetLanguage(*language);
}

void LangCodeBinding::StoreCode() {
    codeVariable->Set(LocalizationHelper::CurrentLanguageCodeWithoutRegion());
}

void LangCodeBinding::Describe(Type<LangCodeBinding>& type) {
    type.Setting("codeVariable", &LangCodeBinding::codeVariable)
        .Setting("forceToCurrentOnEnable", &LangCodeBinding::forceToCurrentOnEnable);
}

} // namespace Morvana
