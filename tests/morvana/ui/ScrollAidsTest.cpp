/*
 * Feeds simulated fingers, mouse buttons and frames to the helpers around scroll views, and checks
 * drag forwarding, scrollbar fading, content alignment, edge markers and page turning. Three
 * fixtures build the UI they need from JSON: one for raw drags, one for a list whose length
 * decides whether it overflows, and one for a row of five pages. Input takes effect when a frame
 * runs, so presses, moves and releases are each followed by a `Step`. Rows or pages added later
 * also need frames before positions and visibility are read.
 */
#include "engine/input/Input.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "morvana/ui/scroll/MultitouchDrag.h"
#include "morvana/ui/scroll/PageSnapAids.h"
#include "morvana/ui/scroll/ScrollViewAids.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

// Receives forwarded drags and counts them, so a test can tell a drag that was not passed on from
// one that was begun but not ended.
struct DragCounter : Component, DragHandler {
    int begun = 0;
    int steps = 0;
    int ended = 0;

    void OnBeginDrag(PointerEvent&) override { ++begun; }
    void OnDrag(PointerEvent&) override { ++steps; }
    void OnEndDrag(PointerEvent&) override { ++ended; }
};

class MultitouchDragTest : public Testing::WidgetTest {
protected:
    /// Moves some fingers together by `travel`, in ten frames, and leaves them down.
    void Drag(int fingers, Vector2 travel, Vector2 from = kMiddle) {
        // Fingers lie 20 pixels apart and keep that distance. With a travel of (0, 100), finger 1
        // starts at (660, 400) and is at (660, 430) after the third step.
        for (int finger = 0; finger < fingers; ++finger)
            Input::Get().PressFinger(finger, from + Vector2(float(finger) * 20, 0));
        // The press gets a frame of its own, so that the fingers are known to be down before the
        // first move.
        Step();
        for (int step = 1; step <= 10; ++step) {
            for (int finger = 0; finger < fingers; ++finger)
                Input::Get().MoveFinger(finger, from + Vector2(float(finger) * 20, 0) + travel * float(step) / 10);
            Step();
        }
    }
    // Ends what `Drag` leaves open; the count must match, or fingers stay down and join in the
    // next gesture.
    void LiftAll(int fingers) {
        for (int finger = 0; finger < fingers; ++finger)
            Input::Get().ReleaseFinger(finger);
        Step();
    }
    // Unlike `Drag`, this is a whole gesture: it presses at the middle, travels in ten frames and
    // releases the button.
    void MouseDrag(PointerButton button, Vector2 travel) {
        Input::Get().MoveMouse(kMiddle);
        Input::Get().SetMouseButton(button, true);
        Step();
        for (int step = 1; step <= 10; ++step) {
            Input::Get().MoveMouse(kMiddle + travel * float(step) / 10);
            Step();
        }
        Input::Get().SetMouseButton(button, false);
        Step();
    }

    // May be declared below `Drag`, which uses it as a default argument, because default arguments
    // are looked up in the complete class. The 400 by 400 widgets of these tests have to cover
    // this point, or the presses would miss them.
    static constexpr Vector2 kMiddle{640, 400};
};

