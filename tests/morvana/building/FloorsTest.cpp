/*
 * Exercises the floor widgets through JSON scenes: marks along a slider, a paged floor list tied
 * to a floor model, and two older switchers that show and hide objects by floor. The tests load a
 * scene, then change a value, swipe or call a method and read back what is on show. Small helpers
 * turn that state into short strings, so one comparison covers a whole list. Animated parts need
 * time to be stepped before their end state is read.
 */
#include "morvana/building/floors/LayerLevels.h"
#include "morvana/building/floors/OlderFloorSystems.h"
#include "morvana/building/floors/SliderSteps.h"

#include "engine/locale/Localization.h"
#include "engine/ui/widgets/Button.h"

#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

class SliderStepsTest : public Testing::WidgetTest {
protected:
    // Loads a slider whose own properties are spliced in as JSON. If they hold "max" the slider
    // keeps its own range; otherwise the steps are tied to the model. The model's active mask of 2
    // has just bit 1 set, so R1 alone counts among its three floors.
    SliderSteps& Load(std::string_view slider) {
        LoadUi(fmt::format(R"([
          {{"name": "Model", "components": [{{"type": "LayerModel", "layerNames": ["R0", "R1", "R2"], "layerActiveStateMask": 2}}]}},
          {{"name": "Blueprints", "active": false, "children": [
              {{"name": "Mark", "components": [{{"type": "UiRect", "size": [4, 4]}}]}},
              {{"name": "End", "components": [{{"type": "UiRect", "size": [8, 8]}}]}}]}},
          {{"name": "Slider", "components": [{{"type": "UiRect", "size": [400, 20]}}, {{"type": "Slider", {}}},
             {{"type": "SliderSteps", "stepsBlueprint": "../Blueprints/Mark", "stepsLimitBlueprint": "../Blueprints/End"{}}}],
           "children": [{{"name": "Rail", "components": [{{"type": "UiRect"}}]}}]}}])",
                           slider,
                           slider.find("max") == std::string_view::npos ? R"(, "layerModel": "../Model")" : ""));
        return ComponentAt<SliderSteps>("/UI/Slider");
    }

    // Gives each mark as name, horizontal anchor and width. The width tells the blueprints apart:
    // 8 is an end mark, 4 one in between.
    static std::vector<std::string> Marks(const SliderSteps& steps) {
        std::vector<std::string> marks;
        for (const Ref<Object>& mark : steps.stepSceneObjects)
            marks.push_back(
                fmt::format("{} {} {}", mark->Name(), UiRect::Of(*mark).AnchorMin().x, UiRect::Of(*mark).Size().x));
        return marks;
    }
};

TEST_F(SliderStepsTest, MarksEachWholeValueBehindTheSlider) {
    SliderSteps& steps = Load(R"("max": 4)");
    // The anchor is the value divided by the maximum, so value 1 of 4 stands at 0.25.
    EXPECT_THAT(Marks(steps),
                ElementsAre("Step_0 0 8", "Step_1 0.25 4", "Step_2 0.5 4", "Step_3 0.75 4", "Step_4 1 8"));
    EXPECT_EQ(ObjectAt("/UI/Slider").Child(0).Name(), "Step_4") << "each made the first child in turn";
    EXPECT_EQ(ObjectAt("/UI/Slider").Child(5).Name(), "Rail");
    EXPECT_THAT(TakeInfos(),
                ElementsAre("[SliderSteps] Slider : slider size 400 x 20", "[SliderSteps] Slider : 5 steps"));

    ComponentAt<Slider>("/UI/Slider").SetMax(1);
    steps.BuildSteps();
    EXPECT_THAT(Marks(steps), ElementsAre("Step_0 0 8", "Step_1 1 8"));
    EXPECT_EQ(ObjectAt("/UI/Slider").ChildCount(), 3) << "the old marks are gone";
}

