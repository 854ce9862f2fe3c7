/*
 * Shows one text key in language after language, fading the object in and out around each. The
 * list is taken once when the routine starts, so a change to the ignored languages counts from the
 * next enabling.
 */
#include "morvana/ui/language/uiAvailableLanguagesText.h"

#include "engine/base/text/Text.h"
#include "engine/locale/Localization.h"
#include "engine/ui/text/Label.h"
#include "morvana/ui/tween/UiAlphaFade.h"

using namespace Engine;

namespace Morvana {

Routine uiAvailableLanguagesText::Cycle() {
    const std::vector<std::string> languages = ShownLanguages();
    // With nothing left to show the loop is never entered, so the modulo cannot divide by zero.
    for (size_t index = 0; !languages.empty(); index = (index + 1) % languages.size()) {
        if (Label* label = Get<Label>())
            label->SetText(Localization::Get().Find(textKey, languages[index]).value_or(""));
        UiAlphaFade::FadeAlpha(GetObject(), 0, 1, fadeDuration);
        // The wait covers the fade-in too: with the defaults 0.5 + 3 seconds, then 0.5 to fade
        // out, 4 per language.
        AWAIT(Wait::Seconds(fadeDuration + delay));
        UiAlphaFade::FadeAlpha(GetObject(), 1, 0, fadeDuration);
        AWAIT(Wait::Seconds(fadeDuration));
    }
}

std::vector<std::string> uiAvailableLanguagesText::ShownLanguages() const {
    std::vector<std::string> languages = Localization::Get().Languages();
    for (const std::string& ignored : ignoreLanguage)
        std::erase_if(languages,
                      [&](const std::string& language) { return Text::ToLower(language) == Text::ToLower(ignored); });
    return languages;
}

void uiAvailableLanguagesText::Describe(Type<uiAvailableLanguagesText>& type) {
    type.Setting("textKey", &uiAvailableLanguagesText::textKey)
        .Setting("ignoreLanguage", &uiAvailableLanguagesText::ignoreLanguage)
        .Setting("delay", &uiAvailableLanguagesText::delay)
        .Setting("fadeDuration", &uiAvailableLanguagesText::fadeDuration);
}

} // namespace Morvana
