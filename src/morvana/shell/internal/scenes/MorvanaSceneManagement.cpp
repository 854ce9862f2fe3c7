/*
 * Loads scenes on top of the active one and puts the covered scenes to sleep by deactivating their
 * root objects. Both load functions call CoverActiveScene, then ShowStacked, which activates the
 * new scene or undoes the covering when there is none.
 */
#include "morvana/shell/internal/scenes/MorvanaSceneManagement.h"

using namespace Engine;

namespace Morvana {

void MorvanaSceneManagement::LoadScene(const std::string& name) {
    CoverActiveScene(name);
    Scene* stacked = nullptr;
    try {
        stacked = &Scenes::Load(name, LoadMode::Additive);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    ShowStacked(stacked);
}

Routine MorvanaSceneManagement::LoadSceneCoroutine(std::string name) {
    const SceneChange load = Scenes::LoadAsync(name, LoadMode::Additive);
    // Runs before the wait, so the scene that is active at the call is the one recorded and put to
    // sleep.
    CoverActiveScene(name);
    AWAIT(load);
    ShowStacked(load.Result());
}

void MorvanaSceneManagement::CoverActiveScene(const std::string& name) {
    mLoadedSceneQueue.push_back(Scenes::Active());
    mLoadedScene = name;
    SetSceneActive(Scenes::Active(), false);
}

void MorvanaSceneManagement::ShowStacked(Scene* stacked) {
    if (stacked)
        return Scenes::SetActive(*stacked);
    // No scene means the load failed: the entry that CoverActiveScene added is taken off the back
    // again.
    if (!mLoadedSceneQueue.empty())
        mLoadedSceneQueue.pop_back();
    SetSceneActive(Scenes::Active(), true);
}

void MorvanaSceneManagement::UnloadCurrentScene() {
    if (!mLoadedScene.empty())
        Scenes::UnloadAsync(mLoadedScene);
    if (mLoadedSceneQueue.empty())
        return;
    // Taken from the front: with B stacked over A and C over B, the queue is A, B, and A wakes.
    const Ref<Scene> below = mLoadedSceneQueue.front();
    mLoadedSceneQueue.pop_front();
    // A scene that has gone in the meantime leaves an empty Ref, and its entry is simply dropped.
    if (below) {
        SetSceneActive(*below, true);
        Scenes::SetActive(*below);
    }
}

void MorvanaSceneManagement::SetSceneActive(const Scene& scene, bool active) {
    for (Object* root : scene.Roots())
        root->SetActive(active);
}

} // namespace Morvana
