#include "morvana/shell/lighting/AutoLoadBakingData.h"

#include "engine/base/PerRun.h"

using namespace Engine;

namespace Morvana {

namespace {

PerRun<std::vector<Ref<AutoLoadBakingData>>> sList;

std::string SceneNameOf(const Object& object) {
    const Scene* scene = AutoLoadBakingData::GetCurrentScene(object);
    return scene ? scene->Name() : "";
}

void CaptureGlobalLighting(LightingScenarioData& data) {
    const Rendering& rendering = Rendering::Get();
    data.lightmapsMode = rendering.lightmapMode;
    for (const Lightmap& lightmap : rendering.lightmaps) {
        if (lightmap.shadowMask) {
            // Empty slots keep each mask at the index of its lightmap.
            data.shadowMasks.resize(data.lightmaps.size());
            data.shadowMasks.push_back(lightmap.shadowMask);
        }
        data.lightmaps.push_back(lightmap.color);
        if (data.lightmapsMode != LightmapMode::NonDirectional)
            data.lightmapsDir.push_back(lightmap.direction);
    }
    for (const auto& coefficients : rendering.lightProbes)
        data.lightProbes.push_back({coefficients});
}

} // namespace

void AutoLoadBakingData::Register() {
    if (std::ranges::count(*sList, Ref(this)) == 0)
        sList->push_back(this);
}

void AutoLoadBakingData::Unregister() {
    std::erase(*sList, Ref(this));
}

std::string AutoLoadBakingData::ScenarioName(const LightingSceneItem& item) const {
    return SceneNameOf(GetObject()) + " -> " + item.sceneName;
}

bool AutoLoadBakingData::IsInActiveScene() const {
    return Scenes::Active().Name() == SceneNameOf(GetObject());
}

Scene* AutoLoadBakingData::GetCurrentScene(const Object& root) {
    return root.GetScene() == &Scenes::Persistent() ? nullptr : root.GetScene();
}

void AutoLoadBakingData::sLoadLightingScenario(const std::string& sceneName) {
    for (const auto& instance : *sList)
        instance->LoadLightingScenario(sceneName);
}

void AutoLoadBakingData::LoadLightingScenario(const std::string& sceneName) {
    if (const LightingSceneItem* item = FindItem(sceneName))
        LoadLightingScenario(*item);
}

void AutoLoadBakingData::LoadLightingScenario(const LightingSceneItem& item) {
    if (Scenes::Find(item.sceneName))
        Log::Warning("LoadLightingScenario scene is already loader : {}", ScenarioName(item));
    if (IsInActiveScene())
        UseLightmaps(item);
    ApplyRendererInfo(item.lightingScenariosData.rendererInfos);
}

void AutoLoadBakingData::sStoreLightmapInfos(const std::string& sceneName) {
    for (const auto& instance : *sList)
        instance->StoreLightmapInfos(sceneName);
}

void AutoLoadBakingData::StoreLightmapInfos(const std::string& sceneName) {
    if (!FindItem(sceneName))
        mItems.push_back({sceneName});
    StoreLightmapInfos(*FindItem(sceneName));
}

void AutoLoadBakingData::StoreLightmapInfos(LightingSceneItem& item) const {
    if (verbose) {
        Log::Info("Storing data for lighting scenario {}", ScenarioName(item));
        Log::Info("lightmapsMode {}", EnumName(Rendering::Get().lightmapMode));
        Log::Info("lightmaps count {}", Rendering::Get().lightmaps.size());
    }
    LightingScenarioData data{.hasRealtimeLights = latestBuildHasRealtimeLights};
    GenerateRendererInfo(GetObject(), data.rendererInfos);
    if (IsInActiveScene())
        CaptureGlobalLighting(data);
    item.lightingScenariosData = std::move(data);
}

void AutoLoadBakingData::GenerateRendererInfo(const Object& root, std::vector<RendererInfo>& list) {
    const std::vector renderers = FindInCurrentScene<MeshRenderer>(root);
    const std::vector terrains = FindInCurrentScene<Terrain>(root);
    for (MeshRenderer* renderer : renderers)
        if (renderer->lightmapIndex != -1)
            list.push_back({renderer, nullptr, renderer->lightmapIndex, renderer->lightmapTiling});
    for (Terrain* terrain : terrains)
        if (terrain->lightmapIndex != -1)
            list.push_back({nullptr, terrain, terrain->lightmapIndex, terrain->lightmapTiling});
    Log::Info("stored info for {} meshrenderers -> {}", renderers.size() + terrains.size(), SceneNameOf(root));
}

void AutoLoadBakingData::sClearLightmapInfos(const std::vector<std::string>& keepSceneList) {
    for (const auto& instance : *sList)
        instance->ClearLightmapInfos(keepSceneList);
}

void AutoLoadBakingData::ClearLightmapInfos(const std::vector<std::string>& keepSceneList) {
    std::erase_if(
        mItems, [&](const LightingSceneItem& item) { return std::ranges::count(keepSceneList, item.sceneName) == 0; });
}

void AutoLoadBakingData::Describe(Type<AutoLoadBakingData>& type) {
    type.Inherits<BakedLighting>()
        .Setting("myScenesLightingData", &AutoLoadBakingData::mItems)
        .Operation("LoadLightingScenario", Overload<const std::string&>(&AutoLoadBakingData::LoadLightingScenario))
        .Operation("StoreLightmapInfos", Overload<const std::string&>(&AutoLoadBakingData::StoreLightmapInfos))
        .Operation("ClearLightmapInfos", [](AutoLoadBakingData& self) { self.ClearLightmapInfos(); })
        .Operation("ClearLightmapInfos", &AutoLoadBakingData::ClearLightmapInfos);
}

} // namespace Morvana
