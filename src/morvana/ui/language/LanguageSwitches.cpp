/*
 * Changes the language from a wired call or a clicked toggle. The toggle also listens for language
 * changes while enabled, so it follows those made elsewhere.
 */
#include "morvana/ui/language/LanguageSwitches.h"

#include "engine/locale/Localization.h"

using namespace Engine;

namespace Morvana {

void SetLanguage::Set(const std::string& langueName) {
    Localization::Get().SetLanguage(langueName);
}

void SetLanguage::Describe(Type<SetLanguage>& type) {
    type.Operation("Set", &SetLanguage::Set);
}

// The name is resolved through SupportedLanguage first, so the current language is compared with
// what the name stands for, not with its raw text.
void uiToggleLanguage::Check() {
    const Localization& localization = Localization::Get();
    (toggle ? toggle : Ref(Get<Toggle>()))
        ->SetOn(localization.SupportedLanguage(langueName) == localization.CurrentLanguage());
}

void uiToggleLanguage::OnClick(PointerEvent&) {
    Localization::Get().SetLanguage(langueName);
    // The click has flipped the toggle, also when the language stayed as it was.
    Check();
}

void uiToggleLanguage::OnEnabled() {
    Localization::Get().changed.Add(this, &uiToggleLanguage::Check);
    // Catches up with a change made while the toggle was disabled and not subscribed.
    Check();
}

void uiToggleLanguage::OnDisabled() {
    Localization::Get().changed.Remove(this, &uiToggleLanguage::Check);
}

void uiToggleLanguage::Describe(Type<uiToggleLanguage>& type) {
    type.Requires<Toggle>()
        .Setting("langueName", &uiToggleLanguage::langueName)
        .Setting("toggle", &uiToggleLanguage::toggle)
        .Operation("Check", &uiToggleLanguage::Check);
}

} // namespace Morvana