TEST_F(MultitouchDragTest, ForwardsAllowedDragsAndLetsTheLatestFingerTakeOver) {
    LoadUi(R"([{"name": "Zone", "components": [{"type": "UiRect", "size": [400, 400]}, {"type": "Panel"},
                                               {"type": "MultitouchForwardDragEvents", "forwardTarget": "../Target"}]},
               {"name": "Target"}])");
    auto& forwarder = ComponentAt<MultitouchForwardDragEvents>("/UI/Zone");
    DragCounter& target = ObjectAt("/UI/Target").Add<DragCounter>();
    // The counter was added to Target after the UI had loaded. Switching the forwarder off and on
    // makes it start again with the counter in place.
    forwarder.SetEnabled(false);
    forwarder.SetEnabled(true);
    const auto states = Record(forwarder.onForwardState);
    const auto inverted = Record(forwarder.onForwardStateInverted);

    Drag(3, {0, 100});
    LiftAll(3);
    EXPECT_EQ(target.begun, 0) << "three fingers are too many";

    // The two buttons give one complete drag each, hence two begun and two ended. These totals are
    // not reset below, so the last check expects 3: these two and the finger drag.
    for (const PointerButton button : {PointerButton::Right, PointerButton::Middle})
        MouseDrag(button, {100, 0});
    EXPECT_EQ(target.begun, 2);
    EXPECT_EQ(target.ended, 2);
    // The mouse drags have filled both records; they are emptied so that the lists below hold the
    // finger events alone.
    states->clear();
    inverted->clear();

    // Finger 0 stays down after this. Finger 1 then lands 50 pixels to its right and drags too,
    // which raises the second `true`.
    Drag(1, {0, 100});
    Input::Get().PressFinger(1, kMiddle + Vector2(50, 0));
    Step();
    for (int step = 1; step <= 10; ++step) {
        Input::Get().MoveFinger(1, kMiddle + Vector2(50, float(step) * 10));
        Step();
    }
    // The older finger goes first. Released in the other order, the test would not show that the
    // end of a drag that has been taken over is swallowed.
    Input::Get().ReleaseFinger(0);
    Step();
    EXPECT_THAT(*states, ElementsAre(true, true)) << "the first finger's end is not passed on";
    Input::Get().ReleaseFinger(1);
    Step();
    EXPECT_THAT(*states, ElementsAre(true, true, false));
    // The inverted event must fire each time the plain one does, with the opposite value.
    EXPECT_THAT(*inverted, ElementsAre(false, false, true));
    EXPECT_EQ(target.ended, 3);
}

// Inertia is off and the edges are unrestricted, so the content stops where the finger left it and
// is not pulled back. Its position can therefore be compared directly with the distance dragged.
TEST_F(MultitouchDragTest, AScrollViewFollowsOtherButtonsAndTheMiddleOfTwoFingers) {
    LoadUi(
        R"([{"name": "View", "components": [{"type": "UiRect", "size": [400, 400]}, {"type": "Panel"}, {"type": "Mask"},
                  {"type": "MorvanaMultiTouchScrollRect", "content": "Content", "inertia": false, "edges": "unrestricted"}],
                "children": [{"name": "Content", "components": [{"type": "UiRect", "size": [400, 2000]}]}]}])");
    UiRect& content = ComponentAt<UiRect>("/UI/View/Content");
    const auto scrolled = [&] { return content.AnchoredPosition().y; };

    MouseDrag(PointerButton::Right, {0, 100});
    // The margin of 12 covers the first pixels of travel, which are used up before a drag counts
    // as begun.
    EXPECT_NEAR(scrolled(), 100, 12);
    const float afterRight = scrolled();
    Drag(3, {0, 100});
    LiftAll(3);
    // Compared exactly, not within a margin: a refused drag may not move the content at all.
    EXPECT_EQ(scrolled(), afterRight) << "three fingers are left to the objects above";

    Drag(2, {0, 100});
    LiftAll(2);
    // Two fingers travelling 100 each move the content by 100, not by 200, since it is their
    // middle that is followed.
    EXPECT_NEAR(scrolled(), afterRight + 100, 12) << "two fingers move it as one";

    ComponentAt<MorvanaMultiTouchScrollRect>("/UI/View").allowRightClick = false;
    MouseDrag(PointerButton::Right, {0, 100});
    // The expected value is the one from before this drag, as the right button is now switched
    // off.
    EXPECT_NEAR(scrolled(), afterRight + 100, 12);
}

// In the default scale a step is the travel divided by the size of the pad, times `speedScale`. A
// swipe over the full width of 400 is 1 share, and the horizontal factor of 2 makes it 2. In
// `Pixel` scale the vertical swipe counts 100 pixels times 1.
TEST_F(MultitouchDragTest, ADragControlReportsStepsInSharesOfItsSize) {
    LoadUi(R"([{"name": "Pad", "components": [{"type": "UiRect", "size": [400, 200]}, {"type": "Panel"},
                                              {"type": "UiDragControl", "speedScale": [2, 1]}]}])");
    auto& pad = ComponentAt<UiDragControl>("/UI/Pad");
    Vector2 sum;
    int ends = 0;
    // The listener adds the steps up, so the result does not depend on how many frames the swipe
    // is spread over. The sum has to be cleared before the next swipe.
    pad.onDragChanged.Add(&listener, [&](Vector2 step) { sum += step; });
    pad.onDragEndChanged.Add(&listener, [&] { ++ends; });

    Swipe(PointOn("/UI/Pad", {0, 0.5f}), PointOn("/UI/Pad", {1, 0.5f}));
    Lift();
    EXPECT_NEAR(sum.x, 2, 0.1f) << "the whole width, less the few pixels before the drag began";
    EXPECT_EQ(ends, 1);

    pad.SetScaleTypeSetting(UiDragControl::ScaleType::Pixel);
    sum = {};
    Swipe(kMiddle, kMiddle + Vector2(0, 100));
    Lift();
    EXPECT_NEAR(sum.y, 100, 12);
}

