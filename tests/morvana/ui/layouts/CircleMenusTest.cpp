/*
 * Drives a menu button that travels between two resting places while a ring of items unfolds, and
 * tiles that flip over to show a page. Opening runs two phases of 0.2 seconds one after the other,
 * button first and ring second, so 0.1, 0.3 and 0.5 seconds after the tap lie in the first, in the
 * second and after both. The button changes its parent on the way, which is why its path differs
 * before and after. The tiles share one record of which of them is on, and it outlives a reload of
 * the screen.
 */
#include "morvana/ui/layouts/CircleMenus.h"
#include "morvana/ui/menus/MorvanaUiMenu.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

class CircleMenusTest : public Testing::WidgetTest {
protected:
    /// A menu whose button rests on "Reduced" and opens to "Deployed", unfolding two items on "Circle".
    CircleMenu& LoadMenu(std::string_view state = "closed") {
        // "Main" is written under "Reduced" whatever the start state, so a menu loaded as "opened"
        // has to move it to "Deployed" itself.
        LoadUi(fmt::format(
            R"([{{"name": "Menu", "components": [{{"type": "UiRect", "size": [600, 600]}}, {{"type": "AudioSource"}},
                  {{"type": "CircleMenu", "reducedTarget": "Reduced", "deployedTarget": "Deployed", "circleGroup": "Circle",
                   "canvasGroup": "Circle", "mainBtn": "Reduced/Main", "mainPicto": "Reduced/Main/Picto", "btnLerpTime": 0.2,
                   "circleAnimationTime": 0.2, "m_MenuState": "{}"}}],
                "children": [
                  {{"name": "Reduced", "components": [{{"type": "UiRect", "size": [60, 60], "position": [200, -200]}}],
                    "children": [{{"name": "Main", "components": [{{"type": "UiRect", "size": [60, 60]}}, {{"type": "Image"}}, {{"type": "Button"}}],
                                  "children": [{{"name": "Picto", "components": [{{"type": "UiRect", "size": [40, 40]}}, {{"type": "Image"}}]}}]}}]}},
                  {{"name": "Deployed", "components": [{{"type": "UiRect", "size": [60, 60]}}]}},
                  {{"name": "Circle", "components": [{{"type": "UiRect", "size": [400, 400]}}, {{"type": "CanvasGroup"}},
                     {{"type": "CircleLayout", "circleRadius": 150, "cellSize": [60, 60]}}],
                    "children": [
                      {{"name": "Oak", "components": [{{"type": "Image"}}, {{"type": "CircleMenuItem", "displaySelectedSprite": {{"type": "Sprite"}}}}]}},
                      {{"name": "Slate", "components": [{{"type": "Image"}}, {{"type": "CircleMenuItem", "autoCloseMenu": false}}]}}]}}]}}])",
            state));
        return ComponentAt<CircleMenu>("/UI/Menu");
    }

    // The button is looked for under both places; the empty text means that it hangs under
    // neither.
    static std::string ButtonParent() {
        for (const char* place : {"Reduced", "Deployed"})
            if (ObjectAt(fmt::format("/UI/Menu/{}", place)).FindChild("Main"))
                return place;
        return "";
    }
    static float Radius() { return ComponentAt<CircleLayout>("/UI/Menu/Circle").CircleRadius(); }
    static const CanvasGroup& Items() { return ComponentAt<CanvasGroup>("/UI/Menu/Circle"); }
};

