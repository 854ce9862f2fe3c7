/*
 * Provides small awaitable steps for loading a scene, unloading one and fading a panel, so that a
 * calling routine can chain them.
 */
#include "morvana/shell/internal/scenes/SceneSteps.h"

#include "morvana/ui/tween/UiAlphaFade.h"

using namespace Engine;

namespace Morvana {

Routine LoadAndActivate(std::string name, bool additive, bool setAsMainScene) {
    const SceneChange load = Scenes::LoadAsync(name, additive ? LoadMode::Additive : LoadMode::Replace);
    AWAIT(load);
    // The result is null when the load failed, so it is tested before use.
    if (setAsMainScene && load.Result())
        Scenes::SetActive(*load.Result());
}

Routine UnloadIfLoaded(std::string name) {
    if (Scenes::Find(name))
        AWAIT(Scenes::UnloadAsync(name));
}

Routine FadePanel(Ref<CanvasGroup> panel, float alpha, float seconds) {
    UiAlphaFade::FadeCanvas(*panel, alpha, seconds);
    // The fade runs on its own; this wait of the same length is what holds the caller until it
    // ends.
    AWAIT(Wait::Seconds(seconds));
}

} // namespace Morvana
