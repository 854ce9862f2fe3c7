/*
 * Loads small interface trees and compares where layout groups and fitters put their children with
 * places worked out by hand. LoadBox builds one box with lettered children, and Places turns the
 * active ones into a single line of text, in child order, that a table of cases can state. Later
 * tests change a loaded tree and take a step before measuring, because changes are laid out with
 * the frame.
 */
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Label.h"
#include "support/WidgetTest.h"

using namespace Engine;

namespace {

class LayoutTest : public Testing::WidgetTest {
protected:
    /// "/UI/Box", of this size and with these components, holding one child "A", "B"... for each list of wishes.
    void LoadBox(Vector2 size, std::string_view components, const std::vector<std::string>& wishes) {
        // Its size also supplies the names: it is 0 for the first child, which gives "A", then 1
        // for "B". Each wish is a piece of JSON that is spliced into the child's LayoutElement.
        std::vector<std::string> children;
        for (const std::string& wish : wishes)
            children.push_back(fmt::format(R"({{"name": "{}", "components": [{{"type": "LayoutElement", {}}}]}})",
                                           char('A' + children.size()), wish));
        LoadUi(fmt::format(
            R"([{{"name": "Box", "components": [{{"type": "UiRect", "size": [{}, {}]}}, {}], "children": [{}]}}])",
            size.x, size.y, components, fmt::join(children, ",")));
    }

    // Writes "x,y widthxheight" with y growing downwards. Adding 0 turns a negative zero into a
    // plain one, which would otherwise be printed as "-0".
    static std::string Places() {
        std::vector<std::string> places;
        for (const Object* child : ObjectAt("/UI/Box").Children()) {
            const Rect place = PlaceOf(child->Path());
            if (child->IsActive())
                places.push_back(
                    fmt::format("{:g},{:g} {:g}x{:g}", place.x + 0, place.y + 0, place.width, place.height));
        }
        return fmt::to_string(fmt::join(places, " | "));
    }
};

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
    // The box is 100 high, so in a centred row this child starts at (100 - 20) / 2 = 40.
    const std::string fixed = R"("width": 40, "height": 20)";
    // Gets its preferred 100 when there is room and is squeezed when there is not. Beside the
    // fixed 40, a width of 100 leaves it 60; a width of 30 leaves nothing, so it stops at its
    // minimum of 20 and the row overflows from the left edge.
    const std::string elastic = R"("minWidth": 20, "preferredWidth": 100, "height": 10)";
    // Takes three shares of the spare width. In a row of 240 the fixed child leaves 200, which a
    // neighbour with one share splits into 150 and 50.
    const std::string greedy = R"("flexibleWidth": 3, "flexibleHeight": 1)";
    // Grids fit as many columns as the width allows: 40 + 10 + 40 fills 90, so the third cell
    // starts a row at 30 + 5 = 35. Stretching widens two cells of 40 to 55 each in 110. A cell
    // size of zero must still give a result. The flow fills 150 exactly with 40 + 10 + 100 and
    // wraps the third child to 20 + 5 = 25.
    const struct {
        const char* group;
        float width;
        std::vector<std::string> wishes;
        const char* places;
    } cases[] = {
        {R"("HorizontalLayout", "spacing": 10, "padding": [5, 0, 15, 0])",
         300,
         {fixed, elastic},
         "5,40 40x20 | 55,45 100x10"},
        {R"("HorizontalLayout")", 100, {fixed, elastic}, "0,40 40x20 | 40,45 60x10"},
        {R"("HorizontalLayout", "align": "center")", 30, {fixed, elastic}, "0,40 40x20 | 40,45 20x10"},
        {R"("HorizontalLayout", "align": "bottomRight", "reverse": true)",
         200,
         {fixed, elastic},
         "160,80 40x20 | 60,90 100x10"},
        {R"("HorizontalLayout")",
         240,
         {fixed, greedy, R"("flexibleWidth": 1)"},
         "0,40 40x20 | 40,0 150x100 | 190,50 50x0"},
        {R"("HorizontalLayout", "equal": true)", 300, {fixed, elastic}, "0,40 150x20 | 150,45 150x10"},
        {R"("VerticalLayout", "padding": 8, "spacing": 4)", 200, {fixed, elastic}, "8,8 184x20 | 8,32 184x10"},
        {R"("VerticalLayout", "stretch": false, "align": "top")", 60, {fixed, elastic}, "10,0 40x20 | 0,20 60x10"},
        {R"("GridLayout", "cellSize": [40, 30], "spacing": [10, 5])",
         90,
         {fixed, fixed, fixed},
         "0,0 40x30 | 50,0 40x30 | 0,35 40x30"},
        {R"("GridLayout", "cellSize": [40, 30], "stretch": true)",
         110,
         {fixed, fixed, fixed},
         "0,0 55x30 | 55,0 55x30 | 0,30 55x30"},
        {R"("GridLayout", "cellSize": [0, 0])", 0, {fixed}, "0,0 0x0"},
        // Five children in two columns take three rows.
        {R"("GridLayout", "cellSize": [40, 30], "constraint": "fixedColumnCount", "constraintCount": 2)",
         200,
         {fixed, fixed, fixed, fixed, fixed},
         "0,0 40x30 | 40,0 40x30 | 0,30 40x30 | 40,30 40x30 | 0,60 40x30"},
        {R"("GridLayout", "cellSize": [40, 30], "constraint": "fixedColumnCount", "startCorner": "lowerRight")",
         200,
         {fixed, fixed, fixed},
         "40,30 40x30 | 0,30 40x30 | 40,0 40x30"},
        {R"("GridLayout", "cellSize": [40, 30], "constraint": "fixedRowCount", "startAxis": "vertical")",
         200,
         {fixed, fixed, fixed},
         "0,0 40x30 | 0,30 40x30 | 40,0 40x30"},
        // A count below 1 counts as 1; the block of one column is centred.
        {R"("GridLayout", "cellSize": [40, 30], "constraint": "fixedColumnCount", "constraintCount": 0, "align": "top")",
         200,
         {fixed, fixed},
         "80,0 40x30 | 80,30 40x30"},
        {R"("FlowLayout", "spacing": [10, 5])", 150, {fixed, elastic, fixed}, "0,0 40x20 | 50,0 100x10 | 0,25 40x20"},
        {R"("FlowLayout", "align": "top")", 80, {fixed, elastic}, "20,0 40x20 | 0,20 80x10"},
    };
    for (const auto& [group, width, wishes, places] : cases) {
        LoadBox({width, 100}, fmt::format(R"({{"type": {}}})", group), wishes);
        EXPECT_EQ(Places(), places) << group;
    }
}

