/*
 * Loads small UI scenes from JSON, drives their toggles and compares where the rects end up. The
 * burger tests watch items travel between the collapsed place and placeholders that stay in the
 * menu's layout row; the radio tests watch a marker or knob follow the toggle that is on. Burger
 * tests first step 0.2 s, since the items are only gathered once the set-up has run. With a
 * duration of 0 a toggle change shows at once, while timed runs are sampled midway by stepping
 * frames.
 */
#include "morvana/ui/layouts/ToggleRects.h"
#include "morvana/ui/device/ExitBehaviour.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

class ToggleRectsTest : public Testing::WidgetTest {
protected:
    /// A menu of three items 100 wide in a row, which "/UI/Header/Burger" gathers on "Menu/Off", its collapsed place.
    /// "/UI/Tab" lies below the header.
    AnimatedBurger& LoadBurger(float duration = 0, bool on = false) {
        // Braces are doubled because the JSON passes through fmt::format; the plain {} takes the
        // name.
        const auto item = [](std::string_view name) {
            return fmt::format(
                R"({{"name": "{}", "components": [{{"type": "UiRect"}}, {{"type": "Image"}}, {{"type": "LayoutElement", "width": 100, "height": 50}}]}})",
                name);
        };
        // Off stands between Share and Help but is inactive, so the row gives it no room and Help
        // stays the third item.
        LoadUi(fmt::format(
            R"([{{"name": "Header", "components": [{{"type": "UiRect", "size": [600, 100]}}, {{"type": "CanvasGroup"}},
                  {{"type": "AnimatedBurger", "burgerToggle": "Burger", "offRectTransform": "Menu/Off", "parentUi": "Menu",
                    "parentCanvasGroup": ".", "duration": {}}}],
                "children": [
                  {{"name": "Menu", "components": [{{"type": "UiRect", "size": [300, 50]}}, {{"type": "HorizontalLayout"}}],
                    "children": [{}, {}, {{"name": "Off", "active": false, "components": [{{"type": "UiRect", "size": [40, 40], "position": [130, 0]}}]}}, {}]}},
                  {{"name": "Burger", "components": [{{"type": "UiRect", "size": [40, 40]}}, {{"type": "Image"}}, {{"type": "Toggle", "isOn": {}}}]}}]}},
               {{"name": "Tab", "components": [{{"type": "UiRect", "size": [100, 40], "position": [0, -150]}}, {{"type": "Image"}}, {{"type": "Toggle"}}]}}])",
            duration, item("Home"), item("Share"), item("Help"), on));
        return ComponentAt<AnimatedBurger>("/UI/Header");
    }

    // World positions are compared because the items and their models have different parents, so
    // local places would not match.
    static Vector3 WorldOf(std::string_view path) {
        ComponentAt<UiRect>(path).EnsurePlaced(); // The collapsed place is an inactive model.
        return ObjectAt(path).Position();
    }
    static Toggle& BurgerToggle() { return ComponentAt<Toggle>("/UI/Header/Burger"); }
};

TEST_F(ToggleRectsTest, TheBurgerGathersItsItemsAndSpreadsThemAgain) {
    AnimatedBurger& burger = LoadBurger();
    // The header stays transparent until the set-up is complete, so the ungathered menu is not
    // seen.
    EXPECT_EQ(ComponentAt<CanvasGroup>("/UI/Header").alpha, 0);
    StepSeconds(0.2f);
    ASSERT_TRUE(burger.IsReady());
    EXPECT_EQ(ComponentAt<CanvasGroup>("/UI/Header").alpha, 1);
    // The items move to a container right after the menu among its siblings, leaving a Fake_
    // placeholder for each in the row.
    EXPECT_EQ(ObjectAt("/UI/Header/ItemsBurger").SiblingIndex(), ObjectAt("/UI/Header/Menu").SiblingIndex() + 1);
    // Off is a child of the menu too, but it is not counted as an item.
    ASSERT_EQ(burger.Items().size(), 3);

    // Off at the start: every item sits on the collapsed place, and the placeholders keep their room.
    for (const char* name : {"Home", "Share", "Help"}) {
        EXPECT_EQ(WorldOf(fmt::format("/UI/Header/ItemsBurger/{}", name)), WorldOf("/UI/Header/Menu/Off")) << name;
        EXPECT_EQ(ComponentAt<UiRect>(fmt::format("/UI/Header/ItemsBurger/{}", name)).Size(), Vector2(40, 40));
    }
    // Home takes 0 to 100 and Share 100 to 200, so Help begins at 200 even while the items are
    // collapsed.
    EXPECT_EQ(PlaceOf("/UI/Header/Menu/Fake_Help").x, 200);
    EXPECT_EQ(ObjectAt("/UI/Header/Menu/Off").Parent()->Name(), "Menu");

    // No step follows: with a duration of 0 the items must reach their placeholders within the
    // call.
    BurgerToggle().SetOn(true);
    for (const char* name : {"Home", "Share", "Help"})
        EXPECT_EQ(WorldOf(fmt::format("/UI/Header/ItemsBurger/{}", name)),
                  WorldOf(fmt::format("/UI/Header/Menu/Fake_{}", name)));
    // Size is blended along with position: 40 × 40 when collapsed, the placeholder's 100 × 50 when
    // open.
    EXPECT_EQ(ComponentAt<UiRect>("/UI/Header/ItemsBurger/Help").Size(), Vector2(100, 50));
}

