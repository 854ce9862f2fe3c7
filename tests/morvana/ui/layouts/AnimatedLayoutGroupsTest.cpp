/*
 * Checks where stacked and grid layouts put their children, and how a glide to a new place starts,
 * is redirected and ends. LoadList waits until the list is at rest; the tests then hide, resize,
 * move or destroy a child, step some frames and compare insets as text through Place. The counts
 * rest on 60 frames a second: a glide of 0.5 seconds takes 30 frames, and the frame that notices a
 * change starts the glide without moving anything yet.
 */
#include "morvana/ui/layouts/AnimatedLayoutGroups.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

class AnimatedLayoutGroupsTest : public Testing::WidgetTest {
protected:
    /// "/UI/List", 100 × 200, stacking "A" (20 high) and "B" (30 high) 10 apart, settled.
    AnimatedLayoutGroup& LoadList(std::string_view settings = "") {
        // The settings are pasted after the last property, so they must begin with a comma. A key
        // given again there, such as "childForceExpandHeight", has to win over the earlier one for
        // the third case below to hold.
        LoadUi(fmt::format(
            R"([{{"name": "List", "components": [{{"type": "UiRect", "size": [100, 200]}},
                  {{"type": "AnimatedVerticalLayoutGroup", "spacing": 10, "childForceExpandHeight": false, "animationTime": 0.5 {}}}],
                "children": [{{"name": "A", "components": [{{"type": "LayoutElement", "minHeight": 20, "preferredHeight": 20}}]}},
                             {{"name": "B", "components": [{{"type": "LayoutElement", "preferredHeight": 30}}]}}]}}])",
            settings));
        StepSeconds(1);
        return ComponentAt<AnimatedLayoutGroup>("/UI/List");
    }

    static std::string Place(std::string_view name) {
        const Rect place = PlaceOf(fmt::format("/UI/List/{}", name));
        // Adding 0 turns a negative zero into a plain one; printed as "-0" it would fail the text
        // comparison.
        const auto round = [](float value) { return std::round(value * 1000) / 1000 + 0; };
        return fmt::format("{:g},{:g} {:g}x{:g}", round(place.x), round(place.y), round(place.width),
                           round(place.height));
    }
};

TEST_F(AnimatedLayoutGroupsTest, ChildrenStackAsTheRulesSay) {
    // In the second case the stack is 20 + 10 + 30 = 60 high, so at the bottom of 200 it begins at
    // 140; the children ask for no width and stand 0 wide at the middle, 50. In the third, 200
    // less 10 padding, 10 spacing and 50 preferred leaves 130, so both gain 65: 85 and 95.
    const struct {
        const char* settings;
        const char* a;
        const char* b;
    } cases[] = {
        {"", "0,0 100x20", "0,30 100x30"},
        {R"(, "align": "bottom", "childForceExpandWidth": false)", "50,140 0x20", "50,170 0x30"},
        // Spare room goes to the children, one share each.
        {R"(, "childForceExpandHeight": true, "padding": [0, 10, 0, 0])", "0,10 100x85", "0,105 100x95"},
    };
    for (const auto& [settings, a, b] : cases) {
        LoadList(settings);
        EXPECT_EQ(Place("A"), a) << settings;
        EXPECT_EQ(Place("B"), b) << settings;
    }
}

TEST_F(AnimatedLayoutGroupsTest, AnEmptyListAsksForItsPadding) {
    LoadUi(R"([{"name": "List", "components": [{"type": "AnimatedVerticalLayoutGroup", "padding": [1, 2, 3, 4]}]}])");
    // The first and third values count across, 1 + 3 = 4, the second and fourth down, 2 + 4 = 6.
    EXPECT_EQ(Layout::SizesOf(ObjectAt("/UI/List"), Axis::Horizontal).preferred, 4);
    EXPECT_EQ(Layout::SizesOf(ObjectAt("/UI/List"), Axis::Vertical).preferred, 6);
}

TEST_F(AnimatedLayoutGroupsTest, OthersGlideWhenAChildGoesAndKeepTheirCourseOverRebuilds) {
    AnimatedLayoutGroup& list = LoadList();
    EXPECT_EQ(list.MotionCount(), 0);
    ObjectAt("/UI/List/A").SetActive(false);
    Step();
    EXPECT_EQ(Place("B"), "0,30 100x30");
    EXPECT_EQ(list.MotionCount(), 1);
    Step(15);
    // Half way in time is half way in distance on a smoothstep.
    EXPECT_EQ(Place("B"), "0,15 100x30");
    // A rebuild with an unchanged target must not restart the clock: the glide still runs at frame
    // 29 and is over by frame 31.
    Layout::RebuildNow(ObjectAt("/UI/List"));
    EXPECT_EQ(list.MotionCount(), 1);
    Step(14);
    EXPECT_GT(PlaceOf("/UI/List/B").y, 0);
    Step(2);
    EXPECT_EQ(Place("B"), "0,0 100x30");
    EXPECT_EQ(list.MotionCount(), 0);
}

