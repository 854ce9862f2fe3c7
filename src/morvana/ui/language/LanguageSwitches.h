#pragma once

#include "engine/ui/widgets/Toggle.h"

namespace Morvana {

/// Switches the language from a wired event.
class SetLanguage : public Engine::Component {
public:
    /// An unknown language changes nothing.
    void Set(const std::string& langueName);

    static void Describe(Engine::Type<SetLanguage>& type);
};

/// A toggle that chooses one language, and is on while that is the current one.
class uiToggleLanguage : public Engine::Component, public Engine::ClickHandler {
public:
    std::string langueName;
    /// That of its own object when empty.
    Engine::Ref<Engine::Toggle> toggle;

    void Check();
    void OnClick(Engine::PointerEvent&) override;

    static void Describe(Engine::Type<uiToggleLanguage>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Morvana
