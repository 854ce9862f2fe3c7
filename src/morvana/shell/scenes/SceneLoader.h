#pragma once

#include "engine/scene/Scene.h"

namespace Morvana {

class LoadingPanelManager;
class SceneQualitySettingsHandler;

/// The name at that place in the application's list of scenes, or the empty text.
std::string SceneNameAt(int buildIndex);

/// Replaces the loaded scenes by another, behind the loading panel, which the new scene is to hide. All loaders share
/// one history of the scenes that were left.
class SceneLoader : public Engine::Component {
public:
    std::string sceneName;
    /// Whether `loadingText` is a term.
    bool useTranslation = true;
    std::string loadingText = "MenuLoading/CHARGEMENT";
    bool showLoadingPanel = true;
    bool useAsyncLoading = true;
    /// Always go by way of the quality-change scene.
    bool forceIntermediateScene = false;
    /// Load a scene even when it is loaded already.
    bool allowSceneReload = false;

    void LoadScene() { LoadSceneFromName(sceneName); }
    void LoadSceneWithoutHistory() { LoadSceneFromNameWithoutHistory(sceneName); }

    void LoadSceneFromName(const std::string& name) { LoadSceneFromNameAndPushHistory(name, true); }
    void LoadSceneFromNameWithoutHistory(const std::string& name) { LoadSceneFromNameAndPushHistory(name, false); }
    void LoadSceneFromNameAndPushHistory(const std::string& name, bool pushHistory);
    void LoadSceneFromNameAndPushHistory(const std::string& name, bool pushHistory, bool allowReload);

    // By the scene's place in the application's list.
    void LoadSceneFromId(int buildIndex) { LoadSceneFromIdAndPushHistory(buildIndex, true); }
    void LoadSceneFromIdWithoutHistory(int buildIndex) { LoadSceneFromIdAndPushHistory(buildIndex, false); }
    void LoadSceneFromIdAndPushHistory(int buildIndex, bool pushHistory);
    void LoadSceneFromIdAndPushHistory(int buildIndex, bool pushHistory, bool allowReload);

    /// With an empty history, the application's first scene.
    void LoadPreviousScene();
    void ReloadCurrentScene();

    void MorvanaSceneManagementLoad(const std::string& name);
    void MorvanaSceneManagementUnloadCurrent();

    /// The last scene asked for, other than the quality-change scene.
    static const std::string& CurrentLoadingScene();

    static void Describe(Engine::Type<SceneLoader>& type);

private:
    void Go(const std::string& name, std::optional<int> buildIndex, SceneQualitySettingsHandler* handler);
    Engine::Routine LoadSceneCoroutine(std::string name, std::optional<int> buildIndex);
    Engine::Ref<LoadingPanelManager> ShowPanel() const;

    /// Lets the panel be drawn before a synchronous load holds the frame, in seconds.
    float mUiSyncLoadDelay = 0.1f;
};

/// Takes the loading panel away once its scene has woken, since the loader that showed the panel ends with the scene
/// that it replaced. Every scene that the loader opens holds one.
class HideLoadingPanel : public Engine::Component {
public:
    /// Else the panel fades out.
    bool immediate = false;

    static void Describe(Engine::Type<HideLoadingPanel>& type);

private:
    void OnFirstFrame() override;
};

} // namespace Morvana