TEST_F(ToggleRectsTest, AHiddenItemLeavesNoGapAndTakesItsRoomBackWhenShown) {
    LoadBurger(0, true);
    StepSeconds(0.2f);
    for (const bool isShareShown : {false, true}) {
        SCOPED_TRACE(isShareShown ? "shown again" : "hidden");
        ObjectAt("/UI/Header/ItemsBurger/Share").SetActive(isShareShown);
        // The placeholder takes over the item's active state and the row is laid out again during
        // a frame, so a step is needed before reading places.
        Step();
        // Without Share, Help moves up from 200 to 100, and returns to 200 when Share is shown.
        EXPECT_EQ(PlaceOf("/UI/Header/Menu/Fake_Help").x, isShareShown ? 200 : 100);
        EXPECT_EQ(WorldOf("/UI/Header/ItemsBurger/Help"), WorldOf("/UI/Header/Menu/Fake_Help"));
    }
    // Closed and opened, the items keep to the menu as it is.
    ObjectAt("/UI/Header/ItemsBurger/Home").SetActive(false);
    BurgerToggle().SetOn(false);
    Step();
    EXPECT_EQ(WorldOf("/UI/Header/ItemsBurger/Help"), WorldOf("/UI/Header/Menu/Off"));
    BurgerToggle().SetOn(true);
    // Home is hidden, so Share is now first in the row and starts at 0.
    EXPECT_EQ(PlaceOf("/UI/Header/Menu/Fake_Share").x, 0);
    EXPECT_EQ(WorldOf("/UI/Header/ItemsBurger/Share"), WorldOf("/UI/Header/Menu/Fake_Share"));
}

