/*
 * Checks that a list builds one row for each outlined object below its target, and that a row's
 * check box shows or hides its object. The fixture loads the list inactive, so a test can still
 * change the row blueprint or the target; activating "/List" then fills "/Rows", where the results
 * are read.
 */
#include "morvana/render/highlight/ListOutlined.h"

#include "engine/ui/text/LocalizedText.h"
#include "morvana/shell/catalogue/ProductSettings.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

/// A flat with three pieces of furniture, one of them put away, and a list with a check box for each.
struct ListOutlinedTest : Testing::EngineTest {
    // "Room" carries no outlined component and so must get no row, while "Table" and the inactive
    // "Bed" below it must still be found. With `useCoroutine` off the rows can be read as soon as
    // the list is activated, without stepping a frame.
    ListOutlinedTest() {
        LoadObjects(R"([
          { "name": "Flat", "children": [
            { "name": "Sofa", "components": [{ "type": "OutlinedBehaviour", "outlinedName": "Sofa" }] },
            { "name": "Room", "children": [
              { "name": "Table", "components": [{ "type": "OutlinedBehaviour", "outlinedName": "Table" }] },
              { "name": "Bed", "active": false, "components": [{ "type": "OutlinedBehaviour", "outlinedName": "Bed" }] }] }] },
          { "name": "Empty" },
          { "name": "Row", "active": false, "components": [{ "type": "Toggle", "isOn": false },
              { "type": "OutlinedUiItem", "mText": "Name" }],
            "children": [{ "name": "Name", "components": [{ "type": "UiRect" }, { "type": "Label" }] }] },
          { "name": "Rows", "components": [{ "type": "ToggleGroup", "allowAllOff": true }] },
          { "name": "List", "active": false, "components": [
              { "type": "UiListAdapter", "parentLayout": "/Rows", "useCoroutine": false, "blueprints": "/Row" },
              { "type": "ListOutlined", "target": "/Flat", "adapter": "." }] }])");
    }

    // Reads the label that each row shows, in child order, so a wrong name and a wrong order both
    // fail the comparison.
    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        const Object& rows = ObjectAt("/Rows");
        for (int i = 0; i < rows.ChildCount(); ++i)
            names.push_back(rows.Child(i).Get<OutlinedUiItem>()->mText->Text());
        return names;
    }
};

TEST_F(ListOutlinedTest, ListsEveryOutlinedObjectOnceInHierarchyOrder) {
    ObjectAt("/List").SetActive(true);
    EXPECT_THAT(RowNames(), ElementsAre("Sofa", "Table", "Bed"));
    const Object& firstRow = ObjectAt("/Rows").Child(0);
    // Compares the component itself, since a row could show the right name and still hold another
    // object.
    EXPECT_EQ(firstRow.Get<OutlinedUiItem>()->Outlined(), ObjectAt("/Flat/Sofa").Get<OutlinedBehaviour>());
    // The blueprint's toggle names no group, so the group was given to the row when the list made
    // it.
    EXPECT_TRUE(firstRow.Get<Toggle>()->Group());

    // A second activation must not append to the rows already there, which would give 6.
    ObjectAt("/List").SetActive(false);
    ObjectAt("/List").SetActive(true);
    EXPECT_EQ(ObjectAt("/Rows").ChildCount(), 3);
}

TEST_F(ListOutlinedTest, ARowAppliesItsCheckBoxWhenEnabledOrSwitched) {
    ObjectAt("/List").SetActive(true);
    // The rows came enabled before their objects were set, which changed nothing.
    EXPECT_TRUE(ObjectAt("/Flat/Sofa").IsActive());
    Object& row = ObjectAt("/Rows").Child(0);
    // Enabling the row again applies its box now that the object is known; the blueprint has it
    // off, so the sofa is hidden.
    row.SetActive(false);
    row.SetActive(true);
    EXPECT_FALSE(ObjectAt("/Flat/Sofa").IsActive());
    row.Get<OutlinedUiItem>()->SetVisible(true);
    EXPECT_TRUE(ObjectAt("/Flat/Sofa").IsActive());
}

TEST_F(ListOutlinedTest, ALocalisedRowTakesTheNameAsATerm) {
    // The component goes on the blueprint before the list is activated, because the rows are
    // copied from it.
    ObjectAt("/Row/Name").Add<LocalizedText>();
    ObjectAt("/List").SetActive(true);
    EXPECT_EQ(ObjectAt("/Rows").Child(1).Child(0).Get<LocalizedText>()->Term(), "Table");
    EXPECT_EQ(ObjectAt("/Rows").Child(1).Child(0).Get<Label>()->Text(), "Table");
}

TEST_F(ListOutlinedTest, AnEmptyTargetGivesAnEmptyList) {
    // The target has to change before the activation, which is when the list is built.
    ComponentAt<ListOutlined>("/List").target = ObjectAt("/Empty");
    ObjectAt("/List").SetActive(true);
    EXPECT_EQ(ObjectAt("/Rows").ChildCount(), 0);
}

TEST_F(ListOutlinedTest, SettingsOnlyComponentsKeepWhatContentGives) {
    LoadObjects(R"([{ "name": "Legacy", "components": [
        { "type": "MorvanProductLocalizationUpdate", "updateFromWeb": true, "assetFileName": "terms.csv" },
        { "type": "TestResources", "testResourceFolder": "products/flats" }] }])");
    EXPECT_TRUE(ComponentAt<MorvanProductLocalizationUpdate>("/Legacy").updateFromWeb);
    EXPECT_EQ(ComponentAt<MorvanProductLocalizationUpdate>("/Legacy").assetFileName, "terms.csv");
    EXPECT_EQ(ComponentAt<TestResources>("/Legacy").testResourceFolder, "products/flats");
}

} // namespace
