#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/motion/SunAndClocks.h"

// A product is two scenes: its own, with its content, and the template that all products share, with the user
// interface. The product's scene loads the template beside it, and the template then takes the product's set-up.
namespace Morvana {

enum class SceneCommandsMenuState { ENABLE_ACTIVE = 0, ENABLE = 1, DISABLE = 2 };

/// A command of the template, as a product wants it.
struct SceneCommandsMenu {
    std::string name;
    SceneCommandsMenuState state = SceneCommandsMenuState::ENABLE_ACTIVE;

    static void Describe(Engine::Type<SceneCommandsMenu>& type);
};

/// A camera pose by name: the world position and rotation of `cameraTr`.
struct SceneCameraPosition {
    std::string name;
    Engine::Ref<Engine::Object> cameraTr;

    static void Describe(Engine::Type<SceneCameraPosition>& type);
};

struct SceneConfigurationData {
    std::vector<SceneCommandsMenu> commands;
    std::vector<SceneCameraPosition> cameras;
    Engine::Shared<Engine::Sprite> minimap;
    Engine::Ref<SunTimeController> sunTimeController;

    static void Describe(Engine::Type<SceneConfigurationData>& type);
};

/// Says, in a product's scene, how the shared template is to be set up for the product.
class SceneConfiguration : public Engine::Component {
public:
    SceneConfigurationData sceneConfigurationData;

    static void Describe(Engine::Type<SceneConfiguration>& type);
};

/// A toggle of the template that a product may show, show switched on, or hide, by its name.
struct SceneCommandsMenuToggle {
    std::string name;
    Engine::Ref<Engine::Toggle> toggle;

    static void Describe(Engine::Type<SceneCommandsMenuToggle>& type);
};

/// Sets up the template scene from the first product's `SceneConfiguration` found among the loaded scenes: camera
/// poses, which commands show, the minimap, and the slider and label of the product's sun.
class ImportSceneConfiguration : public Engine::Component {
public:
    std::vector<SceneCommandsMenuToggle> sceneCommandsMenuToggles;
    std::vector<SceneCameraPosition> camerasTr;
    std::vector<Engine::Ref<Engine::Image>> minimapImages;
    Engine::Ref<Engine::Label> sunLabel;
    Engine::Ref<Engine::Slider> sunSlider;
    /// Found in the product's scene, not set in the template's.
    SceneConfigurationData sceneConfigurationData;

    /// Applies `sceneConfigurationData`: the cameras, the commands, the minimap, then the sun.
    void Refresh();

    static void Describe(Engine::Type<ImportSceneConfiguration>& type);

private:
    void OnFirstFrame() override;
    Engine::Routine Import();

    void ImportCameras();
    void ImportCommands();
    void ImportMinimap();
    void ImportSun();
};

/// Loads a scene beside the open ones when it wakes, and can later replace it by another or unload it.
class LoadAdditiveScene : public Engine::Component {
public:
    std::string templateSceneName;
    /// The scene it loaded last; empty for none.
    std::string currentAdditiveScene;

    /// Returns at once: the scene loaded so far goes first. An empty name does nothing. Wait for one change to end
    /// before asking for another.
    void ChangeScene(const std::string& sceneName);
    void UnloadScene();

    static void Describe(Engine::Type<LoadAdditiveScene>& type);

private:
    void OnCreated() override;
    Engine::Routine Change(std::string sceneName);
    Engine::Routine Unload();
};

/// Puts its object at a place among its siblings when it wakes.
class SiblingIndex : public Engine::Component {
public:
    int index = 0;

    static void Describe(Engine::Type<SiblingIndex>& type);

private:
    void OnCreated() override;
};

} // namespace Morvana