// With one floor the maximum is 0, which leaves no span to divide by, so the mark goes to 0.5 and
// uses the end blueprint.
TEST_F(SliderStepsTest, ASingleFloorHasOneMarkInTheMiddle) {
    SliderSteps& steps = Load(R"("value": 0)");
    EXPECT_THAT(Marks(steps), ElementsAre("Step_0 0.5 8"));
    EXPECT_EQ(ComponentAt<Slider>("/UI/Slider").Max(), 0);
}

/// A floor list over four floors, closed, one page at a time.
class LayerLevelsTest : public Testing::WidgetTest {
protected:
    // Terms are added and English is chosen before the scene loads, because the model's layer
    // names are translation keys and the pages show their translations. Passing false lets the
    // list start before the model has been made ready.
    explicit LayerLevelsTest(bool modelEnabled = true) {
        WriteContent("terms.json", R"({"type": "TermSource", "terms": {
            "R0": {"en": "Ground floor", "fr": "Rez-de-chaussée"}, "R1": {"en": "First floor", "fr": "1er étage"},
            "R2": {"en": "Second floor", "fr": "2e étage"}, "TT": {"en": "Roof", "fr": "Toit"}}})");
        Localization::Get().AddSource(TestContent().Load<TermSource>("terms.json"));
        Localization::Get().SetLanguage("en");
        LoadUi(R"([
          {"name": "Model", "components": [{"type": "LayerModel", "layerNames": ["R0", "R1", "R2", "TT"], "useTranslation": true,
                                            "enabled": )" +
               std::string(modelEnabled ? "true" : "false") + R"(}]},
          {"name": "Column", "components": [{"type": "UiRect", "size": [300, 400]}, {"type": "VerticalLayout", "align": "top"}], "children": [
            {"name": "List", "components": [{"type": "UiRect"}, {"type": "Panel"}, {"type": "Mask"},
               {"type": "LayoutElement", "height": 56, "width": 300}, {"type": "PageSnapView", "content": "Content", "reversed": true},
               {"type": "PointerTrigger", "onBeginDrag": [{"target": "/UI/Levels", "call": "LayerLevels.BeginDrag"}],
                                          "onEndDrag": [{"target": "/UI/Levels", "call": "LayerLevels.EndDrag"}]}],
             "children": [{"name": "Content", "components": [{"type": "UiRect"}]}]}]},
          {"name": "Blueprints", "active": false, "children": [{"name": "Page", "components": [{"type": "UiRect"},
             {"type": "LayerLevelsUi", "label": "Label", "toggle": "."}, {"type": "Toggle"}],
           "children": [{"name": "Label", "components": [{"type": "UiRect"}, {"type": "Label"}]}]}]},
          {"name": "Levels", "components": [{"type": "LayerLevels", "layerModel": "../Model", "itemBlueprint": "../Blueprints/Page",
             "parent": "../Column/List/Content", "layoutElement": "../Column/List", "scrollSnap": "../Column/List"}]}])");
        levels = ComponentAt<LayerLevels>("/UI/Levels");
        model = ComponentAt<LayerModel>("/UI/Model");
        view = ComponentAt<PageSnapView>("/UI/Column/List");
        Step();
    }

    std::vector<std::string> Pages() const {
        std::vector<std::string> pages;
        for (const Ref<LayerLevelsUi>& item : levels->items)
            pages.push_back(item->label->Text() + (item->toggle->IsOn() ? " *" : ""));
        return pages;
    }
    // The column lays the list out by its layout element, so this is 56 when closed and 156 when
    // fully open.
    float Height() const { return view->GetRect().Size().y; }

    Ref<LayerLevels> levels;
    Ref<LayerModel> model;
    Ref<PageSnapView> view;
};

