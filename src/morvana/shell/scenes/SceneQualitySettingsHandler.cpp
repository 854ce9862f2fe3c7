/*
 * Works out which quality level a scene is to have and switches the engine to it, if need be by
 * way of a separate scene. ChangeQualityAndLoadScene compares the levels, and either loads the
 * target at once or leaves its name in the shared state and loads the quality-change scene. There
 * Process finds the name, waits some frames, and OnEnableDelayed sets the level and loads the
 * target. The desired level, the starting level and the waiting name are shared by all handlers;
 * Init fills the first two from the preferences and the engine.
 */
#include "morvana/shell/scenes/SceneQualitySettingsHandler.h"

#include "engine/base/PerRun.h"
#include "engine/device/Preferences.h"
#include "engine/render/Rendering.h"
#include "morvana/toolbox/Helpers.h"

using namespace Engine;

namespace Morvana {

namespace {

using Handler = SceneQualitySettingsHandler;
using SceneQualityItem = SceneQualitySettingsHandlerData::SceneQualityItem;

constexpr int kFramesInQualityScene = 10;

struct QualityState {
    bool isInit = false;
    int sCurrentDesiredQuality = 1;
    int sDefaultAppQuality = 1;
    /// The target that waits behind the quality-change scene.
    std::string newSceneToLoad;
};

// Kept outside the components, because the handler that stores the target and the one that picks
// it up behind the detour belong to different scenes.
PerRun<QualityState> state;

} // namespace

int SceneQualityItem::ClampQualitySettings(int quality) const {
    // With a range of 2 to 4, a wish for 1 gives 2, a wish for 3 stays 3, and a wish for 5 gives
    // 4.
    return quality < minQualityLevel ? minQualityLevel : std::min(quality, maxQualityLevel);
}

int Handler::CurrentDesiredQuality() {
    return state->sCurrentDesiredQuality;
}

void Handler::SetCurrentDesiredQuality(int quality) {
    // Stored as chosen, without regard to the range of a scene. A choice of 5 is cut to 3 in a
    // scene that allows no more, yet still counts as 5 in a later scene.
    Preferences::SetInt(PLAYERPREFLASTQUALITY, quality);
    state->sCurrentDesiredQuality = quality;
}

int Handler::CurrentLoadedQuality() {
    return Rendering::Get().QualityLevel();
}

void Handler::SetCurrentLoadedQuality(int quality) {
    if (quality == CurrentLoadedQuality())
        return;
    Log::Info("Setting Quality : {}", quality);
    Rendering::Get().SetQualityLevel(quality);
}

void Handler::Init() {
    if (std::exchange(state->isInit, true))
        return;
    // Read once, before Process first changes the level. A later reading could return the level of
    // some scene, and scenes without a range would then fall back on that.
    state->sDefaultAppQuality = CurrentLoadedQuality();
    SetCurrentDesiredQuality(Preferences::GetInt(PLAYERPREFLASTQUALITY, CurrentLoadedQuality()));
}

void Handler::OnEnabled() {
    Process();
    Scenes::Events().activeChanged.Add(this, &Handler::Process);
}

void Handler::OnDisabled() {
    Scenes::Events().activeChanged.Remove(this, &Handler::Process);
}

void Handler::Process() {
    const std::string& active = Scenes::Active().Name();
    if (!handlerData)
        Log::Warning("No handler data set please set one to {}", GetObject().Name());
    else if (!state->newSceneToLoad.empty())
        Start(Helpers::InvokeWaitEndFrame([this] { OnEnableDelayed(); }, kFramesInQualityScene));
    else if (NeedToChangeQualityForScene(active))
        SetCurrentLoadedQuality(GetQualityForScene(active));
}

void Handler::OnEnableDelayed() {
    // Process can start more than one wait for the same target, on enabling and again when the
    // active scene changes. The first to end takes the name out; the others find it empty and load
    // nothing.
    const std::string target = std::exchange(state->newSceneToLoad, "");
    if (target.empty())
        return;
    // The level comes before the load, so that the handler of the target, which compares again
    // once that scene is active, finds nothing left to change.
    SetCurrentLoadedQuality(GetQualityForScene(target));
    LoadScene(target);
}

const SceneQualityItem* Handler::GetQualityHandlerData(const std::string& sceneName) const {
    if (!handlerData)
        return nullptr;
    // If a scene is listed twice, the first entry counts. The result points into the asset's own
    // list, so it must not be kept across a change of that list.
    const auto item = std::ranges::find(handlerData->scenes, sceneName, &SceneQualityItem::sceneName);
    return item == handlerData->scenes.end() ? nullptr : &*item;
}

int Handler::GetQualityForScene(const std::string& sceneName) const {
    const SceneQualityItem* item = GetQualityHandlerData(sceneName);
    const int quality = item ? item->ClampQualitySettings(CurrentDesiredQuality()) : state->sDefaultAppQuality;
    // A level that the engine lacks would never be reached, and the detour would go round for ever.
    return std::clamp(quality, 0, int(kQualityLevels.size()) - 1);
}

bool Handler::NeedToChangeQualityForScene(const std::string& sceneName) const {
    // The quality-change scene is exempt. Left unlisted, it would otherwise count as a scene that
    // wants the starting level, and Process would switch to that on arrival.
    return sceneName != mChangeQualitySceneName && CurrentLoadedQuality() != GetQualityForScene(sceneName);
}

void Handler::ChangeQualityAndLoadScene(const std::string& sceneName) {
    if (NeedToChangeQualityForScene(sceneName))
        DelaySceneLoad(sceneName);
    else
        LoadScene(sceneName);
}

void Handler::DelaySceneLoad(const std::string& sceneName) {
    // The name must be in place before the load, since a non-empty name is what tells Process that
    // a detour is under way.
    state->newSceneToLoad = sceneName;
    LoadScene(mChangeQualitySceneName);
}

void Handler::LoadScene(const std::string& sceneName) {
    Log::Info("Loading scene : {}", sceneName);
    // The second hop leaves the quality-change scene, which with history would become a place to
    // go back to.
    loader->LoadSceneFromNameWithoutHistory(sceneName);
}

void Handler::ResetPlayerPref() {
    // Removes only the stored choice. The level in the shared state stays in force for this run,
    // as Init does not read the preferences twice.
    Preferences::Delete(PLAYERPREFLASTQUALITY);
}

void SceneQualityItem::Describe(Type<SceneQualityItem>& type) {
    type.Setting("sceneName", &SceneQualityItem::sceneName)
        .Setting("minQualityLevel", &SceneQualityItem::minQualityLevel)
        .Setting("maxQualityLevel", &SceneQualityItem::maxQualityLevel);
}

void SceneQualitySettingsHandlerData::Describe(Type<SceneQualitySettingsHandlerData>& type) {
    type.Setting("scenes", &SceneQualitySettingsHandlerData::scenes);
}

void Handler::Describe(Type<Handler>& type) {
    type.Setting("changeQualitySceneName", &Handler::mChangeQualitySceneName)
        .Setting("handlerData", &Handler::handlerData)
        .Setting("loader", &Handler::loader)
        .Property("CurrentDesiredQuality", &Handler::CurrentDesiredQuality, &Handler::SetCurrentDesiredQuality)
        .Property("CurrentLoadedQuality", &Handler::CurrentLoadedQuality, &Handler::SetCurrentLoadedQuality)
        .Operation("Process", &Handler::Process)
        .Operation("ChangeQualityAndLoadScene", &Handler::ChangeQualityAndLoadScene)
        .Operation("DelaySceneLoad", &Handler::DelaySceneLoad)
        .Operation("LoadScene", &Handler::LoadScene)
        .Operation("ResetPlayerPref", &Handler::ResetPlayerPref);
}

} // namespace Morvana
