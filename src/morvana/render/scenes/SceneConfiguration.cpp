/*
 * Carries a product's set-up into the shared template and manages the scene loaded beside it.
 * `LoadAdditiveScene` starts its load when created and runs changes as routines, with
 * `currentAdditiveScene` as its record of what to unload next. `ImportSceneConfiguration` waits
 * until it is active, copies the data of the first active `SceneConfiguration` it finds and
 * applies that copy through `Refresh`, pairing cameras and commands by name.
 */
#include "morvana/render/scenes/SceneConfiguration.h"

#include "engine/base/text/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Task.h"

using namespace Engine;

namespace Morvana {

namespace {

/// The first entry with exactly that name.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, const std::string& name) {
    // The match is case-sensitive, and of two entries with the same name the later one is never
    // reached.
    for (const Entry& entry : entries)
        if (entry.name == name)
            return &entry;
    // Null means that the product does not mention the name; a camera then keeps its pose, while a
    // command is hidden.
    return nullptr;
}

/// Checks once a frame until a load or an unload has ended; false when it failed.
RoutineOf<bool> AwaitChange(SceneChange change) {
    // `change` is taken by value, so the routine holds its own copy through the frames it waits. A
    // change already done passes without waiting a frame.
    while (!change.IsDone())
        AWAIT(Wait::NextFrame());
    co_return !change.HasFailed();
}

} // namespace

void SceneCommandsMenu::Describe(Type<SceneCommandsMenu>& type) {
    type.Setting("name", &SceneCommandsMenu::name).Setting("state", &SceneCommandsMenu::state);
}

void SceneCameraPosition::Describe(Type<SceneCameraPosition>& type) {
    type.Setting("name", &SceneCameraPosition::name).Setting("cameraTr", &SceneCameraPosition::cameraTr);
}

void SceneConfigurationData::Describe(Type<SceneConfigurationData>& type) {
    type.Setting("commands", &SceneConfigurationData::commands)
        .Setting("cameras", &SceneConfigurationData::cameras)
        .Setting("minimap", &SceneConfigurationData::minimap)
        .Setting("sunTimeController", &SceneConfigurationData::sunTimeController);
}

void SceneConfiguration::Describe(Type<SceneConfiguration>& type) {
    type.Setting("sceneConfigurationData", &SceneConfiguration::sceneConfigurationData);
}

void SceneCommandsMenuToggle::Describe(Type<SceneCommandsMenuToggle>& type) {
    type.Setting("name", &SceneCommandsMenuToggle::name).Setting("toggle", &SceneCommandsMenuToggle::toggle);
}

// The import.

void ImportSceneConfiguration::Describe(Type<ImportSceneConfiguration>& type) {
    type.Setting("sceneCommandsMenuToggles", &ImportSceneConfiguration::sceneCommandsMenuToggles)
        .Setting("camerasTr", &ImportSceneConfiguration::camerasTr)
        .Setting("minimapImages", &ImportSceneConfiguration::minimapImages)
        .Setting("sunLabel", &ImportSceneConfiguration::sunLabel)
        .Setting("sunSlider", &ImportSceneConfiguration::sunSlider)
        .Operation("Refresh", &ImportSceneConfiguration::Refresh);
}

void ImportSceneConfiguration::OnFirstFrame() {
    Start(Import());
}

Routine ImportSceneConfiguration::Import() {
    // Nothing is searched for or applied until the component is active and enabled; the test is
    // repeated each frame.
    while (!IsActiveAndEnabled())
        AWAIT(Wait::NextFrame());
    Log::Info("{}", Text::FromBool(IsActiveAndEnabled()));
    for (SceneConfiguration* found : Scenes::FindAll<SceneConfiguration>()) {
        // Inactive configurations are passed over. If no active one is found, `Refresh` is not
        // called from here and the template stays as it is.
        if (found->IsActiveAndEnabled()) {
            // The lists are copied, but the references in them still point to objects of the
            // product's scene.
            sceneConfigurationData = found->sceneConfigurationData;
            Refresh();
            break;
        }
    }
}