TEST_F(LayerLevelsTest, APageForEachFloorFollowsTheModelBothWays) {
    EXPECT_THAT(Pages(), ElementsAre("Ground floor", "First floor", "Second floor", "Roof"))
        << "the model was made ready first, and at -1 no page is on";
    EXPECT_EQ(view->CurrentPage(), 3) << "but the list shows the last floor";
    EXPECT_EQ(model->Value(), -1);

    model->SetValue(1);
    StepSeconds(0.5f);
    EXPECT_EQ(view->CurrentPage(), 1);
    EXPECT_THAT(Pages(), ElementsAre("Ground floor", "First floor *", "Second floor", "Roof"));

    const Vector2 middle = PointOn("/UI/Column/List");
    // From list to model this time. The drag is as long as the closed list is high, which is one
    // page, and the pointer stays down until Lift.
    Swipe(middle, middle + Vector2(0, 56));
    StepSeconds(0.5f);
    Lift();
    StepSeconds(0.5f);
    EXPECT_EQ(view->CurrentPage(), 0) << "floors rise up the list: dragging up brings the one below";
    EXPECT_EQ(model->Value(), 0);

    Localization::Get().SetLanguage("fr");
    EXPECT_THAT(Pages(), ElementsAre("Rez-de-chaussée *", "1er étage", "2e étage", "Toit"));
    // The language belongs to the object behind Localization::Get(), not to this fixture, so it is
    // put back.
    Localization::Get().SetLanguage("en");
}

class LayerLevelsBeforeTheirModel : public LayerLevelsTest {
protected:
    LayerLevelsBeforeTheirModel() : LayerLevelsTest(false) {}
};

// The model is disabled when the list starts, so filled pages show that the list made it ready
// itself. Enabling it afterwards must not break the link: value 2 still brings page 2.
TEST_F(LayerLevelsBeforeTheirModel, MakeTheModelReadyRatherThanStayEmpty) {
    EXPECT_THAT(Pages(), ElementsAre("Ground floor", "First floor", "Second floor", "Roof"));
    model->SetEnabled(true);
    model->SetValue(2);
    StepSeconds(0.5f);
    EXPECT_EQ(view->CurrentPage(), 2);
}

// IsOpen and ItemsVisible change at once while the height is animated between 56 and 156, which is
// why state and height are checked at different moments.
TEST_F(LayerLevelsTest, ADragOpensTheListUntilTwoSecondsAfterItEnds) {
    EXPECT_NEAR(Height(), 56, 0.01f);
    const Vector2 middle = PointOn("/UI/Column/List");
    Swipe(middle, middle + Vector2(0, 20));
    EXPECT_TRUE(levels->IsOpen());
    EXPECT_EQ(view->ItemsVisible(), 3);
    StepSeconds(0.4f);
    EXPECT_GT(Height(), 80);
    EXPECT_LT(Height(), 150);
    StepSeconds(1);
    EXPECT_NEAR(Height(), 156, 0.01f);
    Lift();
    StepSeconds(1.5f);
    EXPECT_TRUE(levels->IsOpen());

    Swipe(middle, middle - Vector2(0, 20));
    EXPECT_NEAR(Height(), 156, 0.01f) << "the opening is not played again";
    Lift();
    StepSeconds(1.5f);
    // The first Lift is now at least 3 seconds back, so a countdown left running from it would
    // have closed the list. The one from the second Lift has 0.5 seconds to go, and the next 0.6
    // seconds take it past its end.
    EXPECT_TRUE(levels->IsOpen()) << "the second drag put the closing off";
    StepSeconds(0.6f);
    EXPECT_FALSE(levels->IsOpen());
    EXPECT_EQ(view->ItemsVisible(), 1);
    StepSeconds(1.1f);
    EXPECT_NEAR(Height(), 56, 0.01f);

    // Called directly and with no EndDrag, so the list is disabled partway through its opening.
    // The extra second further down shows that the height animation was dropped and does not carry
    // on.
    levels->BeginDrag();
    StepSeconds(0.5f);
    levels->SetEnabled(false);
    Step();
    EXPECT_NEAR(Height(), 56, 0.01f) << "closed at once";
    StepSeconds(1);
    EXPECT_NEAR(Height(), 56, 0.01f);
    EXPECT_FALSE(levels->IsOpen());
}

class OlderFloorsTest : public Testing::WidgetTest {
protected:
    // Spells out the names of the active objects in the order given, with a dash for each inactive
    // one: "AB-XBoth" means that C is off.
    static std::string Shown(std::initializer_list<const char*> names) {
        std::string shown;
        for (const char* name : names)
            shown += ObjectAt(std::string("/UI/") + name).IsActive() ? name : "-";
        return shown;
    }
};

