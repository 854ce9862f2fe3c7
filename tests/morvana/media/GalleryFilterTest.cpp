/*
 * Builds a gallery filter from a list of categories and checks its toggles, labels and galleries.
 * Each test passes the categories as JSON to the fixture, which writes the pictures, registers the
 * terms and loads a scene holding the blueprints and the filter. Toggles act on the items that the
 * generators made, so the tests wait for the galleries before they count what shows.
 */
#include "morvana/media/gallery/Filter.h"

#include "engine/locale/Localization.h"
#include "engine/locale/TermSource.h"
#include "engine/ui/text/Label.h"
#include "support/DataFolderTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

/// Categories A (Kitchen and Living) and B (Garden), whose galleries come from one blueprint.
struct GalleryFilterTest : Testing::DataFolderTest {
    // Writes two pictures for each of the three folders, all under LD. No HD folder is created,
    // since the items come from the thumbnails and the filter needs only the name of the HD path.
    void Open(std::string_view categories) {
        for (const char* folder : {"Kitchen", "Living", "Garden"})
            for (const char* name : {"1.png", "2.png"})
                AddPicture(fmt::format("Gallery/{}/LD/{}", folder, name));
        WriteContent("terms.json", R"({ "type": "TermSource",
            "terms": { "Gallery/INSIDE": { "en": "Inside", "fr": "Intérieur" } } })");
        Launch();
        // The terms are registered before the scene is loaded, so they are there when the filter
        // writes its labels.
        Localization::Get().AddSource(TestContent().Load<TermSource>("terms.json"));
        // The text goes through fmt, so each brace of the JSON is doubled and the single pair at
        // the end takes the categories. A brace added here must be doubled too.
        LoadUi(fmt::format(R"([
          {{ "name": "Models", "active": false, "children": [
            {{ "name": "Category", "components": [{{ "type": "UiRect" }}, {{ "type": "Toggle" }}],
              "children": [{{ "name": "Text", "components": [{{ "type": "UiRect" }}, {{ "type": "RichLabel" }}] }}] }},
            {{ "name": "Folder", "components": [{{ "type": "UiRect" }}, {{ "type": "Toggle" }}],
              "children": [{{ "name": "Text", "components": [{{ "type": "UiRect" }}, {{ "type": "RichLabel" }}] }}] }},
            {{ "name": "Thumb", "components": [{{ "type": "UiRect" }}, {{ "type": "RawImage" }},
                {{ "type": "GalerieItemImage", "rawImage": "." }}] }},
            {{ "name": "Gallery", "components": [{{ "type": "UiRect" }}, {{ "type": "GalerieGenerator",
                "itemBlueprint": "../Thumb", "itemParent": "." }}] }}] }},
          {{ "name": "Toggles" }}, {{ "name": "Galleries" }},
          {{ "name": "Filter", "components": [{{ "type": "Filter", "categoryToggleModel": "../Models/Category",
              "subCategoryToggleModel": "../Models/Folder", "toggleParent": "../Toggles", "generatorsParent": "../Galleries",
              "filters": [{}] }}] }}])",
                           categories));
    }

    static Filter& TheFilter() { return ComponentAt<Filter>("/UI/Filter"); }

    // Categories() holds the folders' toggles as well as those of the categories, in the order in
    // which they were made, so this gives the whole column of labels.
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const Engine::Ref<Toggle>& toggle : TheFilter().Categories())
            labels.push_back(toggle->GetObject().GetInChildren<RichLabel>()->Text());
        return labels;
    }

    /// How many items of each folder's gallery show, category after category.
    static std::vector<int> ShownItems() {
        // Counts the items whose own flag is on, since it is the items that the filter hides, not
        // the gallery around them. A folder without pictures counts as 0, and a category without
        // folders adds no entry.
        std::vector<int> shown;
        for (const Filter::FilterData& category : TheFilter().filters)
            for (const Filter::FolderData& folder : category.folders)
                shown.push_back(int(std::ranges::count_if(folder.galerieGenerator->Items(),
                                                          [](const auto& item) { return item->IsActive(); })));
        return shown;
    }

    // The generators spread their work over frames; a count taken before they are all done could
    // be too low.
    bool AwaitGalleries() {
        return StepUntil([] {
            for (const Filter::FilterData& category : TheFilter().filters)
                for (const Filter::FolderData& folder : category.folders)
                    if (!folder.galerieGenerator->IsInit())
                        return false;
            return true;
        });
    }
};

