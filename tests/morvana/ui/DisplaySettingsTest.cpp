/*
 * Checks how display settings, application data and quality presets reach the screen. The dialog
 * tests set up the Device, load a canvas and its behaviour from JSON, show the settings and apply
 * them over the next frames. The resource tests write JSON files into a data folder, launch, and
 * only then load the objects that depend on those files. Device, Preferences and Rendering are
 * shared state, so their values have to be set before the component that reads them is shown or
 * activated.
 */
#include "engine/device/Preferences.h"
#include "engine/render/Rendering.h"
#include "engine/ui/layout/StackLayout.h"
#include "morvana/ui/device/AppInfo.h"
#include "morvana/ui/device/DebugScreenInfo.h"
#include "morvana/ui/device/DisplaySettingBehaviour.h"
#include "morvana/ui/device/MorvanaComponentQualitySettings.h"
#include "support/DataFolderTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

class DisplaySettingsTest : public Testing::WidgetTest {
protected:
    // The dialog starts inactive, so ShowSettings has to open it. The behaviour sits on a separate
    // object that stays active and refers to the controls by path.
    DisplaySettingBehaviour& LoadDialog() {
        LoadUi(R"([{"name": "Dialog", "active": false, "components": [{"type": "CanvasGroup"}],
                    "children": [{"name": "Full", "components": [{"type": "Toggle"}]},
                                 {"name": "Monitors", "components": [{"type": "Dropdown"}]},
                                 {"name": "Sizes", "components": [{"type": "Dropdown"}]}]},
                   {"name": "Settings", "components": [{"type": "DisplaySettingBehaviour",
                       "canvas": "/UI/Dialog", "fullscreenToggle": "/UI/Dialog/Full",
                       "monitorDropDown": "/UI/Dialog/Monitors", "resolutionDropDown": "/UI/Dialog/Sizes"}]}])");
        return ComponentAt<DisplaySettingBehaviour>("/UI/Settings");
    }

    static std::vector<std::string> Texts(const Dropdown& dropdown) {
        std::vector<std::string> texts;
        for (const Dropdown::Option& option : dropdown.Options())
            texts.push_back(option.text);
        return texts;
    }

    /// The screen sizes of the frames to come.
    std::vector<Vector2> SizesOver(int frames) {
        // A size is taken before the frame is stepped, so the first entry is what the caller's
        // last action set at once, and the second is what one frame later brought.
        std::vector<Vector2> sizes;
        for (int frame = 0; frame < frames; ++frame) {
            sizes.push_back(Device::Current().ScreenSize());
            Step();
        }
        return sizes;
    }
};

TEST_F(DisplaySettingsTest, TheMonitorIsReadFromThePlatformsKeyFirstAndWrittenToBoth) {
    EXPECT_EQ(DisplaySettingBehaviour::Monitor(), -1);
    Preferences::SetInt("MorvanaEngineSelectMonitor", 2);
    EXPECT_EQ(DisplaySettingBehaviour::Monitor(), 2);
    // Zero is a real choice, not a missing one: with 0 here and 2 under the other key, the result
    // must be 0.
    Preferences::SetInt("EngineSelectMonitor", 0);
    EXPECT_EQ(DisplaySettingBehaviour::Monitor(), 0);
    DisplaySettingBehaviour::SetMonitor(1);
    EXPECT_EQ(Preferences::GetInt("EngineSelectMonitor"), 1);
    EXPECT_EQ(Preferences::GetInt("MorvanaEngineSelectMonitor"), 1);
}

