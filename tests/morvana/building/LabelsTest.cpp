/*
 * Checks the geometry behind screen labels with plain numbers, then the labels themselves in a
 * stepped scene. The geometry tests need no scene. The others share a fixture that writes two
 * variable files and builds a camera, a canvas, blueprints and a manager around the points a test
 * passes in; stepping frames then gives each point its label, copied from a blueprint. Places are
 * read back in screen pixels. Later tests tie labels to variables, create points from a filter
 * over child objects and keep crowded labels clear of panels.
 */
#include "morvana/building/internal/labels/LabelMaths.h"
#include "morvana/building/labels/InfoPoiHelperBehaviour.h"
#include "morvana/building/labels/PoiBooleanBinding.h"
#include "morvana/building/labels/PointOfInterestOverlay2.h"
#include "morvana/building/labels/PointOfInterestOverlay2Manager.h"

#include "engine/locale/Localization.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

/// A camera at the origin looking north over a screen of 1280 by 800, and labels of 100 by 40 pixels with a line.
class Labels : public Testing::EngineTest {
protected:
    // The points text lands after a trailing comma inside the JSON array, so it must hold at least
    // one object, and several must be joined by commas. The variable files are written before the
    // objects load, because points and helpers refer to them by file name. The blueprints sit
    // under an inactive parent, so they serve only as sources for copies and show nothing
    // themselves.
    void Load(const std::string& points) {
        WriteContent("flag.json", R"({"type": "BooleanVariable"})");
        WriteContent("chosen.json", R"({"type": "StringVariable"})");
        LoadObjects(R"([
          {"name": "Eye", "components": [{"type": "Camera", "fieldOfView": 60}]},
          {"name": "Ui", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
           "children": [{"name": "Labels", "components": [{"type": "UiRect", "anchor": "fill"}]}]},
          {"name": "Blueprints", "active": false, "children": [
            {"name": "Label", "components": [{"type": "UiRect", "size": [100, 40]}, {"type": "CanvasGroup"},
              {"type": "Label"},
              {"type": "Toggle", "onValueChanged": [{"target": ".", "call": "PointOfInterestOverlay2item.OnClicked"}]},
              {"type": "PointOfInterestOverlay2item", "mCanvas": ".", "mPoiText": ".", "stringToReplace": ["", "_"]}]},
            {"name": "Point", "components": [{"type": "PointOfInterestOverlay2", "poiBlueprints": "../Label",
              "mPoiCanvasParent": "/Ui/Labels", "useLocalisation": false}]}]},
          {"name": "Manager", "components": [{"type": "PointOfInterestOverlay2Manager"}]}, )" +
                    points + "]");
    }

    // The name serves both as the object's name, by which Poi finds it again, and as the label's
    // text. Settings are pasted in straight after the text field, so a non-empty value must begin
    // with a comma, as in the layouts below. Doubled braces are how fmt writes a single one.
    static std::string Point(const std::string& name, Vector3 at, const std::string& settings = "") {
        return fmt::format(
            R"({{"name": "{}", "position": [{}, {}, {}], "components": [{{"type": "PointOfInterestOverlay2",
            "poiBlueprints": "/Blueprints/Label", "mPoiCanvasParent": "/Ui/Labels", "useLocalisation": false,
            "poiText": "{}"{}}}]}})",
            name, at.x, at.y, at.z, name, settings);
    }

    // Works only for points at the root of the scene, since the path is just a slash and the name.
    static PointOfInterestOverlay2& Poi(std::string_view name) {
        return ComponentAt<PointOfInterestOverlay2>("/" + std::string(name));
    }
};

