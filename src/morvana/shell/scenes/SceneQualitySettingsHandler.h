#pragma once

#include "morvana/shell/scenes/SceneLoader.h"

namespace Morvana {

/// The range of quality levels that each scene allows.
class SceneQualitySettingsHandlerData : public Engine::Asset {
public:
    struct SceneQualityItem {
        std::string sceneName;
        int minQualityLevel = 1;
        int maxQualityLevel = 5;

        int ClampQualitySettings(int quality) const;

        static void Describe(Engine::Type<SceneQualityItem>& type);
    };

    std::vector<SceneQualityItem> scenes;

    static void Describe(Engine::Type<SceneQualitySettingsHandlerData>& type);
};

/// Gives each scene the user's quality level, within that scene's range. When a load needs another level, it goes by
/// way of a light scene in which the level is switched; that scene must hold a handler too.
class SceneQualitySettingsHandler : public Engine::Component {
public:
    static constexpr const char* PLAYERPREFLASTQUALITY = "SceneQualityManager_UserQuality";

    Engine::Shared<SceneQualitySettingsHandlerData> handlerData;
    /// Makes both hops, and so must not force the detour itself.
    Engine::Ref<SceneLoader> loader;

    /// The user's choice, which is stored, and takes effect at the next load.
    static int CurrentDesiredQuality();
    static void SetCurrentDesiredQuality(int quality);
    static int CurrentLoadedQuality();
    static void SetCurrentLoadedQuality(int quality);
    const std::string& GetChangeQualitySceneName() const { return mChangeQualitySceneName; }

    static void Init();
    /// Goes on with a detour, or else gives the active scene its level.
    void Process();

    const SceneQualitySettingsHandlerData::SceneQualityItem* GetQualityHandlerData(const std::string& sceneName) const;
    /// A scene without a range has the level that the application started with.
    int GetQualityForScene(const std::string& sceneName) const;
    bool NeedToChangeQualityForScene(const std::string& sceneName) const;

    /// By way of the detour if the level must change.
    void ChangeQualityAndLoadScene(const std::string& sceneName);
    /// By way of the detour in any case.
    void DelaySceneLoad(const std::string& sceneName);
    void LoadScene(const std::string& sceneName);

    static void ResetPlayerPref();

    static void Describe(Engine::Type<SceneQualitySettingsHandler>& type);

private:
    void OnCreated() override { Init(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnEnableDelayed();

    std::string mChangeQualitySceneName = "QualityChangeScene";
};

} // namespace Morvana
