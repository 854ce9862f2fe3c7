/*
 * Works the standard widgets as a user would, by tapping, swiping, keys and wheel, and checks
 * their values, positions and announcements. Each test loads its layout from JSON, finds the
 * widgets by path and attaches listeners before acting. Events are gathered in order, so the
 * checks also catch one too many or one out of turn. Layout and movement advance with Step() and
 * StepSeconds(), and a check made without stepping shows that the change counts at once.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/internal/events/Focus.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/WidgetTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using WidgetsTest = Testing::WidgetTest;

// Gives the JSON of an 80 pixel panel, x pixels from the centre, carrying one more component. The
// component is pasted in as it is, so it must be a complete JSON object. Boxes 100 apart leave a
// gap of 20 and do not cover each other.
std::string Box(std::string_view name, float x, std::string_view component) {
    return fmt::format(R"({{"name": "{}", "components": [{{"type": "UiRect", "size": [80, 80], "position": [{}, 0]}},
                                                        {{"type": "Panel"}}, {}]}})",
                       name, x, component);
}

TEST_F(WidgetsTest, AButtonAnswersOnlyWhenItIsUsable) {
    LoadUi("[" + Box("A", 0, R"({"type": "Button"})") + "]");
    Button& button = ComponentAt<Button>("/UI/A");
    int clicks = 0;
    button.onClick.Add(&listener, [&] { ++clicks; });

    Tap("/UI/A");
    Click(PointOn("/UI/A"));
    // Enter reaches the button because the click before it left the focus there.
    Press(Key::Enter);
    EXPECT_EQ(clicks, 3);

    Click(PointOn("/UI/A"), PointerButton::Right);
    button.SetInteractable(false);
    Tap("/UI/A");
    button.SetInteractable(true);
    // The button itself is usable again here, so it is the group on its ancestor that stops both
    // the tap and the key.
    ObjectAt("/UI").Add<CanvasGroup>().interactable = false;
    Tap("/UI/A");
    Press(Key::Enter);
    EXPECT_EQ(clicks, 3);
}

TEST_F(WidgetsTest, TabPassesOverWhatIsSwitchedOffOrCovered) {
    const std::string button = R"({"type": "Button"})";
    // Cover comes last and lies at the same place as Covered, hiding it, which leaves A and B for
    // Tab to visit.
    LoadUi(fmt::format("[{}, {}, {}, {}, {}]", Box("A", 0, button),
                       Box("Off", 100, R"({"type": "Button", "interactable": false})"), Box("Covered", 200, button),
                       Box("B", 300, button), Box("Cover", 200, R"({"type": "Mask"})")));
    std::vector<std::string> visited;
    // Three steps forward wrap round from B to A, and the step back from A wraps to B.
    for (const Key modifier : {Key::None, Key::None, Key::None, Key::LeftShift}) {
        Press(Key::Tab, modifier);
        visited.push_back(Focus::Current()->Name());
    }
    EXPECT_THAT(visited, ElementsAre("A", "B", "A", "B"));

    // A tap on an empty place takes the focus away.
    Tap(Vector2(5, 5));
    EXPECT_FALSE(Focus::Current());
}

TEST_F(WidgetsTest, AGroupKeepsOneToggleOn) {
    LoadUi(fmt::format("[{}, {}, {}]", Box("Group", -200, R"({"type": "ToggleGroup"})"),
                       Box("A", 0, R"({"type": "Toggle", "group": "../Group", "isOn": true})"),
                       Box("B", 100, R"({"type": "Toggle", "group": "../Group"})")));
    ToggleGroup& group = ComponentAt<ToggleGroup>("/UI/Group");
    Toggle& a = ComponentAt<Toggle>("/UI/A");
    Toggle& b = ComponentAt<Toggle>("/UI/B");
    std::vector<std::string> heard;
    for (Toggle* toggle : {&a, &b})
        toggle->onValueChanged.Add(
            &listener, [&heard, toggle](bool on) { heard.push_back(toggle->GetObject().Name() + (on ? "+" : "-")); });

    Tap("/UI/B");
    // Tapping the toggle that is on changes nothing, as the group keeps one on, and so nothing is
    // announced. The same goes for setting it on again.
    Tap("/UI/B");
    b.SetOn(true);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("A-", "B+"));

    a.GetObject().SetActive(false);
    // An inactive toggle changes and announces at once, but B goes off only when A comes back to
    // the group.
    a.SetOn(true);
    a.GetObject().SetActive(true);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("A+", "B-"));
    // Another switched on while it is away is the later choice, which the one that comes back leaves on.
    a.GetObject().SetActive(false);
    b.SetOn(true);
    a.GetObject().SetActive(true);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("B+", "A-"));
    EXPECT_EQ(group.Selected(), &b);
    a.SetOn(true);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("B-", "A+"));

    // With this allowed, a tap on the toggle that is on switches it off and leaves the group
    // without a selection.
    group.allowAllOff = true;
    Tap("/UI/A");
    EXPECT_FALSE(group.Selected());

    // Switched all off while it is away, a toggle comes back off; switched on since, it comes back on.
    b.SetOn(true);
    b.GetObject().SetActive(false);
    group.SwitchAllOff();
    b.GetObject().SetActive(true);
    EXPECT_FALSE(b.IsOn());
    b.GetObject().SetActive(false);
    // The order of these two calls matters: switching B on after the group was switched off is the
    // later choice, so it holds when B returns.
    group.SwitchAllOff();
    b.SetOn(true);
    b.GetObject().SetActive(true);
    EXPECT_TRUE(b.IsOn());
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("A-", "B+", "B-", "B+"));
}

// Toggles leave the group when they are deactivated and join at the end when they come back, so
// the order of members is the order of joining.
TEST_F(WidgetsTest, AGroupKnowsItsMembersWhateverOrderTheyLeaveAndComeBackIn) {
    std::string boxes = Box("Group", -200, R"({"type": "ToggleGroup", "allowAllOff": true})");
    for (char name = 'A'; name <= 'F'; ++name)
        boxes += ", " + Box(std::string(1, name), 0, R"({"type": "Toggle", "group": "../Group"})");
    LoadUi("[" + boxes + "]");
    const auto members = [] {
        std::string names;
        for (const Ref<Toggle>& toggle : ComponentAt<ToggleGroup>("/UI/Group").Toggles())
            names += toggle->GetObject().Name();
        return names;
    };
    // Goes through the names in the order given, which is the order of leaving or joining that the
    // test is about.
    const auto setActive = [](std::string_view names, bool active) {
        for (char name : names)
            ObjectAt(fmt::format("/UI/{}", name)).SetActive(active);
    };

    // Enough leave for the group to close its gaps, then the places that it gave out must still be right.
    setActive("EBAD", false);
    EXPECT_EQ(members(), "CF");
    // From C, F: A joins to give C, F, A, then C leaves, then D and B join, which makes F, A, D,
    // B.
    setActive("A", true);
    setActive("C", false);
    setActive("DB", true);
    EXPECT_EQ(members(), "FADB");
    setActive("F", false);
    setActive("E", true);
    EXPECT_EQ(members(), "ADBE");

    // C is inactive and outside the group, so it stays on whatever the others do. A and B are
    // members, and B, switched on last, turns A off.
    ComponentAt<Toggle>("/UI/C").SetOn(true);
    ComponentAt<Toggle>("/UI/A").SetOn(true);
    ComponentAt<Toggle>("/UI/B").SetOn(true);
    // A std::string rather than a literal, whose closing zero the loop would visit as well.
    for (char name : std::string("ABCDEF"))
        EXPECT_EQ(ComponentAt<Toggle>(fmt::format("/UI/{}", name)).IsOn(), name == 'B' || name == 'C') << name;
}

class SliderTest : public Testing::WidgetTest {
protected:
    // The settings are JSON members pasted into the slider's component, without braces around
    // them. Loading again puts a new slider at the same path, so the one returned earlier should
    // no longer be used.
    Slider& Load(std::string_view settings) {
        LoadUi(
            fmt::format(R"([{{"name": "S", "components": [{{"type": "UiRect", "size": [200, 200]}}, {{"type": "Panel"}},
                                                             {{"type": "Slider", "handle": "Knob", {}}}],
                                 "children": [{{"name": "Knob", "components": [{{"type": "UiRect", "size": [40, 40]}}]}}]}}])",
                        settings));
        return ComponentAt<Slider>("/UI/S");
    }
};

TEST_F(SliderTest, FollowsThePointerAndEndsExactly) {
    Slider& slider = Load(R"("value": 0.5, "min": 0.1, "max": 0.7)");
    // A quarter of the way across is 0.1 + 0.25 x 0.6 = 0.25, and the handle's middle comes to
    // rest under the pointer.
    Tap(PointOn("/UI/S", {0.25f, 0.5f}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    EXPECT_NEAR(PointOn("/UI/S/Knob").x, PointOn("/UI/S", {0.25f, 0}).x, 0.01f);

    // 0.9 across a 40 pixel handle is 16 pixels right of its middle, which would add about 0.05 if
    // the handle jumped to the pointer.
    Tap(PointOn("/UI/S/Knob", {0.9f, 0.5f}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f) << "grabbing the handle off its centre must not move it";

    Swipe(PointOn("/UI/S/Knob"), {1200, 10});
    // Compared exactly: dragged past the end, the value is the maximum itself and not a sum that
    // comes close to it.
    EXPECT_EQ(slider.Value(), 0.7f);
    Lift();

    Slider& floors = Load(R"("direction": "topToBottom", "max": 4, "wholeNumbers": true)");
    // 0.2 up from the bottom is 0.8 down from the top, and 0.8 x 4 = 3.2 is rounded to 3.
    Tap(PointOn("/UI/S", {0.5f, 0.2f}));
    EXPECT_EQ(floors.Value(), 3);
}

TEST_F(SliderTest, AnnouncesOnlyRealMoves) {
    Slider& slider = Load(R"("value": 5, "max": 10)");
    const auto values = Record(slider.onValueChanged);
    // The same value and a value that is no number are passed over, 50 is cut to 10, and raising
    // the maximum moves nothing. Then 2.5 pulls the value down, whole numbers make it 2, and a
    // maximum of -1 brings it to 0 and no lower.
    slider.SetValue(5);
    slider.SetValue(std::nanf(""));
    slider.SetValue(50);
    slider.SetMax(20);
    slider.SetMax(2.5f);
    slider.SetWholeNumbers(true);
    slider.SetMax(-1);
    EXPECT_THAT(*values, ElementsAre(10, 2.5f, 2, 0));
}

class ScrollViewTest : public Testing::WidgetTest {
protected:
    ScrollViewTest() {
        LoadUi(R"([
          {"name": "View", "components": [{"type": "UiRect", "size": [200, 200]}, {"type": "Panel"}, {"type": "Mask"},
                                          {"type": "ScrollView", "content": "Content", "verticalScrollbar": "../Bar"},
                                          {"type": "ScrollToCenter"}],
           "children": [{"name": "Content",
              "components": [{"type": "UiRect", "anchor": "topBar"}, {"type": "VerticalLayout"}, {"type": "ContentFitter", "height": "preferred"}],
              "children": [{"name": "Row", "components": [{"type": "Panel"}, {"type": "LayoutElement", "height": 100}, {"type": "Button"}]}]}]},
          {"name": "Bar", "components": [{"type": "UiRect", "size": [20, 200], "position": [120, 0]}, {"type": "Panel"},
                                         {"type": "Scrollbar", "direction": "bottomToTop"}]}])");
        view = ComponentAt<ScrollView>("/UI/View");
    }

    // Copies the row that was loaded, so there is one row more than the count: 9 gives ten rows,
    // 1000 pixels in a view of 200, which can scroll by 800.
    void AddRows(int count) {
        for (int row = 0; row < count; ++row)
            ObjectAt("/UI/View/Content/Row").Instantiate(&ObjectAt("/UI/View/Content"));
    }

    // The sign is turned so that moving down the list counts up from 0 at the top.
    static float Scrolled() { return -PlaceOf("/UI/View/Content").y; }

    static constexpr Vector2 kMiddle{640, 400};
    Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, AFlickGlidesOnAndComesToRestWithoutPressingARow) {
    AddRows(49);
    Step();
    bool pressed = false;
    // Every row is a button, so a swipe begins as a press on one of them, which the drag has to
    // take away.
    for (Button* row : ObjectAt("/UI/View").GetAllInChildren<Button>())
        row->onClick.Add(&listener, [&] { pressed = true; });

    Swipe(kMiddle, kMiddle + Vector2(0, 90));
    const float released = Scrolled();
    // The tolerance leaves room for the part of the swipe spent before the drag begins.
    EXPECT_NEAR(released, 90, 20);
    Lift();
    StepSeconds(4);
    EXPECT_GT(Scrolled(), released + 100);
    // Exactly zero, so the glide ends rather than slowing down for ever.
    EXPECT_EQ(view->Velocity(), Vector2());
    EXPECT_FALSE(pressed);

    Swipe(kMiddle, kMiddle + Vector2(0, 90));
    StepSeconds(0.5f);
    const float held = Scrolled();
    Lift();
    StepSeconds(1);
    EXPECT_NEAR(Scrolled(), held, 0.5f) << "a finger that rested flicks nothing";
}

TEST_F(ScrollViewTest, EdgesGiveWayHoldOrLetGo) {
    AddRows(9);
    // The list is at its top and is pulled down by 100. Unrestricted has to come last, since it
    // leaves the list out of place, while the other two bring it back to 0 for the next round.
    for (const auto& [edges, pulled, rested] : {std::tuple(ScrollEdges::Elastic, -41, 0),
                                                {ScrollEdges::Clamped, 0, 0},
                                                {ScrollEdges::Unrestricted, -100, -100}}) {
        view->edges = edges;
        Swipe(kMiddle, kMiddle - Vector2(0, 100));
        StepSeconds(0.5f);
        EXPECT_NEAR(Scrolled(), pulled, pulled ? 11 : 0.02f);
        Lift();
        StepSeconds(2);
        EXPECT_NEAR(Scrolled(), rested, rested ? 11 : 0.02f);
    }
}

TEST_F(ScrollViewTest, KeepsItsScrollbarInStepEvenWhileThatIsHidden) {
    Scrollbar& bar = ComponentAt<Scrollbar>("/UI/Bar");
    // One row of 100 fits the view of 200, so there is nothing to scroll and the bar is hidden,
    // full size.
    EXPECT_FALSE(bar.GetObject().IsActive());
    EXPECT_EQ(bar.Size(), 1);

    AddRows(9);
    // 1 is the top, so 0.75 is a quarter of the 800 down, which is 200. No step comes between
    // adding the rows and this, so the view has to lay them out itself.
    view->SetNormalizedPosition(Axis::Vertical, 0.75f);
    EXPECT_NEAR(Scrolled(), 200, 0.01f) << "the new rows count at once";
    Step();
    EXPECT_TRUE(bar.GetObject().IsActive());
    // The view shows 200 of 1000 pixels, hence 0.2.
    EXPECT_NEAR(bar.Size(), 0.2f, 1e-4);
    EXPECT_NEAR(bar.Value(), 0.75f, 1e-4);

    // Dragged well below the bar's lower end, which stops at the last row.
    Swipe(PointOn("/UI/Bar"), PointOn("/UI/Bar", {0.5f, -1}));
    Lift();
    EXPECT_NEAR(Scrolled(), 800, 0.01f);

    Input::Get().MoveMouse(kMiddle);
    // Far more than the list can move, so the wheel too has to stop at the top.
    Input::Get().TurnWheel({0, 100});
    Step();
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(ScrollViewTest, CentresARowAsFarAsTheEdgesAllow) {
    AddRows(9);
    Step();
    // The middle of row 4 is 450 down, less half the view is 350. Row 9 would need 850, which is
    // cut to 800.
    for (const auto& [row, scrolled] : {std::pair(4, 350), {9, 800}}) {
        view->Get<ScrollToCenter>()->CenterOn(*view->content->GetObject().Child(row).Get<UiRect>());
        StepSeconds(0.5f);
        EXPECT_NEAR(Scrolled(), scrolled, 0.1f);
    }
}

// The list and its row are inactive patterns. Opening shows a list under "/UI/Dropdown list",
// beside the dropdown and not inside it, with one row for each option. The caption path "." names
// the label on the dropdown's own object.
class DropdownTest : public Testing::WidgetTest {
protected:
    DropdownTest() {
        LoadUi(R"([{"name": "Drop",
          "components": [{"type": "UiRect", "size": [200, 40]}, {"type": "Label"},
                         {"type": "Dropdown", "caption": ".", "list": "List", "options": [{"text": "a"}, {"text": "b"}, {"text": "c"}]}],
          "children": [{"name": "List", "active": false, "components": [{"type": "VerticalLayout"}], "children": [
              {"name": "Row", "components": [{"type": "Label"}, {"type": "LayoutElement", "height": 40}, {"type": "Toggle"}]}]}]}])");
        dropdown = ComponentAt<Dropdown>("/UI/Drop");
    }

    Ref<Dropdown> dropdown;
};

TEST_F(DropdownTest, ChoosesFromAListThatStaysOnTheScreen) {
    const auto choices = Record(dropdown->onValueChanged);
    Tap("/UI/Drop");
    EXPECT_LT(PointOn("/UI/Dropdown list/List").y, PointOn("/UI/Drop").y);
    Tap("/UI/Dropdown list/List/Row[2]");
    EXPECT_EQ(dropdown->caption->Text(), "c");
    EXPECT_FALSE(dropdown->IsOpen());

    // At the bottom edge there is no room below, so the list's lower corner must now be above the
    // dropdown's middle.
    dropdown->Get<UiRect>()->SetAnchor(Anchor::Bottom);
    Tap("/UI/Drop");
    EXPECT_GT(PointOn("/UI/Dropdown list/List", {0, 0}).y, PointOn("/UI/Drop").y);
    Tap(Vector2(5, 5));
    EXPECT_FALSE(dropdown->IsOpen());

    // -1 chooses none: the caption is emptied and the change is announced. The tap outside just
    // before closed the list without announcing anything.
    dropdown->SetValue(-1);
    EXPECT_EQ(dropdown->caption->Text(), "");
    EXPECT_THAT(*choices, ElementsAre(2, -1));
}

TEST_F(DropdownTest, AnOpenListClosesOnEscapeAndKeepsItFromTheRest) {
    for (const bool isOpen : {true, false}) {
        SCOPED_TRACE(isOpen ? "open" : "closed");
        if (isOpen)
            Tap("/UI/Drop");
        ASSERT_EQ(dropdown->IsOpen(), isOpen);
        // The key is checked in the same step in which the list closes: with a list open the rest
        // of the program must not see it go down, without one it must.
        Input::Get().SetKey(Key::Escape, true);
        Step();
        EXPECT_FALSE(dropdown->IsOpen());
        EXPECT_EQ(Keyboard::Get().WentDown(Key::Escape), !isOpen);
        // Released and stepped, so that the next round is a new press.
        Input::Get().SetKey(Key::Escape, false);
        Step();
    }
}

TEST_F(DropdownTest, MayBeRebuiltFromItsOwnHandlerAndLeavesNoListBehind) {
    // Replaces the options while the choice of one of them is still being announced, so the
    // dropdown must not go on using the old ones afterwards.
    dropdown->onValueChanged.Add(&listener, [&] {
        dropdown->ClearOptions();
        dropdown->AddOption({"only"});
    });
    Tap("/UI/Drop");
    Tap("/UI/Dropdown list/List/Row[1]");
    EXPECT_EQ(dropdown->caption->Text(), "only");

    Tap("/UI/Drop");
    // Destroyed with its list open. As the list hangs from the root, it does not go with the
    // dropdown by itself, and the count of 0 shows that it was taken along.
    dropdown->GetObject().Destroy();
    Step(2);
    EXPECT_EQ(ObjectAt("/UI").ChildCount(), 0);
}

} // namespace