TEST_F(CircleMenusTest, TheMenuUnfoldsAfterTheButtonMovesAndIgnoresClicksMeanwhile) {
    CircleMenu& menu = LoadMenu();
    // The content gives the ring a radius of 150, so 0 after loading shows that a closed menu
    // folds it.
    EXPECT_EQ(Radius(), 0);
    EXPECT_EQ(Items().alpha, 0);
    EXPECT_FALSE(Items().blocksRaycasts);
    EXPECT_EQ(ButtonParent(), "Reduced");

    Tap("/UI/Menu/Reduced/Main");
    EXPECT_EQ(menu.MenuState(), CircleMenu::menuStateEnum::opening);
    StepSeconds(0.1f);
    // Half way, the button is between its two places; a click does nothing.
    const float x = ObjectAt("/UI/Menu/Reduced/Main").Position().x;
    EXPECT_GT(x, ObjectAt("/UI/Menu/Deployed").Position().x);
    EXPECT_LT(x, ObjectAt("/UI/Menu/Reduced").Position().x);
    // That this click is dropped shows further down: the button still arrives, and the menu is
    // open 0.5 seconds after the first tap.
    ComponentAt<Button>("/UI/Menu/Reduced/Main").Click();
    // Now 0.3 seconds have passed: the button arrived at 0.2 and the ring is about half unfolded,
    // hence a radius strictly between 0 and 150.
    StepSeconds(0.2f);
    EXPECT_EQ(ButtonParent(), "Deployed");
    EXPECT_FALSE(ObjectAt("/UI/Menu/Deployed/Main/Picto").IsActive());
    EXPECT_GT(Radius(), 0);
    EXPECT_LT(Radius(), 150);
    StepSeconds(0.2f);
    EXPECT_EQ(menu.MenuState(), CircleMenu::menuStateEnum::opened);
    EXPECT_EQ(Radius(), 150);
    EXPECT_EQ(Items().alpha, 1);
    EXPECT_TRUE(Items().blocksRaycasts);

    ComponentAt<Button>("/UI/Menu/Deployed/Main").Click();
    EXPECT_EQ(menu.MenuState(), CircleMenu::menuStateEnum::closing);
    // Long enough for both phases of 0.2 seconds on the way back.
    StepSeconds(0.5f);
    EXPECT_EQ(menu.MenuState(), CircleMenu::menuStateEnum::closed);
    EXPECT_EQ(ButtonParent(), "Reduced");
    EXPECT_EQ(ObjectAt("/UI/Menu/Reduced/Main").LocalPosition(), Vector3());
    // No item was chosen: the button shows no picture.
    EXPECT_FALSE(ObjectAt("/UI/Menu/Reduced/Main/Picto").IsActive());
}

TEST_F(CircleMenusTest, AChosenItemClosesTheMenuAndLendsItsPicture) {
    CircleMenu& menu = LoadMenu("opened");
    EXPECT_EQ(Radius(), 150);
    EXPECT_EQ(ButtonParent(), "Deployed");

    Tap("/UI/Menu/Circle/Slate");
    // A close would show at once as "closing", so no frame has to pass to see that an item with
    // "autoCloseMenu" false leaves the menu open.
    EXPECT_EQ(menu.MenuState(), CircleMenu::menuStateEnum::opened);
    Tap("/UI/Menu/Circle/Oak");
    StepSeconds(0.5f);
    EXPECT_EQ(menu.MenuState(), CircleMenu::menuStateEnum::closed);
    EXPECT_TRUE(ObjectAt("/UI/Menu/Reduced/Main/Picto").IsActive());
    EXPECT_EQ(ComponentAt<Image>("/UI/Menu/Reduced/Main/Picto").GetSprite(),
              ComponentAt<CircleMenuItem>("/UI/Menu/Circle/Oak").displaySelectedSprite);
}

TEST_F(CircleMenusTest, AMenuSwitchedOffMidwayFinishesWhenItComesBack) {
    for (const auto& [start, end] : {std::pair{CircleMenu::menuStateEnum::closed, CircleMenu::menuStateEnum::opened},
                                     {CircleMenu::menuStateEnum::opened, CircleMenu::menuStateEnum::closed}}) {
        CircleMenu& menu = LoadMenu(EnumName(start));
        menu.ToggleMenu();
        // Three frames are 0.05 seconds, well inside the first phase. No frame runs between the
        // switching and the checks, so the menu has to jump to its end state instead of going on
        // with the animation.
        Step(3);
        ObjectAt("/UI/Menu").SetActive(false);
        ObjectAt("/UI/Menu").SetActive(true);
        EXPECT_EQ(menu.MenuState(), end);
        EXPECT_EQ(Radius(), end == CircleMenu::menuStateEnum::opened ? 150 : 0);
        // The menu ignores clicks during a transition, so an interrupted one that was never marked
        // as over would block it for good. Another toggle has to start a new transition.
        menu.ToggleMenu();
        EXPECT_TRUE(menu.IsInTransition());
    }
}

