/*
 * Swaps one loaded scene for another when a variable changes, with a single routine that unloads
 * and loads in turn.
 */
#include "morvana/shell/scenes/SceneLoaderStringVariable.h"

#include "morvana/shell/internal/scenes/SceneSteps.h"

using namespace Engine;

namespace Morvana {

void SceneLoaderStringVariable::OnEnabled() {
    sceneName->onChanged.Add(this, &SceneLoaderStringVariable::Follow);
    Follow();
}

void SceneLoaderStringVariable::OnDisabled() {
    if (sceneName)
        sceneName->onChanged.RemoveAll(this);
}

void SceneLoaderStringVariable::Follow() {
    if (!mRoutine)
        mRoutine = Start(Swap());
}

Routine SceneLoaderStringVariable::Swap() {
    // Follow starts nothing while a swap runs, so the loop compares the names again at its end. If
    // the variable goes from A to B to C while A loads, the next pass unloads A and loads C, and B
    // is skipped.
    do {
        if (!mCurrentScene.empty())
            AWAIT(UnloadIfLoaded(mCurrentScene));
        mCurrentScene = sceneName->Text();
        AWAIT(LoadAndActivate(mCurrentScene, loadAdditive, setAsMainScene));
    } while (IsEnabled() && mCurrentScene != sceneName->Text());
}

void SceneLoaderStringVariable::Describe(Type<SceneLoaderStringVariable>& type) {
    type.Setting("sceneName", &SceneLoaderStringVariable::sceneName)
        .Setting("loadAdditive", &SceneLoaderStringVariable::loadAdditive)
        .Setting("setAsMainScene", &SceneLoaderStringVariable::setAsMainScene);
}

} // namespace Morvana