TEST_F(ToggleRectsTest, AnOpenMenuClosesOnAPressOutsideItOrOnEscapeWhichItKeepsFromWhatLiesBehind) {
    LoadBurger(0, true);
    StepSeconds(0.2f);
    // Escape now has a second listener that asks to quit, which shows whether the menu kept the
    // key to itself.
    Spawn<ExitBehaviour>();
    // Its items and its toggle are its own.
    Tap("/UI/Header/ItemsBurger/Home");
    EXPECT_TRUE(BurgerToggle().IsOn());
    Tap("/UI/Header/Burger");
    EXPECT_FALSE(BurgerToggle().IsOn());
    Tap("/UI/Header/Burger");
    ASSERT_TRUE(BurgerToggle().IsOn());

    // Reopens the menu before each act, so the cases don't depend on each other. The duration of 0
    // lets the items be checked right after the act.
    const auto closes = [&](std::string_view how, const std::function<void()>& act) {
        SCOPED_TRACE(how);
        BurgerToggle().SetOn(true);
        act();
        EXPECT_FALSE(BurgerToggle().IsOn());
        EXPECT_EQ(WorldOf("/UI/Header/ItemsBurger/Help"), WorldOf("/UI/Header/Menu/Off"));
    };
    closes("another control", [&] { Tap("/UI/Tab"); });
    EXPECT_TRUE(ComponentAt<Toggle>("/UI/Tab").IsOn()); // which still hears the tap
    // A point in the corner of the screen, away from the controls of the scene.
    closes("nothing", [&] { Tap(Vector2(2, 2)); });
    closes("Escape", [&] { Press(Key::Escape); });
    EXPECT_FALSE(Runtime::IsQuitRequested());
    // Closed, the menu lets Escape through.
    Press(Key::Escape);
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

TEST_F(ToggleRectsTest, ARunBlendsByItsOwnLengthAndTheLaterOneEndsLast) {
    AnimatedBurger& burger = LoadBurger(0, true);
    StepSeconds(0.2f);
    const Vector3 open = WorldOf("/UI/Header/ItemsBurger/Home");
    const Vector3 closed = WorldOf("/UI/Header/Menu/Off");

    // The run's own 0.2 s counts, not the component's duration of 0. Six frames are half of it, so
    // Home is midway; dividing by the component's 0 would give a place that is not finite, hence
    // the check before the comparison.
    burger.TweeRectTransform(false, 0.2f);
    Step(6);
    EXPECT_TRUE(IsFinite(WorldOf("/UI/Header/ItemsBurger/Home")));
    EXPECT_NEAR(WorldOf("/UI/Header/ItemsBurger/Home").x, (open.x + closed.x) / 2, 0.01);

    // Both runs write every frame; the later one ends last, on its own target.
    burger.TweeRectTransform(true, 0.5f);
    StepSeconds(0.2f);
    // The closing run is over by now, but the opening one has had only 0.2 of its 0.5 s, so Home
    // is still to the right of its open place.
    EXPECT_GT(WorldOf("/UI/Header/ItemsBurger/Home").x, open.x);
    StepSeconds(0.5f);
    EXPECT_EQ(WorldOf("/UI/Header/ItemsBurger/Home"), open);
}

TEST_F(ToggleRectsTest, ABurgerSwitchedOffDuringItsSetUpFinishesItLater) {
    AnimatedBurger& burger = LoadBurger();
    // Three frames are enough to start the set-up but not to finish it.
    Step(3);
    ObjectAt("/UI/Header").SetActive(false);
    StepSeconds(0.3f);
    BurgerToggle().SetOn(true);
    ObjectAt("/UI/Header").SetActive(true);
    // Toggle changes during the set-up must neither fail nor move items that are not gathered yet;
    // just the last state, on, counts.
    BurgerToggle().SetOn(false);
    BurgerToggle().SetOn(true);
    EXPECT_FALSE(burger.IsReady());
    StepSeconds(0.2f);
    ASSERT_TRUE(burger.IsReady());
    EXPECT_EQ(ComponentAt<CanvasGroup>("/UI/Header").alpha, 1);
    // The last step applied the toggle's state.
    EXPECT_EQ(WorldOf("/UI/Header/ItemsBurger/Help"), WorldOf("/UI/Header/Menu/Fake_Help"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

class RadioTest : public Testing::WidgetTest {
protected:
    /// Three tabs 100 wide in a row under "/UI/Tabs", with the marker "/UI/Tabs/Marker" over the one that is on.
    RadioToggleRectTransform& LoadTabs() {
        const auto tab = [](std::string_view name, int x) {
            return fmt::format(
                R"({{"name": "{}", "components": [{{"type": "UiRect", "size": [100, 40], "position": [{}, 0]}},
                      {{"type": "Toggle", "group": "..", "isOn": false}}]}})",
                name, x);
        };
        // allowAllOff lets the scene start with no tab on and lets a test switch the last one off.
        LoadUi(fmt::format(
            R"([{{"name": "Tabs", "components": [{{"type": "UiRect", "size": [300, 40]}}, {{"type": "ToggleGroup", "allowAllOff": true}},
                  {{"type": "RadioToggleRectTransform", "target": "Marker"}}],
                "children": [{}, {}, {}, {{"name": "Marker", "components": [{{"type": "UiRect", "size": [10, 10]}}]}}]}}])",
            tab("A", -100), tab("B", 0), tab("C", 100)));
        return ComponentAt<RadioToggleRectTransform>("/UI/Tabs");
    }

    static float MarkerX() { return ComponentAt<UiRect>("/UI/Tabs/Marker").AnchoredPosition().x; }
};