class MenuTilesTest : public Testing::WidgetTest {
protected:
    /// Tiles "A" and "B" under "/UI/Tiles" that show pages "PageA" and "PageB" of "/UI/Pages".
    void LoadTiles() {
        const auto tile = [](char name) {
            // The arguments are numbered because the name appears twice. The finished text goes
            // into the outer format as an argument, so its braces are not read as format fields
            // again.
            return fmt::format(
                R"({{"name": "{0}", "components": [{{"type": "UiRect", "size": [100, 100], "position": [{1}, 0]}}, {{"type": "Image"}},
                      {{"type": "MenuTileItem", "target": ".", "frontFace": "Front", "backFace": "Back", "pageWidgetName": "Page{0}",
                       "widgetMenu": "/UI/Pages", "animationTime": 0.2}}],
                    "children": [{{"name": "Front"}}, {{"name": "Back", "active": false}}]}})",
                name, name == 'A' ? -60 : 60);
        };
        // The page transition takes no time, which lets the tests compare the page name right
        // after a tile changes.
        LoadUi(fmt::format(
            R"([{{"name": "Pages", "components": [{{"type": "MorvanaUiMenu", "pageList": ["PageA", "PageB"], "pageTransitionTime": 0}}],
                 "children": [{{"name": "PageA", "components": [{{"type": "CanvasGroup"}}]}}, {{"name": "PageB", "components": [{{"type": "CanvasGroup"}}]}}]}},
               {{"name": "Tiles", "children": [{}, {}]}}])",
            tile('A'), tile('B')));
    }

    static MenuTileItem& Tile(char name) { return ComponentAt<MenuTileItem>(fmt::format("/UI/Tiles/{}", name)); }
    static float Yaw(char name) { return ObjectAt(fmt::format("/UI/Tiles/{}", name)).LocalEulerAngles().y; }
    static std::string Page() { return ComponentAt<MorvanaUiMenu>("/UI/Pages").CurrentPage(); }
};

TEST_F(MenuTilesTest, ATileFlipsOverAndOneAtATimeShowsItsPage) {
    LoadTiles();
    Tap("/UI/Tiles/A");
    EXPECT_TRUE(Tile('A').State());
    EXPECT_EQ(Page(), "PageA");
    // Half way the tile stands edge-on, and the faces change over just after.
    StepSeconds(0.1f);
    // A half turn in 12 frames is 15 degrees a frame at an even pace, so the tolerance amounts to
    // one frame.
    EXPECT_NEAR(Yaw('A'), 90, 15);
    EXPECT_TRUE(ObjectAt("/UI/Tiles/A/Front").IsActive());
    Step(2);
    EXPECT_TRUE(ObjectAt("/UI/Tiles/A/Back").IsActive());
    StepSeconds(0.2f);
    EXPECT_NEAR(Yaw('A'), 180, 1e-3);
    EXPECT_FALSE(Tile('A').IsAnimating());

    // B going on turns A off without a call on A. State, page and name change at once, while A
    // still needs its 0.2 seconds to turn back.
    Tile('B').SetState(true);
    EXPECT_FALSE(Tile('A').State());
    EXPECT_EQ(Page(), "PageB");
    EXPECT_EQ(MenuTileItem::LastActiveItemName(), "B");
    StepSeconds(0.3f);
    EXPECT_NEAR(Yaw('A'), 0, 1e-3);
    EXPECT_TRUE(ObjectAt("/UI/Tiles/A/Front").IsActive());

    Tile('B').SetOff();
    // With the last tile off, both the page and the shared record are emptied.
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(MenuTileItem::LastActiveItemName(), std::nullopt);
}

TEST_F(MenuTilesTest, TheTileThatWasOnComesBackOnWithItsScreen) {
    LoadTiles();
    Tile('B').SetOn();
    // The content marks no tile as on, so B can be on now just because of the record that the
    // first screen left behind.
    LoadTiles();
    EXPECT_FALSE(Tile('A').State());
    EXPECT_TRUE(Tile('B').State());
    EXPECT_EQ(Page(), "PageB");
}

} // namespace