TEST(LabelMaths, TellsOverlapsAndCrossings) {
    const Rect box{0, 0, 10, 10};
    EXPECT_TRUE(ScaleOverlapRect(box, 1, {5, 5, 10, 10}, 1));
    // Touching is not overlapping, and a smaller scale can part them.
    EXPECT_FALSE(ScaleOverlapRect(box, 1, {10, 0, 10, 10}, 1));
    // Shrunk by half about its centre, the second box spans 10.5 to 15.5 and clears the first
    // one's edge at 10. Shrunk about its corner it would span 8 to 13 and still overlap.
    EXPECT_FALSE(ScaleOverlapRect(box, 1, {8, 0, 10, 10}, 0.5f));
    EXPECT_TRUE(segmentsIntersect({0, 0}, {10, 10}, {0, 10}, {10, 0}));
    EXPECT_FALSE(segmentsIntersect({0, 0}, {10, 0}, {0, 1}, {10, 1}));
    // Segments that merely share an end point do cross, unlike rectangles that touch. The next
    // pair lies on one line with a gap from 10 to 11, so being in line is not enough.
    EXPECT_TRUE(segmentsIntersect({0, 0}, {10, 0}, {10, 0}, {10, 5}));
    EXPECT_FALSE(segmentsIntersect({0, 0}, {10, 0}, {11, 0}, {20, 0}));
    // Pulled from afar, pushed from near, held within its limits.
    EXPECT_EQ(ForceToward({0, 0, 6, 8}, {103, 4}, 0, -kInfinity, kInfinity), Vector2(90, 0));
    // The rest distance is the rectangle's diagonal, here 10 for sides of 6 and 8. Its centre is
    // (3, 4), so a target 100 away pulls with 100 - 10 = 90, and one 5 away pushes with 5 - 10 =
    // -5. With an upper limit of 20 the pull of 90 becomes 20.
    EXPECT_EQ(ForceToward({0, 0, 6, 8}, {8, 4}, 0, -kInfinity, kInfinity), Vector2(-5, 0));
    EXPECT_EQ(ForceToward({0, 0, 6, 8}, {103, 4}, 0, 0, 20), Vector2(20, 0));
}

TEST(LabelMaths, ShiftsALabelInsideTheScreen) {
    const Rect screen{0, 0, 390, 844};
    struct Case {
        Rect label;
        Vector2 shift;
    };
    // With a margin of 8 the usable width runs from 8 to 382. The second label ends at 450 and so
    // moves by -68. The last one, 500 wide, cannot fit: its centre goes from 250 to the screen's
    // 195, a shift of -55, while its height still follows the margin, from -10 to 8.
    for (const auto& [label, shift] : std::initializer_list<Case>{
             {{100, 100, 150, 36}, {0, 0}},     // Inside: left alone.
             {{300, 100, 150, 36}, {-68, 0}},   // Off the right edge.
             {{-40, 820, 150, 36}, {48, -20}},  // Off the left and the top.
             {{0, -10, 500, 36}, {-55, 18}}}) { // Too wide: centred across, lifted above the bottom.
        EXPECT_EQ(ShiftInside(label, screen, 8), shift) << label.x << ", " << label.y;
    }
}

TEST(LabelMaths, ShiftsALabelOffAnAreaTheShortestWayThatStaysOnTheScreen) {
    const Rect screen{0, 0, 390, 844};
    const Rect header{16, 764, 358, 64};
    struct Case {
        Rect label;
        Vector2 shift;
    };
    // The header spans 764 to 828 in height, so a label clears it with its top at 756 or lower, or
    // its bottom at 836 or higher. The third label would need only 56 upwards, but its top would
    // then be at 872, beyond the screen's 844, so the longer way of 60 down wins.
    for (const auto& [label, shift] : std::initializer_list<Case>{
             {{100, 700, 150, 36}, {0, 0}},    // Farther than the margin: left alone.
             {{100, 740, 150, 36}, {0, -20}},  // Under its lower edge: down, the margin below it.
             {{10, 780, 150, 36}, {0, -60}},   // Up would leave the screen and so would left: down is the way.
             {{-200, 0, 500, 900}, {0, 0}}}) { // No way out stays on the screen.
        EXPECT_EQ(ShiftOutside(label, header, 8, screen), shift) << label.x << ", " << label.y;
    }
    // Off one panel and into another, then out of that one too.
    const std::vector<Rect> panels{header, {16, 600, 358, 120}};
    // The first 20 down leaves the label at 720 to 756, within the margin of the second panel,
    // which ends at 720. Going back up by 8 would be shorter but would meet the header's margin
    // again. Another 164 down puts the top at 592, 8 below that panel, which makes 184 in all.
    EXPECT_EQ(ShiftClear({100, 740, 150, 36}, panels, 8, screen), Vector2(0, -184));
}

