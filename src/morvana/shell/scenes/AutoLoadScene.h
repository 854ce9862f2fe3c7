#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "morvana/data/References.h"
#include "morvana/data/events/DataEvents.h"

namespace Morvana {

/// Brings in the rest of a product behind a fade: some fixed scenes, and those of one variant among several. Then it
/// has the baked lighting of the active scene applied. A request made while it is loading is refused.
class AutoLoadScene : public Engine::Component {
public:
    struct AutoLoadSceneItem {
        std::string sceneName;
        /// Make it the active scene once it is loaded.
        bool setAsMainScene = true;
        /// When false, it is unloaded instead.
        BooleanReference active{true};

        static void Describe(Engine::Type<AutoLoadSceneItem>& type);
    };

    struct AutoLoadSceneVariante {
        std::string variantName;
        BooleanReference active{true};
        std::vector<AutoLoadSceneItem> sceneNames;

        static void Describe(Engine::Type<AutoLoadSceneVariante>& type);
    };

    std::vector<AutoLoadSceneItem> sceneNames;
    std::vector<AutoLoadSceneVariante> sceneVariants;
    bool loadAdditive = true;
    Engine::Ref<Engine::CanvasGroup> fadePanel;
    float fadeTime = 0.3f;

    /// With true when the loads begin, and false when they have ended.
    Engine::WiredEvent<bool> onLoadingEvent;
    Engine::Shared<MorvanaDataEvent> onFadeInEnter;
    Engine::Shared<MorvanaDataEvent> onFadeInLeave;
    Engine::Shared<MorvanaDataEvent> onFadeOutEnter;
    Engine::Shared<MorvanaDataEvent> onFadeOutLeave;
    Engine::Shared<MorvanaDataEvent> onLoadingReady;
    /// When set, the panel stays until someone raises it.
    Engine::Shared<MorvanaDataEvent> onLoadingSyncWaitEnd;

    /// Counts enablings and disablings, for the log.
    int version = 0;
    // Scenes may hold these, but nothing reads them.
    float waitTime = 0.15f;
    bool clearSceneLighting = true;

    std::string Variant() const;
    void SetVariant(const std::string& variant);
    bool IsLoading() const { return mRoutine.IsRunning(); }

    /// With `immediat` the panel is opaque at once.
    void LoadScenes(bool immediat);
    void Reload(bool immediat) { LoadScenes(immediat); }

    static void Describe(Engine::Type<AutoLoadScene>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnVariantChanged();
    void LogLifecycle(const char* change);

    bool IsChosen(const AutoLoadSceneVariante& variant) const;
    Engine::Routine LoadCoroutine(bool immediat);
    Engine::Routine FadeIn(bool immediat);
    Engine::Routine ChangeScenes();
    Engine::Routine ApplyItems(std::vector<AutoLoadSceneItem> items);
    Engine::Routine UnloadOtherVariants();
    Engine::Routine Synchronise();
    Engine::Routine FadeOut();

    StringReference mVariantRef;
    Engine::RoutineHandle mRoutine;
    bool mVariantChangedWhileLoading = false;
};

} // namespace Morvana
