/*
 * Runs the validation modules on a sketched scene and building model and checks what they wire up
 * and report. The fixture loads the scene, adds the model's nodes by name and registers the floor
 * names as terms. Most tests then call Wire, which tests and processes through the wizard, while
 * others drive one module by way of Prepare and read its card. Results are read back as object
 * names and bit masks, so expectations depend on node names and on sibling order.
 */
#include "ModuleTest.h"
#include "engine/locale/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/files/ByName.h"
#include "engine/scene/files/SceneWriter.h"
#include "morvana/building/layers/LayerModel.h"
#include "morvana/validation/SceneWizard.h"
#include "morvana/validation/internal/modules/MorvanaSceneModule_Axonometry.h"
#include "morvana/validation/internal/modules/MorvanaSceneModule_Highlights.h"
#include "morvana/validation/internal/modules/MorvanaSceneModule_Navigation.h"
#include "morvana/validation/modules/MorvanaSceneModule_LayerController.h"

using namespace Engine;
using namespace Morvana;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::Pair;

namespace {

using Floors = MorvanaSceneModule_LayerController;

// Some settings start out pointing at "/Floors": the highlight targets, the inactive list of
// State_CUSTOM and the call in onExplodeInEnd. They are leftovers for the modules to replace or
// clear, so a test can tell wiring from a setting that was left alone.
constexpr std::string_view kScene = R"([
  {"name": "Floors", "components": [{"type": "LayerModel", "enabled": false}, {"type": "LayerController"}]},
  {"name": "LayerHighlights", "components": [{"type": "PaletteHighlightBinding", "targets": ["/Floors"]}]},
  {"name": "Axonometry",
   "components": [{"type": "Axonometry", "onExplodeInEnd": [{"target": "/Floors", "call": "Object.active", "value": true}]}],
   "children": [
     {"name": "State_Cache_Axonometry", "components": [{"type": "ActiveSceneObjects"}]},
     {"name": "State_CirculationVerticale", "components": [{"type": "ActiveSceneObjects"}]},
     {"name": "State_Environnement", "components": [{"type": "ActiveSceneObjects"}]},
     {"name": "State_LayersObjects", "components": [{"type": "ActiveSceneObjects"}]},
     {"name": "State_CUSTOM", "components": [{"type": "ActiveSceneObjects", "inactiveList": ["/Floors"]}]},
     {"name": "AxoHighlights", "active": false, "components": [{"type": "PaletteHighlightBinding"}]}]},
  {"name": "Panel", "active": false, "components": [{"type": "AxonometryUi", "highlightUiParent": "."}]},
  {"name": "Orbiter", "active": false, "components": [{"type": "OrbiterPathTest"}]},
  {"name": "Model", "children": [{"name": "AXONOMETRIE"}, {"name": "BATIMENT_PROJET"}]},
  {"name": "Site"}])";

