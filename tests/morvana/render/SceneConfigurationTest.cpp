#include "morvana/render/scenes/SceneConfiguration.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A product's scene over Paris that loads the shared template, whose commands, cameras, minimap and sun controls the
/// test writes.
class SceneConfigurationTest : public Testing::EngineTest {
protected:
    SceneConfigurationTest() {
        WriteContent("scenes/Template.json", R"({ "objects": [
            { "name": "Commands", "children": [
              { "name": "Sun", "components": [{ "type": "UiRect" }, { "type": "Toggle" }] },
              { "name": "Plan", "components": [{ "type": "UiRect" }, { "type": "Toggle" }] },
              { "name": "Walk", "components": [{ "type": "UiRect" }, { "type": "Toggle" }] },
              { "name": "Films", "components": [{ "type": "UiRect" }, { "type": "Toggle" }] }] },
            { "name": "Rig", "children": [
              { "name": "Aerial", "position": [1, 2, 3] },
              { "name": "Street", "position": [4, 5, 6] }] },
            { "name": "Minimap", "components": [{ "type": "UiRect" }, { "type": "Image" }] },
            { "name": "SunSlider", "components": [{ "type": "UiRect" }, { "type": "Slider" }] },
            { "name": "SunLabel", "components": [{ "type": "UiRect" }, { "type": "Label" }] },
            { "name": "Import", "components": [{ "type": "ImportSceneConfiguration",
              "sceneCommandsMenuToggles": [
                { "name": "Sun", "toggle": "/Commands/Sun" }, { "name": "Plan", "toggle": "/Commands/Plan" },
                { "name": "Walk", "toggle": "/Commands/Walk" }, { "name": "Films", "toggle": "/Commands/Films" }],
              "camerasTr": [{ "name": "Aerial", "cameraTr": "/Rig/Aerial" }, { "name": "Street", "cameraTr": "/Rig/Street" }],
              "minimapImages": ["/Minimap"], "sunLabel": "/SunLabel", "sunSlider": "/SunSlider" }] }] })");
    }

    /// The product's scene; `configuration` is its `SceneConfiguration`'s record, or nothing for none.
    void LoadProduct(const std::string& configuration) {
        LoadObjects(
            fmt::format(R"([
            {{ "name": "Light" }},
            {{ "name": "Poses", "position": [10, 0, 0], "rotation": [0, 90, 0], "children": [
              {{ "name": "High", "position": [0, 40, -60], "rotation": [30, 0, 0] }},
              {{ "name": "Other", "position": [0, 1, 0] }}] }},
            {{ "name": "Sun", "components": [{{ "type": "SunTimeController", "latitude": 48.85, "longitude": 2.35,
              "sunTarget": "/Light" }}] }},
            {{ "name": "Configuration", "components": [{}] }},
            {{ "name": "Loader", "components": [{{ "type": "LoadAdditiveScene", "templateSceneName": "Template" }}] }}])",
                        configuration.empty()
                            ? ""
                            : R"({ "type": "SceneConfiguration", "sceneConfigurationData": )" + configuration + "}"));
    }

    /// Loads the template and lets it import.
    void AwaitTemplate() {
        ASSERT_TRUE(StepUntil([] { return Scenes::Find("Template") != nullptr; }));
        Step(2);
        EXPECT_EQ(ComponentAt<LoadAdditiveScene>("/Loader").currentAdditiveScene, "Template");
    }

    /// The rotation of the sun over Paris on the 2016 solstice, in degrees, worked out apart with the general solar
    /// position of the fractional year; the light looks from there, turned half round.
    static Quaternion SunSeenFrom(float altitude, float azimuth) {
        return Quaternion::Euler(altitude, azimuth + 180, 0);
    }
};