// Floor n shows the targets of floors 0 to n, while exclusive targets belong to one floor: X shows
// on floor 1 and is gone on floor 2. The object named Both sits in floor 0's stack and in floor
// 1's exclusives, to show which list wins. At load the exclusive list hides it; after SetLayer(2)
// it stays on.
TEST_F(OlderFloorsTest, AManagerStacksFloorsAndShowsWhatBelongsToTheCurrentOne) {
    LoadUi(R"([{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "X"}, {"name": "Both"},
      {"name": "Even", "components": [{"type": "UiRect"}]}, {"name": "Upper", "components": [{"type": "UiRect"}, {"type": "Button"}]},
      {"name": "Panel", "components": [{"type": "UiRect"}, {"type": "CanvasGroup"}]},
      {"name": "Name", "components": [{"type": "UiRect"}, {"type": "Label"}]},
      {"name": "Manager", "components": [{"type": "LayerManager", "uiCanvas": "../Panel", "uiTextTarget": "../Name",
         "items": [{"name": "Ground", "useTranslation": false, "targets": ["../A", "../Both"]}, {"name": "First", "useTranslation": false, "targets": ["../B"]},
                   {"name": "Second", "useTranslation": false, "targets": ["../C"]}],
         "itemsExclusive": [{"targets": []}, {"targets": ["../X", "../Both"]}],
         "uiItems": [{"uiTarget": "../Even", "activeLayerList": "0;2"}, {"uiTarget": "../Upper", "onlyChangeInteractable": true}]}]}])");
    LayerManager& manager = ComponentAt<LayerManager>("/UI/Manager");
    // Counted apart from the test's frame: the switcher still changes floor when the scene goes at the end.
    const auto changes = std::make_shared<int>(0);
    // Added after loading, so taking up the default floor is not counted.
    manager.onLayerChange.Add(&listener, [changes] { ++*changes; });
    EXPECT_EQ(Shown({"A", "B", "C", "X", "Both"}), "A----")
        << "at the default floor, set directly: the last word counts";
    EXPECT_EQ(ComponentAt<Label>("/UI/Name").Text(), "Ground");

    // Even follows its list "0;2" by being active. Upper is set to change its button instead, so
    // Interactable is read for it: off on floor 0, on for floors 1 and 2.
    const auto uiOn = [] {
        return std::pair(ObjectAt("/UI/Even").IsActive(), ComponentAt<Button>("/UI/Upper").Interactable());
    };
    EXPECT_EQ(uiOn(), std::pair(true, false));
    manager.SetLayer(1);
    EXPECT_EQ(Shown({"A", "B", "C", "X", "Both"}), "AB-XBoth");
    EXPECT_EQ(uiOn(), std::pair(false, true));
    manager.SetLayer(2);
    EXPECT_EQ(Shown({"A", "B", "C", "X", "Both"}), "ABC-Both") << "a floor-0 target is shown, exclusive or not";
    EXPECT_EQ(ComponentAt<Label>("/UI/Name").Text(), "Second");
    EXPECT_EQ(uiOn(), std::pair(true, true));
    EXPECT_EQ(*changes, 2);
    // 2 is the current floor, and -1 and 3 lie outside the three floors. NextLayer has nothing
    // after the last floor, so the count stays at 2.
    for (const int floor : {2, -1, 3})
        manager.SetLayer(floor);
    manager.SetCurrent(2);
    manager.NextLayer();
    EXPECT_EQ(*changes, 2) << "the same floor, or none";

    manager.SetEnabled(false);
    EXPECT_EQ(manager.Current(), 0);
    EXPECT_EQ(Shown({"A", "B", "C"}), "A--");
    StepSeconds(0.2f);
    EXPECT_FALSE(ObjectAt("/UI/Panel").IsActive()) << "the panel faded away";
    manager.SetEnabled(true);
    EXPECT_EQ(manager.Current(), 2) << "back to the floor it left";
    StepSeconds(0.6f);
    EXPECT_TRUE(ObjectAt("/UI/Panel").IsActive());
    EXPECT_FLOAT_EQ(ComponentAt<CanvasGroup>("/UI/Panel").alpha, 1);

    LayerManager::UiLayerItem item;
    EXPECT_FALSE(item.ContainLayer(0));
    // Splitting at the semicolon gives "1" and " 2", and the leading space keeps the second piece
    // from matching floor 2. Lists are therefore written without spaces, as in "0;2".
    item.activeLayerList = "1; 2";
    EXPECT_TRUE(item.ContainLayer(1));
    EXPECT_FALSE(item.ContainLayer(2)) << "pieces are taken as they are written";
}