class ScrollViewAidsTest : public Testing::WidgetTest {
protected:
    /// A list of `rows` rows of 100 in a view of 200, with a vertical scrollbar and the given aid on the view.
    void LoadList(std::string_view aid, int rows, bool horizontal = false, bool barActive = true) {
        // Goes through `fmt::format`, so braces that belong to the JSON are doubled, while `{0}`
        // to `{4}` are filled in. The aid is inserted as an argument and is not parsed again,
        // which is why the callers write its braces singly. The booleans are printed as `true` and
        // `false`, which JSON accepts.
        LoadUi(fmt::format(R"([
          {{"name": "View", "components": [{{"type": "UiRect", "size": [200, 200]}}, {{"type": "Panel"}}, {{"type": "Mask"}},
             {{"type": "ScrollView", "content": "Content", "vertical": {0}, "horizontal": {1},
               "verticalScrollbar": "../Bar", "horizontalScrollbar": "../Strip"}}, {2}],
           "children": [{{"name": "Content",
              "components": [{{"type": "UiRect", "anchor": "topBar", "pivot": [0, 1]}}, {{"type": "{3}"}},
                             {{"type": "ContentFitter", "height": "preferred", "width": "preferred"}}],
              "children": [{{"name": "Row", "components": [{{"type": "Panel"}}, {{"type": "LayoutElement", "height": 100, "width": 100}}]}}]}}]}},
          {{"name": "Bar", "active": {4}, "components": [{{"type": "UiRect", "size": [20, 200], "position": [120, 0]}}, {{"type": "Panel"}},
                                         {{"type": "CanvasGroup"}}, {{"type": "Scrollbar", "direction": "bottomToTop"}}]}},
          {{"name": "Strip", "components": [{{"type": "UiRect", "size": [200, 20], "position": [0, -120]}}, {{"type": "Panel"}},
                                           {{"type": "Scrollbar"}}]}},
          {{"name": "Left"}}, {{"name": "Right"}}])",
                           !horizontal, horizontal, aid, horizontal ? "HorizontalLayout" : "VerticalLayout",
                           barActive));
        // The loaded UI already holds the first row, so one less is added: five rows make 500 of
        // content in a view of 200. Asking for 0 rows would still leave one.
        AddRows(rows - 1);
        Step();
    }
    // Copies the first row under the content. No frame is run here, so callers step before they
    // look at the effect.
    void AddRows(int count) {
        for (int row = 0; row < count; ++row)
            ObjectAt("/UI/View/Content/Row").Instantiate(&ObjectAt("/UI/View/Content"));
    }
    static ScrollView& View() { return ComponentAt<ScrollView>("/UI/View"); }
    static Object& Bar() { return ObjectAt("/UI/Bar"); }
    static float BarAlpha() { return ComponentAt<CanvasGroup>("/UI/Bar").alpha; }
};

TEST_F(ScrollViewAidsTest, NeedIsDecidedWithSomeGive) {
    // The limit is 0.99, with a band of give around it. A bar already needed stays so at 0.99 and
    // goes at 0.995; one not needed stays away at 0.99 and comes at 0.985. A size that wavers near
    // the limit therefore does not make the bar flicker. The first row names the tuple type, and
    // the bare braces after it are converted to that type.
    for (const auto& [was, size, needed] : {std::tuple(true, 0.99f, true),
                                            {true, 0.995f, false},
                                            {false, 0.99f, false},
                                            {false, 0.985f, true},
                                            {true, 0.5f, true},
                                            {false, 1.f, false}})
        EXPECT_EQ(IsScrollbarNeeded(was, size, 0.99f), needed) << was << " " << size;
}

