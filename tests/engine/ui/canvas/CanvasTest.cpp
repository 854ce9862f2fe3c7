/*
 * Checks where canvases place rectangles, what they draw and what a point hits, on a screen of 200
 * by 100 pixels unless a test changes it. Layouts are loaded from JSON, then positions are read
 * with OnScreen(), colours from the picture Screen() gives, and hits through HitsAt(). Drawing and
 * hitting are checked at the same points, since what is clipped or covered for one must agree with
 * the other. Coordinates start at the bottom left.
 */
#include "support/CanvasTest.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasMesh.h"
#include "engine/ui/canvas/UiRaycast.h"
#include "engine/ui/graphics/Panel.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct ResizeCounter : Component, RectListener {
    int count = 0;
    void OnRectResized() override { ++count; }
};

// Names what lies under a point, frontmost first.
std::vector<std::string> HitsAt(Vector2 point) {
    std::vector<std::string> names;
    for (const UiHit& hit : RaycastUi(point))
        names.push_back(hit.object->Name());
    return names;
}

TEST_F(CanvasTest, AnchorsAndMarginsPlaceARectangle) {
    // Margins go left, top, right, bottom. The bar along the top is 200 - 1 - 3 = 196 wide and
    // starts at 100 - 10 - 2 = 88, and the filling one is 100 - 2 - 4 = 94 high.
    const std::pair<const char*, Rect> cases[] = {
        {R"("size": [20, 10])", {90, 45, 20, 10}},
        {R"("anchor": "topRight", "size": [20, 10], "margins": 4)", {176, 86, 20, 10}},
        {R"("anchor": "bottom", "size": [20, 10], "position": [5, 8])", {95, 8, 20, 10}},
        {R"("anchor": "topBar", "size": [0, 10], "margins": [1, 2, 3, 4])", {1, 88, 196, 10}},
        {R"("anchor": "rightBar", "size": [30, 0])", {170, 0, 30, 100}},
        {R"("anchor": "fill", "margins": [1, 2, 3, 4])", {1, 4, 196, 94}},
    };
    for (const auto& [settings, expected] : cases) {
        LoadUi(fmt::format(R"({{"name": "A", "components": [{{"type": "UiRect", {}}}]}})", settings));
        EXPECT_EQ(OnScreen("/Ui/A"), expected) << settings;
        // A copy must come out at the same place, not shifted by being given a parent.
        ObjectAt("/Ui/A").Instantiate(&ObjectAt("/Ui")).SetName("Copy");
        EXPECT_EQ(OnScreen("/Ui/Copy"), expected) << settings;
    }
}

TEST_F(CanvasTest, LocalAndAnchoredPositionAreOneValue) {
    LoadUi(R"({"name": "A", "components": [{"type": "UiRect", "anchor": "bottomLeft", "size": [20, 10]}]},
              {"name": "B", "components": [{"type": "UiRect", "anchor": "topRight", "size": [50, 50]}]})");
    UiRect& rect = RectAt("/Ui/A");
    // Local positions count from the parent's middle at (100, 50), so this is the point (10, 10),
    // which is also the distance from the bottom left anchor.
    rect.GetObject().SetLocalPosition({-90, -40, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(10, 10));
    // B's lower left corner is at (150, 50), so staying at (10, 10) on the screen means (-140,
    // -40) from the new anchor.
    rect.GetObject().SetParent(&ObjectAt("/Ui/B"), Keep::World);
    EXPECT_EQ(OnScreen("/Ui/B/A"), Rect(10, 10, 20, 10));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-140, -40));
    rect.SetAnchoredPosition({1, 2});
    // Keeping the local place keeps the anchored position, here (1, 2), under the new parent.
    rect.GetObject().SetParent(&ObjectAt("/Ui"), Keep::Local);
    EXPECT_EQ(OnScreen("/Ui/A"), Rect(1, 2, 20, 10));
    // One bad number refuses the whole size: the height of 1 is not taken either.
    rect.SetSizeDelta({NAN, 1});
    EXPECT_EQ(rect.Size(), Vector2(20, 10));
}

