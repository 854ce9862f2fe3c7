#include "morvana/shell/lighting/LevelLightmapData.h"

#include "morvana/shell/internal/scenes/SceneSteps.h"
#include "morvana/ui/Fades.h"

using namespace Engine;

namespace Morvana {

void LevelLightmapData::OnEnabled() {
    sceneNameRef.Subscribe(this, &LevelLightmapData::OnSceneNameChanged);
    if (!loadOnEnable)
        return;
    if (fadePanel)
        ShowAtOnce(*fadePanel);
    OnSceneNameChanged();
}

void LevelLightmapData::OnDisabled() {
    sceneNameRef.Unsubscribe(this, &LevelLightmapData::OnSceneNameChanged);
}

void LevelLightmapData::OnSceneNameChanged() {
    if (!mChange)
        mChange = Start(Change());
}

Routine LevelLightmapData::Change() {
    if (fadePanel)
        AWAIT(FadePanel(fadePanel, 1, fadeTime));
    LoadLightingScenario(sceneNameRef.Text());
    AWAIT(Wait::Seconds(waitTime));
    if (fadePanel) {
        AWAIT(FadePanel(fadePanel, 0, fadeTime));
        fadePanel->GetObject().SetActive(false);
    }
}

void LevelLightmapData::LoadLightingScenario(const std::string& sceneName) {
    std::vector<SceneChange> unloads;
    for (const LightingSceneItem& other : mItems)
        if (other.sceneName != sceneName && Scenes::Find(other.sceneName))
            unloads.push_back(Scenes::UnloadAsync(other.sceneName));

    const LightingSceneItem* item = FindItem(sceneName);
    if (!item || Scenes::Find(sceneName))
        return;
    ApplyRendererInfo(item->lightingScenariosData.rendererInfos);
    UseLightmaps(*item);
    Start(SwitchTo(*item, std::move(unloads)));
}

Routine LevelLightmapData::SwitchTo(LightingSceneItem item, std::vector<SceneChange> unloads) {
    for (const SceneChange& unload : unloads)
        AWAIT(unload);
    AWAIT(LoadAndActivate(item.sceneName, true, true));
    LoadLightProbes(item);
}

void LevelLightmapData::Describe(Type<LevelLightmapData>& type) {
    type.Inherits<BakedLighting>()
        .Setting("myScenes", &LevelLightmapData::mItems)
        .Setting("sceneNameRef", &LevelLightmapData::sceneNameRef)
        .Setting("loadOnEnable", &LevelLightmapData::loadOnEnable)
        .Setting("fadePanel", &LevelLightmapData::fadePanel)
        .Setting("fadeTime", &LevelLightmapData::fadeTime)
        .Setting("waitTime", &LevelLightmapData::waitTime)
        .Operation("LoadLightingScenario", &LevelLightmapData::LoadLightingScenario);
}

} // namespace Morvana
