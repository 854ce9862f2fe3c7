/*
 * Checks components that write the shared shadow distance, quality level and frame rate, and one
 * that stores the batch mode in a variable. Results are read from global state, so a test first
 * sets the values it starts from. The function given to `Spawn` fills in the fields before the
 * component first acts, which is why some results are expected straight after it.
 */
#include "morvana/render/settings/RenderSettings.h"
#include "engine/device/Preferences.h"
#include "engine/render/Rendering.h"
#include "morvana/render/settings/ShadowDistance.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

class RenderSettingsTest : public Testing::WidgetTest {
protected:
    static float Shadow() { return Rendering::Get().shadowDistance; }
    static void SetShadow(float distance) { Rendering::Get().shadowDistance = distance; }
};

TEST_F(RenderSettingsTest, TheStaircaseFollowsTheHeightAndGivesBackTheDistanceItFound) {
    SetShadow(77);
    SetShadowDistance& stairs = Spawn<SetShadowDistance>([](SetShadowDistance& shadow) {
        shadow.processType = SetShadowDistance::ProcessType::StepHeight;
        shadow.defaultDistance = 10;
        // The steps are listed out of order on purpose. A step counts from its own height upwards:
        // 2 is below both and gives the default 10, 5 and 19 give 100, and exactly 20 gives 300.
        shadow.stepList = {{20, 300}, {5, 100}};
        shadow.GetObject().SetPosition({0, 2, 0});
    });
    EXPECT_FLOAT_EQ(Shadow(), 10);
    for (const auto& [height, distance] : {std::pair(5.f, 100.f), std::pair(19.f, 100.f), std::pair(20.f, 300.f)}) {
        stairs.GetObject().SetPosition({0, height, 0});
        // The component follows the height as time passes, so the move needs some frames before
        // the distance is read.
        StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(Shadow(), distance) << height;
    }
    stairs.SetEnabled(false);
    EXPECT_FLOAT_EQ(Shadow(), 77);
    // Height 5 would give 100 if the disabled component were still following it.
    stairs.GetObject().SetPosition({0, 5, 0});
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Shadow(), 77);
}

TEST_F(RenderSettingsTest, TheCameraDistanceTakesTheNearestQualityLevelAndTheEarlierOnATie) {
    struct Case {
        std::vector<int> levels;
        int current;
        float chosen;
    };
    // Level 2 is 1 away from 3 and 2 away from 0, so 3 wins. Between 1 and 3 it is 1 away from
    // both, and the entry listed first wins, whichever level it has.
    const Case cases[] = {{{0, 3}, 2, 3}, {{0, 3}, 1, 0}, {{0, 3}, 0, 0}, {{1, 3}, 2, 1}, {{3, 1}, 2, 3}};
    ShadowCamDistance& shadow = Spawn<ShadowCamDistance>();
    for (const Case& c : cases) {
        shadow.defaultSettings.clear();
        // Each distance equals its level, so the resulting shadow distance tells which entry was
        // picked.
        for (int level : c.levels)
            shadow.defaultSettings.push_back({level, float(level)});
        Rendering::Get().SetQualityLevel(c.current);
        shadow.Process();
        EXPECT_FLOAT_EQ(Shadow(), c.chosen) << c.current;
    }

    // A camera of its own comes before the defaults; none at all leaves the distance be.
    Camera& camera = Spawn<Camera>();
    // The quality level is still 2 from the last case, so the only entry, for level 0, is the
    // nearest one and gives 42.
    shadow.cameraSettings = {{camera, {{0, 42}}}};
    shadow.Process();
    EXPECT_FLOAT_EQ(Shadow(), 42);
    // With this mask the camera is no longer chosen as the target camera, so its own entry stops
    // counting as well.
    camera.cullingMask = LayerMask::Of(8);
    shadow.defaultSettings.clear();
    SetShadow(5);
    shadow.Process();
    EXPECT_FLOAT_EQ(Shadow(), 5);
    EXPECT_EQ(shadow.TargetCamera(), nullptr);
}