TEST_F(CanvasTest, ResizesReachDescendantsAtOnceAndOnlyWhenReal) {
    LoadUi(R"({"name": "A", "components": [{"type": "UiRect", "size": [20, 10]}],
               "children": [{"name": "B", "components": [{"type": "UiRect", "anchor": "fill"}]}]})");
    const ResizeCounter& counter = ObjectAt("/Ui/A/B").Add<ResizeCounter>();
    // Neither moving nor turning about another pivot changes a size, so the child hears nothing.
    RectAt("/Ui/A").SetAnchoredPosition({5, 5});
    RectAt("/Ui/A").SetPivot({0, 0});
    EXPECT_EQ(counter.count, 0);
    RectAt("/Ui/A").SetSize(Axis::Horizontal, 40);
    EXPECT_EQ(counter.count, 1);
    // The pivot is now the lower left corner, 5 off the centre at (105, 55), so the extra width
    // grows to the right. No step is needed for the child to follow.
    EXPECT_EQ(OnScreen("/Ui/A/B"), Rect(105, 55, 40, 10));
}

TEST_F(CanvasTest, TheScalerCountsInPointsAndFollowsTheScreen) {
    LoadUi(R"({"name": "A", "components": [{"type": "UiRect", "anchor": "topLeft", "size": [20, 10]}]})");
    // At this density a point is two pixels: 200 by 300 pixels make 100 by 150 points, and 20 by
    // 10 points cover 40 by 20 pixels.
    Device::Current().dotsPerInch = 320;
    Device::Current().screenHeight = 300;
    Step();
    EXPECT_EQ(RectAt("/Ui").Size(), Vector2(100, 150));
    EXPECT_EQ(OnScreen("/Ui/A"), Rect(0, 280, 40, 20));
    // A screen without any area must still step, draw and answer hits without failing.
    Device::Current().screenWidth = Device::Current().screenHeight = 0;
    Step();
    Rendering::Get().DrawFrame();
    EXPECT_THAT(HitsAt({0, 0}), IsEmpty());
}

TEST_F(CanvasTest, SiblingsDrawAndAreHitInOrderUnlessACanvasOverridesIt) {
    LoadUi(R"({"name": "Lifted", "components": [{"type": "UiRect", "anchor": "leftBar", "size": [20, 0]},
                  {"type": "Canvas", "overrideSorting": true, "sortOrder": 1}, {"type": "Panel", "color": "#00F"}]},
              {"name": "Back", "components": [{"type": "UiRect", "anchor": "fill"}, {"type": "Panel", "color": "#F00"}]},
              {"name": "Front", "position": [0, 0, -500], "components": [{"type": "UiRect", "size": [20, 20]},
                  {"type": "CanvasGroup", "alpha": 0.5}, {"type": "Panel", "color": "#0F0"}]})");
    // Half green over red gives half of each. Front's depth of -500 plays no part, as the order of
    // siblings decides.
    EXPECT_THAT(Screen().At(100, 50), LooksLike("#808000"));
    // Lifted is the first sibling and would lie under Back, but its own canvas sorts above.
    EXPECT_THAT(Screen().At(10, 50), LooksLike("#00F"));
    EXPECT_THAT(HitsAt({100, 50}), ElementsAre("Front", "Back"));
    EXPECT_THAT(HitsAt({10, 50}), ElementsAre("Lifted", "Back"));
    ComponentAt<CanvasGroup>("/Ui/Front").blocksRaycasts = false;
    EXPECT_THAT(HitsAt({100, 50}), ElementsAre("Back"));
    // As the last sibling Back is drawn over Front and hides it.
    ObjectAt("/Ui/Back").MoveToLast();
    EXPECT_THAT(Screen().At(100, 50), LooksLike("#F00"));
}

TEST_F(CanvasTest, NestedMasksClipPixelsAndHits) {
    LoadUi(
        R"({"name": "Half", "components": [{"type": "UiRect", "anchor": "leftBar", "size": [100, 0]}, {"type": "Mask"}], "children": [
                {"name": "Disc", "components": [{"type": "UiRect", "position": [50, 0], "size": [80, 80]}, {"type": "Mask", "radius": 99}], "children": [
                  {"name": "Paint", "components": [{"type": "UiRect", "size": [400, 400]}, {"type": "Image"}]}]}]})");
    const Bitmap screen = Screen();
    // Half ends at x = 100. Disc is a circle of radius 40 around (100, 50), so 62 is inside and 59
    // is not, and (64, 14) is in its square but about 51 from its middle.
    for (const auto& [x, y, shown] :
         {std::tuple{99, 50, true}, {100, 50, false}, {62, 50, true}, {59, 50, false}, {64, 14, false}}) {
        EXPECT_THAT(screen.At(x, y), LooksLike(shown ? "#FFF" : "#000")) << x << ", " << y;
        EXPECT_EQ(HitsAt({float(x), float(y)}).size(), shown ? 1u : 0u) << x << ", " << y;
    }
}