void ImportSceneConfiguration::Refresh() {
    ImportCameras();
    ImportCommands();
    ImportMinimap();
    ImportSun();
}

void ImportSceneConfiguration::ImportCameras() {
    for (const SceneCameraPosition& camera : camerasTr) {
        if (const SceneCameraPosition* pose = FindNamed(sceneConfigurationData.cameras, camera.name)) {
            camera.cameraTr->SetPosition(pose->cameraTr->Position());
            camera.cameraTr->SetRotation(pose->cameraTr->Rotation());
        }
    }
}

void ImportSceneConfiguration::ImportCommands() {
    for (const SceneCommandsMenuToggle& command : sceneCommandsMenuToggles) {
        const SceneCommandsMenu* wanted = FindNamed(sceneConfigurationData.commands, command.name);
        Object& toggleObject = command.toggle->GetObject();
        // A command that the product does not list is hidden like one listed as `DISABLE`, because
        // `wanted` is then null.
        toggleObject.SetActive(wanted && wanted->state != SceneCommandsMenuState::DISABLE);
        // `ENABLE` shows the toggle without touching whether it is on; only `ENABLE_ACTIVE`
        // switches it on, once its object has been activated above.
        if (wanted && wanted->state == SceneCommandsMenuState::ENABLE_ACTIVE) {
            Log::Info("{} is enable and active !", wanted->name);
            command.toggle->SetOn(true);
        }
    }
}

void ImportSceneConfiguration::ImportMinimap() {
    for (const Ref<Image>& image : minimapImages)
        image->SetSprite(sceneConfigurationData.minimap);
}

void ImportSceneConfiguration::ImportSun() {
    // Here the template gives rather than takes: the product's controller receives the template's
    // slider and label.
    sceneConfigurationData.sunTimeController->SetController(&*sunSlider, sunLabel.Get());
}

// The additive scene.

void LoadAdditiveScene::Describe(Type<LoadAdditiveScene>& type) {
    type.Setting("templateSceneName", &LoadAdditiveScene::templateSceneName)
        .Setting("currentAdditiveScene", &LoadAdditiveScene::currentAdditiveScene)
        .Operation("ChangeScene", &LoadAdditiveScene::ChangeScene)
        .Operation("UnloadScene", &LoadAdditiveScene::UnloadScene);
}

void LoadAdditiveScene::OnCreated() {
    ChangeScene(templateSceneName);
}

void LoadAdditiveScene::ChangeScene(const std::string& sceneName) {
    if (sceneName.empty())
        return;
    Start(Change(sceneName));
}

void LoadAdditiveScene::UnloadScene() {
    Start(Unload());
}

// `sceneName` is a copy because the routine goes on after `ChangeScene` has returned, and because
// `Unload` clears `currentAdditiveScene`: a reference to that field would read empty by the time
// of the load.
Routine LoadAdditiveScene::Change(std::string sceneName) {
    if (!currentAdditiveScene.empty())
        AWAIT(Unload());
    const SceneChange load = Scenes::LoadAsync(sceneName, LoadMode::Additive);
    // Kept in a local so that the result can still be read after the wait.
    RoutineOf<bool> loading = AwaitChange(load);
    AWAIT(loading);
    // The engine has logged a failure; the scene loaded before stays forgotten.
    if (loading.Result())
        currentAdditiveScene = sceneName;
}

Routine LoadAdditiveScene::Unload() {
    if (currentAdditiveScene.empty())
        co_return;
    const SceneChange unload = Scenes::UnloadAsync(currentAdditiveScene);
    AWAIT(AwaitChange(unload));
    // The name stays set while the unload runs and is cleared once it ends, whatever the outcome.
    currentAdditiveScene.clear();
}

// The place among siblings.

void SiblingIndex::Describe(Type<SiblingIndex>& type) {
    type.Setting("index", &SiblingIndex::index);
}

void SiblingIndex::OnCreated() {
    GetObject().SetSiblingIndex(index);
}

} // namespace Morvana