TEST_F(RenderSettingsTest, TheTargetDistanceMeasuresToTheNearestPointOfTheRectangle) {
    Object& target = Object::Create("Target");
    target.SetPosition({10, 0, 0});
    Camera& camera = Spawn<Camera>();
    TargetShadowDistance& shadow = Spawn<TargetShadowDistance>([&](TargetShadowDistance& component) {
        component.targetTransform = target;
        // The size reaches 20 to each side of the target, so along x the rectangle runs from -10
        // to 30.
        component.planeSize = {20, 20};
    });
    // The distance rises in a line from 20 at 5 units to 150 at 100 units. The first place is 3
    // above the rectangle and stays at the lower end; 52.5 lies halfway and gives 85; x = 50 is 20
    // past the edge, giving 20 + (20 - 5) / 95 * 130.
    for (const auto& [place, distance] :
         {std::pair(Vector3(5, 3, 5), 20.f), std::pair(Vector3(0, 100, 0), 150.f),
          std::pair(Vector3(0, 52.5f, 0), 85.f), std::pair(Vector3(50, 0, 0), 20 + 15 / 95.f * 130)}) {
        camera.GetObject().SetPosition(place);
        Step();
        EXPECT_NEAR(Shadow(), distance, 1e-3) << place.y;
    }
    EXPECT_FLOAT_EQ(shadow.DistanceToTarget(camera), 20);
}

TEST_F(RenderSettingsTest, AQualityToggleComesOnOnlyForTheStoredLevelAndStoresTheUsersChoice) {
    Rendering::Get().SetQualityLevel(3);
    LoadUi(
        R"([{"name": "Low", "components": [{"type": "Toggle"}, {"type": "QualitySettingsToggle", "qualityNumber": 1}]},
               {"name": "High", "components": [{"type": "Toggle"}, {"type": "QualitySettingsToggle", "qualityNumber": 3}]}])");
    EXPECT_FALSE(ComponentAt<Toggle>("/UI/Low").IsOn());
    EXPECT_TRUE(ComponentAt<Toggle>("/UI/High").IsOn());
    EXPECT_EQ(Rendering::Get().QualityLevel(), 3);
    // Setting the boxes to match the level while loading must not count as a choice by the user,
    // so nothing is stored yet.
    EXPECT_FALSE(Preferences::Has("QualityPlayerPrefKey"));

    ComponentAt<Toggle>("/UI/Low").SetOn(true);
    EXPECT_EQ(Rendering::Get().QualityLevel(), 1);
    EXPECT_EQ(Preferences::GetInt("QualityPlayerPrefKey"), 1);
    // Only switching a box on chooses a level; switching it off leaves level 1 in place.
    ComponentAt<Toggle>("/UI/Low").SetOn(false);
    EXPECT_EQ(Rendering::Get().QualityLevel(), 1);

    // The level now changes without the toggles. Enabling "High" again must compare 3 with 4 and
    // go off, without writing its own level back.
    Rendering::Get().SetQualityLevel(4);
    ObjectAt("/UI/High").SetActive(false);
    ObjectAt("/UI/High").SetActive(true);
    EXPECT_FALSE(ComponentAt<Toggle>("/UI/High").IsOn());
    EXPECT_EQ(Rendering::Get().QualityLevel(), 4);
}

TEST_F(RenderSettingsTest, TheFrameRateAndTheBatchModeAreApplied) {
    // The file has to exist before the objects load, since the component refers to it by path. It
    // gives no value, so the true read below does not come from the content.
    WriteContent("batch.json", R"({"type": "BooleanVariable"})");
    LoadObjects(R"([{"name": "Settings", "components": [{"type": "TargetFPS", "targetFps": 30},
                                                        {"type": "ApplicationBatchMode", "batchMode": "batch.json"}]}])");
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_TRUE(TestContent().Load<BooleanVariable>("batch.json")->Value());
}

} // namespace