TEST_F(CanvasTest, CameraAndWorldCanvasesAreSeenAndHitThroughTheirCamera) {
    LoadObjects(R"([
      {"name": "Eye", "tag": "MainCamera", "position": [3, 0, 0], "rotation": [0, 90, 0],
       "components": [{"type": "Camera", "clear": "solid", "fieldOfView": 90}]},
      {"name": "Hud", "components": [{"type": "Canvas", "mode": "camera", "camera": "/Eye"}], "children": [
        {"name": "Corner", "components": [{"type": "UiRect", "anchor": "topLeft", "size": [20, 20]}, {"type": "Panel", "color": "#F00"}]}]},
      {"name": "Sign", "position": [13, 0, -10], "rotation": [0, 90, 0],
       "components": [{"type": "UiRect", "size": [4, 4]}, {"type": "Canvas", "mode": "world"}, {"type": "Image", "color": "#0F0"}]}])");
    Step();
    const Bitmap screen = Screen();
    EXPECT_THAT(screen.At(19, 80), LooksLike("#F00"));
    EXPECT_THAT(screen.At(21, 80), LooksLike("#000"));
    // The camera looks along x, and 10 units ahead its view is 20 units high, which makes 5 pixels
    // a unit. Sign is 10 units to the right, at 100 + 50 = 150, and reaches 10 pixels either side,
    // so 158 hits and 162 misses.
    EXPECT_THAT(screen.At(150, 50), LooksLike("#0F0"));
    EXPECT_THAT(HitsAt({10, 90}), ElementsAre("Corner"));
    EXPECT_THAT(HitsAt({158, 50}), ElementsAre("Sign"));
    EXPECT_THAT(HitsAt({162, 50}), IsEmpty());
    // Exactly opposite, behind the camera, where the same point on the screen would meet it if the
    // direction were ignored.
    ObjectAt("/Sign").SetPosition({-7, 0, 10});
    EXPECT_THAT(HitsAt({150, 50}), IsEmpty());
}

TEST_F(CanvasTest, OnlyWhatChangedIsRebuiltAndAHundredRowsShareTheirDrawCalls) {
    std::string rows;
    for (int i = 0; i < 100; ++i)
        rows += fmt::format(
            R"({{"name": "Row", "components": [{{"type": "UiRect", "anchor": "topBar", "size": [0, 20], "position": [0, {}]}},
            {{"type": "Panel", "radius": 4}}], "children": [
            {{"name": "Icon", "components": [{{"type": "Icon", "icon": "home", "size": 16}}]}},
            {{"name": "Text", "components": [{{"type": "UiRect", "anchor": "fill"}}, {{"type": "Label", "text": "Row {}"}}]}}]}}{})",
            -20 * i, i, i < 99 ? "," : "");
    // 100 rows of 20 pixels fill 2000, so all of them are on the screen and count towards the draw
    // calls.
    Device::Current().screenHeight = 2000;
    LoadUi(rows);
    // Drawn once before counting, so that the first building is over when the counters are read.
    Screen();
    EXPECT_EQ(Rendering::Get().Stats().drawCalls, 1);

    const UiCounters before = UiCounters::Get();
    const int layouts = Layout::RebuildCount();
    Step(3);
    Screen();
    EXPECT_EQ(UiCounters::Get().canvasesBatched, before.canvasesBatched);
    EXPECT_EQ(Layout::RebuildCount(), layouts);
    // Moving a row rebuilds no mesh and recolouring one panel rebuilds its own, hence one more in
    // all.
    RectAt("/Ui/Row[3]").SetAnchoredPosition({7, 7});
    ComponentAt<Panel>("/Ui/Row").SetColor(Colors::kRed);
    Screen();
    EXPECT_EQ(UiCounters::Get().meshesBuilt, before.meshesBuilt + 1);
}

} // namespace
