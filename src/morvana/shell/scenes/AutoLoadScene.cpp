#include "morvana/shell/scenes/AutoLoadScene.h"

#include "engine/base/ScopeGuard.h"
#include "engine/base/text/Text.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"
#include "morvana/shell/internal/scenes/SceneSteps.h"
#include "morvana/shell/lighting/AutoLoadBakingData.h"

using namespace Engine;

namespace Morvana {

namespace {

constexpr int kFramesBehindOpaquePanel = 10;

void Raise(const Shared<MorvanaDataEvent>& event) {
    if (event)
        event->Raise();
}

/// Remembers whether an event has been raised since it was made.
struct Latch : Trackable {
    bool isSet = false;

    void Set() { isSet = true; }
    bool IsDone() const { return isSet; }
};

} // namespace

std::string AutoLoadScene::Variant() const {
    return mVariantRef.Text();
}

void AutoLoadScene::SetVariant(const std::string& variant) {
    if (variant == Variant())
        return;
    mVariantRef.Set(variant);
    if (!mVariantRef.HasValidVariable())
        LoadScenes(false);
}

void AutoLoadScene::OnEnabled() {
    mVariantRef.Subscribe(this, &AutoLoadScene::OnVariantChanged);
    Log::Info("[AutoLoadScene] OnEnable start LoadScenes");
    LogLifecycle("Enabling");
    LoadScenes(true);
}

void AutoLoadScene::OnDisabled() {
    mVariantRef.Unsubscribe(this, &AutoLoadScene::OnVariantChanged);
    Log::Info("[AutoLoadScene] OnDisable");
    LogLifecycle("Disabling");
}

void AutoLoadScene::LogLifecycle(const char* change) {
    Log::Info("{} Playing: {} version {} frame {}", change, Text::FromBool(Runtime::IsRunning()), version++,
              Time::FrameCount());
}

void AutoLoadScene::OnVariantChanged() {
    // A variant chosen while the last one loads is not lost: it loads next.
    if (IsLoading()) {
        Log::Info("[AutoLoadScene] Variable_onChanged while loading; the new variant loads next");
        mVariantChangedWhileLoading = true;
        return;
    }
    Log::Info("[AutoLoadScene] Variable_onChanged start LoadScenes");
    LoadScenes(false);
}

void AutoLoadScene::LoadScenes(bool immediat) {
    Log::Info("[AutoLoadScene] Start LoadScenes : {}", Text::FromBool(immediat));
    if (IsLoading())
        return Log::Error("[AutoLoadScene] a coroutine is already running");
    mRoutine = Start(LoadCoroutine(immediat));
}

bool AutoLoadScene::IsChosen(const AutoLoadSceneVariante& variant) const {
    return variant.active.Value() && variant.variantName == Variant();
}

Routine AutoLoadScene::LoadCoroutine(bool immediat) {
    Log::Info("[AutoLoadScene] Start LoadCoroutine : {}", Text::FromBool(immediat));
    do {
        mVariantChangedWhileLoading = false;
        if (fadePanel)
            AWAIT(FadeIn(immediat));
        AWAIT(ChangeScenes());
        AWAIT(Synchronise());
        if (fadePanel)
            AWAIT(FadeOut());
        immediat = false;
    } while (mVariantChangedWhileLoading);
}

Routine AutoLoadScene::FadeIn(bool immediat) {
    Raise(onFadeInEnter);
    fadePanel->GetObject().SetActive(true);
    fadePanel->alpha = immediat ? 1 : 0;
    if (immediat) {
        for (int frame = 0; frame < kFramesBehindOpaquePanel; ++frame)
            AWAIT(Wait::EndOfFrame());
    } else {
        AWAIT(FadePanel(fadePanel, 1, fadeTime));
    }
    Raise(onFadeInLeave);
}

Routine AutoLoadScene::ChangeScenes() {
    Physics::SetAutomatic(false);
    const ScopeGuard resumePhysics([] { Physics::SetAutomatic(true); });
    onLoadingEvent.Raise(true);
    AWAIT(Wait::NextFrame());

    AWAIT(ApplyItems(sceneNames));
    AWAIT(Wait::NextFrame());
    // Their assets are counted, and so go with them before the chosen variant's come.
    AWAIT(UnloadOtherVariants());
    AWAIT(Wait::NextFrame());
    const std::vector variants = sceneVariants;
    for (const AutoLoadSceneVariante& variant : variants)
        if (IsChosen(variant))
            AWAIT(ApplyItems(variant.sceneNames));
    AWAIT(Wait::NextFrame());

    AutoLoadBakingData::sLoadLightingScenario(Scenes::Active().Name());
    onLoadingEvent.Raise(false);
}

Routine AutoLoadScene::ApplyItems(std::vector<AutoLoadSceneItem> items) {
    for (const AutoLoadSceneItem& item : items) {
        if (!item.active.Value()) {
            AWAIT(UnloadIfLoaded(item.sceneName));
        } else if (!Scenes::Find(item.sceneName)) {
            Log::Info("[AutoLoadScene] Loading scene => {}{}{}", item.sceneName,
                      loadAdditive ? " [Additive]" : "[Single]", item.setAsMainScene ? "[MainScene]" : "");
            AWAIT(LoadAndActivate(item.sceneName, loadAdditive, item.setAsMainScene));
        }
    }
}

Routine AutoLoadScene::UnloadOtherVariants() {
    const std::vector variants = sceneVariants;
    for (const AutoLoadSceneVariante& variant : variants)
        if (!IsChosen(variant))
            for (const AutoLoadSceneItem& item : variant.sceneNames)
                AWAIT(UnloadIfLoaded(item.sceneName));
}

Routine AutoLoadScene::Synchronise() {
    if (const Shared<MorvanaDataEvent> awaited = onLoadingSyncWaitEnd) {
        Latch raised;
        awaited->OnEventRaised.Add(&raised, &Latch::Set);
        const ScopeGuard leave([&] { awaited->OnEventRaised.RemoveAll(&raised); });
        if (onLoadingReady)
            AWAIT(Wait::NextFrame());
        Raise(onLoadingReady);
        AWAIT(raised);
    } else {
        Raise(onLoadingReady);
    }
    AWAIT(Wait::NextFrame());
}

Routine AutoLoadScene::FadeOut() {
    Raise(onFadeOutEnter);
    AWAIT(FadePanel(fadePanel, 0, fadeTime));
    fadePanel->GetObject().SetActive(false);
    Raise(onFadeOutLeave);
}

void AutoLoadScene::AutoLoadSceneItem::Describe(Type<AutoLoadSceneItem>& type) {
    type.Setting("sceneName", &AutoLoadSceneItem::sceneName)
        .Setting("setAsMainScene", &AutoLoadSceneItem::setAsMainScene)
        .Setting("active", &AutoLoadSceneItem::active);
}

void AutoLoadScene::AutoLoadSceneVariante::Describe(Type<AutoLoadSceneVariante>& type) {
    type.Setting("variantName", &AutoLoadSceneVariante::variantName)
        .Setting("active", &AutoLoadSceneVariante::active)
        .Setting("sceneNames", &AutoLoadSceneVariante::sceneNames);
}

void AutoLoadScene::Describe(Type<AutoLoadScene>& type) {
    type.Setting("sceneNames", &AutoLoadScene::sceneNames)
        .Setting("sceneVariants", &AutoLoadScene::sceneVariants)
        .Setting("loadAdditive", &AutoLoadScene::loadAdditive)
        .Setting("fadePanel", &AutoLoadScene::fadePanel)
        .Setting("fadeTime", &AutoLoadScene::fadeTime)
        .Setting("waitTime", &AutoLoadScene::waitTime)
        .Setting("onLoadingEvent", &AutoLoadScene::onLoadingEvent)
        .Setting("onFadeInEnter", &AutoLoadScene::onFadeInEnter)
        .Setting("onFadeInLeave", &AutoLoadScene::onFadeInLeave)
        .Setting("onFadeOutEnter", &AutoLoadScene::onFadeOutEnter)
        .Setting("onFadeOutLeave", &AutoLoadScene::onFadeOutLeave)
        .Setting("onLoadingReady", &AutoLoadScene::onLoadingReady)
        .Setting("onLoadingSyncWaitEnd", &AutoLoadScene::onLoadingSyncWaitEnd)
        .Setting("clearSceneLighting", &AutoLoadScene::clearSceneLighting)
        .Setting("variantRef", &AutoLoadScene::mVariantRef)
        .Setting("version", &AutoLoadScene::version)
        .Property("Variant", &AutoLoadScene::Variant, &AutoLoadScene::SetVariant)
        .Property("IsLoading", &AutoLoadScene::IsLoading)
        .Operation("LoadScenes", &AutoLoadScene::LoadScenes)
        .Operation("Reload", &AutoLoadScene::Reload);
}

} // namespace Morvana
