#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/Label.h"

namespace Morvana {

/// The application's version, as the build writes it into the built-in resources under "AppInfo".
class AppInfoSO : public Engine::Asset {
public:
    int major = 0;
    int minor = 0;
    int patch = 0;
    int build = 0;
    /// May be empty.
    std::string buildDate;
    std::string bundleId;

    /// "2.3.1".
    std::string Version() const;
    /// At least four digits: "0045".
    std::string BuildString() const;

    /// Loaded on first use; a failed load is tried again at the next.
    static Engine::Shared<AppInfoSO> Info();
    static Engine::Shared<AppInfoSO> Load();

    static void Describe(Engine::Type<AppInfoSO>& type);
};

/// Shows the application's version, and optionally its build number and date, in its labels.
class UiAppInfoText : public Engine::Component {
public:
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::RichLabel> tmText;
    bool displayBuildNumber = true;
    bool displayBuildDate = false;

    static void Describe(Engine::Type<UiAppInfoText>& type);

private:
    void OnFirstFrame() override;
};

} // namespace Morvana
