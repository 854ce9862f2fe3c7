/*
 * Checks how panorama names lead to folders on disk, how their JSON records are read and how the
 * files of a folder are addressed. The folder tests write files first and launch afterwards, then
 * pass names to Parse360Path and read the path, variant and key from the same PanoramaNames
 * object. That object remembers the last choice, so the order of the names matters. The record
 * tests need no files and parse text or set a field directly.
 */
#include "engine/device/Device.h"
#include "morvana/data/Variables.h"
#include "morvana/media/panorama/Info360.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"
#include "support/DataFolderTest.h"

using namespace Engine;
using namespace Morvana;
using namespace testing;

namespace {

using PanoramaFoldersTest = Testing::DataFolderTest;

// The name is what goes in; path, variant and key are expected after it. The key comes last with a
// default, so cases without one can leave it out.
struct NameStep {
    std::string name;
    std::string path;
    std::string variant;
    std::string key = "";
};

// The steps run in order on one PanoramaNames, so each step starts from what the previous one
// left.
struct FolderCase {
    std::string title;
    std::vector<std::string> folders;
    std::vector<NameStep> steps;
};

TEST_F(PanoramaFoldersTest, NamesResolveToTheirFoldersByTheStoredNamingRules) {
    // A name is cut at its dots. "HD/Salon.b.jour" gives the key b and the variant jour, but the
    // folder is found by name and variant alone, so HD/Salon.a.jour, the first with jour, is used.
    // "HD.old/Salon" is cut in its parent folder, which leaves "old/Salon" as the variant and
    // finds no folder.
    const std::vector<FolderCase> cases = {
        {"the default is the first folder, and names its variant",
         {"HD/Salon.jour", "HD/Salon.nuit", "HD/Cuisine"},
         {{"HD/Salon", "HD/Salon.jour", "jour"}}},
        {"a variant named in full",
         {"HD/Salon.jour", "HD/Salon.nuit", "HD/Cuisine"},
         {{"HD/Salon.nuit", "HD/Salon.nuit", "nuit"}}},
        {"a chosen variant carries over, and falls back where it is missing",
         {"HD/Salon.jour", "HD/Salon.nuit", "HD/Cuisine"},
         {{"HD/Salon.nuit", "HD/Salon.nuit", "nuit"},
          {"HD/Cuisine", "HD/Cuisine", "nuit"},
          {"HD/Salon", "HD/Salon.nuit", "nuit"}}},
        {"a plain folder listed first is the default and names no variant",
         {"HD/Salon", "HD/Salon.jour"},
         {{"HD/Salon", "HD/Salon", ""}}},
        {"of two folders with the same variant only the first is reachable",
         {"HD/Salon.a.jour", "HD/Salon.b.jour"},
         {{"HD/Salon.b.jour", "HD/Salon.a.jour", "jour", "b"}}},
        {"a key carries over names without one",
         {"HD/Salon.k.nuit", "HD/Salon.jour"},
         {{"HD/Salon.k.nuit", "HD/Salon.k.nuit", "nuit", "k"}, {"HD/Salon.jour", "HD/Salon.jour", "jour", "k"}}},
        {"a dot in a parent folder cuts the name", {"HD.old/Salon.jour"}, {{"HD.old/Salon", "", "old/Salon"}}},
        {"a name of one step lists its own folder", {"Salon/Salon.jour"}, {{"Salon", "", ""}}},
        {"backslashes", {"HD/Salon.jour"}, {{"HD\\Salon", "HD/Salon.jour", "jour"}}},
        {"an unknown panorama", {"HD/Salon.jour"}, {{"HD/Garage", "", ""}}},
    };
    for (const FolderCase& folderCase : cases) {
        SCOPED_TRACE(folderCase.title);
        // Takes away the folders of the previous case, which would otherwise still be found in
        // this one.
        Files::Remove(home / "application");
        // One face picture is enough for the folder to count as a panorama; in the next test an
        // info.json does the same.
        for (const std::string& folder : folderCase.folders)
            AddFile(folder + "/Cube360_front.jpg");
        Launch();
        // New for each case but shared by its steps: after Salon.nuit, Cuisine keeps "nuit"
        // although it has no such folder, and Salon then opens as Salon.nuit and not as
        // Salon.jour.
        PanoramaNames names;
        for (const NameStep& step : folderCase.steps) {
            names.Parse360Path(NormalizeSeparators(step.name));
            EXPECT_EQ(names.Current360RawPath(), step.path) << step.name;
            EXPECT_EQ(names.current360Variant, step.variant) << step.name;
            EXPECT_EQ(names.current360Key, step.key) << step.name;
        }
    }
}

TEST_F(PanoramaFoldersTest, TheTableKeepsTheOrderFirstMetAndListsVariantsOnlyWhenThereIsAChoice) {
    for (const char* folder : {"HD/Salon.jour", "HD/Cuisine", "HD/Salon.nuit", "HD/Cave.seul"})
        AddFile(std::string(folder) + "/info.json", "{}");
    Launch();

    // There is no such panorama: the name only says which parent folder to list, and the table
    // holds everything in HD.
    const PanoramaFolderTable table = GetFolderData("HD/Anything");
    std::vector<std::string> keys;
    for (const auto& [key, entry] : table.Entries())
        keys.push_back(key);
    // Salon has two folders but a single entry. The order is not the one in which the files were
    // written above.
    EXPECT_THAT(keys, ElementsAre("HD/Cave", "HD/Cuisine", "HD/Salon"));

    PanoramaNames names;
    const auto variantsOf = [&](std::string_view name) {
        names.Parse360Path(name);
        return names.AllVariant();
    };
    EXPECT_THAT(variantsOf("HD/Salon"), ElementsAre("jour", "nuit"));
    EXPECT_THAT(variantsOf("HD/Cuisine"), IsEmpty());
    // Cave has one variant, "seul", and one is no choice, so the list is as empty as for Cuisine,
    // which has none.
    EXPECT_THAT(variantsOf("HD/Cave"), IsEmpty());

    const auto variable = MakeAsset<StringVariable>();
    // Starts afresh, because the names looked up above could have left a variant chosen.
    names = {};
    names.Parse360Path("HD/Salon");
    // With a variable passed in, resolving the path also writes the variant to it.
    EXPECT_EQ(names.Current360RawPath(variable.Get()), "HD/Salon.jour");
    EXPECT_EQ(variable->Text(), "jour");
}

TEST_F(PanoramaFoldersTest, RecordsKeepTheirDefaultsForWhatIsMissingOrOfTheWrongKind) {
    // Mixes good values with a missing focalMin, a focalMax that is a string, an unknown field and
    // a link that is an object. Each of these falls back or is ignored by itself, without losing
    // the rest of the record.
    const std::optional<SphereInfo360> record = ParseSphereInfo360(R"({
        "name": {"entries": [{"language": "fr", "text": "Salon"}, {"language": "en", "text": "Living room"}]},
        "startOffset": {"x": 10, "y": -30, "z": 5}, "useGyro": false, "focalMax": "wide", "unknown": [1, 2],
        "pointsOfInterest": [
            {"position": {"x": 5, "y": 90}, "distance": 2, "link": {"en": "Kitchen", "fr": "Cuisine"}, "linkType": 3},
            {"link": "HD/Cuisine", "linkType": 3, "poiResourcePath": "poi/arrow"}],
        "rects": [{"position": {"x": 1, "y": 2, "z": 3}, "euler": {"x": 0, "y": 90, "z": 0}, "size": {"x": 2, "y": 1}}],
        "customColorDefaultSecondary": {"r": 1, "g": 0.5, "b": 0, "a": 1}})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name.GetText("en"), "Living room");
    EXPECT_EQ(record->startOffset, Vector3(10, -30, 5));
    EXPECT_FALSE(record->useGyro);
    EXPECT_TRUE(record->loopXAxis);
    EXPECT_EQ(record->focalMin, 30);
    EXPECT_EQ(record->focalMax, 90);
    EXPECT_EQ(record->yAxisMin, -85);
    ASSERT_EQ(record->pointsOfInterest.size(), 2u);
    // A language-keyed link is no text: the record keeps the default, the JSON tree keeps the object.
    EXPECT_EQ(record->pointsOfInterest[0].link, "");
    EXPECT_EQ(record->pointsOfInterest[0].linkType, Info360Poi::LinkType::view360);
    EXPECT_EQ(record->pointsOfInterest[0].position, Vector2(5, 90));
    EXPECT_EQ(record->pointsOfInterest[1].link, "HD/Cuisine");
    EXPECT_EQ(record->pointsOfInterest[1].poiResourcePath, "poi/arrow");
    ASSERT_EQ(record->rects.size(), 1u);
    EXPECT_EQ(record->rects[0].size, Vector2(2, 1));
    EXPECT_EQ(record->customColorDefaultPrimary, Color(0, 0, 0, 0));
    EXPECT_EQ(record->customColorDefaultSecondary, Color(1, 0.5f, 0, 1));

    // The root has to be an object: valid JSON of another kind is refused just like broken text,
    // while an empty object gives a record of defaults.
    for (const char* broken : {"", "{", "[1]", "\"text\"", "null"})
        EXPECT_FALSE(ParseInfo360(broken)) << broken;
    EXPECT_TRUE(ParseInfo360("{}"));
}