TEST_F(DisplaySettingsTest, AnUnlistedScreenSizeComesFirstAndIsAppliedAtSixtyByWayOfEightHundredBySixHundred) {
    Device& device = Device::Current();
    // The mode of this second display, 640x480 at 75, must not turn up among the sizes listed
    // below, as the first monitor is the selected one.
    device.displays.push_back({.name = "Second", .modes = {{640, 480, 75}}});
    device.screenWidth = 1000;
    device.screenHeight = 700;
    std::vector<DisplayMode> applied;
    device.setScreenMode = [&](DisplayMode mode, bool) { applied.push_back(mode); };
    DisplaySettingBehaviour& settings = LoadDialog();
    settings.ShowSettings();
    EXPECT_TRUE(ObjectAt("/UI/Dialog").IsActive());
    const auto& sizes = ComponentAt<Dropdown>("/UI/Dialog/Sizes");
    // The current 1000x700 matches no listed mode, so it is put in front without a refresh rate,
    // and index 0 selects it. Applying it still needs a rate, and 60 is used.
    EXPECT_THAT(Texts(sizes), ElementsAre("1000x700", "1024x768@60", "1280x720@60", "1280x800@60", "1920x1080@60"));
    EXPECT_EQ(sizes.Value(), 0);
    EXPECT_TRUE(settings.MonitorResolutionNotFound());
    EXPECT_THAT(Texts(ComponentAt<Dropdown>("/UI/Dialog/Monitors")), ElementsAre("Monitor 1", "Monitor 2"));

    settings.ApplyAndHideSettings();
    EXPECT_FALSE(ObjectAt("/UI/Dialog").IsActive());
    Step(2);
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[0].width, 800);
    EXPECT_EQ(applied[0].height, 600);
    EXPECT_EQ(applied[1].width, 1000);
    EXPECT_EQ(applied[1].height, 700);
    EXPECT_EQ(applied[1].refreshRate, 60);
    EXPECT_EQ(DisplaySettingBehaviour::Monitor(), 0);
}

TEST_F(DisplaySettingsTest, AListedModeIsChosenWithFullScreenAndTheDialogFollowsADisplayChange) {
    Device& device = Device::Current();
    device.screenWidth = 1280;
    device.screenHeight = 800;
    DisplaySettingBehaviour& settings = LoadDialog();
    settings.ShowSettings();
    auto& sizes = ComponentAt<Dropdown>("/UI/Dialog/Sizes");
    // 1280x800 is a listed mode, so no extra entry is put in front and the indexes start at
    // 1024x768: 1280x800 is 2 and 1920x1080 is 3.
    EXPECT_EQ(sizes.Value(), 2);
    EXPECT_FALSE(settings.MonitorResolutionNotFound());
    sizes.SetValue(3);
    ComponentAt<Toggle>("/UI/Dialog/Full").SetOn(true);
    settings.Apply();
    // 800x600 is in force as soon as Apply returns, and the chosen size follows one frame later.
    EXPECT_THAT(SizesOver(2), ElementsAre(Vector2(800, 600), Vector2(1920, 1080)));
    EXPECT_TRUE(device.fullScreen);

    device.displays.push_back(Device::StandInDisplay());
    // The display is added before the event is raised, because the open dialog renews its monitor
    // list when it hears the event. The toggle must still show full screen after that.
    device.displaysChanged.Raise();
    EXPECT_EQ(ComponentAt<Dropdown>("/UI/Dialog/Monitors").Options().size(), 2u);
    EXPECT_TRUE(ComponentAt<Toggle>("/UI/Dialog/Full").IsOn());
}

using BuiltInResourcesTest = Testing::DataFolderTest;

TEST_F(BuiltInResourcesTest, TheVersionLabelShowsWhatTheRecordHolds) {
    struct Case {
        int build;
        bool number, date;
        const char* shown;
    };
    for (const Case c :
         {Case{7, true, false, "Version 2.3.1 - 0007"}, Case{12345, true, true, "Version 2.3.1 - 12345 2024-05-02"},
          Case{45, false, true, "Version 2.3.1 2024-05-02"}}) {
        // The record is written before Launch in each round, so the label shows the build of its
        // own case. Build 7 is padded to 0007, 12345 keeps its five digits, and 45 is left out
        // because its number flag is off.
        AddFile("../resources/AppInfo.json", fmt::format(R"({{"type": "AppInfoSO", "major": 2, "minor": 3,
            "patch": 1, "build": {}, "buildDate": "2024-05-02"}})",
                                                         c.build));
        Launch();
        LoadUi(fmt::format(R"([{{"name": "Version", "components": [{{"type": "Label"}},
            {{"type": "UiAppInfoText", "text": "/UI/Version", "displayBuildNumber": {},
              "displayBuildDate": {}}}]}}])",
                           c.number, c.date));
        Step();
        EXPECT_EQ(ComponentAt<Label>("/UI/Version").Text(), c.shown);
    }
}