/// A scene that has all that the modules need, and a sound model with a basement, two storeys and a roof.
class Wiring : public Testing::ModuleTest {
protected:
    // The scene is loaded first because the later steps look up its nodes by path. Floors are
    // deliberately added out of order (R0, TT, R1, SS1) so that the sorting shows.
    Wiring() {
        LoadObjects(kScene);
        WriteContent("floors.json",
                     R"({"type": "TermSource", "terms": {"3D/LAYERS/SS1": {"en": "a"}, "3D/LAYERS/R0": {"en": "b"},
                                        "3D/LAYERS/R1": {"en": "c"}, "3D/LAYERS/TT": {"en": "d"}}})");
        Localization::Get().AddSource(TestContent().Load<TermSource>("floors.json"));

        Grow(Project(),
             "BATIMENT/BAT_R0/MOBS_TABLE BATIMENT/BAT_R0/INT_MURS BATIMENT/BAT_TT/VEGET_JARDIN BATIMENT/BAT_R1 "
             "BATIMENT/BAT_A_SS1 MOBILIERS_LOW/MOB_R0 FLUX/FLUX_ENTREE POI/POI_Hall_R0 POI/POI_R0_Hall");
        // COLLIDERS_BAT has meshes for two of the four floors only; the other mesh groups made for
        // the building cover all four.
        AddMeshes(Project(), "COLLIDERS_BAT", "COL_A_SS1 COL_R1");
        AddMeshes(Project(), "HIGHLIGHT_STRUCTURE", "HL_A_SS1 HL_R0 HL_R1 HL_TT");
        Object& axonometry = ObjectAt("/Model/AXONOMETRIE");
        Grow(axonometry, "FLUXAXO FLECHESAXO COLONNESAXO/COLONNE_R1");
        AddMeshes(axonometry, "CACHEAXO", "CACHE_SS1 CACHE_R0 CACHE_R1 CACHE_TT");
        AddMeshes(axonometry, "COLLIDERAXO", "COLAXO_SS1 COLAXO_R0 COLAXO_R1 COLAXO_TT");
        AddMeshes(ObjectAt("/Site"), "COLLIDERS_ENV", "COL_PIETON COL_SOLS_ENV COL_SOLS_PROJET");
    }

    static Object& Project() { return ObjectAt("/Model/BATIMENT_PROJET"); }

    // Creates the group anew, so it must not be used for one that exists: a second node of the
    // same name would result. Grow alone gives nodes without a MeshRenderer, which is what some
    // tests want.
    static void AddMeshes(Object& parent, const std::string& group, const std::string& names) {
        Object& node = Object::Create(group, &parent);
        Grow(node, names);
        for (Object* child : node.Children())
            MeshRenderer::AddTo(*child, {}, {});
    }

    // Sets the targets before the card is made. A test that wants other targets changes them after
    // this call.
    template <class Module>
    static CardElement& Prepare(Module& sceneModule) {
        sceneModule.targetBat = ObjectAt("/Model");
        sceneModule.targetEnv = ObjectAt("/Site");
        return *sceneModule.CreateModuleUi();
    }

    /// Runs all modules and gives their report.
    static std::string Wire(bool expectSound = true) {
        SceneWizard wizard(&ObjectAt("/Model"), &ObjectAt("/Site"));
        // The answer of Test is kept and Process is called first in the condition below, so
        // Process runs even if Test failed. Tests of faulty models rely on that when they look at
        // the wired result.
        const bool tested = wizard.Test();
        EXPECT_EQ(wizard.Process() && tested, expectSound) << wizard.Report();
        return wizard.Report();
    }

    // Bit n of a mask stands for the layer at index n of GetLayers, counted from the bottom: with
    // SS1, R0, R1 and TT, a mask of 12 (binary 1100) means R1 and TT.
    static std::vector<std::pair<std::string, std::uint64_t>> Masks(std::string_view group) {
        std::vector<std::pair<std::string, std::uint64_t>> masks;
        for (const auto& item : Floors::GetLayerModel()->layers)
            if (item.group == group)
                masks.emplace_back(item.target->Name(), item.visibilityMask);
        return masks;
    }

    /// The names of the objects in a list setting.
    static Lines Listed(std::string_view path, std::string_view setting) {
        Lines names;
        // The list gets a name in the loop's header so that it outlives the range expression, in
        // case Items refers into it. Entries are paths, of which the last part is kept.
        for (const Json list = ByName::Get(ObjectAt(path), setting); const Json& entry : list.Items())
            names.push_back(Paths::FileName(entry.AsText()));
        return names;
    }

    /// For each floor of the exploded view: its node, what is tapped, and what follows it.
    static Lines ExplodedFloors() {
        // One line per floor, such as "BAT_R0 COLAXO_R0 CACHE_R0 HL_R0". A missing node or tap
        // collider shows as "-", so the first two words keep their meaning.
        Lines floors;
        for (const auto& item : ComponentAt<Axonometry>("/Axonometry").items) {
            std::string& line = floors.emplace_back(item.target ? item.target->Name() : "-");
            line += " " + (item.tapCollider ? item.tapCollider->GetObject().Name() : "-");
            for (const Ref<Object>& follower : item.relativeTargets)
                line += " " + follower->Name();
        }
        return floors;
    }
};

