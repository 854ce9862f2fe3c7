/*
 * Makes sure the main expansion file is present on an Android device before the first scene is
 * opened. Enabling the component waits for initDelay and runs Init, which goes straight to
 * LoadScene when the file is found and otherwise asks the user to download it. A yes leads through
 * OnUserResponse to WaitForMainFile, which polls for the file, mounts it as a bundle and then
 * calls LoadScene. langCode and expPath are set in Init and used by these later steps, so Init has
 * to come first.
 */
#include "morvana/shell/launch/MorvanaObbBehaviour.h"

#include "engine/assets/BundleLoad.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Wait.h"
#include "morvana/plugins/android/ObbDownloader.h"
#include "morvana/toolbox/text/Languages.h"
#include "morvana/ui/messages/InfoDialogSingleton.h"
#include "morvana/ui/messages/LoadingPanelManager.h"

using namespace Engine;

namespace Morvana {

namespace {
// Serves both as the interval between looks for the file and as the short pause after the bundle
// is mounted.
constexpr float kPollSeconds = 0.5f;
constexpr const char* kNoSettings = "No OBB settings found";
} // namespace

Shared<MorvanaObbSettingsSO> MorvanaObbSettingsSO::LoadSettings() {
    Shared<MorvanaObbSettingsSO> found = Resources::Load<MorvanaObbSettingsSO>("GoogleObbSettings");
    if (!found)
        Log::Error("GoogleObbSettings not found");
    return found;
}

void MorvanaObbSettingsSO::Describe(Type<MorvanaObbSettingsSO>& type) {
    type.Setting("firstAppScene", &MorvanaObbSettingsSO::firstAppScene)
        .Setting("obbScene", &MorvanaObbSettingsSO::obbScene)
        .Setting("autoSetObbScene", &MorvanaObbSettingsSO::autoSetObbScene);
}

void MorvanaObbBehaviour::OnEnabled() {
    Start(CheckAfterDelay());
}

Routine MorvanaObbBehaviour::CheckAfterDelay() {
    // The wait is a local of the coroutine, so it lives on in the frame while the routine is
    // suspended.
    Wait delay = Wait::Seconds(initDelay);
    AWAIT(delay);
    Log::Info("MorvanaObbBehaviour OnEnabled ");
    Init();
}

void MorvanaObbBehaviour::ShowError(const std::string& text) {
    InfoDialogSingleton::ShowDialog("Error", text);
}

void MorvanaObbBehaviour::Init() {
    LoadingPanelManager::Instance()->ShowPanelWithUndetermined();
    langCode = LanguageHelper::Get2LetterISOCodeFromSystemLanguage();
    // Only tested for presence here; LoadScene takes the scene name from what LoadSettings
    // returns.
    if (!settings) {
        Log::Error("Error, {}", kNoSettings);
        return ShowError(kNoSettings);
    }
    AMorvanaObbDownloaderPlugin& downloader = *MorvanaObbDownloader::Implementation();
    downloader.Init();
    if (!downloader.IsRunningOnAndroid())
        return ShowError("The expansion-file downloader is meant for Android devices only.");
    // Kept in a member because WaitForMainFile looks under the same path later.
    expPath = downloader.GetExpansionFilePath();
    if (!expPath)
        return ShowError("External storage is not available!");

    // A missing path and an empty one are treated alike from here on.
    const std::string main = downloader.GetMainOBBPath(*expPath).value_or("");
    Log::Info("expPath = {}", *expPath);
    if (main.empty()) {
        Log::Info("Main is null ");
    } else {
        Log::Info("Main = {}", main);
        // Logs the part after the folder: `/a/obb` and `/a/obb/main.obb` give `/main.obb`. The min
        // keeps the start within the text, since substr throws when it lies beyond the end.
        Log::Info("Main = {}", main.substr(std::min(main.size(), expPath->size())));
    }
    if (!main.empty())
        return LoadScene();

    Log::Info("Main path was null, attempting to download!");
    // The answer may arrive after this component is gone, so the callback holds a Ref and tests it
    // first.
    const Ref<MorvanaObbBehaviour> self = this;
    InfoDialogSingleton::ShowDialog(downloadWarningTitle[langCode], downloadWarningMsg[langCode],
                                    [self](const std::string& answer) {
                                        if (self)
                                            self->Guarded([&] { self->OnUserResponse(answer); });
                                    },
                                    {YesBtn[langCode], NoBtn[langCode]});
}

void MorvanaObbBehaviour::OnUserResponse(const std::string& r) {
    // The answer is the button's own text, so it is compared with the yes text of the same
    // langCode that labelled the button. Any other answer quits the application.
    if (r != YesBtn[langCode]) {
        Runtime::RequestQuit();
        return;
    }
    MorvanaObbDownloader::Implementation()->FetchOBB();
    // FetchOBB's outcome is not read here; the routine learns of the finished file by looking for
    // its path.
    Start(WaitForMainFile());
}

Routine MorvanaObbBehaviour::WaitForMainFile() {
    Wait poll = Wait::Seconds(kPollSeconds);
    AWAIT(poll);
    AMorvanaObbDownloaderPlugin& downloader = *MorvanaObbDownloader::Implementation();
    std::optional<std::string> main = downloader.GetMainOBBPath(expPath.value_or(""));
    Log::Info("waiting mainPath ");
    // Asks again every half second, as long as the path is missing or empty.
    while (!main || main->empty()) {
        Wait again = Wait::Seconds(kPollSeconds);
        AWAIT(again);
        main = downloader.GetMainOBBPath(expPath.value_or(""));
    }
    Log::Info("waiting mainPath {}", *main);
    const std::string url = "file://" + *main;
    Log::Info("downloading {}", url);
    // The bundle is opened from its file, as the url says.
    auto opening = std::make_shared<BundleLoad>(*main);
    Log::Info("Expansion file requested: {}", url);
    LoadingPanelManager& panel = *LoadingPanelManager::Instance();
    panel.ShowPanelWithLoading();
    panel.SetProgress(0);
    // Passes the progress on once a frame, and yields in between so that the panel can be redrawn.
    while (!opening->IsDone()) {
        panel.SetProgress(opening->Progress());
        Wait next = Wait::NextFrame();
        AWAIT(next);
    }
    std::string failure;
    // Mount writes its reason into `failure`. Without a mounted bundle the routine ends here and
    // LoadScene is not called.
    if (!opening->Mount(&failure)) {
        Log::Error("wwww error {}", failure);
        co_return;
    }
    // The loop may end before it has passed on a full value, so the bar is filled here and stays
    // visible for the pause below.
    panel.SetProgress(1);
    Wait settle = Wait::Seconds(kPollSeconds);
    AWAIT(settle);
    LoadScene();
}

void MorvanaObbBehaviour::LoadScene() {
    Log::Info("Loading the level");
    const Shared<MorvanaObbSettingsSO> found = MorvanaObbSettingsSO::LoadSettings();
    // Both the resource name and this field are logged by their own messages, so a missing asset
    // leaves two log lines before the dialog appears.
    if (!found) {
        Log::Error("Error, {}", kNoSettings);
        return ShowError(kNoSettings);
    }
    loader->LoadSceneFromNameAndPushHistory(found->firstAppScene, false);
}

// Besides the settings, three methods are registered as operations under their names, which makes
// those names part of what content can refer to.
void MorvanaObbBehaviour::Describe(Type<MorvanaObbBehaviour>& type) {
    type.Setting("initDelay", &MorvanaObbBehaviour::initDelay)
        .Setting("downloadWarningTitle", &MorvanaObbBehaviour::downloadWarningTitle)
        .Setting("downloadWarningMsg", &MorvanaObbBehaviour::downloadWarningMsg)
        .Setting("YesBtn", &MorvanaObbBehaviour::YesBtn)
        .Setting("NoBtn", &MorvanaObbBehaviour::NoBtn)
        .Setting("loader", &MorvanaObbBehaviour::loader)
        .Setting("settings", &MorvanaObbBehaviour::settings)
        .Operation("Init", &MorvanaObbBehaviour::Init)
        .Operation("LoadScene", &MorvanaObbBehaviour::LoadScene)
        .Operation("OnUserResponse", &MorvanaObbBehaviour::OnUserResponse);
}

} // namespace Morvana
