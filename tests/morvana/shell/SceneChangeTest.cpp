/*
 * Checks how scenes replace one another: through a string variable, an automatic load, a loader's
 * history, and a detour that sets the rendering quality. Small scenes are written as content, a
 * change is asked for, and frames are stepped until the set of loaded scenes is the expected one.
 * Several tests then step on for a while, because a scene opened once too often would show only
 * later. The rest of the state they watch is global: the physics switch, the quality level and the
 * name of the scene being loaded.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Rendering.h"
#include "morvana/data/Variables.h"
#include "morvana/shell/scenes/AutoLoadScene.h"
#include "morvana/shell/scenes/SceneLoader.h"
#include "morvana/shell/scenes/SceneLoaderStringVariable.h"
#include "morvana/shell/scenes/SceneQualitySettingsHandler.h"
#include "morvana/ui/messages/LoadingPanelManager.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

class SceneChangeTest : public Testing::EngineTest {
protected:
    // Each scene has one object, named after it and carrying a loader of its own, so that a test
    // can go on from whichever scene it has reached.
    SceneChangeTest() {
        for (const char* name : {"Red", "Green", "Blue"})
            WriteContent(fmt::format("scenes/{}.json", name),
                         fmt::format(R"({{ "objects": [{{ "name": "{}Marker", "components": [
                                         {{ "type": "SceneLoader", "showLoadingPanel": false }}] }}] }})",
                                     name));
    }

    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (const Scene* scene : Scenes::Loaded())
            names.push_back(scene->Name());
        return names;
    }
};

TEST_F(SceneChangeTest, TheStringVariableKeepsExactlyOneSceneWhateverThePace) {
    const auto chosen = MakeAsset<StringVariable>();
    chosen->Set(std::string("Red"));
    LoadObjects(R"([{ "name": "Holder" }])");
    // The fields are filled in by the callback given to Add, so the component has its variable
    // from the start and can begin with Red.
    ObjectAt("/Holder").Add<SceneLoaderStringVariable>([&](auto& component) {
        component.sceneName = chosen;
        component.setAsMainScene = false;
    });
    // Both changes come without a frame in between, while Red has had no time to load. Green may
    // thus be skipped or loaded for a while, but must not stay.
    chosen->Set(std::string("Green"));
    chosen->Set(std::string("Blue"));
    ASSERT_TRUE(StepUntil([&] { return Scenes::Find("Blue") && !Scenes::Find("Red") && !Scenes::Find("Green"); }));
    // A load still waiting in line would bring its scene back during these frames.
    Step(30);
    // The scene made by LoadObjects stays, as the variable's scene is not set as the main one and
    // is only added to it.
    EXPECT_THAT(LoadedNames(), ElementsAre(testing::StartsWith("Test"), "Blue"));
}

TEST_F(SceneChangeTest, StoppingAnAutoLoadSwitchesPhysicsBackOnAndAllowsTheNextOne) {
    LoadObjects(R"([{ "name": "Product", "components": [{ "type": "AutoLoadScene",
        "sceneNames": [{ "sceneName": "Red", "setAsMainScene": false }] }] }])");
    Step();
    // Automatic physics is off while the scenes are loading. Switching the object off in the
    // middle of this has to turn it back on, or everything else would stand still.
    EXPECT_FALSE(Physics::IsAutomatic());
    ObjectAt("/Product").SetActive(false);
    Step();
    EXPECT_TRUE(Physics::IsAutomatic());

    ObjectAt("/Product").SetActive(true);
    // No error means that the second load was accepted. A loading flag left over from the stopped
    // one would have stood in its way.
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(StepUntil([&] { return !ComponentAt<AutoLoadScene>("/Product").IsLoading(); }));
    EXPECT_TRUE(Scenes::Find("Red"));
    EXPECT_TRUE(Physics::IsAutomatic());
    TakeInfos();
}

TEST_F(SceneChangeTest, BackReturnsAlongTheHistory) {
    Scenes::Load("Red");
    // Looked up anew on each call, because the loader belongs to the scene that is open and goes
    // with it.
    const auto loader = [] { return Scenes::FindFirst<SceneLoader>(); };
    const auto reach = [&](const std::string& name) {
        // The whole list is compared, so the wait also covers the unloading of the scene before.
        EXPECT_TRUE(StepUntil([&] { return LoadedNames() == std::vector<std::string>{name}; })) << name;
    };
    loader()->LoadSceneFromName("Green");
    reach("Green");
    loader()->LoadSceneFromName("Blue");
    reach("Blue");
    // A scene that is open already is not opened again.
    loader()->LoadSceneFromNameWithoutHistory("Blue");
    Step(10);
    // The same loader as before shows that the scene was not replaced by a second copy of itself.
    EXPECT_EQ(ObjectAt("/BlueMarker").Get<SceneLoader>(), loader());
    // Red, Green and Blue were opened in this order, so going back from Blue gives Green and then
    // Red. The request for Blue that was refused must not have added a step.
    for (const char* previous : {"Green", "Red"}) {
        loader()->LoadPreviousScene();
        reach(previous);
    }
    TakeInfos();
}

TEST_F(SceneChangeTest, ASceneThatIsOpenIsNotOpenedAgainByNameOrByIndex) {
    // The first scene of the application's list, replaced by a small one of the test's own.
    const std::string first = SceneNameAt(0);
    ASSERT_FALSE(first.empty());
    WriteContent(
        fmt::format("scenes/{}.json", first),
        R"({ "objects": [{ "name": "Marker", "components": [{ "type": "SceneLoader", "showLoadingPanel": false }] }] })");
    int loads = 0;
    // The comparison adds 1 when the first scene has loaded and 0 for any other.
    Scenes::Events().loaded.Add(&listener, [&](Scene& scene) { loads += scene.Name() == first; });
    Scenes::Load("Red");
    int frames = 0;
    Scenes::FindFirst<SceneLoader>()->LoadSceneFromName(first);
    // The comma counts a frame each time the condition is tried, which measures how long a real
    // opening takes. The wait below is derived from it: if opening took 4 frames, each request is
    // given 12 to show an effect.
    ASSERT_TRUE(StepUntil([&] { return ++frames, LoadedNames() == std::vector<std::string>{first}; }));

    const std::pair<const char*, std::function<void(SceneLoader&)>> requests[] = {
        {"by name", [&](SceneLoader& loader) { loader.LoadSceneFromNameWithoutHistory(first); }},
        {"by name, with its history", [&](SceneLoader& loader) { loader.LoadSceneFromName(first); }},
        {"by index", [](SceneLoader& loader) { loader.LoadSceneFromIdWithoutHistory(0); }},
    };
    for (const auto& [how, request] : requests) {
        SceneLoader& loader = ComponentAt<SceneLoader>("/Marker");
        request(loader);
        // Three times as long as the first opening took.
        Step(3 * frames);
        // Two signs are checked: the count would miss nothing that loads again, and the loader
        // being the same one shows that its scene was never taken down.
        EXPECT_EQ(loads, 1) << how;
        EXPECT_EQ(Scenes::FindFirst<SceneLoader>(), &loader) << how;
    }
    TakeInfos();
}

TEST_F(SceneChangeTest, ARefusedLoadByNameNotesItsTargetAndOneByIndexDoesNot) {
    const std::string first = SceneNameAt(0);
    ASSERT_FALSE(first.empty());
    WriteContent(
        fmt::format("scenes/{}.json", first),
        R"({ "objects": [{ "name": "Marker", "components": [{ "type": "SceneLoader", "showLoadingPanel": false }] }] })");
    Scenes::Load(first);
    Step();
    SceneLoader& loader = ComponentAt<SceneLoader>("/Marker");
    // Scenes::Load goes past the loader, so no target is noted although the scene is open.
    ASSERT_EQ(SceneLoader::CurrentLoadingScene(), "");

    loader.LoadSceneFromIdWithoutHistory(0);
    EXPECT_EQ(SceneLoader::CurrentLoadingScene(), "");
    // Both requests are refused because the scene is open, but by name the target has been noted
    // before the refusal, while by index it has not.
    loader.LoadSceneFromNameWithoutHistory(first);
    EXPECT_EQ(SceneLoader::CurrentLoadingScene(), first);
    Step(10);
    EXPECT_EQ(Scenes::FindFirst<SceneLoader>(), &loader);
    TakeInfos();
}

TEST_F(SceneChangeTest, AScenesQualityRangeGoesByTheQualityChangeScene) {
    WriteContent("quality.json", R"({ "type": "SceneQualitySettingsHandlerData",
        "scenes": [{ "sceneName": "Blue", "minQualityLevel": 2, "maxQualityLevel": 3 }] })");
    WriteContent("scenes/QualityChangeScene.json", R"({ "objects": [{ "name": "Detour", "components": [
        { "type": "SceneLoader", "showLoadingPanel": false },
        { "type": "SceneQualitySettingsHandler", "handlerData": "quality.json", "loader": "." }] }] })");
    LoadObjects(R"([{ "name": "Menu", "components": [
        { "type": "SceneLoader", "showLoadingPanel": false },
        { "type": "SceneQualitySettingsHandler", "handlerData": "quality.json", "loader": "." }] }])");
    // The desired level of 5 lies above the range of 2 to 3 that is set for Blue, so it is brought
    // down to 3.
    SceneQualitySettingsHandler::SetCurrentDesiredQuality(5);

    bool detoured = false;
    // Once true, this stays true. The scene of the detour may be gone again by the time Blue is
    // found, so it has to be caught as it loads.
    Scenes::Events().loaded.Add(&listener, [&](Scene& scene) { detoured |= scene.Name() == "QualityChangeScene"; });
    ComponentAt<SceneLoader>("/Menu").LoadSceneFromName("Blue");
    ASSERT_TRUE(StepUntil([&] { return Scenes::Find("Blue"); }));
    EXPECT_TRUE(detoured);
    EXPECT_EQ(Rendering::Get().QualityLevel(), 3);
    // The target named is Blue and not the scene of the detour, which only passes the request on.
    EXPECT_EQ(SceneLoader::CurrentLoadingScene(), "Blue");
    TakeInfos();
}

} // namespace

TEST_F(SceneChangeTest, ASceneOpenedOnItsOwnChangesSceneWithoutALoadingPanel) {
    // This loader leaves showLoadingPanel at its default, unlike those of the other scenes here,
    // and there is no panel in its scene to show.
    WriteContent("scenes/Alone.json",
                 R"({ "objects": [{ "name": "Loader", "components": [{ "type": "SceneLoader" }] }] })");
    Scenes::Load("Alone");
    Scenes::FindFirst<SceneLoader>()->LoadSceneFromName("Green");
    EXPECT_TRUE(StepUntil([&] { return LoadedNames() == std::vector<std::string>{"Green"}; }));
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(Scenes::FindFirst<LoadingPanelManager>(), nullptr);
    TakeInfos();
}

TEST_F(SceneChangeTest, AVariantChosenWhileTheLastOneLoadsLoadsNext) {
    WriteContent("variant.json", R"({ "type": "StringVariable", "defaultValue": "Day" })");
    LoadObjects(R"([{ "name": "Product", "components": [{ "type": "AutoLoadScene",
        "variantRef": { "Variable": "variant.json" },
        "sceneVariants": [
          { "variantName": "Day", "sceneNames": [{ "sceneName": "Red", "setAsMainScene": false }] },
          { "variantName": "Night", "sceneNames": [{ "sceneName": "Green", "setAsMainScene": false }] }] }] }])");
    auto& loader = ComponentAt<AutoLoadScene>("/Product");
    ASSERT_TRUE(StepUntil([&] { return !loader.IsLoading(); }));
    ASSERT_TRUE(Scenes::Find("Red"));

    const auto variant = TestContent().Load<StringVariable>("variant.json");
    variant->Set(std::string("Night"));
    ASSERT_TRUE(StepUntil([&] { return Scenes::Find("Green") != nullptr; }));
    // Green is there but its load is not over, and the test depends on this moment: a change made
    // later would be an ordinary one.
    ASSERT_TRUE(loader.IsLoading());
    // A quick second tap, back to the day, while the night is still being put in place.
    variant->Set(std::string("Day"));
    // The loader counts as busy until the last choice is in place as well, so one wait covers the
    // end of the night and the return to the day.
    ASSERT_TRUE(StepUntil([&] { return !loader.IsLoading(); }));
    EXPECT_TRUE(Scenes::Find("Red"));
    EXPECT_FALSE(Scenes::Find("Green"));
    EXPECT_TRUE(TakeErrors().empty());
    TakeInfos();
}
