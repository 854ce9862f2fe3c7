/*
 * Lists the languages in a dialog that fades in and out, and switches to the one that is clicked.
 * Populate gives each row its language; the row then labels itself and turns its toggle on if that
 * language is current. ShowDialog does not fill the list, so Populate has to be called separately.
 */
#include "morvana/ui/language/DialogLanguageParameters.h"

#include "engine/locale/Localization.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/ui/Fades.h"

using namespace Engine;

namespace Morvana {

void DialogLanguageParameters::ShowDialog() {
    // Reset before the fade, so the list opens at the same place each time.
    if (scrollContent)
        scrollContent->SetNormalizedPosition({0, 1});
    FadeIn(*dialogCanvas, dialogFadeTime);
}

void DialogLanguageParameters::CloseDialog() {
    FadeOutAndDeactivate(*dialogCanvas, dialogFadeTime);
}

void DialogLanguageParameters::Populate() {
    parameterList->PopulateItems(Localization::Get().Languages(), [](const std::string& language, Object& row) {
        if (auto* item = row.Get<LanguageParameterItemBehaviour>())
            item->Init(language);
    });
}

// Hides the dialog without a fade whenever the component is enabled, until ShowDialog fades it in.
void DialogLanguageParameters::OnEnabled() {
    HideAtOnce(*dialogCanvas);
}

void DialogLanguageParameters::Describe(Type<DialogLanguageParameters>& type) {
    type.Setting("dialogCanvas", &DialogLanguageParameters::dialogCanvas)
        .Setting("dialogFadeTime", &DialogLanguageParameters::dialogFadeTime)
        .Setting("scrollContent", &DialogLanguageParameters::scrollContent)
        .Setting("parameterList", &DialogLanguageParameters::parameterList)
        .Operation("ShowDialog", &DialogLanguageParameters::ShowDialog)
        .Operation("CloseDialog", &DialogLanguageParameters::CloseDialog)
        .Operation("Populate", &DialogLanguageParameters::Populate);
}

// Looks the term up in the given language, not the current one. Without a translation the label
// keeps its text.
void LanguageParameterItemBehaviour::TextTrad::SetText(const std::string& language) const {
    if (const std::optional<std::string> text = Localization::Get().Find(termKey, language))
        mText->SetText(*text);
}

void LanguageParameterItemBehaviour::Init(const std::string& language) {
    languageName = language;
    Ref(Get<Toggle>())->SetOn(Localization::Get().CurrentLanguage() == language);
    for (const TextTrad& text : textList)
        text.SetText(language);
}

// Uses the name stored by Init or set in the row's data.
void LanguageParameterItemBehaviour::OnClick(PointerEvent&) {
    Localization::Get().SetLanguage(languageName);
}

void LanguageParameterItemBehaviour::TextTrad::Describe(Type<TextTrad>& type) {
    type.Setting("mText", &TextTrad::mText).Setting("termKey", &TextTrad::termKey);
}

void LanguageParameterItemBehaviour::Describe(Type<LanguageParameterItemBehaviour>& type) {
    // Init uses the toggle without a test, and so depends on this requirement.
    type.Requires<Toggle>()
        .Setting("languageName", &LanguageParameterItemBehaviour::languageName)
        .Setting("textList", &LanguageParameterItemBehaviour::textList)
        .Operation("Init", &LanguageParameterItemBehaviour::Init);
}

} // namespace Morvana
