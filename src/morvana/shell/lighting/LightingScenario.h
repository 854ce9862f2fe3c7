#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"

namespace Morvana {

/// Stands for a terrain's place in the lightmaps. The engine draws no terrain.
class Terrain : public Engine::Component {
public:
    int lightmapIndex = -1;
    Engine::Vector4 lightmapTiling{1, 1, 0, 0};

    static void Describe(Engine::Type<Terrain>& type);
};

/// Where a renderer, or else a terrain, lies in the lightmaps.
struct RendererInfo {
    Engine::Ref<Engine::MeshRenderer> renderer;
    Engine::Ref<Terrain> terrain;
    int lightmapIndex = 0;
    /// Scale x and y, then offset x and y.
    Engine::Vector4 lightmapOffsetScale{1, 1, 0, 0};

    static void Describe(Engine::Type<RendererInfo>& type);
};

/// One light probe: coefficient c of colour channel k is at k * 9 + c.
struct SphericalHarmonics {
    std::array<float, 27> coefficients{};

    static void Describe(Engine::Type<SphericalHarmonics>& type);
};

/// The lighting that was baked for a scene. The three lists of textures go by lightmap index.
struct LightingScenarioData {
    std::vector<RendererInfo> rendererInfos;
    std::vector<Engine::Shared<Engine::Texture>> lightmaps;
    std::vector<Engine::Shared<Engine::Texture>> lightmapsDir;
    std::vector<Engine::Shared<Engine::Texture>> shadowMasks;
    Engine::LightmapMode lightmapsMode = Engine::LightmapMode::NonDirectional;
    std::vector<SphericalHarmonics> lightProbes;
    bool hasRealtimeLights = false;

    static void Describe(Engine::Type<LightingScenarioData>& type);
};

struct LightingSceneItem {
    std::string sceneName;
    LightingScenarioData lightingScenariosData;

    static void Describe(Engine::Type<LightingSceneItem>& type);
};

/// What the two components that hold baked lighting share.
class BakedLighting : public Engine::Component {
public:
    using Probes = std::vector<std::array<float, 27>>;

    bool latestBuildHasRealtimeLights = false;
    bool verbose = false;

    /// Empty, with a warning, for an item without lightmaps.
    std::vector<Engine::Lightmap> LoadLightmaps(const LightingSceneItem& item) const;
    void ApplyRendererInfo(const std::vector<RendererInfo>& infos) const;

    void PrepareLightProbeArrays();
    static Probes DeserializeLightProbes(const LightingSceneItem& item);
    /// Gives the engine the probes that were prepared for the item.
    void LoadLightProbes(const LightingSceneItem& item);

    static void Describe(Engine::Type<BakedLighting>& type);

protected:
    LightingSceneItem* FindItem(const std::string& sceneName);
    /// Gives the engine the item's lightmaps, until other ones replace them or this component goes.
    void UseLightmaps(const LightingSceneItem& item);

    std::vector<LightingSceneItem> mItems;

private:
    /// What the log calls an item.
    virtual std::string ScenarioName(const LightingSceneItem& item) const { return item.sceneName; }

    void OnFirstFrame() override { PrepareLightProbeArrays(); }
    void OnDestroyed() override;

    std::map<std::string, Probes> mLightProbesRuntime;
};

} // namespace Morvana