TEST_F(PanoramaFoldersTest, TheFieldOfViewToStartWithIsUsedWithinItsRangeBothEndsIncluded) {
    // Only focalDefault is set, so the range is the record's own, 30 to 90: both ends are used,
    // while 29.9 and 90.1 are not.
    for (const auto& [value, used] : std::vector<std::pair<float, bool>>{
             {-1, false}, {29.9f, false}, {30, true}, {60, true}, {90, true}, {90.1f, false}}) {
        PanoramaInfo360 record;
        record.focalDefault = value;
        EXPECT_EQ(record.HasFocalDefault(), used) << value;
    }
}

TEST_F(PanoramaFoldersTest, EachSourceAddressesItsFilesItsOwnWay) {
    Launch();
    const std::string data = Device::Current().folders.readOnlyData;

    const PanoramaFolderPaths resources =
        PathsOfPanoramaFolder(PanoramaSourceType::ResourcesFolder, "Panos\\Salon", ".jpg", ".png");
    // A resource is addressed by a relative path without an extension, so the two extensions
    // passed in have no effect here.
    EXPECT_EQ(resources.info, "Panos/Salon/info");
    EXPECT_EQ(resources.Image("Cube360_front"), "Panos/Salon/Cube360_front");
    EXPECT_EQ(resources.Mask("Equirectangular_MaskTint"), "Panos/Salon/Equirectangular_MaskTint");

    const PanoramaFolderPaths local =
        PathsOfPanoramaFolder(PanoramaSourceType::StreamingAssets, "HD/Salon.jour", ".jpg", ".png");
    EXPECT_EQ(local.info, data + "/HD/Salon.jour/info.json");
    EXPECT_EQ(local.Image("Equirectangular"), data + "/HD/Salon.jour/Equirectangular.jpg");
    // Masks use the second extension and images the first, while the minimap takes its own from
    // the format asked for.
    EXPECT_EQ(local.Mask("Equirectangular_MaskTint"), data + "/HD/Salon.jour/Equirectangular_MaskTint.png");
    EXPECT_EQ(local.Minimap(PanoramaMinimapFormat::JPG), data + "/HD/Salon.jour/Minimap.jpg");
    EXPECT_EQ(local.Minimap(PanoramaMinimapFormat::PNG), data + "/HD/Salon.jour/Minimap.png");
    EXPECT_EQ(PanoramaRequestUrl(local.info), "file://" + local.info);

    const PanoramaFolderPaths web =
        PathsOfPanoramaFolder(PanoramaSourceType::Url, "http://127.0.0.1:8080/panos/Salon", ".png");
    EXPECT_EQ(web.Image("Cube360_top"), "http://127.0.0.1:8080/panos/Salon/Cube360_top.png");
    EXPECT_EQ(PanoramaRequestUrl(web.info), "http://127.0.0.1:8080/panos/Salon/info.json");

    // Each would leave the data folder or name nothing in it. In "HD/../../secret" the first ".."
    // only undoes HD and the second climbs out, so looking at the start of the path is not enough.
    for (const char* outside : {"../secret", "HD/../../secret", "/etc", ""})
        EXPECT_THROW(PathsOfPanoramaFolder(PanoramaSourceType::StreamingAssets, outside, ".jpg"), std::invalid_argument)
            << outside;
}

} // namespace