TEST_F(BuiltInResourcesTest, WithoutARecordTheVersionLabelIsLeftAlone) {
    Launch();
    LoadUi(R"([{"name": "Version", "components": [{"type": "Label", "text": "?"},
                                                   {"type": "UiAppInfoText", "text": "/UI/Version"}]}])");
    Step();
    EXPECT_EQ(ComponentAt<Label>("/UI/Version").Text(), "?");
    EXPECT_FALSE(AppInfoSO::Info());
}

// Two.json offers four components and one arrives. The HorizontalLayout is disabled, the preset
// ignores Label, and the component's own list ignores CanvasGroup, so both lists count together.
TEST_F(BuiltInResourcesTest, AQualityPresetCopiesTheEnabledComponentsOfItsLevelsModelThatNoListIgnores) {
    AddFile("../templates/Default.json", R"({"name": "Default",
        "components": [{"type": "VerticalLayout", "spacing": 1}]})");
    AddFile("../templates/Two.json", R"({"name": "Two", "components": [{"type": "VerticalLayout", "spacing": 2},
        {"type": "HorizontalLayout", "enabled": false}, {"type": "Label"}, {"type": "CanvasGroup", "alpha": 0.5}]})");
    AddFile("../resources/Presets.json", R"({"type": "MorvanaComponentQualitySettingsSO",
        "ignoreTypes": ["Label"], "defaultModel": "templates/Default.json",
        "qualities": [{"qualityLevel": 2, "qualityModel": "templates/Two.json"}]})");
    Launch();
    // The target is loaded inactive and activated afterwards. Its own spacing of 9 matches neither
    // model, so a 1 or a 2 shows which model was copied.
    const auto load = [&](std::string_view platforms) {
        LoadObjects(fmt::format(R"([{{"name": "Target", "active": false, "components": [
            {{"type": "VerticalLayout", "spacing": 9}},
            {{"type": "MorvanaComponentQualitySettings", "defaultModel": "templates/Default.json",
              "ignoreTypes": ["CanvasGroup"],
              "settings": [{{"platform": {}, "qualityModel": "resources/Presets.json"}}]}}]}}])",
                                platforms));
        ObjectAt("/Target").SetActive(true);
        return &ObjectAt("/Target");
    };
    Rendering::Get().SetQualityLevel(2);
    Object* target = load("{}");
    EXPECT_FLOAT_EQ(target->Get<VerticalLayout>()->Spacing(), 2);
    EXPECT_EQ(target->Get<HorizontalLayout>(), nullptr);
    EXPECT_EQ(target->Get<Label>(), nullptr);
    EXPECT_EQ(target->Get<CanvasGroup>(), nullptr);
    // Another level, and a platform that the preset leaves out, fall back on the defaults.
    Rendering::Get().SetQualityLevel(4);
    EXPECT_FLOAT_EQ(load("{}")->Get<VerticalLayout>()->Spacing(), 1);
    Rendering::Get().SetQualityLevel(2);
    // Android is the sole platform named here, so the preset's entry for level 2 is not used
    // although the level matches.
    EXPECT_FLOAT_EQ(load(R"({"filter": "Only", "platFormList": ["Android"]})")->Get<VerticalLayout>()->Spacing(), 1);
    TakeInfos();
}

TEST_F(DisplaySettingsTest, TheDebugScreenListsTheScreenTheMouseAndEachTouch) {
    Device::Current().screenWidth = 390;
    Device::Current().screenHeight = 844;
    Device::Current().sleepTimeout = kSleepNever;
    DebugScreenInfo& debug = Spawn<DebugScreenInfo>([](DebugScreenInfo& info) { info.showTouchPoints = true; });
    Input::Get().PressFinger(3, {100, 200});
    Step();
    // The touch line is matched by a pattern, since the test fixes neither its id nor its phase:
    // after the step the finger may count as Began or already as Stationary.
    EXPECT_THAT(debug.Lines(), ElementsAre("Screen Info : 390x844 - (dpi)160", "Orientation Portrait SleepTime : -1",
                                           "Mouse Input : False - False - False", "Touch Count : 1",
                                           testing::MatchesRegex("Touch id : [0-9]+ - Pos : \\(100.0, 200.0\\) - "
                                                                 "Phase : (Began|Stationary)")));
    EXPECT_EQ(debug.Text(), fmt::format("{}", fmt::join(debug.Lines(), "\n")));
    debug.SetEnabled(false);
    EXPECT_EQ(debug.Text(), "");
}

} // namespace