TEST_F(SceneConfigurationTest, TheTemplateTakesTheProductsCamerasCommandsMinimapAndSun) {
    LoadProduct(R"({ "commands": [
        { "name": "Sun", "state": "ENABLE_ACTIVE" }, { "name": "Plan", "state": "ENABLE" },
        { "name": "Walk", "state": 2 }, { "name": "Walk", "state": "ENABLE_ACTIVE" }],
      "cameras": [{ "name": "Aerial", "cameraTr": "/Poses/High" }, { "name": "Aerial", "cameraTr": "/Poses/Other" },
                  { "name": "street", "cameraTr": "/Poses/Other" }],
      "sunTimeController": "/Sun" })");
    const Shared<Sprite> plan = MakeAsset<Sprite>();
    ComponentAt<SceneConfiguration>("/Configuration").sceneConfigurationData.minimap = plan;
    TakeInfos();
    // The template's toggles as authored: the plan on, the sun off.
    Scenes::Events().loaded.Add(&listener, [](Scene& scene) {
        if (scene.Name() == "Template")
            ComponentAt<Toggle>("/Commands/Plan").SetOnSilently(true);
    });
    AwaitTemplate();

    // The first pose of that exact name, in the world; a pose that the product does not name stays.
    const Object& high = ObjectAt("/Poses/High");
    EXPECT_LT(Distance(ObjectAt("/Rig/Aerial").Position(), high.Position()), 1e-4f);
    EXPECT_LT(Angle(ObjectAt("/Rig/Aerial").Rotation(), high.Rotation()), 0.01f);
    EXPECT_EQ(ObjectAt("/Rig/Street").Position(), (Vector3{4, 5, 6}));

    // Shown and on, shown as it was, hidden by the first of two entries, and hidden for want of one.
    EXPECT_TRUE(ObjectAt("/Commands/Sun").IsActive());
    EXPECT_TRUE(ComponentAt<Toggle>("/Commands/Sun").IsOn());
    EXPECT_TRUE(ObjectAt("/Commands/Plan").IsActive());
    EXPECT_TRUE(ComponentAt<Toggle>("/Commands/Plan").IsOn());
    EXPECT_FALSE(ObjectAt("/Commands/Walk").IsActive());
    EXPECT_FALSE(ObjectAt("/Commands/Films").IsActive());
    EXPECT_THAT(TakeInfos(), ElementsAre("True", "Sun is enable and active !"));
    EXPECT_EQ(ComponentAt<Image>("/Minimap").GetSprite(), plan);

    // The template's slider now drives the product's sun, and its label shows the time.
    Slider& slider = ComponentAt<Slider>("/SunSlider");
    const Object& light = ObjectAt("/Light");
    slider.SetValue(1);
    EXPECT_EQ(ComponentAt<Label>("/SunLabel").Text(), "21:00");
    EXPECT_LT(Angle(light.LocalRotation(), SunSeenFrom(7.11f, 297.83f)), 0.5f);
    slider.SetValue(0);
    EXPECT_EQ(ComponentAt<Label>("/SunLabel").Text(), "07:00");
    EXPECT_LT(Angle(light.LocalRotation(), SunSeenFrom(9.42f, 64.96f)), 0.5f);
    slider.SetValue(0.25f);
    EXPECT_EQ(ComponentAt<Label>("/SunLabel").Text(), "10:30");
    // 08:30 UTC.
    EXPECT_LT(Angle(light.LocalRotation(), SunSeenFrom(43.11f, 104.05f)), 0.5f);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SceneConfigurationTest, WithoutAConfigurationTheTemplateStaysAsItIs) {
    LoadProduct("");
    TakeInfos();
    AwaitTemplate();
    for (const char* command : {"/Commands/Sun", "/Commands/Films"})
        EXPECT_TRUE(ObjectAt(command).IsActive()) << command;
    EXPECT_EQ(ObjectAt("/Rig/Aerial").Position(), (Vector3{1, 2, 3}));
    EXPECT_THAT(TakeInfos(), ElementsAre("True"));
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Nor does a configuration whose object is inactive count.
    Scenes::Unload(*Scenes::Find("Template"));
    LoadObjects(R"([{ "name": "Off", "active": false, "components": [{ "type": "SceneConfiguration",
        "sceneConfigurationData": { "commands": [] } }] }])",
                LoadMode::Additive);
    Scenes::Load("Template", LoadMode::Additive);
    Step(2);
    EXPECT_TRUE(ObjectAt("/Commands/Films").IsActive());
    TakeInfos();
}