TEST_F(Wiring, FloorsBecomeLayersFromTheBasementUpAndEachGroupGetsItsMasks) {
    const std::string report = Wire();

    EXPECT_THAT(Floors::GetLayers(), ElementsAre("3D/LAYERS/SS1", "3D/LAYERS/R0", "3D/LAYERS/R1", "3D/LAYERS/TT"));
    // A building floor shows on its own layer and on those above: R0 has index 1, so bits 1 to 3
    // give 14. Its colliders follow the same rule.
    EXPECT_THAT(Masks("BATIMENT"),
                ElementsAre(Pair("BAT_A_SS1", 15), Pair("BAT_R0", 14), Pair("BAT_R1", 12), Pair("BAT_TT", 8)));
    // Low furniture starts one layer higher than its floor: MOB_R0 belongs to index 1 but has only
    // bits 2 and 3, which is 12.
    EXPECT_THAT(Masks("MOBILIERS_LOW"), ElementsAre(Pair("MOB_R0", 12)));
    EXPECT_THAT(Masks("COLLIDERS_BAT"), ElementsAre(Pair("COL_A_SS1", 15), Pair("COL_R1", 12)));
    // Highlights and points of interest show on their own layer alone, so each has a single bit.
    EXPECT_THAT(Masks("HIGHLIGHT_STRUCTURE"),
                ElementsAre(Pair("HL_A_SS1", 1), Pair("HL_R0", 2), Pair("HL_R1", 4), Pair("HL_TT", 8)));
    // POI also holds POI_R0_Hall, whose floor code is not at the end of the name. It gets no
    // entry.
    EXPECT_THAT(Masks("POI"), ElementsAre(Pair("POI_Hall_R0", 2)));
    EXPECT_THAT(Listed("/LayerHighlights", "PaletteHighlightBinding.targets"), ElementsAre("HIGHLIGHT_STRUCTURE"));
    EXPECT_THAT(report,
                HasSubstr("Layer Controller\n  Nombre d'étage(s) : 4\n  Toit : Trouvé\n  Étage(s) supérieur(s) : 2\n"));
    EXPECT_THAT(report, Not(HasSubstr("AVERTISSEMENT")));
}

// The second run meets a scene that the first has already changed, and must still find it sound.
// Comparing the whole written scene catches anything that is appended twice, such as list entries
// or components.
TEST_F(Wiring, WiringTwiceChangesNothingMore) {
    Wire();
    const Json once = SceneWriter::Write(Scenes::Active());
    Wire();
    EXPECT_EQ(SceneWriter::Write(Scenes::Active()).DumpIndented(), once.DumpIndented());
}

TEST_F(Wiring, OddFloorsAreReportedAndOddItemsLandWhereTheRulesPutThem) {
    Grow(Project(), "BATIMENT/BAT_X1 BATIMENT/BAT_TT_Z COLLIDERS_BAT/COL_R9 POI/Sphere");
    // Created directly because Grow would split the name at the line break. The report is expected
    // to indent the rest of such a name, so that its own layout holds.
    Object::Create("Etage\n2", &ObjectAt("/Model/BATIMENT_PROJET/BATIMENT"));
    const std::string report = Wire(false);

    EXPECT_THAT(report,
                HasSubstr("Le BATIMENT contient un étage avec un nommage non pris en charge (BAT_X1)  [/Model/"));
    EXPECT_THAT(report, HasSubstr("non pris en charge (Etage\n    2)  [/Model/"));
    EXPECT_THAT(report, HasSubstr("Le layer TT_Z n'existe pas dans les traductions"));
    // With TT_Z as the roof's code, COLAXO_TT no longer matches a floor.
    EXPECT_THAT(report, HasSubstr("Le nom de l'étage COLAXO_TT n'est pas compatible"));
    EXPECT_EQ(Floors::GetLayers().back(), "3D/LAYERS/TT_Z") << "the later roof wins";
    // No floor has the code R9. The collider is still listed, with bits 1 to 3 (14) and bit 63
    // set, and Sphere, which has no code at all, gets bit 0.
    EXPECT_THAT(Masks("COLLIDERS_BAT"), Contains(Pair("COL_R9", 1ull << 63 | 14)));
    EXPECT_THAT(Masks("POI"), Contains(Pair("Sphere", 1)));
}

TEST_F(Wiring, TheToolboxFindsLayersByTheEndOfTheirNames) {
    Wire();
    // Both SS1 and R1 end in "1"; the lower layer comes first in the list and wins.
    EXPECT_EQ(Floors::GetFullLayerName("1"), "3D/LAYERS/SS1");
    // The two overloads differ: given an object, the code is taken from its name, while the same
    // text given as a string yields nothing.
    EXPECT_EQ(Floors::DecodeLayer(Object::Create("HL_A_SS1")), "SS1");
    EXPECT_EQ(Floors::DecodeLayer("HL_A_SS1"), std::nullopt);
    // The given name comes back as it was passed, followed by the full names of the layers below
    // it.
    EXPECT_THAT(Floors::GetActivationLayers("R1", false, true), ElementsAre("R1", "3D/LAYERS/SS1", "3D/LAYERS/R0"));

    const Object& point = ObjectAt("/Model/BATIMENT_PROJET/POI/POI_Hall_R0");
    // The point was the only entry of its group, so removing it also makes POI vanish from
    // GetGroups. A second removal finds nothing and says so.
    EXPECT_TRUE(Floors::RemoveObject(point));
    EXPECT_FALSE(Floors::RemoveObject(point));
    EXPECT_THAT(Floors::GetGroups(), ElementsAre("BATIMENT", "MOBILIERS_LOW", "COLLIDERS_BAT", "HIGHLIGHT_STRUCTURE"));
}

