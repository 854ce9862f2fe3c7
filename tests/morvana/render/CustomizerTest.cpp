/*
 * Checks item choosers in one scene: the floor's controller changes a material, the spot's spawns
 * furniture, and a panel lists the items of whichever controller it is bound to. A write to a
 * controller is clamped, applied and announced, and the panel's marks and texts follow. The
 * constructor writes the item sets as content files and then loads the scene, so each test starts
 * with the floor at item 1 and the spot at item 0. Removed objects may last until the next step,
 * so tests step before they count.
 */
#include "engine/device/Device.h"
#include "engine/locale/Localization.h"
#include "engine/render/MeshRenderer.h"
#include "morvana/data/snapshots/DataSets.h"
#include "morvana/render/customizer/CustomizerControllers.h"
#include "morvana/render/customizer/CustomizerProjectManager.h"
#include "morvana/render/customizer/GenericCustomizerCommandUI.h"
#include "morvana/ui/messages/InfoDialogSingleton.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Finishes = MorvanaCustomMaterialController;
using Furniture = MorvanaCustomSceneobjectSpawnerController;

class Customizer : public Testing::EngineTest {
protected:
    Customizer() {
        // Content files come before the scene, because the scene refers to them by name.
        WriteContent("terms.json", R"({"type": "TermSource", "terms": {"OAK": {"en": "Oak", "fr": "Chêne"}}})");
        WriteContent("sofa.json", R"({"name": "Sofa"})");
        // The three finishes have a translated name, a plain name and no name. Both pieces of
        // furniture use one blueprint and differ by offset, the first moved by 1 along x, the
        // second turned by 90 degrees. The second also brings its own list entry.
        WriteContent("items.json", R"({"assets": {
          "Red": {"type": "Material", "properties": {"_BaseColor": "#F00"}},
          "Green": {"type": "Material", "properties": {"_BaseColor": "#0F0"}},
          "Finishes": {"type": "MorvanaCustomMaterialItemSet", "Items": [
            {"type": "MorvanaCustomMaterialItem", "material": "#Red", "objectName": "OAK", "useLocalization": true},
            {"type": "MorvanaCustomMaterialItem", "material": "#Green", "objectName": "Grass"},
            {"type": "MorvanaCustomMaterialItem", "material": "#Green"}]},
          "Furniture": {"type": "MorvanaCustomGoItemsSet", "Items": [
            {"type": "MorvanaCustomGoItem", "blueprintObject": "sofa.json", "positionOffset": [1, 0, 0]},
            {"type": "MorvanaCustomGoItem", "blueprintObject": "sofa.json", "rotationOffset": [0, 90, 0],
             "uiBlueprintOverride": "special.json"}]}}})");
        // Built on the usual entry under another name, so a test can tell which blueprint a row
        // came from.
        WriteContent("special.json", R"({"name": "Special", "template": "entry.json"})");
        WriteContent("entry.json",
                     R"({"name": "Entry", "children": [{"name": "Name", "components": [{"type": "Label"}]},
                                                                    {"name": "Mark", "components": [{"type": "Toggle"}]}],
          "components": [{"type": "GenericCustomizerCommandItemUI", "itemName": "Name", "parentName": "Name",
                          "selectionState": "Mark"}]})");
        LoadObjects(R"([
          {"name": "Terms", "components": [{"type": "SceneTerms", "sources": ["terms.json"]}]},
          {"name": "Floor", "components": [{"type": "MeshRenderer", "materials": [{"type": "Material"}]},
            {"type": "MorvanaCustomMaterialController", "mItemSet": "items.json#Finishes", "mValue": 1, "mTitle": "Floor"}]},
          {"name": "Spot", "components": [{"type": "MorvanaHighLightBehaviour", "targets": ["."]},
            {"type": "MorvanaCustomSceneobjectSpawnerController", "mItemSet": "items.json#Furniture", "mParent": ".",
             "highLightBehaviour": "."}, {"type": "RandomCustomizerController"}]},
          {"name": "Panel", "components": [{"type": "GenericCustomizerCommandUI", "mController": "/Floor",
             "blueprintModel": "entry.json", "parentTransform": "List", "currentItem": "Current", "controllerTitle": "Title"}],
           "children": [{"name": "List"}, {"name": "Current", "template": "entry.json"},
                        {"name": "Title", "components": [{"type": "Label"}]}]}])");
        Step();
    }

    static Finishes& Floor() { return ComponentAt<Finishes>("/Floor"); }
    static Furniture& Spot() { return ComponentAt<Furniture>("/Spot"); }
    static ACustomizerCommandUI& Panel() { return ComponentAt<ACustomizerCommandUI>("/Panel"); }
    static Color FloorColor() { return ComponentAt<MeshRenderer>("/Floor").materials[0]->MainColor(); }
    static std::string TextAt(std::string_view path) { return ComponentAt<Label>(path).Text(); }

    // The state of each entry in list order. An unbound panel gives an empty list.
    static std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (const Toggle* toggle : ObjectAt("/Panel/List").GetAllInChildren<Toggle>())
            marks.push_back(toggle->IsOn());
        return marks;
    }
};

