#pragma once

#include "engine/scene/Scene.h"

#include <deque>

namespace Morvana {

/// Stacks a scene over the active one, which sleeps until that is removed again.
class MorvanaSceneManagement {
public:
    /// A scene that cannot be loaded is logged, and leaves the one below awake.
    void LoadScene(const std::string& name);
    /// The same over several frames.
    Engine::Routine LoadSceneCoroutine(std::string name);
    /// Unloads the scene stacked last, and wakes the one that has slept the longest.
    void UnloadCurrentScene();

    static void SetSceneActive(const Engine::Scene& scene, bool active);

private:
    void CoverActiveScene(const std::string& name);
    void ShowStacked(Engine::Scene* stacked);

    std::deque<Engine::Ref<Engine::Scene>> mLoadedSceneQueue;
    std::string mLoadedScene;
};

} // namespace Morvana