TEST_F(AnimatedLayoutGroupsTest, ANewTargetRestartsFromThePresentPlace) {
    LoadList();
    ObjectAt("/UI/List/A").SetActive(false);
    // One frame to start and 14 of motion. The next Step brings B to 15, where the new glide
    // begins: from 15 to 0 and from height 30 to 50, so half way it stands at 7.5 and is 40 high.
    Step(15);
    ComponentAt<LayoutElement>("/UI/List/B").SetPreferredHeight(50);
    Step();
    EXPECT_EQ(Place("B"), "0,15 100x30");
    Step(15);
    EXPECT_EQ(Place("B"), "0,7.5 100x40");
}

TEST_F(AnimatedLayoutGroupsTest, SmallMovesAndUnanimatedListsArePlacedAtOnce) {
    AnimatedLayoutGroup& list = LoadList();
    ComponentAt<LayoutElement>("/UI/List/B").SetPreferredHeight(30.4f);
    Step();
    EXPECT_EQ(list.MotionCount(), 0);
    EXPECT_FLOAT_EQ(PlaceOf("/UI/List/B").height, 30.4f);

    list.SetDisableAnimation(true);
    ObjectAt("/UI/List/A").SetActive(false);
    Step();
    EXPECT_EQ(Place("B"), "0,0 100x30.4");
}

TEST_F(AnimatedLayoutGroupsTest, AListSwitchedOffMidwayFinishesWhenItComesBack) {
    AnimatedLayoutGroup& list = LoadList();
    ObjectAt("/UI/List/A").SetActive(false);
    Step(10);
    ObjectAt("/UI/List").SetActive(false);
    Step();
    ObjectAt("/UI/List").SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(Place("B"), "0,0 100x30");
    EXPECT_EQ(list.MotionCount(), 0);
}

TEST_F(AnimatedLayoutGroupsTest, AChildTakenAwayMidwayLandsOnItsTargetInItsNewParent) {
    LoadList();
    ObjectAt("/UI/List/A").SetActive(false);
    // After four frames of motion B is still near 28.5, so a y of 0 shows that it was put on its
    // target and not left where it stood.
    Step(5);
    ObjectAt("/UI/List/B").SetParent(&ObjectAt("/UI"));
    Step();
    const Rect place = PlaceOf("/UI/B");
    EXPECT_EQ(place.y, 0);
    EXPECT_EQ(place.height, 30);
}

} // namespace

namespace {

TEST_F(AnimatedLayoutGroupsTest, GridCellsAreReachedByAGlide) {
    // The cells stand in two columns. With A gone, B goes from 100,0 to 0,0 and C from 0,50 to
    // 100,0; of the 16 frames, one starts the glide and 15 are half of it.
    LoadUi(R"([{"name": "List", "components": [{"type": "UiRect", "size": [200, 200]},
                  {"type": "AnimatedGridLayout", "cellSize": [100, 50], "constraint": "fixedColumnCount", "animationTime": 0.5}],
                "children": [{"name": "A", "components": [{"type": "UiRect"}]}, {"name": "B", "components": [{"type": "UiRect"}]},
                             {"name": "C", "components": [{"type": "UiRect"}]}]}])");
    StepSeconds(1);
    EXPECT_EQ(Place("C"), "0,50 100x50");
    ObjectAt("/UI/List/A").SetActive(false);
    Step(16);
    // B goes left, C up and right: half way in time is half way on a smoothstep.
    EXPECT_EQ(Place("B"), "50,0 100x50");
    EXPECT_EQ(Place("C"), "50,25 100x50");
    StepSeconds(0.5f);
    EXPECT_EQ(Place("C"), "100,0 100x50");
    EXPECT_EQ(ComponentAt<AnimatedGridLayout>("/UI/List").MotionCount(), 0);
}

} // namespace

namespace {

TEST_F(AnimatedLayoutGroupsTest, ARowStacksAlongItsWidth) {
    // The children are centred across the row: (100 - 40) / 2 = 30 and (100 - 60) / 2 = 20. B
    // begins at 20 + 10 = 30, and the row asks for 20 + 10 + 30 = 60.
    LoadUi(R"([{"name": "List", "components": [{"type": "UiRect", "size": [200, 100]},
                  {"type": "AnimatedHorizontalLayoutGroup", "spacing": 10, "disableAnimation": true, "childForceExpandWidth": false,
                   "childForceExpandHeight": false, "align": "left"}],
                "children": [{"name": "A", "components": [{"type": "LayoutElement", "width": 20, "height": 40}]},
                             {"name": "B", "components": [{"type": "LayoutElement", "width": 30, "height": 60}]}]}])");
    EXPECT_EQ(Place("A"), "0,30 20x40");
    EXPECT_EQ(Place("B"), "30,20 30x60");
    EXPECT_EQ(Layout::SizesOf(ObjectAt("/UI/List"), Axis::Horizontal).preferred, 60);
}

} // namespace

namespace {

TEST_F(AnimatedLayoutGroupsTest, AChildDestroyedMidwayEndsItsMotionQuietly) {
    AnimatedLayoutGroup& list = LoadList();
    ObjectAt("/UI/List/A").SetActive(false);
    Step(5);
    ObjectAt("/UI/List/B").DestroyNow();
    // This wait passes the planned end of the glide, so a motion that still reached for the
    // destroyed child would have shown an error by then.
    StepSeconds(0.6f);
    EXPECT_EQ(list.MotionCount(), 0);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
