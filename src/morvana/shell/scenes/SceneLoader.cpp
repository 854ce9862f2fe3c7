#include "morvana/shell/scenes/SceneLoader.h"

#include "engine/base/PerRun.h"
#include "morvana/shell/Messages.h"
#include "morvana/shell/internal/scenes/MorvanaSceneManagement.h"
#include "morvana/shell/scenes/SceneQualitySettingsHandler.h"
#include "morvana/toolbox/FixStack.h"
#include "morvana/ui/messages/LoadingPanelManager.h"

using namespace Engine;

namespace Morvana {

namespace {

constexpr int kHistoryLength = 100;
constexpr float kPanelFadeSeconds = 0.1f;

struct Navigation {
    MorvanaSceneManagement morvanaSceneManagement;
    FixStack<std::string> sceneHistoryQueue{kHistoryLength};
    std::string currentLoadingScene;
};

PerRun<Navigation> navigation;

bool IsQualityScene(const std::string& name, const SceneQualitySettingsHandler* handler) {
    return handler && name == handler->GetChangeQualitySceneName();
}

void NoteTarget(const std::string& name, const SceneQualitySettingsHandler* handler) {
    if (!IsQualityScene(name, handler))
        navigation->currentLoadingScene = name;
}

void PushSceneHistory(const SceneQualitySettingsHandler* handler) {
    const Scene& active = Scenes::Active();
    if (IsQualityScene(active.Name(), handler))
        return;
    std::string loaded;
    for (const Scene* scene : Scenes::Loaded())
        loaded += fmt::format("{} : {} \n", scene->Name(), scene->Path());
    Log::Info("PushSceneHistory : {} : {}\n{}", active.Name(), active.Path(), loaded);
    navigation->sceneHistoryQueue.Push(active.Name());
}

} // namespace

std::string SceneNameAt(int buildIndex) {
    const std::vector<std::string> names = Scenes::BuildList();
    return buildIndex >= 0 && buildIndex < std::ssize(names) ? names[buildIndex] : "";
}

void SceneLoader::LoadSceneFromNameAndPushHistory(const std::string& name, bool pushHistory) {
    LoadSceneFromNameAndPushHistory(name, pushHistory, allowSceneReload);
}

// The loads by name and by index run the same steps in different orders, and `CurrentLoadingScene` shows it. A load by
// name has its target's name from the start, and notes it before the guard against opening a scene that is open, so
// a refused request by name is noted too. A load by index meets that guard first and notes its target only once it
// goes ahead, so a refused one leaves the last noted target as it was. Both push the history before the guard, so
// that a refused request still remembers where it was made. Content and scripts read `CurrentLoadingScene` as a
// property: keep the two orders apart.
void SceneLoader::LoadSceneFromNameAndPushHistory(const std::string& name, bool pushHistory, bool allowReload) {
    if (name.empty())
        return;
    auto* handler = Scenes::FindFirst<SceneQualitySettingsHandler>();
    NoteTarget(name, handler);
    if (pushHistory)
        PushSceneHistory(handler);
    if (allowReload || !Scenes::Find(name))
        Go(name, std::nullopt, handler);
}

void SceneLoader::LoadSceneFromIdAndPushHistory(int buildIndex, bool pushHistory) {
    LoadSceneFromIdAndPushHistory(buildIndex, pushHistory, allowSceneReload);
}

void SceneLoader::LoadSceneFromIdAndPushHistory(int buildIndex, bool pushHistory, bool allowReload) {
    auto* handler = Scenes::FindFirst<SceneQualitySettingsHandler>();
    if (pushHistory)
        PushSceneHistory(handler);
    const std::string name = SceneNameAt(buildIndex);
    if (!allowReload && !name.empty() && Scenes::Find(name))
        return;
    NoteTarget(name, handler);
    Go(name, buildIndex, handler);
}

void SceneLoader::Go(const std::string& name, std::optional<int> buildIndex, SceneQualitySettingsHandler* handler) {
    // An unknown scene must fail here: the quality-change scene has no way back.
    const bool mayDetour = handler && Scenes::Exists(name);
    if (mayDetour && forceIntermediateScene)
        handler->DelaySceneLoad(name);
    else if (mayDetour && handler->NeedToChangeQualityForScene(name))
        handler->ChangeQualityAndLoadScene(name);
    else
        Start(LoadSceneCoroutine(name, buildIndex));
}

Routine SceneLoader::LoadSceneCoroutine(std::string name, std::optional<int> buildIndex) {
    Log::Info("[SceneLoader] LoadSceneCoroutine from {{{}}}-> {{{}}} {{{}}}", Scenes::Active().Name(),
              buildIndex ? "" : name, buildIndex ? std::to_string(*buildIndex) : "");
    const Ref<LoadingPanelManager> panel = ShowPanel();
    AWAIT(Wait::NextFrame());
    AWAIT(Wait::RealSeconds(kPanelFadeSeconds));
    if (panel && !useAsyncLoading)
        AWAIT(Wait::Seconds(mUiSyncLoadDelay));

    const SceneChange load = useAsyncLoading ? Scenes::LoadAsync(name) : Scenes::LoadNextFrame(name);
    while (!load.IsDone()) {
        if (panel && useAsyncLoading)
            panel->SetProgress(load.Progress());
        AWAIT(Wait::NextFrame());
    }
    if (!load.HasFailed())
        co_return;
    // The engine has logged why; the user, left where they were, is told that nothing opened.
    if (panel)
        panel->HidePanel();
    Messages::TellError(Messages::Term("ERROR_SCENE_OPEN"));
}

Ref<LoadingPanelManager> SceneLoader::ShowPanel() const {
    // A scene opened on its own has no loading panel; a bare manager made now would have nothing to show.
    LoadingPanelManager* panel = showLoadingPanel ? LoadingPanelManager::Existing() : nullptr;
    if (panel) {
        using Kind = LoadingPanelManager::LoadingType;
        panel->ShowPanel(useAsyncLoading ? Kind::determined : Kind::undetermined, false);
        panel->SetInfo(useTranslation ? Messages::Term(loadingText) : loadingText);
    }
    return panel;
}

void SceneLoader::LoadPreviousScene() {
    if (navigation->sceneHistoryQueue.Count() == 0)
        return LoadSceneFromIdWithoutHistory(0);
    const std::string name = navigation->sceneHistoryQueue.Pop();
    Log::Info("LoadPreviousScene {}", name);
    LoadSceneFromNameWithoutHistory(name);
}

void SceneLoader::ReloadCurrentScene() {
    LoadSceneFromNameAndPushHistory(Scenes::Active().Name(), false, true);
}

void SceneLoader::MorvanaSceneManagementLoad(const std::string& name) {
    navigation->morvanaSceneManagement.LoadScene(name);
}

void SceneLoader::MorvanaSceneManagementUnloadCurrent() {
    navigation->morvanaSceneManagement.UnloadCurrentScene();
}

const std::string& SceneLoader::CurrentLoadingScene() {
    return navigation->currentLoadingScene;
}

void HideLoadingPanel::OnFirstFrame() {
    // Not `Instance`, which would make a panel where a scene was opened by itself.
    if (auto* panel = Scenes::FindFirst<LoadingPanelManager>())
        panel->HidePanel(immediate);
}

void HideLoadingPanel::Describe(Type<HideLoadingPanel>& type) {
    type.Setting("immediate", &HideLoadingPanel::immediate);
}

void SceneLoader::Describe(Type<SceneLoader>& type) {
    type.Setting("sceneName", &SceneLoader::sceneName)
        .Setting("useTranslation", &SceneLoader::useTranslation)
        .Setting("loadingText", &SceneLoader::loadingText)
        .Setting("showLoadingPanel", &SceneLoader::showLoadingPanel)
        .Setting("useAsyncLoading", &SceneLoader::useAsyncLoading)
        .Setting("forceIntermediateScene", &SceneLoader::forceIntermediateScene)
        .Setting("allowSceneReload", &SceneLoader::allowSceneReload)
        .Setting("uiSyncLoadDelay", &SceneLoader::mUiSyncLoadDelay)
        .Property("CurrentLoadingScene", &SceneLoader::CurrentLoadingScene)
        .Operation("LoadScene", &SceneLoader::LoadScene)
        .Operation("LoadSceneWithoutHistory", &SceneLoader::LoadSceneWithoutHistory)
        .Operation("LoadSceneFromName", &SceneLoader::LoadSceneFromName)
        .Operation("LoadSceneFromNameWithoutHistory", &SceneLoader::LoadSceneFromNameWithoutHistory)
        .Operation("LoadSceneFromId", &SceneLoader::LoadSceneFromId)
        .Operation("LoadSceneFromIdWithoutHistory", &SceneLoader::LoadSceneFromIdWithoutHistory)
        .Operation("LoadPreviousScene", &SceneLoader::LoadPreviousScene)
        .Operation("ReloadCurrentScene", &SceneLoader::ReloadCurrentScene)
        .Operation("MorvanaSceneManagementLoad", &SceneLoader::MorvanaSceneManagementLoad)
        .Operation("MorvanaSceneManagementUnloadCurrent", &SceneLoader::MorvanaSceneManagementUnloadCurrent);
}

} // namespace Morvana
