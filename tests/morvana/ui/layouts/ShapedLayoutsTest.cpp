/*
 * Checks where circle, honeycomb and grid layouts put their children, and how companion components
 * feed cell sizes and settings into a grid. LoadBox fills a 400 by 400 box with numbered children,
 * and Places lists their insets in child order, so one text shows both place and order. The later
 * tests change settings or a model's size and check when the grid follows: after a call, a frame
 * later or by itself.
 */
#include "morvana/ui/layouts/ShapedLayouts.h"
#include "engine/device/Device.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

class ShapedLayoutsTest : public Testing::WidgetTest {
protected:
    /// "/UI/Box", 400 × 400 with these components, holding `count` children.
    void LoadBox(std::string_view components, int count) {
        std::vector<std::string> children;
        for (int index = 0; index < count; ++index)
            children.push_back(fmt::format(R"({{"name": "{}", "components": [{{"type": "UiRect"}}]}})", index));
        LoadUi(fmt::format(
            R"([{{"name": "Box", "components": [{{"type": "UiRect", "size": [400, 400]}}, {}], "children": [{}]}}])",
            components, fmt::join(children, ",")));
    }

    /// The left and top insets of the children, rounded to thousandths.
    static std::string Places() {
        std::vector<std::string> places;
        for (const Object* child : ObjectAt("/UI/Box").Children()) {
            const Rect place = PlaceOf(child->Path());
            places.push_back(
                fmt::format("{:g},{:g}", std::round(place.x * 1000) / 1000 + 0, std::round(place.y * 1000) / 1000 + 0));
        }
        return fmt::to_string(fmt::join(places, " | "));
    }
};

TEST_F(ShapedLayoutsTest, ACircleSpreadsItsRangeOverTheChildCount) {
    // The box has its centre at 200,200 and the cells are 100 wide, so a child's corner lies at
    // 150 + 100 cos, 150 + 100 sin of its angle. An offset of 30 degrees gives 150 + 86.603 and
    // 150 + 50. The range is divided by the child count and not by the gaps, which keeps the last
    // child off the first one in a full turn.
    const struct {
        const char* settings;
        int count;
        const char* places;
    } cases[] = {
        {R"("circleOffset": 30)", 1, "236.603,200"},
        {"", 2, "250,150 | 50,150"},
        // A half turn over four children: 0, 45, 90 and 135 degrees, clockwise on screen.
        {R"("circleRange": 180)", 4, "250,150 | 220.711,220.711 | 150,250 | 79.289,220.711"},
        {R"("inverseCircle": true)", 4, "250,150 | 150,50 | 50,150 | 150,250"},
    };
    for (const auto& [settings, count, places] : cases) {
        // Empty settings would leave a comma before the closing brace, so an offset of 0 fills the
        // place.
        LoadBox(fmt::format(R"({{"type": "CircleLayout", "circleRadius": 100, {}}})",
                            *settings ? settings : R"("circleOffset": 0)"),
                count);
        EXPECT_EQ(Places(), places) << settings;
        EXPECT_EQ(ComponentAt<UiRect>("/UI/Box/0").Size(), Vector2(100, 100));
    }
    // The diameter of 200 plus one cell of 100.
    EXPECT_EQ(Layout::SizesOf(ObjectAt("/UI/Box"), Axis::Horizontal).preferred, 300);
}

TEST_F(ShapedLayoutsTest, AHoneycombShiftsEveryOtherLineByHalfACell) {
    // In the first case the second row moves right by 50. "verticalOdd" shifts columns instead,
    // and there the first one goes down by 50. A constraint count of 0 works as 1, which gives a
    // single column that swings between 0 and 50. A flexible grid fits four cells of 100 into a
    // row of 400.
    const struct {
        const char* settings;
        int count;
        const char* places;
    } cases[] = {
        {R"("constraint": "fixedColumnCount")", 4, "0,0 | 100,0 | 50,100 | 150,100"},
        // Centred, the even row moves left and the odd one right by a quarter cell each.
        {R"("constraint": "fixedColumnCount", "align": "top")", 4, "75,0 | 175,0 | 125,100 | 225,100"},
        // Lines are counted from the corner that the grid starts in.
        {R"("constraint": "fixedColumnCount", "startCorner": "lowerRight")", 3, "150,100 | 50,100 | 100,0"},
        {R"("constraint": "fixedRowCount", "startAxis": "vertical", "hexagonalLayout": "verticalOdd")", 4,
         "0,50 | 0,150 | 100,0 | 100,100"},
        {R"("constraint": "fixedColumnCount", "constraintCount": 0)", 3, "0,0 | 50,100 | 0,200"},
        {R"("constraint": "flexible")", 4, "0,0 | 100,0 | 200,0 | 300,0"},
        {R"("constraint": "fixedRowCount")", 0, ""},
        {R"("constraint": "fixedRowCount", "constraintCount": 0)", 0, ""},
        {R"("constraint": "flexible")", 0, ""},
    };
    for (const auto& [settings, count, places] : cases) {
        LoadBox(fmt::format(R"({{"type": "HexagonalGrid", {}}})", settings), count);
        EXPECT_EQ(Places(), places) << settings;
        // Matters most for the boxes without children, where a division by a count of zero could
        // make the size infinite or not a number.
        EXPECT_TRUE(std::isfinite(Layout::SizesOf(ObjectAt("/UI/Box"), Axis::Vertical).preferred)) << settings;
    }
}

