/*
 * Checks a model that shows one floor of a building at a time, and the selector and information
 * panel that sit on top of it. The base fixture supplies a shared variable, translated terms and a
 * scene whose objects each carry a mask of floors. Setting a position on the model switches those
 * objects on or off and tells its listeners. The derived fixture adds a panel whose buttons and
 * label follow the model, and whose visibility enables or disables it.
 */
#include "morvana/building/layers/LayerController.h"
#include "morvana/building/layers/LayerInfo.h"
#include "morvana/building/layers/LayerModel.h"

#include "engine/locale/Localization.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre, testing::IsEmpty;

namespace {

/// Four floors A to D, of which B is not usable; each item shows on one position only.
class Layers : public Testing::EngineTest {
protected:
    // Files and terms are in place before any scene loads, since models name the variable by file
    // and both the selector and the information panel look up terms.
    Layers() {
        WriteContent("floor.json", R"({"type": "IntVariable"})");
        WriteContent(
            "terms.json",
            R"({"type": "TermSource", "terms": {"D": {"en": "Roof", "fr": "Toit"}, "ROW": {"en": "{[SIZE]} m²"}}})");
        Localization::Get().AddSource(TestContent().Load<TermSource>("terms.json"));
    }

    // The default usable mask 13 is 1 + 4 + 8, so floors A, C and D count and B does not.
    // Visibility masks go by a floor's place in the full list, whereas the model's value counts
    // usable floors only: value 1 means C, whose bit is 4. The item All has every one of the 64
    // bits set and shows on each floor. Settings go inside the component and more follows it as
    // further root objects, so both must begin with a comma unless empty.
    LayerModel& Load(const std::string& settings, const std::string& names = R"(["A", "B", "C", "D"])", int usable = 13,
                     const std::string& more = "") {
        LoadObjects(R"([
          {"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}, {"name": "All"},
          {"name": "Model", "components": [{"type": "LayerModel", "layerNames": )" +
                    names + R"(, "layerActiveStateMask": )" + std::to_string(usable) + R"(,
            "layers": [{"target": "/A", "visibilityMask": 1}, {"target": "/B", "visibilityMask": 2},
                       {"target": "/C", "visibilityMask": 4}, {"target": "/D", "visibilityMask": 8},
                       {"target": "/All", "visibilityMask": 18446744073709551615}])" +
                    settings + "}]}" + more + "]");
        LayerModel& model = ComponentAt<LayerModel>("/Model");
        // The listener is added once the objects are loaded, so changes told during loading are
        // not counted.
        model.onLayerChanged.Add(&changeListener, [this] { ++changes; });
        return model;
    }

    // Reads each object's own flag, not whether its parents are active, and skips the slash to
    // return letters such as AC. The item All is left out because it shows on every usable floor.
    static std::string Shown() {
        std::string shown;
        for (const char* name : {"/A", "/B", "/C", "/D"})
            if (ObjectAt(name).IsActive())
                shown += name + 1;
        return shown;
    }

    int changes = 0;
    /// The handlers' owner, declared last so that they go before the fixture's members do.
    Trackable changeListener;
};

TEST_F(Layers, UsableLayersAreCountedAndShownByTheirPosition) {
    LayerModel& model = Load("");
    EXPECT_EQ(model.Count(), 3);
    EXPECT_THAT(model.FilteredLayerName(), ElementsAre("A", "C", "D"));
    // The default, -1, is the highest floor.
    EXPECT_EQ(model.Value(), -1);
    EXPECT_EQ(model.LayerName(), "D");
    EXPECT_EQ(Shown(), "D");

    model.SetValue(1);
    EXPECT_EQ(Shown(), "C");
    EXPECT_EQ(model.LayerName(), "C");
    EXPECT_TRUE(ObjectAt("/All").IsActive());
    // Setting the value it already has tells nobody, so listeners can write back the same value
    // without starting a loop.
    const int before = changes;
    model.SetValue(1);
    EXPECT_EQ(changes, before);
    // Every enabling tells again.
    model.SetEnabled(false);
    model.SetEnabled(true);
    EXPECT_GT(changes, before);
}

TEST_F(Layers, EveryWriterIsKeptWithinTheFloors) {
    LayerModel& model = Load(R"(, "layerVariable": "floor.json", "defaultLayer": 0)");
    IntVariable& floor = *TestContent().Load<IntVariable>("floor.json");
    // Anything above the last position becomes that position, so 99 gives 2. Anything below zero
    // becomes -1, which stays -1 when read back but shows the highest floor.
    const struct {
        int written;
        int value;
        std::string shown;
    } cases[] = {{99, 2, "D"}, {-5, -1, "D"}, {0, 0, "A"}, {1, 1, "C"}};
    for (const auto& [written, value, shown] : cases) {
        // Going back to floor 0 first gives each write the same starting point, so a result left
        // over from the previous case cannot pass for a new one.
        model.SetValue(0);
        model.SetValue(written);
        EXPECT_EQ(model.Value(), value) << written;
        EXPECT_EQ(Shown(), shown) << written;
        // Another writer of the variable is held to the same bounds.
        model.SetValue(0);
        floor.Set(written);
        EXPECT_EQ(model.Value(), value) << written;
        EXPECT_EQ(Shown(), shown) << written;
        // A value of -1 picks index 2, the last usable floor, the same as an explicit 2.
        EXPECT_EQ(model.LayerName(), std::string(1, "ACD"[value < 0 ? 2 : value])) << written;
    }
}

TEST_F(Layers, AStartValueBeyondTheFloorsIsClampedToo) {
    // The variable is set before the model loads, because it is read as the model starts. Of three
    // usable floors the last position is 2, so 40 ends up there.
    TestContent().Load<IntVariable>("floor.json")->Set(40);
    LayerModel& model = Load(R"(, "layerVariable": "floor.json", "useVariableValueAtStart": true)");
    EXPECT_EQ(model.Value(), 2);
    EXPECT_EQ(Shown(), "D");
}

TEST_F(Layers, StepsStopAtTheEndsUnlessTheyLoop) {
    // A step from -1 starts at the floor it stands for, position 2. Backwards that gives 1, and
    // forwards with looping it wraps to 0.
    const struct {
        bool looping;
        int from;
        bool forward;
        int to;
    } cases[] = {{false, 2, true, 2},   {true, 2, true, 0},  {false, 0, false, 0}, {true, 0, false, 2},
                 {false, -1, false, 1}, {false, 0, true, 1}, {true, -1, true, 0}};
    for (const auto& [looping, from, forward, to] : cases) {
        LayerModel& model = Load(looping ? R"(, "isLooping": true)" : "");
        model.SetValue(from);
        forward ? model.Next() : model.Previous();
        EXPECT_EQ(model.Value(), to) << looping << from << forward;
    }
    // A freshly loaded model rests at -1, the top floor, so there is nothing after it but
    // something before it.
    LayerModel& model = Load("");
    EXPECT_FALSE(model.HasNext());
    EXPECT_TRUE(model.HasPrevious());
    model.SetValue(0);
    EXPECT_FALSE(model.HasPrevious());
}

TEST_F(Layers, AModelWithoutFloorsTouchesNothingAndStillTells) {
    // There are two ways to have no floors: an empty list of names although bits are set in the
    // mask, and names whose bits are all clear. In both the objects keep the state they were
    // loaded with, so all four stay on.
    for (const int usable : {13, 0}) {
        const std::string names = usable ? "[]" : R"(["A", "B"])";
        LayerModel& model = Load(R"(, "layerVariable": "floor.json")", names, usable);
        EXPECT_EQ(model.Count(), 0);
        EXPECT_EQ(model.Value(), -1);
        EXPECT_EQ(model.LayerName(), "");
        EXPECT_EQ(Shown(), "ABCD") << names;
        // The selector hides itself on hearing it.
        model.SetEnabled(false);
        model.SetEnabled(true);
        EXPECT_GE(changes, 1) << names;
        model.ProcessLayerChange();
        model.Next();
        EXPECT_EQ(model.Value(), -1);
    }
}

TEST_F(Layers, AWidgetItemTurnsUsableAndOneWithoutAWidgetShows) {
    LoadObjects(R"([{"name": "Widget", "components": [{"type": "Button"}]}, {"name": "Plain"},
      {"name": "Model", "components": [{"type": "LayerModel", "layerNames": ["A", "B"], "defaultLayer": 0,
        "layers": [{"target": "/Widget", "setUiInteractable": true, "visibilityMask": 1},
                   {"target": "/Plain", "setUiInteractable": true, "visibilityMask": 2}]}]}])");
    LayerModel& model = ComponentAt<LayerModel>("/Model");
    // Going back to floor 0 at the end proves that the button is also turned on again. The
    // button's object stays active throughout, while the plain object has nothing to make usable
    // and is switched as a whole.
    for (const int floor : {0, 1, 0}) {
        model.SetValue(floor);
        EXPECT_EQ(ComponentAt<Button>("/Widget").Interactable(), floor == 0) << floor;
        EXPECT_TRUE(ObjectAt("/Widget").IsActive()) << floor;
        EXPECT_EQ(ObjectAt("/Plain").IsActive(), floor == 1) << floor;
    }
}

// A change reads each object's flag beside its handle and passes by those that have the right one: what others did to
// the objects must not leave an item out of step.
TEST_F(Layers, ItemsFollowTheFloorWhateverElseMovedTheirObjects) {
    LayerModel& model = Load(R"(, "defaultLayer": 0)");
    EXPECT_EQ(Shown(), "A");
    // Both flags are now the opposite of what floor 0 calls for. Had the model relied on its
    // memory of the last floor, C would stay on after the move to D, as it was never shown by the
    // model.
    ObjectAt("/A").SetActive(false);
    ObjectAt("/C").SetActive(true);
    model.SetValue(2);
    EXPECT_EQ(Shown(), "D");
    // A copy keeps its original's flag, and one that becomes an item is shown on its own floor.
    Object& copy = ObjectAt("/A").Instantiate();
    copy.SetName("Copy");
    EXPECT_FALSE(copy.IsActive());
    // The mask 1 ties the copy to floor A. It joins the list while switched off, so the next
    // change to floor 0 has to turn it on.
    model.layers.push_back({copy, LayerModel::LayerModelItem::DefaultGroup(), false, 1});
    model.SetValue(0);
    EXPECT_EQ(Shown(), "A");
    EXPECT_TRUE(copy.IsActive());
    // One whose object is gone is passed by, and one under another item follows both.
    ObjectAt("/A").DestroyNow();
    // The item D now hangs under an item of floor A, so their masks never match together. On floor
    // D its own flag is on but its parent is off, and on floor A it is the other way round. It is
    // therefore not visible on either.
    ObjectAt("/D").SetParent(&copy);
    model.SetValue(2);
    EXPECT_FALSE(copy.IsActive());
    EXPECT_TRUE(ObjectAt("/Copy/D").IsActive());
    EXPECT_FALSE(ObjectAt("/Copy/D").IsActiveInHierarchy());
    model.SetValue(0);
    EXPECT_TRUE(copy.IsActiveInHierarchy());
    EXPECT_FALSE(ObjectAt("/Copy/D").IsActiveInHierarchy());
}

/// A selector over the model, with its label and buttons.
class FloorSelector : public Layers {
protected:
    // Loads the model first, since the selector is given it while being added. The model starts on
    // floor 0, and B remains unusable as in the base fixture.
    LayerController& Selector(const std::string& names = R"(["A", "B", "C", "D"])", const std::string& more = "") {
        Load(R"(, "useTranslation": true, "defaultLayer": 0)", names, 13, more);
        Object& panel = Object::Create("Panel");
        auto& text = Object::Create("Name", &panel).Add<Label>();
        auto& next = Object::Create("Next", &panel).Add<Button>();
        auto& previous = Object::Create("Previous", &panel).Add<Button>();
        return panel.Add<LayerController>([&](LayerController& selector) {
            selector.defaultModel = ComponentAt<LayerModel>("/Model");
            selector.layerText = text;
            selector.btnNext = next;
            selector.btnPrevious = previous;
        });
    }
};

TEST_F(FloorSelector, ShowsTheTranslatedNameAndStepsWhileItShows) {
    LayerController& selector = Selector();
    LayerModel& model = *selector.GetLayerModel();
    // Hidden, the model rests on its default floor.
    EXPECT_FALSE(model.IsEnabled());
    selector.SetVisibility(true);
    EXPECT_TRUE(model.IsEnabled());
    EXPECT_EQ(ComponentAt<Label>("/Panel/Name").Text(), "A");
    EXPECT_FALSE(ComponentAt<Button>("/Panel/Previous").Interactable());

    // Two steps go from A over C to D, as B is not among the positions. D has a term and reads
    // Roof, while A has none and appears under its plain name.
    selector.ControllerNext();
    selector.ControllerNext();
    EXPECT_EQ(Shown(), "D");
    EXPECT_EQ(ComponentAt<Label>("/Panel/Name").Text(), "Roof");
    EXPECT_FALSE(ComponentAt<Button>("/Panel/Next").Interactable());
    // The label changes with the language right away, without a step or a change of floor.
    Localization::Get().SetLanguage("fr");
    EXPECT_EQ(ComponentAt<Label>("/Panel/Name").Text(), "Toit");

    selector.SetVisibility(false);
    EXPECT_EQ(Shown(), "A");
}

TEST_F(FloorSelector, HidesItselfOverAModelWithoutFloors) {
    LayerController& selector = Selector("[]");
    // Showing the selector enables the model, which tells its listeners even with no floors. On
    // hearing that, the selector hides again within the same call, so its visibility is already
    // false afterwards.
    selector.SetVisibility(true);
    EXPECT_FALSE(selector.Visibility());
    EXPECT_EQ(Shown(), "ABCD");
}

TEST_F(FloorSelector, TheInformationPanelListsWhatTheFloorHas) {
    LayerController& selector = Selector(R"(["A", "B", "C", "D"])", R"(,
      {"name": "Blueprints", "active": false, "children": [
        {"name": "Row", "components": [{"type": "Label"}, {"type": "LayerInfoUiItem", "text": "."}]}]},
      {"name": "List"},
      {"name": "Info", "components": [{"type": "LayerInfo", "targetLayerModel": "/Model", "parent": "/List",
        "blueprintItem": "/Blueprints/Row", "categories": [
          {"name": "Area", "term": "ROW", "categoryKeys": [{"name": "SIZE", "layerValues": [
            {"layerName": "A", "value": "420"}, {"layerName": "C", "value": " "}]}]}]}]})");
    selector.SetVisibility(true);
    Step();
    const Object& list = ObjectAt("/List");
    ASSERT_EQ(list.Children().size(), 1u);
    // The term's placeholder SIZE is filled with the value listed for the current floor's name, so
    // floor A turns the pattern into 420 m².
    EXPECT_EQ(list.Children()[0]->Get<Label>()->Text(), "420 m²");
    // A blank value is none, and an empty list hides.
    selector.ControllerNext();
    // One step leads from A to C, whose value is a single space. The list is brought up to date in
    // the following frame, hence the step before the check.
    Step();
    EXPECT_FALSE(list.IsActive());
}

} // namespace