TEST_F(Wiring, WithoutAProjectNodeOrAFloorModelNothingIsLost) {
    Wire();
    // From here until the name is restored, Project() would throw, since it looks the node up by
    // its path. That is why the renaming back goes through "/Model/Misnamed".
    Project().SetName("Misnamed");
    Floors floors;
    Prepare(floors);
    floors.Process();
    // Taking the error is also needed for the test to pass, as the base fixture fails on errors
    // that are left in the log. The four layers of the first wiring must survive the failed
    // Process.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BATIMENT_PROJET")));
    EXPECT_EQ(Masks("BATIMENT").size(), 4u);

    MorvanaSceneModule_Highlights highlights;
    CardElement& card = Prepare(highlights);
    highlights.Process();
    EXPECT_THAT(Summary(card), HasSubstr("n'est pas correct"));
    EXPECT_THAT(Listed("/LayerHighlights", "PaletteHighlightBinding.targets"), ElementsAre("HIGHLIGHT_STRUCTURE"));

    ObjectAt("/Model/Misnamed").SetName("BATIMENT_PROJET");
    ComponentAt<LayerModel>("/Floors").DestroyNow();
    // Without a LayerModel the index lookup answers -1 rather than failing.
    EXPECT_THAT(Wire(false), HasSubstr("the scene has no LayerModel"));
    EXPECT_EQ(Floors::GetLayerIndex("R0"), -1);
}

TEST_F(Wiring, ColliderMeshesBecomeInvisibleGround) {
    // One ground node is removed and one building collider is switched off. The missing node makes
    // the site's summary negative but must not keep COL_PIETON from being converted.
    ObjectAt("/Site/COLLIDERS_ENV/COL_SOLS_PROJET").DestroyNow();
    ObjectAt("/Model/BATIMENT_PROJET/COLLIDERS_BAT/COL_A_SS1").SetActive(false);
    MorvanaSceneModule_Navigation navigation;
    CardElement& card = Prepare(navigation);
    navigation.Test();
    navigation.Process();

    EXPECT_THAT(Warnings(card), ElementsAre("Le noeud COL_SOLS_PROJET n'est pas trouvé"));
    // The group has two children, but the inactive COL_A_SS1 does not count.
    EXPECT_THAT(Verified(card), Contains("Le noeud COLLIDERS_BAT contient 1 collider(s)"));
    EXPECT_THAT(Summary(card), testing::ContainsRegex("environnement n'est pas correct.*batiment semble correct"));
    for (const char* path : {"/Site/COLLIDERS_ENV/COL_PIETON", "/Model/BATIMENT_PROJET/COLLIDERS_BAT/COL_R1"}) {
        const Object& ground = ObjectAt(path);
        EXPECT_TRUE(ground.Get<MeshCollider>()) << path;
        // The shape must be there once the renderer is gone, so the mesh now serves collisions
        // without being drawn.
        EXPECT_TRUE(ground.Get<MeshShape>()) << path;
        EXPECT_FALSE(ground.Get<MeshRenderer>()) << path;
        EXPECT_EQ(ground.GetLayer(), Layers::Find("Floor"));
    }
}

TEST_F(Wiring, WithoutASiteTheBuildingIsStillWired) {
    MorvanaSceneModule_Navigation navigation;
    CardElement& card = Prepare(navigation);
    // Cleared after Prepare, which sets it. A missing site is a warning, not an error, and its
    // colliders stay untouched while the building's are made.
    navigation.targetEnv = nullptr;
    navigation.Test();
    navigation.Process();

    EXPECT_THAT(Errors(card), IsEmpty());
    EXPECT_THAT(Warnings(card), ElementsAre("La target Environnement n'est pas trouvée"));
    EXPECT_TRUE(ObjectAt("/Model/BATIMENT_PROJET/COLLIDERS_BAT/COL_R1").Get<MeshCollider>());
    EXPECT_FALSE(ObjectAt("/Site/COLLIDERS_ENV/COL_PIETON").Get<MeshCollider>());
}