TEST_F(LayoutTest, FollowsEveryChangeAndRestsOtherwise) {
    LoadBox({100, 0}, R"({"type": "VerticalLayout"}, {"type": "ContentFitter", "height": "preferred"})",
            {R"("height": 10)", R"("height": 20)", R"("height": 30)"});
    // The step is what applies the change. Starting from 10 + 20 + 30, hiding A leaves 50, B at 25
    // makes 55, and a copy of C adds 30.
    const auto heightAfter = [&](const std::function<void()>& change) {
        change();
        Step();
        return PlaceOf("/UI/Box").height;
    };
    EXPECT_EQ(heightAfter([] { ObjectAt("/UI/Box/A").SetActive(false); }), 50);
    EXPECT_EQ(heightAfter([] { ComponentAt<LayoutElement>("/UI/Box/B").SetPreferredHeight(25); }), 55);
    EXPECT_EQ(heightAfter([] { ObjectAt("/UI/Box/C").Instantiate(&ObjectAt("/UI/Box")); }), 85);
    EXPECT_EQ(heightAfter([] { ObjectAt("/UI/Box/C").Destroy(); }), 55);
    EXPECT_EQ(heightAfter([] { ComponentAt<LayoutElement>("/UI/Box/C").SetIgnoreLayout(true); }), 25);

    // Setting the value that B already has must not mark anything dirty, so five more frames
    // rebuild nothing.
    const int rebuilds = Layout::RebuildCount();
    ComponentAt<LayoutElement>("/UI/Box/B").SetPreferredHeight(25);
    Step(5);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds);
}

TEST_F(LayoutTest, WrappedTextGetsTheHeightThatItsWidthNeedsInTheSameFrame) {
    LoadUi(R"([{"name": "Box", "components": [{"type": "UiRect", "size": [1000, 0]}, {"type": "VerticalLayout"},
                                              {"type": "ContentFitter", "height": "preferred"}],
                "children": [{"name": "Row", "components": [{"type": "HorizontalLayout"}], "children": [
                    {"name": "Text", "components": [{"type": "Label", "text": "A sentence that is too long for a narrow column"}]}]}]}])");
    const float oneLine = PlaceOf("/UI/Box").height;
    // The height depends on the wrapping and so on the width, which has to pass down through the
    // row to the text before any height is measured. One step must be enough for both.
    ComponentAt<UiRect>("/UI/Box").SetSize(Axis::Horizontal, 120);
    Step();
    EXPECT_GT(PlaceOf("/UI/Box").height, 2.5f * oneLine);
    EXPECT_TRUE(ComponentAt<Label>("/UI/Box/Row/Text").Fits());
}