TEST_F(ScrollViewAidsTest, ABarFadesInWhenTheContentOverflowsAndOutTwoSecondsAfterUse) {
    // A single row of 100 fits in the view of 200, so the aid hides the bar and also stops the
    // view from scrolling vertically.
    LoadList(R"({"type": "AutoHideUIScrollbar"})", 1);
    EXPECT_FALSE(Bar().IsActive()) << "hidden at once while everything fits";
    EXPECT_FALSE(View().vertical);

    AddRows(4);
    // A quarter of a second lands in the middle of the fade, hence the wide range for the alpha.
    // Half a second more must complete it.
    StepSeconds(0.25f);
    EXPECT_TRUE(Bar().IsActive()) << "the view does not hide the bar that the aid shows";
    EXPECT_GT(BarAlpha(), 0.1f);
    EXPECT_LT(BarAlpha(), 0.9f);
    EXPECT_TRUE(View().vertical);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(BarAlpha(), 1);
    // With the 0.75 seconds already spent, the bar has been there for 2.75 seconds, enough for the
    // wait of two seconds and the fade out.
    StepSeconds(2);
    EXPECT_FALSE(Bar().IsActive()) << "two seconds after it came, and a fade";

    Swipe(PointOn("/UI/View"), PointOn("/UI/View") + Vector2(0, 60));
    // The finger is still down. Three seconds would be enough to hide an idle bar, so what keeps
    // it is the drag that has not ended.
    StepSeconds(3);
    EXPECT_TRUE(Bar().IsActive()) << "a drag keeps it";
    EXPECT_FLOAT_EQ(BarAlpha(), 1);
    Lift();
    // The wait starts anew at the release: after 1.5 seconds the bar is still there, after 3 it
    // has gone.
    StepSeconds(1.5f);
    EXPECT_TRUE(Bar().IsActive());
    StepSeconds(1.5f);
    EXPECT_FALSE(Bar().IsActive());

    // Three of the five rows go, and the two left are 200 high, exactly the size of the view.
    // Inactive rows remain children, so the indices do not shift in between.
    View().content->GetObject().Child(0).SetActive(false);
    View().content->GetObject().Child(1).SetActive(false);
    View().content->GetObject().Child(2).SetActive(false);
    StepSeconds(1);
    EXPECT_FALSE(View().vertical) << "nothing to scroll once it fits again";
}

TEST_F(ScrollViewAidsTest, ABarThatTheSceneKeepsHiddenComesWithATouch) {
    // The aid is loaded disabled and enabled later, because what matters is the state of the bar
    // at the moment the aid starts: here it must find the bar inactive.
    LoadList(R"({"type": "AutoHideUIScrollbar", "enabled": false})", 5, false, false);
    Bar().SetActive(false);
    ComponentAt<AutoHideUIScrollbar>("/UI/View").SetEnabled(true);
    StepSeconds(1);
    EXPECT_FALSE(Bar().IsActive()) << "needed from the start, but not shown before a touch";
    Swipe(PointOn("/UI/View"), PointOn("/UI/View") + Vector2(0, 60));
    StepSeconds(0.25f);
    EXPECT_TRUE(Bar().IsActive());
    // Checked a quarter of a second after the swipe, when a bar switched on without a fade would
    // already be fully opaque.
    EXPECT_LT(BarAlpha(), 0.9f) << "it fades in";
    Lift();
}

// Each aid warns once, in the order in which the components are listed, and then disables itself
// instead of running without a bar to work on.
TEST_F(ScrollViewAidsTest, AViewWithoutScrollbarsIsRefused) {
    LoadUi(
        R"([{"name": "View", "components": [{"type": "UiRect"}, {"type": "ScrollView"}, {"type": "AutoHideUIScrollbar"},
                                               {"type": "AutoAlignScrollContentPivot"}]}])");
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("for AutoHideUIScrollbar to work"),
                                            testing::HasSubstr("for AutoAlignScrollContentPivot to work")));
    EXPECT_FALSE(ComponentAt<AutoHideUIScrollbar>("/UI/View").IsEnabled());
    EXPECT_FALSE(ComponentAt<AutoAlignScrollContentPivot>("/UI/View").IsEnabled());
}