// Three layers and two objects ask for 6 entries. The grid holds 7: it lacks party for P, has one
// for a layer that does not exist, and lists day for P twice.
TEST_F(OlderFloorsTest, ASystemDrivesObjectsFromItsGridAndMendsIt) {
    LoadUi(R"([{"name": "P"}, {"name": "Q"},
      {"name": "System", "components": [{"type": "LayerSystem", "layerNames": ["day", "night", "party"], "layerObjects": ["../P", "../Q"],
         "layerEntry": [{"layerName": "day", "layerObject": "../P", "action": "SetOn"}, {"layerName": "day", "layerObject": "../Q", "action": "SetOff"},
                        {"layerName": "night", "layerObject": "../P", "action": "SetOff"}, {"layerName": "night", "layerObject": "../Q", "action": "SetOn"},
                        {"layerName": "party", "layerObject": "../Q", "action": "Toggle"}, {"layerName": "gone", "layerObject": "../Q"},
                        {"layerName": "day", "layerObject": "../P", "action": "UnChange"}]}]}])");
    LayerSystem& system = ComponentAt<LayerSystem>("/UI/System");
    system.SetLayer(1);
    EXPECT_THAT(
        TakeWarnings(),
        ElementsAre("[LayerSystem] System : Total EntryCount not matching layers multiply by objects, please fix"));
    EXPECT_EQ(Shown({"P", "Q"}), "-Q") << "a choice before Init makes the cache first";

    for (const char* shown : {"--", "-Q", "--"}) {
        // Night left Q on, so three choices in a row give off, on, off. Choosing the current layer
        // again is not skipped here, unlike in the manager above. P has no party entry and stays
        // as it was.
        system.SetLayer(2);
        EXPECT_EQ(Shown({"P", "Q"}), shown) << "a toggle flips at every choice of its layer";
    }
    system.SetCurrentLayerName("day");
    EXPECT_EQ(Shown({"P", "Q"}), "P-");
    EXPECT_EQ(system.CurrentLayerName(), "day");
    // Names are matched with case and ids run from 0 to 2. A refused choice leaves the current
    // layer alone.
    system.SetCurrentLayerName("Day");
    system.SetLayer(3);
    EXPECT_THAT(TakeWarnings(), ElementsAre("[LayerSystem] System : canont find layer with name -> Day",
                                            "[LayerSystem] System : Layer id out of range -> 3"));
    EXPECT_EQ(system.CurrentLayer(), 0);

    // Mending drops the entry for the unknown layer and the second day entry for P, which leaves
    // 5, then appends the missing party entry for P, which makes 6.
    system.FixLayerSystemEntries();
    ASSERT_EQ(system.layerEntry.size(), 6u) << "one entry per layer and object";
    EXPECT_EQ(system.layerEntry.back().layerName, "party");
    EXPECT_EQ(system.layerEntry.back().layerObject.Get(), &ObjectAt("/UI/P"));
    // SetOff although P is on at this point, so the new entry does not copy the object's state.
    EXPECT_EQ(system.layerEntry.back().action, LayerSystem::LayerSytemEntryAction::SetOff);
    EXPECT_EQ(system.GetEntries("day").size(), 2u);
    // Of the two day entries for P the first is kept, not the later UnChange.
    EXPECT_EQ(system.GetEntry("day", &ObjectAt("/UI/P"))->action, LayerSystem::LayerSytemEntryAction::SetOn);
}

} // namespace
