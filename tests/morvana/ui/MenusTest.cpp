/*
 * Walks the menu components through page switches, popups, themes and language changes. The page
 * and popup tests load a tree, ask for a change, step time until the fades are over, and read the
 * outcome with ActiveUnder. Some requests are made on purpose while an earlier one is still
 * running, so the time stepped between two calls matters. The last test needs no fixture, as it
 * looks up labels in plain JSON.
 */
#include "engine/locale/Localization.h"
#include "morvana/ui/language/MorvanaJsonUtilities.h"
#include "morvana/ui/menus/MorvanaApplicationMenu.h"
#include "morvana/ui/menus/MorvanaUiMenu.h"
#include "morvana/ui/menus/PageSelector.h"
#include "morvana/ui/menus/uiPopupMenu.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MenusTest : public Testing::WidgetTest {
protected:
    // A is the page shown at the start. The cover lies outside the selector, so it is still there
    // to be checked when the selector is destroyed.
    PageSelector& LoadPages() {
        LoadUi(R"([{"name": "Pages", "components": [{"type": "PageSelector", "m_Canvas": "../Cover"}],
                    "children": [{"name": "A"}, {"name": "B", "active": false}, {"name": "C", "active": false}]},
                   {"name": "Cover", "components": [{"type": "CanvasGroup"}]}])");
        return ComponentAt<PageSelector>("/UI/Pages");
    }

    // Item is the blueprint and itself an active object under /UI, which is why it turns up in the
    // lists of active names. Its copies go under List, and choosing the single entry activates
    // Chosen.
    uiPopupMenu& LoadPopup() {
        LoadUi(
            R"([{"name": "Item", "components": [{"type": "UiRect", "size": [100, 40]}, {"type": "Panel"}, {"type": "uiPopupMenuItem"}]},
                   {"name": "Chosen", "active": false},
                   {"name": "List", "components": [{"type": "UiRect", "position": [0, 200]}, {"type": "CanvasGroup"}]},
                   {"name": "Menu", "components": [{"type": "UiRect", "anchor": "left", "size": [100, 40]}, {"type": "Panel"},
                      {"type": "uiPopupMenu", "itemBlueprint": "../Item", "itemsCanvasParent": "../List",
                       "infos": [{"action": [{"target": "../Chosen", "call": "Object.active", "value": true}]}]}]}])");
        return ComponentAt<uiPopupMenu>("/UI/Menu");
    }

    static std::vector<std::string> ActiveUnder(std::string_view path) {
        std::vector<std::string> names;
        for (const Object* child : ObjectAt(path).Children())
            if (child->IsActive())
                names.push_back(child->Name());
        return names;
    }
};

TEST_F(MenusTest, ASwitchAskedForJustAfterAnotherStillShowsItsPage) {
    PageSelector& pages = LoadPages();
    pages.SetPageByName("B");
    Step(6);
    // The switch is not immediate: after six frames A is still shown. C is then asked for as soon
    // as B appears, while the cover may still be lifting, and C must be the page that remains.
    EXPECT_THAT(ActiveUnder("/UI/Pages"), ElementsAre("A"));
    ASSERT_TRUE(StepUntil([] { return ObjectAt("/UI/Pages/B").IsActive(); }));
    pages.SetPageByPosition(2);
    StepSeconds(1);
    EXPECT_THAT(ActiveUnder("/UI/Pages"), ElementsAre("C"));
    EXPECT_FALSE(ObjectAt("/UI/Cover").IsActive());
}

TEST_F(MenusTest, TheCoverLiftsWhenItsSelectorGoesAtAnyMoment) {
    // The frame counts stop the switch at different stages. The tree is loaded anew in each round
    // because the round before destroyed its selector.
    for (int frames : {3, 14, 20}) {
        LoadPages().SetPageByName("B");
        Step(frames);
        ObjectAt("/UI/Pages").Destroy();
        StepSeconds(1);
        EXPECT_FALSE(ObjectAt("/UI/Cover").IsActive()) << frames;
    }
}

TEST_F(MenusTest, UnknownPagesAreReportedAndChangeNothing) {
    PageSelector& pages = LoadPages();
    pages.SetPageByNameNow("Z");
    // Positions count from 0, so with three pages 3 is the first one out of range.
    pages.SetPageByPositionNow(3);
    pages.SetPageNow(ObjectAt("/UI/Cover"));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("[PageSelector] : Pages page not found : Z", "[PageSelector] : Pages page out of range : 3",
                            "[PageSelector] : Pages page is not a child : Cover"));
    EXPECT_THAT(ActiveUnder("/UI/Pages"), ElementsAre("A"));
}

TEST_F(MenusTest, AMenuAndItsVariableFollowEachOther) {
    LoadUi(
        R"([{"name": "Menu", "components": [{"type": "MorvanaUiMenu", "backgroundCanvas": "Back", "pageList": ["A", "B"],
                  "excludeBackgroundList": ["B"], "currentPageSyncVariable": {"type": "StringVariable"}}],
                "children": [{"name": "Back", "components": [{"type": "CanvasGroup"}]}, {"name": "A", "components": [{"type": "CanvasGroup"}]},
                             {"name": "B", "components": [{"type": "CanvasGroup"}]}]}])");
    MorvanaUiMenu& menu = ComponentAt<MorvanaUiMenu>("/UI/Menu");
    StringVariable& page = *menu.currentPageSyncVariable;
    menu.ShowNext(false);
    EXPECT_EQ(page.Text(), "A");
    EXPECT_THAT(ActiveUnder("/UI/Menu"), ElementsAre("Back", "A"));
    // The argument tells whether to go round at the ends. ShowPrevious(true) steps back from the
    // first page A to the last page B, and ShowNext(false) then stays on B. The background goes
    // too, as B is in its exclude list.
    menu.ShowPrevious(true);
    menu.ShowNext(false);
    StepSeconds(0.5f);
    EXPECT_THAT(ActiveUnder("/UI/Menu"), ElementsAre("B"));

    page.Set("Z");
    EXPECT_THAT(TakeErrors(), ElementsAre("[MorvanaUiMenu] page not found : Z"));
    page.Set("");
    Step(3);
    menu.ToggleCurrentPage("B");
    StepSeconds(0.5f);
    EXPECT_THAT(ActiveUnder("/UI/Menu"), ElementsAre("B"));
}

