/*
 * Feeds building models with various node names to the file structure checker and reads the
 * results from its card. Node names are first tested alone, since floors are counted and paired
 * with highlights by the codes taken from them. The model tests then grow a hierarchy, run the
 * checker and compare the verified lines, warnings, errors and summary. The last tests use the
 * card's buttons and the description card's saved switch.
 */
#include "ModuleTest.h"
#include "engine/device/Preferences.h"
#include "morvana/validation/internal/cards/SceneModuleDescription.h"
#include "morvana/validation/internal/modules/MorvanaSceneModule_FileStructure.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

TEST(NodeNames, GiveTheirLevelAndCodes) {
    using enum LevelClass;
    // The level code starts at the part that sets the level, while the short code keeps the first
    // two parts after the prefix: BAT_A_SS1_B gives SS1_B and A_SS1. A name can match the pattern
    // and still be Unsupported, as BAT_SS1 is; it then has no level code but keeps a short one.
    // More than four parts after the prefix do not match.
    const struct {
        const char* name;
        bool matches;
        LevelClass level;
        const char* levelCode;
        const char* shortCode;
    } cases[] = {{"BAT_R1", true, Upper, "R1", "R1"},
                 {"BAT_R1_A_B_C", true, Upper, "R1_A_B_C", "R1_A"},
                 {"BAT_RDC_SS1", true, Upper, "RDC_SS1", "RDC_SS1"},
                 {"BAT_A_SS1_B", true, Lower, "SS1_B", "A_SS1"},
                 {"BAT_TT_SS1", true, Lower, "SS1", "TT_SS1"},
                 {"BAT_TT_A_B", true, Roof, "TT_A", "TT_A"},
                 {"BAT_SS1", true, Unsupported, "", "SS1"},
                 {"BAT_r1", true, Unsupported, "", "r1"},
                 {"BAT", false, Unsupported, "", ""},
                 {"B1_R1", false, Unsupported, "", ""},
                 {"BAT__R1", false, Unsupported, "", ""},
                 {"BAT_R1_A_B_C_D", false, Unsupported, "", ""}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        const NodeName name(FileStructureNamingFactory::Default, expected.name);
        EXPECT_EQ(name.Matches(), expected.matches);
        EXPECT_EQ(name.Level(), expected.level);
        EXPECT_EQ(name.LevelCode(), expected.levelCode);
        EXPECT_EQ(name.ShortCode(), expected.shortCode);
    }
}

// The checker is declared before the card because the card is created from it.
class FileStructure : public Testing::ModuleTest {
protected:
    // Grows the listed paths under a new model's BATIMENT_PROJET and runs the check. It can be
    // called again in one test: the card then holds just the results of the latest run.
    void TestModel(const std::string& projectNodes) {
        Object& building = Object::Create("Model");
        Grow(Object::Create("BATIMENT_PROJET", &building), projectNodes);
        checker.targetBat = building;
        checker.Test();
    }

    MorvanaSceneModule_FileStructure checker;
    CardElement& card = *checker.CreateModuleUi();
};

TEST_F(FileStructure, CountsFloorsAndPointsAtThoseItCannotPlace) {
    EXPECT_EQ(Summary(card), "Aucun");
    TestModel("BATIMENT/BAT_SS1 BATIMENT/BAT_R0 BATIMENT/BAT_R1");

    // R0 and R1 make the two upper floors. BAT_SS1 is not counted as a lower one, because its name
    // is unsupported.
    EXPECT_THAT(Verified(card),
                ElementsAre("Le batiment contient 2 étage(s) supérieurs", "Le batiment contient 0 étage(s) inférieurs",
                            "Le batiment contient 0 étage(s) de toit"));
    EXPECT_THAT(Warnings(card),
                ElementsAre("Le batiment contient un étage avec un nommage non pris en charge (BAT_SS1)",
                            "Le batiment ne contient pas d'étage correspondant au toit",
                            "Le fichier n'a pas de noeud HIGHLIGHT_STRUCTURE"));
    EXPECT_EQ(Summary(card), "Le noeud batiment semble correct <size=0.8e>(voir le détais ci-dessous)</size>\n"
                             "Le noeud highlights n'est pas correct <size=0.8e>(voir le détais ci-dessous)</size>\n");
    // Even a missing highlight node is a warning, so the error count stays 0 although the summary
    // calls the highlights incorrect.
    EXPECT_EQ(card.Get("FoldoutError").text, "ERREUR (0)");
    EXPECT_EQ(card.Get("FoldoutWarning").text, "AVERTISSEMENTS (3)");

    // The first warning is about BAT_SS1, a node that exists, so it offers a button with the
    // node's path. The verified lines have no node to show and hide theirs.
    CardElement& withTarget = card.Get("FoldoutWarning").children.front();
    EXPECT_FALSE(withTarget.Get("ResultMessageActionsContent").hidden);
    EXPECT_EQ(withTarget.Get("ButtonShowSceneObject").text, "/Model/BATIMENT_PROJET/BATIMENT/BAT_SS1");
    EXPECT_EQ(withTarget.Get("ContentResultMessage").background, Color(205 / 255.f, 162 / 255.f, 0, 0.35f));
    EXPECT_TRUE(card.Get("FoldoutVerified").Get("ResultMessageActionsContent").hidden);
}