TEST_F(Wiring, FloorsOutOfOrderAreNamed) {
    Object& floors = ObjectAt("/Model/BATIMENT_PROJET/BATIMENT");
    // A lambda, so that the order is read afresh after the siblings have been changed.
    const auto problems = [&] { return Floors::FloorOrderProblems(&floors, FileStructureNamingFactory::Default); };
    // The roof may come anywhere, and so may a basement before the storeys: the selector sorts those.
    EXPECT_THAT(problems(), IsEmpty());

    // The siblings now run TT, R1, A_SS1, A_SS2, R2, X1, R0. Two are out of order: A_SS2 lies
    // below A_SS1 yet follows it, and R0 follows R2. X1 has no supported code and is not named.
    Grow(floors, "BAT_A_SS2 BAT_R2 BAT_X1");
    ObjectAt("/Model/BATIMENT_PROJET/BATIMENT/BAT_R0").MoveToLast();
    EXPECT_THAT(problems(), ElementsAre(testing::AllOf(HasSubstr("BAT_A_SS2 comes after BAT_A_SS1 under BATIMENT"),
                                                       HasSubstr("from the bottom up")),
                                        HasSubstr("BAT_R0 comes after BAT_R2")));
}

// A module keeps what Test found for Process to use. The first Test succeeds on the full model,
// the second fails on an empty object, and Process must then convert nothing, not even the nodes
// found the first time.
TEST_F(Wiring, ATestThatStopsEarlyForgetsTheModelTestedBefore) {
    MorvanaSceneModule_Navigation navigation;
    CardElement& card = Prepare(navigation);
    navigation.Test();
    navigation.targetBat = navigation.targetEnv = Object::Create("Empty");
    navigation.Test();
    navigation.Process();

    // The first Test added no errors, so both lines come from the second.
    EXPECT_THAT(Errors(card),
                ElementsAre("Le noeud COLLIDERS_ENV n'est pas trouvé", "Le noeud BATIMENT_PROJET n'est pas trouvé"));
    EXPECT_THAT(Summary(card), Not(HasSubstr("semble correct")));
    EXPECT_THAT(Scenes::FindAll<MeshCollider>(), IsEmpty());
}

TEST_F(Wiring, TheExplodedViewGetsItsFloorsStatesAndCameras) {
    Wire();
    const Axonometry& axonometry = ComponentAt<Axonometry>("/Axonometry");

    // Parts join a floor by the code in their names, whatever group they come from. COLONNE_R1 is
    // the one column, so only R1 has a further follower.
    EXPECT_THAT(ExplodedFloors(),
                ElementsAre("BAT_A_SS1 COLAXO_SS1 CACHE_SS1 HL_A_SS1", "BAT_R0 COLAXO_R0 CACHE_R0 HL_R0",
                            "BAT_R1 COLAXO_R1 CACHE_R1 HL_R1 COLONNE_R1", "BAT_TT COLAXO_TT CACHE_TT HL_TT"));
    // Item 1 is R0, whose English term in floors.json is "b".
    EXPECT_EQ(axonometry.items[1].name.ToString(), "b");
    const Object& tapMesh = ObjectAt("/Model/AXONOMETRIE/COLLIDERAXO/COLAXO_R0");
    EXPECT_TRUE(tapMesh.Get<MeshCollider>());
    // Unlike ground meshes, which lose their renderer, a tap mesh keeps it switched off.
    EXPECT_FALSE(tapMesh.Get<MeshRenderer>()->IsEnabled());
    EXPECT_EQ(tapMesh.GetLayer(), Layers::Find("InteractiveObjects"));
    EXPECT_FALSE(ObjectAt("/Model/AXONOMETRIE/CACHEAXO").IsActive());

    const auto state = [](const std::string& name) {
        return Listed("/Axonometry/State_" + name, "ActiveSceneObjects.activeList");
    };
    EXPECT_EQ(state("Cache_Axonometry").size(), 8u);
    // The list draws on two places: the exploded model's FLUXAXO and the children of the
    // building's FLUX.
    EXPECT_THAT(state("CirculationVerticale"), ElementsAre("FLUXAXO", "FLUX_ENTREE"));
    EXPECT_THAT(state("Environnement"), ElementsAre("Site"));
    // MOBS_TABLE and VEGET_JARDIN are taken from inside their floors, whereas INT_MURS, a sibling
    // of the table, is left out. MOBILIERS_LOW goes in as a whole group.
    EXPECT_THAT(state("LayersObjects"), ElementsAre("MOBS_TABLE", "VEGET_JARDIN", "MOBILIERS_LOW"));
    EXPECT_THAT(Listed("/Axonometry/State_CUSTOM", "ActiveSceneObjects.inactiveList"), IsEmpty());

    // The panel's own setting is ".", which means the panel itself. On another object it has to be
    // written as the full path.
    EXPECT_EQ(ByName::Get(ObjectAt("/Axonometry/AxoHighlights"), "PaletteHighlightBinding.highlightUiParent"),
              "/Panel");
    EXPECT_TRUE(axonometry.orbiterCam);
    // The scene file wires one call to this event; the modules must have cleared it.
    EXPECT_EQ(axonometry.onExplodeInEnd.WiredCount(), 0u);
}