TEST_F(Customizer, AWriteIsClampedAndAnnouncedOnlyWhenItChangesSomething) {
    std::vector<int> announced;
    Floor().onValueChanged.Add(&listener, [&](int index) { announced.push_back(index); });
    // Indices run from 0 to 2 and the floor starts at 1. 9 becomes 2 and is announced, Next stays
    // at 2, -3 becomes 0 and is announced, Previous stays at 0. Stepping past an end does not wrap
    // round.
    Floor().SetValue(9);
    Floor().Next();
    Floor().SetValue(-3);
    Floor().Previous();
    EXPECT_THAT(announced, ElementsAre(2, 0));

    // With an empty set no index is valid, so even a write of 0 leaves -1, the value for no
    // choice.
    Spot().SetItemSet(MakeAsset<MorvanaCustomGoItemsSet>());
    Spot().SetValue(0);
    EXPECT_EQ(Spot().Value(), -1);
}

TEST_F(Customizer, TheSavedChoiceTakesOnlyNumbers) {
    EXPECT_EQ(Floor().Serialize().Dump(), R"({"value":1})");
    // A number written as text, a null and a missing entry are all refused.
    for (const char* unusable : {R"({"value": "2"})", R"({"value": null})", "{}"})
        EXPECT_FALSE(Floor().Deserialize(Json::Parse(unusable))) << unusable;
    // The fraction is cut off, not rounded, so 0.9 gives 0.
    EXPECT_TRUE(Floor().Deserialize(Json::Parse(R"({"value": 0.9})")));
    EXPECT_EQ(Floor().Value(), 0);
    // The search goes by the material's name here, not by the item's "Grass". Items 1 and 2 share
    // the green material and the first is returned; another letter case finds nothing.
    EXPECT_EQ(Floor().GetObjectIndexAsync("Green").Result(), 1);
    EXPECT_EQ(Floor().GetObjectIndexAsync("green").Result(), -1);
    EXPECT_EQ(Spawn<RandomCustomizerController>().Serialize().Dump(), R"({"value":null})");

    // In one snapshot, a controller on an object of the same name stands for the other.
    Finishes& twin = Object::Create("Floor").Add<Finishes>([](Finishes& added) { added.mValue.Set(2); });
    const std::vector<ISerializableData*> entries = {&Floor(), &twin, &Spot()};
    // Both floors write under one key, and the later twin's 2 replaces the 0 of the first.
    EXPECT_EQ(SerializeTools::Serialize(entries).Dump(), R"({"Floor":{"value":2},"Spot":{"value":0}})");
    // One unusable entry makes the result false but does not hold up the others: the floor takes
    // its 1 while the spot keeps its 0.
    EXPECT_FALSE(
        SerializeTools::Deserialize(entries, Json::Parse(R"({"Floor": {"value": 1}, "Spot": {"value": "1"}})")));
    EXPECT_EQ(Floor().Value(), 1);
    EXPECT_EQ(Spot().Value(), 0);
}