TEST_F(Labels, ALabelFollowsItsPointWithALineAndFadesOutOfSight) {
    Load(Point("Hall_R0", {0, 0, 10}));
    PointOfInterestOverlay2& poi = Poi("Hall_R0");
    Step(3);
    ASSERT_TRUE(poi.PoiObject());
    EXPECT_TRUE(poi.Visibility());
    const Object& label = *ObjectAt("/Ui/Labels").Children().at(0);
    // The blueprint lists the underscore among its strings to replace, so the point's text loses
    // it on the way to the label.
    EXPECT_EQ(label.Get<Label>()->Text(), "HallR0");
    EXPECT_NEAR(poi.ScreenPixelRect().Center().x, 640, 1);
    EXPECT_NEAR(poi.ScreenPixelRect().Center().y, 400, 1);

    // Behind the camera the point is out of sight, and the half second leaves time for the fade to
    // end. The label object is switched off rather than destroyed, so the reference taken above
    // stays valid and the same object comes back afterwards.
    ObjectAt("/Hall_R0").SetPosition({0, 0, -10});
    StepSeconds(0.5f);
    EXPECT_FALSE(poi.Visibility());
    EXPECT_FALSE(label.IsActive());
    ObjectAt("/Hall_R0").SetPosition({2, 0, 10});
    StepSeconds(0.5f);
    EXPECT_TRUE(label.IsActive());
    EXPECT_GT(poi.ScreenPixelRect().Center().x, 640);
}

TEST_F(Labels, ALabelBesideTheEdgeStaysWhollyOnTheScreen) {
    // Far to the right, yet in sight: the label would be half off.
    Load(Point("Edge", {8.8f, 0, 10}));
    Step(3);
    const Rect rect = Poi("Edge").ScreenPixelRect();
    ASSERT_TRUE(Poi("Edge").Visibility());
    // A label 100 wide centred beyond 1230 would cross the screen's edge at 1280. The target keeps
    // its true place while the label's own rectangle is held 8 pixels inside, ending at 1272.
    EXPECT_GT(Poi("Edge").TargetScreenPixelPosition().x, 1230);
    EXPECT_NEAR(rect.Max().x, 1272, 1);
}

TEST_F(Labels, TheNearerOfTwoLabelsStaysBrightAndTheOtherDims) {
    // At twice the distance an offset of 0.05 is less than two pixels on the screen, so the labels
    // nearly coincide. Moving the far point to 5 shifts it by some 170 pixels, more than a label's
    // width, and the overlap ends.
    Load(Point("Near", {0, 0, 10}) + ", " + Point("Far", {0.05f, 0, 20}));
    StepSeconds(0.5f);
    EXPECT_FALSE(Poi("Near").Hidden());
    EXPECT_TRUE(Poi("Far").Hidden());
    ObjectAt("/Far").SetPosition({5, 0, 20});
    StepSeconds(0.5f);
    EXPECT_FALSE(Poi("Far").Hidden());
}

TEST_F(Labels, ALabelOutOfSightIsNotPushedAwayMeanwhile) {
    const std::string layout = R"(, "autoLayoutView": true)";
    Load(Point("A", {0, 0, 10}, layout) + ", " + Point("B", {0.2f, 0, 10}, layout) + ", " +
         Point("C", {-0.2f, 0, 10}, layout));
    StepSeconds(1);
    // The labels have made room for each other.
    EXPECT_FALSE(ScaleOverlapRect(Poi("A").ScreenPixelRect(), 1, Poi("B").ScreenPixelRect(), 1));
    ObjectAt("/C").SetPosition({0, 0, -10});
    // Twenty seconds is long enough for a push on the unseen label to add up, if it were still
    // applied. Only a single step follows the return, so the gap measured is the one the label
    // comes back with, before the layout has had time to draw it in.
    StepSeconds(20);
    ObjectAt("/C").SetPosition({-0.2f, 0, 10});
    Step();
    const Vector2 gap = Poi("C").ScreenTargetDistance();
    EXPECT_LT(gap.Length(), 400) << gap.x << " " << gap.y;
}