TEST_F(ScrollViewAidsTest, ContentIsCentredWhileItFitsAndStartsAtTheTopOnceItOverflows) {
    LoadList(R"({"type": "AutoAlignScrollContentPivot", "autoAlignHorizontal": false})", 1);
    UiRect& content = *View().content;
    // The content is loaded with a vertical pivot of 1, so the 0.5 can only come from the aid. The
    // free space of 200 - 100 is split evenly, which puts the row at 50.
    EXPECT_FLOAT_EQ(content.Pivot().y, 0.5f);
    EXPECT_NEAR(PlaceOf("/UI/View/Content").y, 50, 0.5f) << "one row in the middle of the view";

    AddRows(4);
    StepSeconds(0.1f);
    // Five rows overflow the view, so the pivot leaves the centre. A normalized position of 1 is
    // the top, where reading should start.
    EXPECT_FLOAT_EQ(content.Pivot().y, 0);
    // `autoAlignHorizontal` is off, so the horizontal pivot keeps the 0 it was loaded with.
    EXPECT_FLOAT_EQ(content.Pivot().x, 0) << "the other coordinate is kept";
    EXPECT_NEAR(View().NormalizedPosition().y, 1, 1e-3);
    EXPECT_NEAR(PlaceOf("/UI/View/Content").y, 0, 0.5f);
}

TEST_F(ScrollViewAidsTest, MarkersShowWhereMoreContentLies) {
    LoadList(
        R"({"type": "ScrollRectLimits", "limitLeft": "../Left", "limitRight": "../Right", "startScrollValue": 0.03})",
        6, true);
    // Left marker first, right marker second. At the start of the row just the right one shows,
    // halfway both do, and at the end just the left one.
    const auto shown = [] { return std::pair(ObjectAt("/UI/Left").IsActive(), ObjectAt("/UI/Right").IsActive()); };
    Step();
    EXPECT_EQ(shown(), std::pair(false, true));
    View().SetNormalizedPosition(Axis::Horizontal, 0.5f);
    Step();
    EXPECT_EQ(shown(), std::pair(true, true));
    View().SetNormalizedPosition(Axis::Horizontal, 1);
    Step();
    EXPECT_EQ(shown(), std::pair(true, false));

    // Five of the six columns go; the one left is 100 wide in a view of 200, so there is nothing
    // to scroll to on either side.
    for (int row = 1; row < 6; ++row)
        View().content->GetObject().Child(row).SetActive(false);
    Step(2);
    EXPECT_EQ(shown(), std::pair(false, false)) << "narrower than the view";
    ComponentAt<ScrollRectLimits>("/UI/View").SetEnabled(false);
    // Switching the component off must not bring the markers back.
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(ScrollViewAidsTest, AVrScrollbarMovesOnlyInVirtualReality) {
    LoadList(R"({"type": "VRScrollbar", "scrollbar": "../Bar", "hoverUp": "../Left", "hoverDown": "../Right",
                 "applicationVrState": {"type": "BooleanVariable", "defaultValue": false}})",
             6);
    auto& vr = ComponentAt<VRScrollbar>("/UI/View");
    Scrollbar& bar = ComponentAt<Scrollbar>("/UI/Bar");
    // The factor is given while virtual reality is off and must have no effect yet: the bar stays
    // at 1, the hover marker stays hidden and the bar can still be used directly.
    vr.UpdateFactor(-1);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    EXPECT_FALSE(ObjectAt("/UI/Left").IsActive());
    EXPECT_TRUE(bar.Interactable());

    // `UpdateFactor` is not called again. The factor of -1 from before is still held and starts to
    // count as soon as the variable turns true.
    vr.applicationVrState->Set(true);
    StepSeconds(1);
    // The distance is read from the bar itself, so the check holds for any number of rows that
    // overflow.
    EXPECT_NEAR(bar.Value(), 1 - bar.Size(), 0.02f) << "a bar's length a second";
    EXPECT_TRUE(ObjectAt("/UI/Left").IsActive());
}

