#include "morvana/shell/lighting/LightingScenario.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Runtime.h"

using namespace Engine;

namespace Morvana {

namespace {

PerRun<Ref<BakedLighting>> lightmapProvider;

Shared<Texture> At(const std::vector<Shared<Texture>>& textures, std::size_t index) {
    return index < textures.size() ? textures[index] : nullptr;
}

} // namespace

LightingSceneItem* BakedLighting::FindItem(const std::string& sceneName) {
    const auto item = std::ranges::find(mItems, sceneName, &LightingSceneItem::sceneName);
    return item == mItems.end() ? nullptr : &*item;
}

std::vector<Lightmap> BakedLighting::LoadLightmaps(const LightingSceneItem& item) const {
    const LightingScenarioData& data = item.lightingScenariosData;
    if (data.lightmaps.empty())
        Log::Warning("No lightmaps stored in scenario {}", ScenarioName(item));

    const bool isDirectional = data.lightmapsMode != LightmapMode::NonDirectional;
    std::vector<Lightmap> lightmaps;
    for (std::size_t index = 0; index < data.lightmaps.size(); ++index)
        lightmaps.push_back({data.lightmaps[index], isDirectional ? At(data.lightmapsDir, index) : nullptr,
                             At(data.shadowMasks, index)});
    return lightmaps;
}

void BakedLighting::UseLightmaps(const LightingSceneItem& item) {
    Rendering::Get().lightmapMode = item.lightingScenariosData.lightmapsMode;
    Rendering::Get().lightmaps = LoadLightmaps(item);
    *lightmapProvider = this;
}

void BakedLighting::OnDestroyed() {
    // Or the next product would be lit by this one's lightmaps.
    if (*lightmapProvider == this)
        Rendering::Get().lightmaps.clear();
}

void BakedLighting::ApplyRendererInfo(const std::vector<RendererInfo>& infos) const {
    for (const RendererInfo& info : infos) {
        if (MeshRenderer* renderer = info.renderer.Get()) {
            renderer->lightmapIndex = info.lightmapIndex;
            if (!renderer->staticBatch)
                renderer->lightmapTiling = info.lightmapOffsetScale;
            else if (verbose)
                Log::Info("Object {} is part of static batch, skipping lightmap offset and scale.",
                          renderer->GetObject().Name());
        } else if (info.terrain) {
            info.terrain->lightmapIndex = info.lightmapIndex;
            info.terrain->lightmapTiling = info.lightmapOffsetScale;
        } else {
            Log::Info("Find null Renderer");
        }
    }
}

void BakedLighting::PrepareLightProbeArrays() {
    mLightProbesRuntime.clear();
    for (const LightingSceneItem& item : mItems)
        mLightProbesRuntime.emplace(item.sceneName, DeserializeLightProbes(item));
}

BakedLighting::Probes BakedLighting::DeserializeLightProbes(const LightingSceneItem& item) {
    Probes probes;
    for (const SphericalHarmonics& probe : item.lightingScenariosData.lightProbes)
        probes.push_back(probe.coefficients);
    return probes;
}

void BakedLighting::LoadLightProbes(const LightingSceneItem& item) {
    if (!Runtime::IsRunning())
        PrepareLightProbeArrays();
    if (const auto prepared = mLightProbesRuntime.find(item.sceneName); prepared != mLightProbesRuntime.end())
        Rendering::Get().lightProbes = prepared->second;
    else
        Log::Warning("Warning, error when trying to load lightprobes for scenario {}", ScenarioName(item));
}

void Terrain::Describe(Type<Terrain>& type) {
    type.Setting("lightmapIndex", &Terrain::lightmapIndex).Setting("lightmapTiling", &Terrain::lightmapTiling);
}

void RendererInfo::Describe(Type<RendererInfo>& type) {
    type.Setting("renderer", &RendererInfo::renderer)
        .Setting("terrain", &RendererInfo::terrain)
        .Setting("lightmapIndex", &RendererInfo::lightmapIndex)
        .Setting("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale);
}

void SphericalHarmonics::Describe(Type<SphericalHarmonics>& type) {
    type.Setting("coefficients", &SphericalHarmonics::coefficients);
}

void LightingScenarioData::Describe(Type<LightingScenarioData>& type) {
    type.Setting("rendererInfos", &LightingScenarioData::rendererInfos)
        .Setting("lightmaps", &LightingScenarioData::lightmaps)
        .Setting("lightmapsDir", &LightingScenarioData::lightmapsDir)
        .Setting("shadowMasks", &LightingScenarioData::shadowMasks)
        .Setting("lightmapsMode", &LightingScenarioData::lightmapsMode)
        .Setting("lightProbes", &LightingScenarioData::lightProbes)
        .Setting("hasRealtimeLights", &LightingScenarioData::hasRealtimeLights);
}

void LightingSceneItem::Describe(Type<LightingSceneItem>& type) {
    type.Setting("sceneName", &LightingSceneItem::sceneName)
        .Setting("lightingScenariosData", &LightingSceneItem::lightingScenariosData);
}

void BakedLighting::Describe(Type<BakedLighting>& type) {
    type.Setting("latestBuildHasRealtimeLights", &BakedLighting::latestBuildHasRealtimeLights)
        .Setting("verbose", &BakedLighting::verbose);
}

} // namespace Morvana