TEST_F(Customizer, AVariableGivenLaterIsUsedAndHeardOnlyWhileEnabled) {
    const auto variable = MakeVariable<IntVariable>(0);
    // The floor stood at 1, green, and takes over the variable's 0, so it turns red at once.
    Floor().SetVariableInt(variable);
    EXPECT_EQ(FloorColor(), Colors::kRed);
    variable->Set(1);
    EXPECT_EQ(FloorColor(), Colors::kGreen);
    // Writes go the other way too: stepping back from 1 stores 0 in the variable.
    Floor().Previous();
    EXPECT_EQ(variable->Value(), 0);

    Floor().SetEnabled(false);
    // The variable can outlive the controller, so a disabled one must leave no listener behind,
    // and enabling it again must add exactly one.
    EXPECT_EQ(variable->onChanged.Count(), 0U);
    Floor().SetEnabled(true);
    EXPECT_EQ(variable->onChanged.Count(), 1U);
}

TEST_F(Customizer, ATargetMaterialGetsItsOwnLookBack) {
    EXPECT_EQ(FloorColor(), Colors::kGreen);
    Floor().SetEnabled(false);
    // White is the look the material had before any item was applied; disabling has to bring it
    // back.
    EXPECT_EQ(FloorColor(), Colors::kWhite);
    Floor().SetEnabled(true);
    EXPECT_EQ(FloorColor(), Colors::kGreen);

    const auto other = MakeAsset<Material>();
    // Changing the target restores the old material before the current item goes onto the new one.
    Floor().SetTargetMaterial(other);
    EXPECT_EQ(FloorColor(), Colors::kWhite);
    EXPECT_EQ(other->MainColor(), Colors::kGreen);
}

TEST_F(Customizer, ARandomSpawnerShowsOnePieceAfterEveryEnable) {
    Spot().randomizeIndex = true;
    std::set<std::string> rotations;
    for (int round = 0; round < 20; ++round) {
        Spot().SetEnabled(false);
        Spot().SetEnabled(true);
        // Gives the piece from before the disabling time to disappear, so that the count sees one
        // child.
        Step();
        ASSERT_EQ(ObjectAt("/Spot").ChildCount(), 1);
        // Only the turn tells the two pieces apart: 0 for the first, 90 for the second.
        rotations.insert(fmt::format("{:.0f}", ObjectAt("/Spot/Sofa").EulerAngles().y));
    }
    // If both pieces are equally likely, twenty rounds miss one of them about once in 500,000
    // runs.
    EXPECT_THAT(rotations, ElementsAre("0", "90"));
}

TEST_F(Customizer, APlaceholderDescribesNoItemWithOneChequerMadeOnce) {
    EmptyMorvanaCustomItemInfo empty;
    EXPECT_EQ(empty.GetObjectNameAsync().Result(), "no object name");
    EXPECT_EQ(empty.GetItemNameAsync().Result(), "no name");
    EXPECT_EQ(empty.GetItemDescriptionAsync().Result(), "No Description");
    EXPECT_EQ(empty.GetItemPreviewTintAsync().Result(), Colors::kWhite);
    EXPECT_FALSE(empty.GetUiBlueprintAsync().Result());

    const Shared<Sprite> preview = empty.GetItemPreviewAsync().Result();
    // Asking again must return the same sprite and not build another.
    EXPECT_EQ(empty.GetItemPreviewAsync().Result(), preview);
    EXPECT_EQ(preview->rect, Rect(0, 0, 2, 2));
    EXPECT_EQ(preview->pivot, Vector2(0.5f, 0.5f));
    const Bitmap& pixels = preview->texture->Pixels();
    // Pixels with equal coordinates are white and the other two red, which makes the chequer.
    EXPECT_EQ(std::vector({pixels.At(0, 0), pixels.At(1, 1), pixels.At(0, 1), pixels.At(1, 0)}),
              std::vector({Color32(255, 255, 255, 255), Color32(255, 255, 255, 255), Color32(255, 0, 0, 255),
                           Color32(255, 0, 0, 255)}));
}