// Page 2 of the five, counted from 0, is where the tests start, with two pages on either side so
// that turns both ways have room. It is also the default value of the bound variable, so view and
// variable agree from the beginning.
class PageSnapAidsTest : public Testing::WidgetTest {
protected:
    PageSnapAidsTest() {
        LoadUi(R"([
          {"name": "View", "components": [{"type": "UiRect", "size": [1000, 300]}, {"type": "Panel"}, {"type": "Mask"},
             {"type": "PageSnapView", "content": "Content", "horizontal": true}, {"type": "ScrollSnapSwipe"},
             {"type": "ScrollSnapPageIntBinding", "pageData": {"type": "IntVariable", "defaultValue": 2}}],
           "children": [{"name": "Content", "components": [{"type": "UiRect"}],
              "children": [{"name": "Page", "components": [{"type": "UiRect"}, {"type": "Panel"}, {"type": "ScrollSnapItemCenter"}]}]}]}])");
        view = ComponentAt<PageSnapView>("/UI/View");
        // The loaded UI has one page and four copies are added. Page 2 exists only after that, so
        // `GoToPage` has to come after the loop.
        for (int page = 1; page < 5; ++page)
            ObjectAt("/UI/View/Content/Page").Instantiate(&view->content->GetObject());
        view->GoToPage(2);
        Step();
    }

    IntVariable& PageData() { return *view->Get<ScrollSnapPageIntBinding>()->pageData; }

    Ref<PageSnapView> view;
};

// A swipe counts when it is longer than the short limit and shorter than half a page: 150 lies
// between 126 and 500, while 100 is too short and 600 too long. The sign depends on the axis:
// moving left turns forward horizontally, but vertically it is positive travel that does.
TEST_F(PageSnapAidsTest, AShortQuickSwipeTurnsOnePage) {
    // 2 cm at 160 dots per inch are 126 pixels; half a page of 1000 is 500.
    for (const auto& [travel, direction, turned] : {std::tuple(-150.f, Axis::Horizontal, 1),
                                                    {150.f, Axis::Horizontal, -1},
                                                    {-100.f, Axis::Horizontal, 0},
                                                    {-600.f, Axis::Horizontal, 0},
                                                    {150.f, Axis::Vertical, 1},
                                                    {-150.f, Axis::Vertical, -1}})
        EXPECT_EQ(ScrollSnapSwipe::PagesTurned(travel, direction, 1000, 126), turned) << travel;

    const Vector2 middle = PointOn("/UI/View");
    // The same 150 pixels as in the table, this time as real input: from page 2 to page 3.
    Swipe(middle, middle - Vector2(150, 0));
    Lift();
    StepSeconds(1);
    EXPECT_EQ(view->CurrentPage(), 3) << "one page, however fast the flick";
}

TEST_F(PageSnapAidsTest, APageAndAVariableFollowEachOther) {
    // The listener holds a share of the counter, so the count stays valid even if the listener is
    // called after the test body has ended.
    const auto raised = std::make_shared<int>(0);
    PageData().onChanged.Add(&listener, [raised](AMorvanaData&) { ++*raised; });
    view->Get<ScrollSnapPageIntBinding>()->SetEnabled(false);
    // Enabling brings view and variable together. Both are at 2, so nothing may be written and no
    // change raised.
    view->Get<ScrollSnapPageIntBinding>()->SetEnabled(true);
    EXPECT_EQ(*raised, 0) << "already on the same page";
    EXPECT_EQ(view->CurrentPage(), 2);

    PageData().Set(4);
    StepSeconds(1);
    EXPECT_EQ(view->CurrentPage(), 4);
    // The single event is the one raised by `Set` itself. When the view arrives at page 4 it must
    // not write the value back as a second change.
    EXPECT_EQ(*raised, 1);

    // With three pages across 1000 pixels, each takes about 333. The tap at 0.2 of the width, 200
    // pixels in, falls on the left one, which is page 3 while page 4 is in the middle.
    view->SetItemsVisible(3);
    Step();
    Tap(PointOn("/UI/View", {0.2f, 0.5f}));
    StepSeconds(1);
    EXPECT_EQ(view->CurrentPage(), 3) << "the page tapped on the left comes to the middle";
    EXPECT_EQ(PageData().Value(), 3);
    EXPECT_EQ(*raised, 2);
}

} // namespace
