/*
 * Runs a DetectHeavyObject component over a small scene loaded from JSON and checks what it hides,
 * logs and writes to its report file. LoadSite loads the tester inactive and switches it on once
 * the scene is there; the tests then step frames until IsSaved turns true and read the results
 * from Report or from the file. The second test shortens the frame step before it loads the scene,
 * so the whole measurement runs at that speed.
 */
#include "morvana/render/quality/DetectHeavyObject.h"
#include "engine/base/Files.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

class DetectHeavyObjectTest : public Testing::WidgetTest {
protected:
    /// Site holds Building and Garden, each with one child; the garden's shed is hidden.
    DetectHeavyObject& LoadSite() {
        LoadObjects(R"([{"name": "Site", "children": [
                {"name": "Building", "children": [{"name": "Floor"}]},
                {"name": "Garden", "children": [{"name": "Shed", "active": false}]}]},
            {"name": "Left", "components": [{"type": "Label"}]},
            {"name": "Test", "active": false, "components": [{"type": "DetectHeavyObject", "root": "/Site",
                "fpsTestDuration": 0.2, "coroutineLeftLabel": "/Left"}]}])");
        ObjectAt("/Test").SetActive(true);
        return ComponentAt<DetectHeavyObject>("/Test");
    }

    // Joins parent path and name into one path. parentName ends in a slash, as in "Site/Building/"
    // plus "Floor", and is empty for the root.
    static std::vector<std::string> Names(const DetectHeavyObject& test) {
        std::vector<std::string> names;
        for (const auto& data : test.Report().objectDatas)
            names.push_back(data.parentName + data.name);
        return names;
    }
};

TEST_F(DetectHeavyObjectTest, EachObjectIsHiddenInTurnBreadthFirstAndGivenBackItsOwnState) {
    DetectHeavyObject& test = LoadSite();
    std::vector<std::string> hidden;
    std::string lastLabel;
    ASSERT_TRUE(StepUntil([&] {
        // An object stays hidden over several frames, so a path is added only when it differs from
        // the last one. The shed is not polled: it is inactive from the start and would be
        // recorded at once.
        for (const char* path : {"/Site", "/Site/Building", "/Site/Garden", "/Site/Building/Floor"})
            if (!ObjectAt(path).IsActive() && (hidden.empty() || hidden.back() != path))
                hidden.push_back(path);
        if (test.TestsLeft() == 1)
            lastLabel = ComponentAt<Label>("/Left").Text();
        return test.IsSaved();
    }));
    EXPECT_THAT(hidden, ElementsAre("/Site", "/Site/Building", "/Site/Garden", "/Site/Building/Floor"));
    EXPECT_THAT(Names(test),
                ElementsAre("Site", "Site/Building", "Site/Garden", "Site/Building/Floor", "Site/Garden/Shed"));
    EXPECT_EQ(lastLabel, "1 left");
    EXPECT_TRUE(ObjectAt("/Site/Garden").IsActive());
    EXPECT_FALSE(ObjectAt("/Site/Garden/Shed").IsActive());
    for (const auto& data : test.Report().objectDatas) {
        EXPECT_FLOAT_EQ(data.fpsAverage, 60);
        EXPECT_FLOAT_EQ(data.fpsMin, 60);
        EXPECT_FLOAT_EQ(data.fpsMax, 60);
    }
    // Stepping on after the save shows that neither message is logged a second time.
    StepSeconds(2.5f);
    const std::vector<std::string> infos = TakeInfos();
    EXPECT_EQ(std::ranges::count(infos, "+++++++++ SAVE DATA"), 1);
    EXPECT_EQ(std::ranges::count(infos, "+++++++++ OPEN DOC"), 1);
}

TEST_F(DetectHeavyObjectTest, TheReportIsIndentedJsonAndAFastSceneNeverRaisesTheMinimumAbove100) {
    // Frames of 1/200 s run at 200 fps, above the 100 at which fpsMin is expected to stop.
    Time::UseFixedStep(1.0 / 200);
    DetectHeavyObject& test = LoadSite();
    ASSERT_TRUE(StepUntil([&] { return test.IsSaved(); }));
    const Json report = Json::Parse(Files::ReadText(DetectHeavyObject::ReportPath()));
    ASSERT_EQ(report["objectDatas"].Size(), 5u);
    // Breadth-first order puts Floor at index 3, after Site, Building and Garden.
    const Json& floor = report["objectDatas"][3];
    std::vector<std::string> keys;
    for (const auto& [key, value] : floor.Members())
        keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("name", "parentName", "fpsAverage", "fpsMin", "fpsMax"));
    EXPECT_EQ(floor["parentName"].AsText(), "Site/Building/");
    EXPECT_EQ(floor["fpsMin"].AsFloat(), 100);
    EXPECT_GT(floor["fpsMax"].AsFloat(), 150);
    EXPECT_NE(Files::ReadText(DetectHeavyObject::ReportPath()).find('\n'), std::string::npos);
    TakeInfos();
}

} // namespace