TEST_F(Labels, AWorldLabelNeedsNoCanvas) {
    Load(
        R"({"name": "Markers"}, {"name": "Spot", "position": [1, 2, 10], "components": [{"type": "PointOfInterestOverlay2",
           "poiBlueprints": "/Blueprints/Label", "useCanvas3D": true, "mPoiParent": "/Markers", "useLocalisation": false}]})");
    Step(3);
    EXPECT_TRUE(Poi("Spot").Visibility());
    ObjectAt("/Spot").SetPosition({3, 2, 10});
    Step();
    // In this mode the label hangs under the given parent in the world and takes the point's own
    // position, so the comparison is with world coordinates and not pixels.
    EXPECT_EQ(ObjectAt("/Markers").Children().at(0)->Position(), Vector3(3, 2, 10));
}

TEST_F(Labels, ABooleanFollowsTheLabelsToggleBothWays) {
    Load(R"({"name": "Flagged", "position": [0, 0, 10], "components": [{"type": "PointOfInterestOverlay2",
           "poiBlueprints": "/Blueprints/Label", "mPoiCanvasParent": "/Ui/Labels"},
           {"type": "PoiBooleanBinding", "bindedValue": "flag.json"}]})");
    BooleanVariable& flag = *TestContent().Load<BooleanVariable>("flag.json");
    flag.Set(true);
    Step(3);
    EXPECT_TRUE(Poi("Flagged").PoiObjectState());
    // The change reaches the label within the call to Set, with no frame stepped in between. The
    // opposite way, a toggle on the point, writes to the variable just as directly.
    flag.Set(false);
    EXPECT_FALSE(Poi("Flagged").PoiObjectState());
    Poi("Flagged").OnPoiToggled(true);
    EXPECT_TRUE(flag.Value());
}

TEST_F(Labels, InfoPointsLabelTheChildrenThatPassTheFilter) {
    Load(R"({"name": "POI", "children": [{"name": "POI_Hall_R0"}, {"name": "POI_Salon_R0"}, {"name": "Stray"}]},
         {"name": "Helper", "components": [{"type": "InfoPoiHelperBehaviour", "mItems": [{"target": "/POI",
           "blueprintModel": "/Blueprints/Point", "mState": "flag.json", "mValue": "chosen.json",
           "filterByLocalization": false, "regexFilter": "^POI_",
           "textModifier": {"replaceBy": [{"mOld": "", "mNew": "x"}, {"mOld": "POI_", "mNew": ""}]},
           "nameModifier": {"prefix": "Label "}}]}]})");
    TestContent().Load<BooleanVariable>("flag.json")->Set(true);
    Step(4);
    const Object& hall = ObjectAt("/POI/POI_Hall_R0");
    ASSERT_EQ(hall.Children().size(), 1u);
    // Both modifiers start from the child's own name, POI_Hall_R0. The name modifier puts its
    // prefix before it, while the text modifier drops the POI_ part, so object name and shown text
    // differ.
    EXPECT_EQ(hall.Children()[0]->Name(), "Label POI_Hall_R0");
    EXPECT_EQ(hall.Children()[0]->Get<PointOfInterestOverlay2>()->poiText, "Hall_R0");
    EXPECT_TRUE(ObjectAt("/POI/Stray").Children().empty());

    // Selecting the point stores the name of the child it stands for, not the shortened text.
    // Clearing the state variable afterwards hides the created point at once, without a step.
    hall.Children()[0]->Get<PointOfInterestOverlay2>()->SetPoiObjectState(true);
    EXPECT_EQ(TestContent().Load<StringVariable>("chosen.json")->Value(), "POI_Hall_R0");
    TestContent().Load<BooleanVariable>("flag.json")->Set(false);
    EXPECT_FALSE(hall.Children()[0]->IsActive());
}