TEST_F(MenusTest, APopupOutlastsASlowPressOnItsItem) {
    uiPopupMenu& menu = LoadPopup();
    const auto changes = Record(menu.onChange);
    Tap("/UI/Menu");
    // The finger stays down on the item for half a second before it lifts. The popup must not
    // close in that time, or the item would be gone before its click arrives.
    Input::Get().PressFinger(0, PointOn("/UI/List/Item"));
    StepSeconds(0.5f);
    Lift();
    StepSeconds(0.5f);
    EXPECT_THAT(ActiveUnder("/UI"), ElementsAre("Item", "Chosen", "Menu"));
    EXPECT_EQ(ObjectAt("/UI/List").ChildCount(), 0);
    EXPECT_THAT(*changes, ElementsAre(true, false));
}

TEST_F(MenusTest, APopupClosesWhenTheFocusLeavesOrItIsDisabled) {
    uiPopupMenu& menu = LoadPopup();
    Tap("/UI/Menu");
    // A tap away from the menu closes the popup, and half a second leaves time for that.
    // Deactivating the menu further down has to hide the list at once, without a frame in between.
    Tap(Vector2{1000, 20});
    StepSeconds(0.5f);
    EXPECT_THAT(ActiveUnder("/UI"), ElementsAre("Item", "Menu"));
    menu.SetOpen(true);
    menu.GetObject().SetActive(false);
    EXPECT_THAT(ActiveUnder("/UI"), ElementsAre("Item"));
}

TEST_F(MenusTest, AThemeCarriesTheStyleButNotTheTextAndNeedsNoSprite) {
    LoadUi(
        R"([{"name": "A", "components": [{"type": "Label", "text": "A", "fontSize": 30}]}, {"name": "B", "components": [{"type": "Label", "text": "B"}]},
               {"name": "Red", "components": [{"type": "Image", "color": "#F00"}]}, {"name": "White", "components": [{"type": "Image"}]}])");
    MorvanaApplicationMenu::MenuHeader header;
    // Neither image is given a sprite, so copying and applying must get along without one.
    header.Copy(ComponentAt<Label>("/UI/A"), ComponentAt<Image>("/UI/Red"));
    header.Apply(ComponentAt<Label>("/UI/B"), ComponentAt<Image>("/UI/White"), MorvanaApplicationMenu::Theme);
    EXPECT_EQ(ComponentAt<Label>("/UI/B").Text(), "B");
    EXPECT_EQ(ComponentAt<Label>("/UI/B").FontSize(), 30);
    EXPECT_EQ(ComponentAt<Image>("/UI/White").GetColor(), Colors::kRed);
}

TEST_F(MenusTest, TheLanguageCycleSkipsIgnoredLanguagesAndEndsWithoutAny) {
    LoadUi(
        R"([{"name": "Some", "components": [{"type": "Label"}, {"type": "uiAvailableLanguagesText", "ignoreLanguage": ["ENGLISH"]}]},
               {"name": "None", "components": [{"type": "Label", "text": "as it was"}, {"type": "uiAvailableLanguagesText", "ignoreLanguage": ["english", "French"]}]},
               {"name": "All", "components": [{"type": "Label"}, {"type": "uiAvailableLanguagesText"}]}])");
    EXPECT_EQ(ComponentAt<Label>("/UI/All").Text(), "Change language");
    // 4.2 seconds are enough for one change of language. All moves on from English to French, Some
    // has English ruled out and shows French, and None rules out both names whatever their case,
    // so its label is not touched.
    StepSeconds(4.2f);
    EXPECT_EQ(ComponentAt<Label>("/UI/All").Text(), "Changer de langue");
    EXPECT_EQ(ComponentAt<Label>("/UI/Some").Text(), "Changer de langue");
    EXPECT_EQ(ComponentAt<Label>("/UI/None").Text(), "as it was");
}

TEST(LocalizedLabel, FallsBackToEnglishThenToTheNodeItself) {
    // A case holds the JSON, the language code and the expected label. The code -FR-fr still finds
    // the fr key, de-DE finds no key and takes en, and a plain string is its own label. With only
    // a de entry and fr asked for, the fixed text comes out.
    const std::array<const char*, 3> cases[] = {
        {R"({"fr": "Oui", "en": "Yes"})", "-FR-fr", "Oui"}, {R"({"fr": "Oui", "en": "Yes"})", "de-DE", "Yes"},
        {R"({"": "?", "en": "Yes"})", "", "Yes"},           {R"("Plain")", "fr", "Plain"},
        {R"({"de": "Ja"})", "fr", "Undefined text"},        {"null", "fr", "Undefined text"}};
    for (const auto& [json, code, expected] : cases)
        EXPECT_EQ(MorvanaJsonUtilities::GetLocalizedLabel(Json::Parse(json), code), expected) << json;
}

} // namespace