TEST_F(FileStructure, PairsEachFloorWithAHighlightOfItsOwn) {
    // R0 and TT find their highlights whatever the order. HL_R2 is left over, which gives both the
    // 3/2 count and the missing R2 floor, yet the highlights still pass in the summary.
    TestModel("BATIMENT/BAT_R0 BATIMENT/BAT_TT HIGHLIGHT_STRUCTURE/HL_TT HIGHLIGHT_STRUCTURE/HL_R0 "
              "HIGHLIGHT_STRUCTURE/HL_R2");
    EXPECT_THAT(
        Warnings(card),
        ElementsAre("Le noeud HIGHLIGHT_STRUCTURE et le noeud BATIMENT n'ont pas le même nombre d'éléments (3/2)",
                    "Le Batiment n'a pas de noeud R2 pour les Highlights"));
    EXPECT_THAT(Summary(card), HasSubstr("highlights semble correct"));

    // Both floors shorten to TT_A, but a highlight serves one floor only, so the second is
    // reported without one.
    TestModel("BATIMENT/BAT_TT_A_1 BATIMENT/BAT_TT_A_2 HIGHLIGHT_STRUCTURE/HL_TT_A");
    EXPECT_THAT(Warnings(card), ElementsAre("Le batiment contient plusieurs étages correspondant au toit",
                                            HasSubstr("(1/2)"), "Les Highlights n'a pas de noeud TT_A"));
    EXPECT_THAT(Summary(card), HasSubstr("highlights n'est pas correct"));
}

TEST_F(FileStructure, SaysWhichNodeIsMissing) {
    // With no model set the check both throws and leaves an error on the card.
    EXPECT_THROW(checker.Test(), std::invalid_argument);
    EXPECT_THAT(Errors(card), ElementsAre("Aucun fichier de disponible"));

    TestModel("");
    EXPECT_THAT(Errors(card), ElementsAre("Le fichier n'a pas de noeud BATIMENT"));
    EXPECT_THAT(Summary(card), HasSubstr("Le noeud bâtiment n'est pas correct"));

    // Without BATIMENT_PROJET there is nothing to judge, so the summary is empty, unlike the case
    // above where only BATIMENT is missing.
    checker.targetBat = Object::Create("Empty");
    checker.Test();
    EXPECT_THAT(Errors(card), ElementsAre("Le fichier n'a pas de noeud BATIMENT_PROJET"));
    EXPECT_THAT(Summary(card), IsEmpty());
}

TEST_F(FileStructure, ProcessTagsTheAuthorsNodesAndNamesStrays) {
    TestModel("BATIMENT/BAT_R0/MOBS_TABLE BATIMENT/BAT_R0/PLAFOND");
    // Grown on the model itself, so EDITOR lies beside BATIMENT_PROJET and not in it.
    Grow(*checker.targetBat, "EDITOR/REPERE/AXE");
    // Tagging must reach inactive nodes and their children too.
    ObjectAt("/Model/EDITOR/REPERE").SetActive(false);
    card.Get("ButtonProcess").Click();

    EXPECT_EQ(ObjectAt("/Model/EDITOR").Tag(), "EditorOnly");
    EXPECT_EQ(ObjectAt("/Model/EDITOR/REPERE/AXE").Tag(), "EditorOnly");
    EXPECT_EQ(ObjectAt("/Model/BATIMENT_PROJET").Tag(), "Untagged");
    EXPECT_THAT(TakeInfos(),
                ElementsAre("[SetFloor] PLAFOND est ignoré", "Flux du projet null ? : BATIMENT_PROJET/FLUX"));
}

TEST_F(FileStructure, AFailureBehindTheProcessButtonIsLogged) {
    // No model is set, so processing fails; the click must log the failure and not let an
    // exception out.
    card.Get("ButtonProcess").Click();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Fichier 3D")));
}

TEST_F(FileStructure, TheDescriptionCardRemembersItsSwitchAndOpensTheWiki) {
    Device::Current().configuration.Set("documentationWiki", "https://wiki.example");
    int refreshes = 0;
    SceneModuleDescription description(checker, LoadCardTemplate("ModuleDescriptionTemplate"), [&] { ++refreshes; });
    CardElement first = description.Create();
    EXPECT_TRUE(first.Get("ToggleModuleState").value);

    first.Get("ToggleModuleState").SetValue(false);
    // The default of -1 tells a saved "off", 0, from a switch that was never saved.
    EXPECT_EQ(Preferences::GetInt("ModuleState_Fichier 3D", -1), 0);
    // Set against the saved value on purpose: creating a card reads the preference and writes it
    // back to the checker.
    checker.state = true;
    EXPECT_FALSE(description.Create().Get("ToggleModuleState").value);
    EXPECT_FALSE(checker.state);
    // Only the switch asks for a refresh; creating the two cards does not.
    EXPECT_EQ(refreshes, 1);

    first.Get("ButtonOpenManuvana").Click();
    EXPECT_THAT(openedUrls, ElementsAre("https://wiki.example/wiki/Morvana"));
}

} // namespace