TEST_F(Labels, APointWithoutItsTermGetsNoLabelAndAWarning) {
    WriteContent("terms.json", R"({"type": "TermSource", "terms": {"Building/POI_Hall_R0": {"en": "Hall"}}})");
    // The terms must be known before the helper runs, because it looks up each child's name with
    // the prefix, such as Building/POI_Hall_R0, to decide whether a label is made.
    Localization::Get().AddSource(TestContent().Load<TermSource>("terms.json"));
    Load(R"({"name": "POI", "children": [{"name": "POI_Hall_R0"}, {"name": "POI_Lift_R0"}, {"name": "Note"}]},
         {"name": "Helper", "components": [{"type": "InfoPoiHelperBehaviour", "mItems": [{"target": "/POI",
           "blueprintModel": "/Blueprints/Point", "mState": "flag.json", "mValue": "chosen.json",
           "regexFilter": "POI_", "valueModifier": {"prefix": "Building/"}}]}]})");
    Step(4);
    EXPECT_EQ(ObjectAt("/POI/POI_Hall_R0").Children().size(), 1u);
    EXPECT_TRUE(ObjectAt("/POI/POI_Lift_R0").Children().empty());
    // What the filter leaves out is meant to have no label.
    EXPECT_THAT(TakeWarnings(), ElementsAre(R"(The point of interest /POI/POI_Lift_R0 has no label: there is no term )"
                                            R"("Building/POI_Lift_R0")"));
}

} // namespace

TEST_F(Labels, CrowdedLabelsComeToRestAtOnceClearOfThePanelsAndOfEachOther) {
    const std::string layout = R"(, "autoLayoutView": true)";
    Load(Point("A", {0, 0, 10}, layout) + ", " + Point("B", {0.2f, 0, 10}, layout) + ", " +
         Point("C", {-0.2f, 0.1f, 10}, layout) + R"(, {"name": "Over", "components": [{"type": "Canvas"}],
           "children": [{"name": "Top", "components": [{"type": "UiRect", "anchor": "topBar", "size": [0, 360]},
                                                       {"type": "Panel"}]},
                        {"name": "Left", "components": [{"type": "UiRect", "anchor": "left", "size": [400, 0]},
                                                        {"type": "Panel"}]}]})");
    auto& manager = ComponentAt<PointOfInterestOverlay2Manager>("/Manager");
    // The panels are handed over before the first step, so the labels are laid out around them
    // from their first frame on. The three points project within about 28 pixels of each other
    // across, far less than one label's width of 100, so they cannot all stay on their targets.
    manager.avoidAreas = {UiRect::Of(ObjectAt("/Over/Top")), UiRect::Of(ObjectAt("/Over/Left"))};
    manager.layoutStepsPerFrame = 40;
    manager.keepLabelsApart = true;
    StepSeconds(0.2f);
    const std::vector<std::string> names{"A", "B", "C"};
    std::vector<Vector2> firstPlaces;
    for (const std::string& name : names) {
        const Rect rect = Poi(name).ScreenPixelRect();
        ASSERT_TRUE(Poi(name).Visibility()) << name;
        for (const Ref<UiRect>& panel : manager.avoidAreas)
            EXPECT_FALSE(rect.Overlaps(panel->ScreenRect())) << name << " under " << panel->GetObject().Name();
        for (const std::string& other : names)
            EXPECT_TRUE(other == name || !rect.Overlaps(Poi(other).ScreenPixelRect())) << name << " over " << other;
        EXPECT_FALSE(Poi(name).Hidden()) << name;
        firstPlaces.push_back(rect.Center());
    }
    // The places noted after 0.2 seconds must hold for five more, to within a pixel. This catches
    // a layout that first looks settled but goes on drifting or swinging.
    StepSeconds(5);
    for (size_t index = 0; index < names.size(); ++index)
        EXPECT_LT(Distance(Poi(names[index]).ScreenPixelRect().Center(), firstPlaces[index]), 1) << names[index];
}