TEST_F(LayoutTest, AspectFitterFollowsItsParent) {
    LoadUi(R"([{"name": "Box", "components": [{"type": "UiRect", "size": [400, 100]}],
                "children": [{"name": "A", "components": [{"type": "AspectFitter", "ratio": 2}]}]}])");
    EXPECT_EQ(Places(), "100,0 200x100");

    ComponentAt<UiRect>("/UI/Box").SetSize({100, 400});
    AspectFitter& fitter = ComponentAt<AspectFitter>("/UI/Box/A");
    // A ratio that is not a number is ignored and 2 stays in force: the width of 100 gives a
    // height of 50, centred at (400 - 50) / 2 = 175.
    fitter.SetRatio(std::nanf(""));
    Step();
    EXPECT_EQ(Places(), "0,175 100x50");

    // Covering takes the larger fit: 400 high makes 800 wide, which sticks out by 350 on either
    // side.
    fitter.SetMode(AspectMode::CoverParent);
    Step();
    EXPECT_EQ(Places(), "-350,0 800x400");
}

TEST_F(LayoutTest, AFitterKeptWithinItsParentGrowsOnlyIntoTheRoomLeft) {
    // A panel hung 50 below the top of a box 300 high, or centred in it, that must stay 40 clear of its bottom; its
    // list can do with less than it asks for, as a scrolling list can.
    const struct {
        const char* placement;
        float wish;
        // Hung from the top, the panel has 300 - 50 - 40 = 210. From the bottom it grows upwards,
        // away from the margin, and from the centre it grows both ways, so the tighter half counts
        // twice. Where the room would be negative, the height is 0.
        float height;
    } cases[] = {
        {R"("anchor": "top", "position": [0, -50])", 100, 100},
        {R"("anchor": "top", "position": [0, -50])", 400, 210},
        {R"("anchor": "bottom", "position": [0, 60])", 400, 300 - 60},
        {R"("anchor": "center")", 400, 2 * (150 - 40)},
        {R"("anchor": "top", "position": [0, -280])", 400, 0},
    };
    for (const auto& [placement, wish, height] : cases) {
        LoadUi(fmt::format(
            R"([{{"name": "Box", "components": [{{"type": "UiRect", "size": [200, 300]}}],
                "children": [{{"name": "Panel", "components": [
                    {{"type": "UiRect", "size": [100, 0], {}}}, {{"type": "VerticalLayout"}},
                    {{"type": "ContentFitter", "height": "preferred", "within": [0, 0, 0, 40]}}],
                  "children": [{{"name": "List", "components": [
                    {{"type": "LayoutElement", "minHeight": 0, "preferredHeight": {}}}]}}]}}]}}])",
            placement, wish));
        EXPECT_EQ(PlaceOf("/UI/Box/Panel").height, height) << placement << " " << wish;
        EXPECT_NEAR(PlaceOf("/UI/Box/Panel/List").height, height, 0.01f) << placement << " " << wish;
    }

    // A parent that shrinks leaves less room, though the panel's own rectangle never heard of it.
    ComponentAt<UiRect>("/UI/Box").SetSize({200, 200});
    Step();
    EXPECT_EQ(PlaceOf("/UI/Box/Panel").height, 0);
    ComponentAt<UiRect>("/UI/Box").SetSize({200, 600});
    Step();
    EXPECT_EQ(PlaceOf("/UI/Box/Panel").height, 280);

    // Unset, the content has all it asks for.
    ComponentAt<ContentFitter>("/UI/Box/Panel").SetWithin(std::nullopt);
    Step();
    EXPECT_EQ(PlaceOf("/UI/Box/Panel").height, 400);
}

TEST_F(LayoutTest, AControllerThatNeverSettlesDoesNotHangTheFrame) {
    struct Restless : Component, LayoutController {
        // Asks for another layout during each one, so the work never runs out by itself.
        void Arrange(Axis) override { Layout::MarkDirty(GetObject()); }
    };
    Layout::MarkDirty(Spawn<Restless>().GetObject());
    Step();
    // Any bound would do; the point is that the step returns after a limited number of rebuilds.
    EXPECT_LT(Layout::RebuildCount(), 100);
}

} // namespace
