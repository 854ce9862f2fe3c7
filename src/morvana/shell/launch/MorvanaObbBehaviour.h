#pragma once

#include "engine/assets/Asset.h"
#include "morvana/shell/scenes/SceneLoader.h"
#include "morvana/toolbox/MorvanaText.h"

namespace Morvana {

/// The expansion-file settings of a build that ships its data beside the application.
class MorvanaObbSettingsSO : public Engine::Asset {
public:
    /// Loaded once the main expansion file can be read.
    std::string firstAppScene;
    // For the authoring tools only.
    std::string obbScene;
    bool autoSetObbScene = false;

    /// The resource "GoogleObbSettings", or none with an error.
    static Engine::Shared<MorvanaObbSettingsSO> LoadSettings();

    static void Describe(Engine::Type<MorvanaObbSettingsSO>& type);
};

/// The first scene of such a build: it checks that the main expansion file is there, offers to download it when it
/// is not, and then loads the application's first scene. Its failures end in a dialog with nowhere else to go.
class MorvanaObbBehaviour : public Engine::Component {
public:
    /// In scaled seconds, before the check.
    float initDelay = 0.5f;
    MorvanaText downloadWarningTitle;
    MorvanaText downloadWarningMsg;
    MorvanaText YesBtn;
    MorvanaText NoBtn;
    Engine::Ref<SceneLoader> loader;
    Engine::Shared<MorvanaObbSettingsSO> settings;

    void Init();
    void LoadScene();
    /// `r` is the label of the button chosen.
    void OnUserResponse(const std::string& r);

    static void Describe(Engine::Type<MorvanaObbBehaviour>& type);

private:
    void OnEnabled() override;

    Engine::Routine CheckAfterDelay();
    Engine::Routine WaitForMainFile();
    static void ShowError(const std::string& text);

    std::optional<std::string> expPath;
    std::string langCode = "en";
};

} // namespace Morvana