// Passed to fmt as an argument, not as the format, so its braces stay single. The three categories
// cover a translated name, a plain name and an empty list of folders.
constexpr std::string_view kTwoCategories = R"(
    { "name": { "term": "Gallery/INSIDE" }, "galerieGeneratorBlueprint": "../Models/Gallery", "folders": [
        { "folderHD": "Gallery/Kitchen/HD", "folderLD": "Gallery/Kitchen/LD" },
        { "folderHD": "Gallery/Living/HD", "folderLD": "Gallery/Living/LD", "overrideFolderName": "Séjour" }] },
    { "name": "Outside", "galerieGeneratorBlueprint": "../Models/Gallery", "folders": [
        { "folderHD": "Gallery/Garden/HD", "folderLD": "Gallery/Garden/LD" }] },
    { "name": "Empty", "galerieGeneratorBlueprint": "../Models/Gallery", "folders": [] })";

TEST_F(GalleryFilterTest, EachCategoryHasItsToggleThenItsFoldersAndAllStartOn) {
    Open(kTwoCategories);
    // The first category gives three labels and the second two; the one without folders gets no
    // toggle at all. A folder is labelled with the last part of its HD path, which is why HD comes
    // twice, unless an override is given.
    EXPECT_THAT(Labels(), ElementsAre("Inside", "HD", "Séjour", "Outside", "HD"));
    EXPECT_EQ(ObjectAt("/UI/Toggles").ChildCount(), 5);
    // One gallery for each folder, so 2 + 1 + 0.
    EXPECT_EQ(ObjectAt("/UI/Galleries").ChildCount(), 3);
    ASSERT_TRUE(AwaitGalleries());
    EXPECT_THAT(ShownItems(), ElementsAre(2, 2, 2));
    // Copies keep the name of their blueprint, which tells folder toggles from category toggles
    // here.
    for (const Engine::Ref<Toggle>& toggle : TheFilter().Categories())
        if (toggle->GetObject().Name() == "Folder") {
            EXPECT_TRUE(toggle->IsOn());
        }

    // The category switches its folders; a folder switches only its own gallery.
    TheFilter().filters[0].categoryToggle->SetOn(true);
    TheFilter().filters[0].categoryToggle->SetOn(false);
    EXPECT_THAT(ShownItems(), ElementsAre(0, 0, 2));
    TheFilter().filters[0].folders[1].subCategoryToggle->SetOn(true);
    // The second folder comes back although its category is still off: a folder's toggle does not
    // ask its category.
    EXPECT_THAT(ShownItems(), ElementsAre(0, 2, 2));

    // Labels follow the language, apart from the override.
    Localization::Get().SetLanguage("fr");
    EXPECT_THAT(Labels(), ElementsAre("Intérieur", "HD", "Séjour", "Outside", "HD"));

    // The filter takes its toggles with it at once but leaves the three galleries standing.
    ObjectAt("/UI/Filter").DestroyNow();
    EXPECT_EQ(ObjectAt("/UI/Toggles").ChildCount(), 0);
    EXPECT_EQ(ObjectAt("/UI/Galleries").ChildCount(), 3);
}

TEST_F(GalleryFilterTest, CategoriesOfOneNameSwitchTogether) {
    Open(R"(
        { "name": "Outside", "galerieGeneratorBlueprint": "../Models/Gallery", "folders": [
            { "folderHD": "Gallery/Garden/HD", "folderLD": "Gallery/Garden/LD" }] },
        { "name": "Outside", "galerieGeneratorBlueprint": "../Models/Gallery", "folders": [
            { "folderHD": "Gallery/Kitchen/HD", "folderLD": "Gallery/Missing/LD" }] })");
    // The second category's LD folder does not exist. Its gallery must still count as built, with
    // no items, or this wait would never end.
    ASSERT_TRUE(AwaitGalleries());
    EXPECT_THAT(ShownItems(), ElementsAre(2, 0));
    // Only the second category is touched, yet the folder of the first must switch off too,
    // because the two share a name.
    TheFilter().filters[1].categoryToggle->SetOn(true);
    TheFilter().filters[1].categoryToggle->SetOn(false);
    EXPECT_FALSE(TheFilter().filters[0].folders[0].subCategoryToggle->IsOn());
    EXPECT_FALSE(TheFilter().filters[1].folders[0].subCategoryToggle->IsOn());
    EXPECT_THAT(ShownItems(), ElementsAre(0, 0));
}

} // namespace