TEST_F(Customizer, TheSpawnerKeepsOneHighlightedInstanceWithItsOffsets) {
    // Item 0 is already spawned at the start, one unit to the right as its offset says.
    EXPECT_EQ(ObjectAt("/Spot/Sofa").LocalPosition(), kRight);
    Spot().SetValue(1);
    Step();
    ASSERT_EQ(ObjectAt("/Spot").ChildCount(), 1);
    EXPECT_NEAR(ObjectAt("/Spot/Sofa").EulerAngles().y, 90, 0.01f);
    EXPECT_TRUE(ComponentAt<Highlighter>("/Spot").IsFlashing());

    // The existing instance moves to the new parent and stands there without a local turn,
    // although item 1 was spawned at 90 degrees.
    Spot().SetParentTransform(ObjectAt("/Floor"));
    EXPECT_EQ(ObjectAt("/Floor/Sofa").LocalRotation(), Quaternion());
    // Disabling has to remove the instance even though it no longer lies under the spot.
    Spot().SetEnabled(false);
    Step();
    EXPECT_EQ(ObjectAt("/Floor").ChildCount(), 0);
}

TEST_F(Customizer, AHundredChoicesLeaveAsMuchAsOne) {
    // These three numbers would grow if a choice or a new binding left objects or listeners
    // behind.
    const auto census = [] {
        return std::tuple(Object::LiveCount(), Panel().onItemsChanged.Count(), Localization::Get().changed.Count());
    };
    const auto before = census();
    std::set<int> picked;
    for (int round = 0; round < 100; ++round) {
        Floor().SetValue(round % 3);
        // The draw may end on either piece. Both come from one blueprint, so the object count is
        // the same for both.
        ComponentAt<RandomCustomizerController>("/Spot").Process();
        picked.insert(Spot().Value());
        // Every tenth round the panel is bound to the spot and back. It ends on the floor, as it
        // began, so its entries compare equal.
        if (round % 10 == 0) {
            Panel().SetController(Spot());
            Panel().SetController(Floor());
        }
        Step();
    }
    EXPECT_EQ(census(), before);
    EXPECT_THAT(picked, ElementsAre(0, 1));
}

TEST_F(Customizer, ThePanelShowsTheChoiceFromTheStartAndFollowsClicksAndTheLanguage) {
    // The panel marks item 1 although no value was written since loading, so it reads the choice
    // when it is bound.
    EXPECT_THAT(Marks(), ElementsAre(false, true, false));
    EXPECT_EQ(TextAt("/Panel/Title"), "Floor");
    EXPECT_EQ(TextAt("/Panel/Current/Name"), "Grass");
    // The third item has no name, so its label is hidden and not left blank.
    EXPECT_FALSE(ObjectAt("/Panel/List/Entry[2]/Name").IsActive());

    PointerEvent click;
    // The second click falls on the chosen entry, whose toggle must stay on.
    for (int times = 0; times < 2; ++times) {
        Panel().Entries()[0]->OnPointerClick(click);
        EXPECT_THAT(Marks(), ElementsAre(true, false, false));
    }
    EXPECT_EQ(FloorColor(), Colors::kRed);
    Localization::Get().SetLanguage("fr");
    // Both the current item and the list entry are translated anew without another click.
    EXPECT_EQ(TextAt("/Panel/Current/Name"), "Chêne");
    EXPECT_EQ(TextAt("/Panel/List/Entry/Name"), "Chêne");
}

TEST_F(Customizer, ThePanelCanBeBoundToAnotherControllerOrNone) {
    int lists = 0;
    Panel().onNewList.Add(&listener, [&] { ++lists; });
    Panel().SetController(Spot());
    Localization::Get().SetLanguage("fr");
    Step();
    // The panel is bound to the spot now, so this write must not reach it: it still shows two
    // marks, the first one on.
    Floor().SetValue(2);
    EXPECT_THAT(Marks(), ElementsAre(true, false));
    EXPECT_EQ(ObjectAt("/Panel/List").Children()[1]->Name(), "Special");
    Panel().SetController(nullptr);
    Step();
    EXPECT_TRUE(Marks().empty());
    EXPECT_EQ(TextAt("/Panel/Title"), "");
    Spot().SetItemSet(MakeAsset<MorvanaCustomGoItemsSet>());
    Panel().SetController(Spot());
    Step();
    EXPECT_TRUE(Marks().empty());
    // Only binding the filled set counted as a new list. The language change, the unbinding and
    // the empty set did not.
    EXPECT_EQ(lists, 1);

    // This object lacks the item component an entry needs. That is reported once, not once for
    // each of the three items.
    Panel().blueprintModel = ObjectAt("/Terms");
    Panel().SetController(Floor());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no customizer item component")));
}

} // namespace