TEST_F(ShapedLayoutsTest, AHoneycombAsksForTheRowsThatItsChildrenTake) {
    // Five children in two columns take three rows; in a flexible grid 400 wide, four fit a row.
    for (const auto& [constraint, height] : {std::pair{"fixedColumnCount", 300.f}, {"flexible", 200}}) {
        LoadBox(fmt::format(R"({{"type": "HexagonalGrid", "constraint": "{}", "spacing": [0, 0]}})", constraint), 5);
        EXPECT_EQ(Layout::SizesOf(ObjectAt("/UI/Box"), Axis::Vertical).preferred, height) << constraint;
    }
    // The box left from the loop is the flexible one: it asks for a width of three cells, although
    // four fit its rows.
    EXPECT_EQ(Layout::SizesOf(ObjectAt("/UI/Box"), Axis::Horizontal).preferred, 300);
}

TEST_F(ShapedLayoutsTest, OverridesReachTheGridWhichRebuildsAFrameLater) {
    // "constraintCount" and "startCorner" come without an override flag, so the grid keeps its own
    // 2 and its upper left corner, while the cell size and the constraint get through.
    LoadBox(R"({"type": "GridLayout"}, {"type": "CustomGridLayoutSetting", "ApplySettingOnEnable": false,
               "overrideCellSize": true, "cellSize": [50, 40], "overrideConstraint": true, "constraint": "fixedColumnCount",
               "constraintCount": 7, "startCorner": "lowerRight"})",
            3);
    auto& setting = ComponentAt<CustomGridLayoutSetting>("/UI/Box");
    const GridLayout& grid = ComponentAt<GridLayout>("/UI/Box");
    // Applying switches the grid off until the next frame, so the places of the children are read
    // after the Step.
    setting.ApplySettings();
    EXPECT_FALSE(grid.IsEnabled());
    Step();
    EXPECT_TRUE(grid.IsEnabled());
    EXPECT_EQ(grid.CellSize(), Vector2(50, 40));
    EXPECT_EQ(grid.GetConstraint(), GridLayout::Constraint::FixedColumnCount);
    EXPECT_EQ(grid.ConstraintCount(), 2);
    EXPECT_EQ(grid.StartCorner(), GridLayout::Corner::UpperLeft);
    EXPECT_EQ(Places(), "0,0 | 50,0 | 0,40");

    LoadBox(R"({"type": "CustomGridLayoutSetting"})", 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("No target CustomGridLayoutSetting"));
}

TEST_F(ShapedLayoutsTest, CellsFollowTheModelAndTheScreensShape) {
    // The cell is the model's size times 0.5 in portrait or times 0.25 by the landscape settings.
    // A model of 200x400 gives 100x200, exactly twice as high as wide, which still counts as
    // portrait. One of 200x500 would give 100x250, 2.5 times as high, and so takes 0.25: 50x125.
    const struct {
        Vector2 screen;
        Vector2 model;
        Vector2 cell;
    } cases[] = {
        {{390, 844}, {200, 400}, {100, 200}},
        // Portrait cells more than twice as high as wide take the landscape settings.
        {{390, 844}, {200, 500}, {50, 125}},
        {{1280, 800}, {200, 400}, {50, 100}},
    };
    for (const auto& [screen, model, cell] : cases) {
        // The screen size has to be in place before loading, as the cell size is checked right
        // after it.
        Restart([&](Device& device) {
            device.screenWidth = int(screen.x);
            device.screenHeight = int(screen.y);
        });
        LoadUi(fmt::format(R"([{{"name": "Model", "components": [{{"type": "UiRect", "size": [{}, {}]}}]}},
            {{"name": "Box", "components": [{{"type": "GridLayout"}}, {{"type": "RelativeGridLayoutCellSetting", "rectModel": "../Model",
               "landscapeScreenSettings": {{"relativeCellSize": [0.25, 0.25], "padding": 3}}}}]}}])",
                           model.x, model.y));
        EXPECT_EQ(ComponentAt<GridLayout>("/UI/Box").CellSize(), cell) << screen.x;
        // Doubling both sides keeps the shape, so the same settings are chosen again and the cell
        // doubles.
        ComponentAt<UiRect>("/UI/Model").SetSizeDelta(model * 2);
        ComponentAt<RelativeGridLayoutCellSetting>("/UI/Box").ApplySettings();
        EXPECT_EQ(ComponentAt<GridLayout>("/UI/Box").CellSize(), cell * 2) << screen.x;
    }
    LoadUi(R"([{"name": "Box", "components": [{"type": "RelativeGridLayoutCellSetting"}]}])");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("No target Grid RelativeGridLayoutCellSetting"));
}

TEST_F(ShapedLayoutsTest, GridCellsKeepTheModelsSizeAndRestWhenItRests) {
    // "Box" lists no grid of its own, yet one is found there: it comes with GridItemSize.
    LoadUi(R"([{"name": "Model", "components": [{"type": "UiRect", "size": [30, 60]}]},
               {"name": "Box", "components": [{"type": "GridItemSize", "rectTarget": "../Model"}],
                "children": [{"name": "0", "components": [{"type": "UiRect"}]}]}])");
    EXPECT_EQ(ComponentAt<GridLayout>("/UI/Box").CellSize(), Vector2(30, 60));
    const int rebuilds = Layout::RebuildCount();
    // A component that set the cell size anew in every frame would raise the rebuild count here. A
    // changed model, in contrast, is followed within two frames and without a call.
    Step(5);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds);
    ComponentAt<UiRect>("/UI/Model").SetSizeDelta({40, 40});
    Step(2);
    EXPECT_EQ(PlaceOf("/UI/Box/0").Size(), Vector2(40, 40));
}

} // namespace
