#pragma once

#include "engine/scene/Component.h"

namespace Morvana {

/// Shows one term in each language in turn, so that those who cannot read the present one find the setting.
class uiAvailableLanguagesText : public Engine::Component {
public:
    std::string textKey = "CHANGE_LANGUAGE";
    /// Compared without case.
    std::vector<std::string> ignoreLanguage;
    float delay = 3;
    float fadeDuration = 0.5f;

    static void Describe(Engine::Type<uiAvailableLanguagesText>& type);

private:
    void OnEnabled() override { Start(Cycle()); }
    void OnDisabled() override { StopRoutines(); }

    Engine::Routine Cycle();
    std::vector<std::string> ShownLanguages() const;
};

} // namespace Morvana
