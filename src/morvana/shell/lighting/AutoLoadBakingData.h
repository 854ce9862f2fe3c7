#pragma once

#include "engine/scene/Scene.h"
#include "morvana/shell/lighting/LightingScenario.h"

namespace Morvana {

/// Holds its scene's baked lighting, once for each scene that may be the active one. When that is applied, the
/// instance in the active scene provides the lightmaps, and every instance points its own renderers into them.
///
/// The operations that start with "s" go to every enabled instance, in the order in which they were enabled.
class AutoLoadBakingData : public BakedLighting {
public:
    static void sLoadLightingScenario(const std::string& sceneName);
    /// Does nothing without an item of that name.
    void LoadLightingScenario(const std::string& sceneName);
    void LoadLightingScenario(const LightingSceneItem& item);

    // For authors: records the lighting that is in use now.
    static void sStoreLightmapInfos(const std::string& sceneName);
    void StoreLightmapInfos(const std::string& sceneName);
    void StoreLightmapInfos(LightingSceneItem& item) const;
    static void sClearLightmapInfos(const std::vector<std::string>& keepSceneList = {});
    void ClearLightmapInfos(const std::vector<std::string>& keepSceneList = {});

    const std::vector<LightingSceneItem>& Items() const { return mItems; }

    void Register();
    void Unregister();

    /// None when `root` is in no loaded scene.
    static Engine::Scene* GetCurrentScene(const Engine::Object& root);
    static void GenerateRendererInfo(const Engine::Object& root, std::vector<RendererInfo>& list);

    /// The active components of the scene that holds `root`.
    template <class T>
    static std::vector<T*> FindInCurrentScene(const Engine::Object& root) {
        const Engine::Scene* scene = GetCurrentScene(root);
        return scene ? scene->Top().GetAllInChildren<T>() : std::vector<T*>();
    }

    static void Describe(Engine::Type<AutoLoadBakingData>& type);

private:
    void OnEnabled() override { Register(); }
    void OnDisabled() override { Unregister(); }

    std::string ScenarioName(const LightingSceneItem& item) const override;
    bool IsInActiveScene() const;
};

} // namespace Morvana