namespace {

TEST_F(Customizer, AProjectKeepsTheChoicesUnderTheConfiguredKey) {
    // The manager gets no key of its own at first, so saving and opening use this configured one.
    Device::Current().configuration = Json::Parse(R"({ "projects": { "keyText": "show flat" } })");
    auto& projects = ObjectAt("/Floor").Add<CustomizerProjectManager>([](CustomizerProjectManager& manager) {
        manager.baseDirectory.Set(std::string("Projects"));
        manager.fileExtension.Set(std::string("flat"));
        manager.encryptData.Set(true);
        manager.controllers = {Floor(), Spot()};
    });
    Floor().SetValue(2);
    Spot().SetValue(1);
    // The ending may be given with the name; the current project's name is kept without it.
    projects.SaveCurrentProject("evening.flat");
    EXPECT_EQ(projects.CurrentProjectName(), "evening");
    const std::string file = *projects.GetFullpathFor("evening");
    EXPECT_EQ(Files::ReadText(file).find("Value"), std::string::npos);

    // Moves both choices away from the saved ones, so only reading the file can bring back 2 and
    // 1.
    Floor().SetValue(0);
    Spot().SetValue(0);
    int opened = 0;
    projects.onProjectOpened.Add(&listener, [&] { ++opened; });
    projects.OpenAndProcess("evening");
    Step();
    EXPECT_EQ(Floor().Value(), 2);
    EXPECT_EQ(Spot().Value(), 1);
    EXPECT_EQ(opened, 1);

    // Another key cannot read it, nor can anyone read a damaged file or one that is no list of choices; the user is
    // told, and the choices stay as they are.
    LoadObjects(R"([{ "name": "Overlays", "template": "templates/ui/overlays.json" }])", LoadMode::Additive);
    // Keeps the good content, since each round below overwrites the file.
    const std::string saved = Files::ReadText(file);
    // The three failures are a whole file under a wrong key, half a file under the right key, and
    // readable JSON that is an array. An empty key stands for a round without encryption, so the
    // last one passes the decoding and fails on its shape.
    const struct {
        std::string key, content, error;
    } unreadable[] = {
        {"another key", saved, "Cannot open the project"},
        {"show flat", saved.substr(0, saved.size() / 2), "Cannot open the project"},
        {"", "[1, 2]", "is no list of choices"},
    };
    for (const auto& [key, content, error] : unreadable) {
        SCOPED_TRACE(error + (key.empty() ? "" : ", under " + key));
        projects.encryptionKey.Set(key);
        projects.encryptData.Set(!key.empty());
        Files::Write(file, content);
        // The saved choice is 2, so staying at 1 shows that nothing of the file was applied.
        Floor().SetValue(1);
        projects.OpenAndProcess("evening");
        // Gives the dialog time to appear before its text and buttons are looked up.
        StepSeconds(0.4f);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_EQ(InfoDialogSingleton::Instance()->Text(),
                  "This project could not be opened: its file is missing or damaged.");
        EXPECT_EQ(Floor().Value(), 1);
        const std::vector<InfoDialogButton*> buttons = Scenes::FindAll<InfoDialogButton>();
        const auto ok = std::ranges::find(buttons, "OK", &InfoDialogButton::Text);
        ASSERT_NE(ok, buttons.end());
        (*ok)->OnSubmit();
        // Lets the dialog close, so the next round finds its own message and button.
        StepSeconds(0.4f);
    }
    // Still the one success from before: a failed opening does not announce an opened project.
    EXPECT_EQ(opened, 1);
    projects.DeleteProject("evening");
    EXPECT_FALSE(Files::IsFile(file));
    // The deleted project was the current one, so the current name is cleared with it.
    EXPECT_EQ(projects.CurrentProjectName(), "");

    // A name that would leave the project folder is refused, and it does not become the current
    // name either.
    projects.SaveCurrentProject("../evening");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Refused project name")));
    EXPECT_EQ(projects.CurrentProjectName(), "");
}

} // namespace