TEST_F(RadioTest, TheMarkerHidesWithNoTabOnAndSlidesBetweenTabs) {
    LoadTabs();
    EXPECT_FALSE(ObjectAt("/UI/Tabs/Marker").IsActive());
    // The component drives the marker's rect and leaves its own alone.
    EXPECT_EQ(ComponentAt<UiRect>("/UI/Tabs").Driver(), nullptr);
    EXPECT_EQ(ComponentAt<UiRect>("/UI/Tabs/Marker").Driver(), &ComponentAt<RadioToggleRectTransform>("/UI/Tabs"));

    ComponentAt<Toggle>("/UI/Tabs/A").SetOn(true);
    // The change is taken up on the next frame, not inside SetOn.
    EXPECT_FALSE(ObjectAt("/UI/Tabs/Marker").IsActive());
    Step();
    EXPECT_TRUE(ObjectAt("/UI/Tabs/Marker").IsActive());
    StepSeconds(0.3f);
    EXPECT_EQ(MarkerX(), -100);
    // The marker takes the tab's size as well as its place, giving up its own 10 × 10.
    EXPECT_EQ(ComponentAt<UiRect>("/UI/Tabs/Marker").SizeDelta(), Vector2(100, 40));

    // A second change starts from where the first had brought the marker.
    ComponentAt<Toggle>("/UI/Tabs/C").SetOn(true);
    Step(6);
    const float halfway = MarkerX();
    // On the way from -100 to 100, six frames bring the marker past -60 but not yet to the middle
    // at 0.
    EXPECT_GT(halfway, -60);
    EXPECT_LT(halfway, 0);
    ComponentAt<Toggle>("/UI/Tabs/A").SetOn(true);
    Step(2);
    // Two frames after the turn the marker is still near where it was: a slide restarted from
    // either tab would put it near -100 or 100.
    EXPECT_GT(MarkerX(), halfway);
    EXPECT_LT(MarkerX(), 0);
    StepSeconds(0.3f);
    EXPECT_EQ(MarkerX(), -100);

    ComponentAt<Toggle>("/UI/Tabs/A").SetOn(false);
    Step();
    EXPECT_FALSE(ObjectAt("/UI/Tabs/Marker").IsActive());
}

TEST_F(RadioTest, AToggleMovesItsTargetsBetweenTheirModels) {
    LoadUi(R"([{"name": "Switch", "components": [{"type": "UiRect", "size": [40, 40]}, {"type": "Toggle"},
                 {"type": "ToggleRectTransform", "targetList": [{"target": "../Knob", "On": "../Right", "Off": "../Left"}]}]},
               {"name": "Knob", "components": [{"type": "UiRect"}]},
               {"name": "Left", "components": [{"type": "UiRect", "size": [20, 20], "position": [-50, 0]}]},
               {"name": "Right", "components": [{"type": "UiRect", "size": [30, 30], "position": [50, 0]}]}])");
    const UiRect& knob = ComponentAt<UiRect>("/UI/Knob");
    // The toggle starts off, so loading alone puts the knob on the Left model.
    EXPECT_EQ(knob.AnchoredPosition().x, -50);
    ComponentAt<Toggle>("/UI/Switch").SetOn(true);
    Step(6);
    // Halfway between the models: x between -50 and 50 is 0, and width between 20 and 30 is 25.
    EXPECT_NEAR(knob.AnchoredPosition().x, 0, 0.5);
    EXPECT_NEAR(knob.SizeDelta().x, 25, 0.1);
    ComponentAt<Toggle>("/UI/Switch").SetOn(false);
    Step();
    // One frame after turning back the knob is still close to the middle, so it did not jump to
    // either model.
    EXPECT_LT(knob.AnchoredPosition().x, 0.5);
    EXPECT_GT(knob.AnchoredPosition().x, -50);
    StepSeconds(0.3f);
    EXPECT_EQ(knob.AnchoredPosition().x, -50);

    // Switched off, it places the targets at once.
    auto& moves = ComponentAt<ToggleRectTransform>("/UI/Switch");
    moves.SetEnabled(false);
    EXPECT_EQ(knob.Driver(), nullptr);
    // Called directly, without touching the toggle, and checked with no step between: a disabled
    // component has no frames in which to blend.
    moves.OnChanged(true);
    EXPECT_EQ(knob.AnchoredPosition().x, 50);
}

} // namespace
