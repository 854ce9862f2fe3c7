#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "morvana/data/References.h"
#include "morvana/shell/lighting/LightingScenario.h"

namespace Morvana {

/// Shows one of several lighting scenes, with its lightmaps and probes, and switches behind a fade. A change that
/// comes during a switch is ignored.
class LevelLightmapData : public BakedLighting {
public:
    StringReference sceneNameRef;
    bool loadOnEnable = true;
    Engine::Ref<Engine::CanvasGroup> fadePanel;
    float fadeTime = 0.3f;
    /// Behind the opaque panel, in seconds.
    float waitTime = 0.15f;

    void LoadLightingScenario(const std::string& sceneName);

    static void Describe(Engine::Type<LevelLightmapData>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSceneNameChanged();

    Engine::Routine Change();
    Engine::Routine SwitchTo(LightingSceneItem item, std::vector<Engine::SceneChange> unloads);

    Engine::RoutineHandle mChange;
};

} // namespace Morvana