TEST_F(Wiring, NeitherALongerCodeNorAStrayNodeTakesAFloorsPlace) {
    Grow(Project(), "BATIMENT/BAT_R10 BATIMENT/Cube");
    // Put first so that a search which took R10 for R1 would meet the wrong node before the right
    // one. Storeys keep their sibling order, hence R10 ahead of R0 in the result, while the
    // basement and the roof are moved to the ends.
    ObjectAt("/Model/BATIMENT_PROJET/BATIMENT/BAT_R10").SetSiblingIndex(0);
    Grow(ObjectAt("/Model/AXONOMETRIE"), "COLLIDERAXO/Sphere COLLIDERAXO/COLAXO_R10");
    const std::string report = Wire(false);

    // COLAXO_R10 was made by Grow and has no mesh, so R10 has nothing to tap. The blank after
    // COLAXO_R1 keeps the pattern from accepting COLAXO_R10, and Cube gets no floor.
    EXPECT_THAT(ExplodedFloors(), ElementsAre(HasSubstr("BAT_A_SS1 COLAXO_SS1"), "BAT_R10 -", HasSubstr("BAT_R0 "),
                                              HasSubstr("BAT_R1 COLAXO_R1 "), HasSubstr("BAT_TT ")));
    EXPECT_THAT(report, HasSubstr("Le nom de l'étage Sphere n'est pas compatible"));
    EXPECT_THAT(report, HasSubstr("COLAXO_R10 ne contient pas (ou plus ?) de MeshRenderer"));
}

TEST_F(Wiring, AMissingNodeSkipsItsStepsOnly) {
    for (const char* path :
         {"/Model/AXONOMETRIE", "/Model/BATIMENT_PROJET/MOBILIERS_LOW", "/Model/BATIMENT_PROJET/HIGHLIGHT_STRUCTURE"})
        ObjectAt(path).DestroyNow();
    // Wire still expects a sound result: these nodes are optional, and their absence is reported
    // without failing the run. Floors keep their node but have neither tap mesh nor followers.
    const std::string report = Wire();

    EXPECT_THAT(report, HasSubstr("Le noeud axonométrie n'est pas correct"));
    EXPECT_THAT(report, HasSubstr("Le fichier n'a pas de noeud AXONOMETRIE  [/Model]"));
    EXPECT_THAT(ExplodedFloors(), ElementsAre("BAT_A_SS1 -", "BAT_R0 -", "BAT_R1 -", "BAT_TT -"));
    EXPECT_THAT(Listed("/Axonometry/State_Environnement", "ActiveSceneObjects.activeList"), ElementsAre("Site"));
}

TEST_F(Wiring, TheWizardSaysWhatAnEmptySceneLacks) {
    // Replaces the scene that the fixture has loaded. With no targets either, the wizard has to
    // get through its modules and say what each lacks, instead of stopping at the first.
    LoadObjects("[]");
    SceneWizard wizard(nullptr, nullptr);
    EXPECT_FALSE(wizard.Test());
    for (const char* line : {"Fichier 3D\n  ERREURS (2)\n    Aucun fichier de disponible\n    Pas de fichier 3D\n",
                             "La scène n'a pas de LayerController", "La target Environnement n'est pas trouvée",
                             "La scène n'a pas de PaletteHighlightBinding", "Aucun fichier Batiment de disponible",
                             "Le noeud BATIMENT_PROJET n'est pas trouvé"})
        EXPECT_THAT(wizard.Report(), HasSubstr(line));
}

} // namespace