TEST_F(SceneConfigurationTest, AConfigurationWithoutASunIsAnErrorOnceTheRestIsApplied) {
    LoadProduct(R"({ "commands": [{ "name": "Plan", "state": "ENABLE_ACTIVE" }],
                     "cameras": [{ "name": "Street", "cameraTr": "/Poses/Other" }] })");
    AwaitTemplate();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ImportSceneConfiguration")));
    EXPECT_TRUE(ComponentAt<Toggle>("/Commands/Plan").IsOn());
    EXPECT_FALSE(ObjectAt("/Commands/Sun").IsActive());
    EXPECT_LT(Distance(ObjectAt("/Rig/Street").Position(), ObjectAt("/Poses/Other").Position()), 1e-4f);
    TakeInfos();
}

TEST_F(SceneConfigurationTest, TheAdditiveSceneIsReplacedReloadedAndUnloaded) {
    WriteContent("scenes/Other.json", R"({ "objects": [{ "name": "OtherMarker" }] })");
    LoadProduct("");
    AwaitTemplate();
    auto& loader = ComponentAt<LoadAdditiveScene>("/Loader");
    const Ref<Object> first = &ObjectAt("/Commands");
    TakeInfos();

    // The same name: unloaded, then loaded anew.
    loader.ChangeScene("Template");
    ASSERT_TRUE(StepUntil([&] { return !first && Scenes::Find("Template"); }));
    Step(2);
    EXPECT_EQ(loader.currentAdditiveScene, "Template");

    loader.ChangeScene("Other");
    ASSERT_TRUE(StepUntil([&] { return Scenes::Find("Other") != nullptr; }));
    Step();
    EXPECT_EQ(Scenes::Find("Template"), nullptr);
    EXPECT_EQ(loader.currentAdditiveScene, "Other");

    // An empty name does nothing; one that the application lacks is logged, and what was unloaded is forgotten.
    loader.ChangeScene("");
    Step(3);
    EXPECT_TRUE(Scenes::Find("Other"));
    loader.ChangeScene("Nowhere");
    Step(5);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Nowhere")));
    EXPECT_EQ(Scenes::Find("Other"), nullptr);
    EXPECT_EQ(loader.currentAdditiveScene, "");

    // With nothing loaded, unloading does nothing, and says nothing.
    loader.UnloadScene();
    Step(3);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    loader.ChangeScene("Other");
    ASSERT_TRUE(StepUntil([&] { return loader.currentAdditiveScene == "Other"; }));
    loader.UnloadScene();
    ASSERT_TRUE(StepUntil([&] { return loader.currentAdditiveScene.empty(); }));
    EXPECT_EQ(Scenes::Find("Other"), nullptr);
    TakeInfos();
}

TEST_F(SceneConfigurationTest, ASiblingIndexPlacesItsObjectWhenItWakes) {
    LoadObjects(R"([{ "name": "Row", "children": [{ "name": "A" }, { "name": "B" },
        { "name": "C", "active": false, "components": [{ "type": "SiblingIndex", "index": 0 }] }] }])");
    EXPECT_EQ(ObjectAt("/Row").Child(2).Name(), "C");
    ObjectAt("/Row").Child(2).SetActive(true);
    EXPECT_EQ(ObjectAt("/Row").Child(0).Name(), "C");
    EXPECT_EQ(ObjectAt("/Row").Child(1).Name(), "A");
}

} // namespace
