/*
 * Checks the cube panorama viewer from the files on disk to the pixels on screen. A test writes
 * folders of lettered faces, launches a small scene, shows a panorama and reads the letter that
 * the camera sees in a given direction. Folders have to be written before LaunchViewer, as the
 * loader finds panoramas through an index that does not know later ones. Loading spans frames, so
 * results are waited for with Settle and a second of steps. Other tests cover the record's title,
 * markers and variants, broken folders, and the cache.
 */
#include "engine/image/Codecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Button.h"
#include "morvana/camera/modes/CameraZoomBehaviour.h"
#include "morvana/media/panorama/App360Loader.h"
#include "support/DataFolderTest.h"
#include "support/Letters.h"

using namespace Engine;
using namespace Morvana;
using namespace testing;
namespace Letters = Testing::Letters;

namespace {

constexpr int kSide = 140;

/// Face word, letter and the look that faces it.
struct Look {
    const char* face;
    char letter;
    Vector3 euler;
};

// None of these letters looks the same when mirrored or turned, so a face drawn the wrong way
// round does not match its letter. A negative pitch looks up.
const std::vector<Look> kLooks = {
    {"front", 'F', {0, 0, 0}},  {"right", 'R', {0, 90, 0}}, {"left", 'L', {0, -90, 0}},
    {"back", 'P', {0, 180, 0}}, {"top", 'J', {-90, 0, 0}},  {"bottom", 'G', {90, 0, 0}},
};

class CubePanoramaTest : public Testing::DataFolderTest {
protected:
    /// Six lettered faces, and an `info` record when one is given.
    void AddPanorama(const std::string& folder, std::optional<std::string> info = {},
                     Color32 tint = {230, 220, 190, 255}) {
        for (const Look& look : kLooks)
            AddPicture(folder + "/Cube360_" + look.face + ".jpg", Letters::Face(look.letter, tint));
        if (info)
            AddFile(folder + "/info.json", *info);
    }

    App360Loader& Viewer() { return ComponentAt<App360Loader>("Viewer"); }

    // Both arguments are spliced into the scene's JSON as they are, the settings after the
    // loader's source and the children after Title. Text given here must therefore begin with a
    // comma, and its braces stay single, since only the template's own braces are read by fmt.
    void LaunchViewer(std::string_view loaderSettings = "", std::string_view moreChildren = "") {
        Launch();
        // A square screen makes the 90 degree view as wide as it is high, so one face fills it
        // exactly.
        Device::Current().screenWidth = Device::Current().screenHeight = kSide;
        LoadObjects(fmt::format(R"([
            {{"name": "Name", "components": []}},
            {{"name": "Viewer", "components": [{{"type": "App360Loader", "source": "StreamingAssets"{}}}],
              "children": [
                {{"name": "Camera", "components": [
                    {{"type": "Camera", "fieldOfView": 90, "nearClip": 0.1, "clear": "Solid",
                      "background": "#000000FF"}},
                    {{"type": "CameraZoomBehaviour", "zoomSpeed": 1, "zoomRange": {{"min": 45, "max": 90}}}}]}},
                {{"name": "Title", "active": false, "components": [{{"type": "Label"}}]}}{}]}}])",
                                loaderSettings, moreChildren));
    }

    char LetterSeen(Vector3 euler) {
        ObjectAt("Viewer/Camera").SetLocalEulerAngles(euler);
        // The zoom may have changed it: the faces fill the view at 90 degrees.
        ComponentAt<Camera>("Viewer/Camera").fieldOfView = 90;
        // The screen holds the last frame drawn, so a step has to pass before it is read, or the
        // letter of the earlier look would come back.
        Step();
        return Letters::Read(Rendering::Get().ReadScreen(), 0, 0, kSide);
    }

    // SetCurrent360 only starts the load. Settle waits for it, and the second after that lets the
    // change between the two cubes finish, so that the previous panorama no longer shows.
    void Show(const std::string& name) {
        Viewer().SetCurrent360(name);
        Settle();
        StepSeconds(1);
    }
};

TEST_F(CubePanoramaTest, EveryFaceIsUprightAndNotMirrored) {
    AddPanorama("Panos/Letters");
    LaunchViewer();
    Show("Panos/Letters");

    for (const Look& look : kLooks)
        EXPECT_EQ(LetterSeen(look.euler), look.letter) << look.face;
    // The panorama shown is in the outer cube, and the inner one waits for the next.
    EXPECT_EQ(Viewer().CubeFront()->Alpha(), 0);
    EXPECT_EQ(Viewer().CubeBack()->Alpha(), 1);
}

TEST_F(CubePanoramaTest, TheRecordTurnsThePanoramaAndSetsTheZoom) {
    AddPanorama("Panos/Turned", R"({"startOffset": {"x": 0, "y": 90, "z": 0}, "focalMin": 50, "focalMax": 80,
                                    "focalDefault": 80, "name": {"entries": [{"language": "en", "text": "Hall"}]}})");
    LaunchViewer(R"(, "titleGo": "Title", "titleLabel": "Title")");
    Show("Panos/Turned");

    const auto& zoom = ComponentAt<CameraZoomBehaviour>("Viewer/Camera");
    EXPECT_EQ(zoom.zoomRange, RangeFloat(50, 80));
    // This is read before LetterSeen is called, which overwrites the field of view with 90.
    EXPECT_EQ(ComponentAt<Camera>("Viewer/Camera").fieldOfView, 80);
    // Turned by 90 degrees: the left face is ahead.
    EXPECT_EQ(LetterSeen({0, 0, 0}), 'L');
    // The offset is added to each face's own direction: left goes from -90 to 0, and front from 0
    // to 90.
    EXPECT_EQ(LetterSeen({0, 90, 0}), 'F');
    EXPECT_TRUE(ObjectAt("Viewer/Title").IsActive());
    EXPECT_EQ(ComponentAt<Label>("Viewer/Title").Text(), "Hall");
}

TEST_F(CubePanoramaTest, BrokenFoldersAreReportedAndTheViewerGoesOn) {
    AddPanorama("Panos/Letters");
    AddPanorama("Panos/NoTop");
    // AddFile gives back the path it wrote, so this overwrites the top face and then deletes it,
    // which leaves five.
    Files::Remove(AddFile("Panos/NoTop/Cube360_top.jpg"));
    AddPanorama("Panos/Corrupt");
    AddFile("Panos/Corrupt/Cube360_front.jpg", "no picture at all");
    AddPanorama("Panos/BrokenRecord", "{\"name\": ");
    LaunchViewer(R"(, "titleGo": "Title", "titleLabel": "Title")");
    AddPanorama("Panos/Late");

    struct Failure {
        std::function<void()> load;
        std::string error;
    };
    const std::vector<Failure> failures = {
        {[&] { Viewer().SetCurrent360("Panos/NoTop"); }, "Panos/NoTop/Cube360_top.jpg"},
        {[&] { Viewer().SetCurrent360("Panos/Corrupt"); }, "Panos/Corrupt/Cube360_front.jpg"},
        {[&] { Viewer().SetCurrent360("Panos/BrokenRecord"); }, "Panos/BrokenRecord/info.json"},
        {[&] { Viewer().Load("Panos/../../secret"); }, "not in the data folder"},
        // A misspelt name, and a folder added after the index was written.
        {[&] { Viewer().SetCurrent360("Panos/Leters"); }, "\"Panos/Leters\" has no folder in the index of the data "
                                                          "folder (beside it: BrokenRecord, Corrupt, Letters, NoTop)"},
        {[&] { Viewer().SetCurrent360("Panos/Late"); }, "needs `morvana-tool index`"},
        {[&] { Viewer().ShowPicture(Device::Current().folders.pictures + "/Capture_360.jpg"); },
         "shows the six faces of a cube, not the equirectangular picture"},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.error);
        failure.load();
        Settle();
        StepSeconds(1);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(failure.error)));
        EXPECT_FALSE(Viewer().IsLoading());
        // A whole panorama is loaded after each failure, to see that nothing left by the failed
        // load blocks the next one.
        Viewer().Load("Panos/Letters");
        Settle();
        StepSeconds(1);
        EXPECT_EQ(LetterSeen({0, 0, 0}), 'F');
    }
    // A broken face leaves the others shown.
    Show("Panos/Corrupt");
    // The corrupt front face is reported again. The loop has already checked that message, so here
    // it is taken and dropped.
    TakeErrors();
    EXPECT_EQ(LetterSeen({0, 90, 0}), 'R');
}

TEST_F(CubePanoramaTest, TheCacheEvictsByFirstReadingNotByLastUse) {
    for (const char* folder : {"Panos/A", "Panos/B", "Panos/C"})
        AddPanorama(folder);
    // The size counts panoramas, not pictures: two folders of six faces each fit into a cache of
    // 2.
    LaunchViewer(R"(, "cacheSize": 2)");
    const std::string data = Device::Current().folders.readOnlyData;
    const auto isCached = [&](const char* folder) {
        return Viewer().hasCached(data + "/" + folder + "/Cube360_front.jpg");
    };

    Show("Panos/A");
    Show("Panos/B");
    // Showing A once more makes B the least recently used. C still pushes out A, because A was
    // read first.
    Show("Panos/A");
    EXPECT_TRUE(isCached("Panos/A"));
    Show("Panos/C");
    EXPECT_FALSE(isCached("Panos/A"));
    EXPECT_TRUE(isCached("Panos/B"));
    EXPECT_TRUE(isCached("Panos/C"));
    // A panorama read again is shown as well as the first time.
    Show("Panos/A");
    EXPECT_EQ(LetterSeen({0, -90, 0}), 'L');
}

TEST_F(CubePanoramaTest, APanoramaWithoutRecordShowsNoneOfThePreviousTitleAndMinimap) {
    AddPanorama("Panos/Named", R"({"name": {"entries": [{"language": "en", "text": "Terrace"}]}, "layer": "FLOOR"})");
    AddPicture("Panos/Named/Minimap.png");
    AddPanorama("Panos/Plain");
    LaunchViewer(R"(, "titleGo": "Title", "titleLabel": "Title", "minimapParent": "Minimap",
                    "minimapImage": "Minimap/Picture", "minimapLayer": "Minimap/Layer/Label")",
                 R"(, {"name": "Minimap", "components": [{"type": "UiRect"}], "children": [
                     {"name": "Picture", "components": [{"type": "Image"}, {"type": "AspectFitter"}]},
                     {"name": "Layer", "children": [{"name": "Label", "components": [{"type": "Label"}]}]}]})");

    Show("Panos/Named");
    EXPECT_TRUE(ObjectAt("Viewer/Title").IsActive());
    EXPECT_TRUE(ObjectAt("Viewer/Minimap").IsActive());
    EXPECT_TRUE(ComponentAt<Image>("Viewer/Minimap/Picture").GetSprite());
    EXPECT_FLOAT_EQ(ComponentAt<AspectFitter>("Viewer/Minimap/Picture").Ratio(), 2) << "the picture's 4 by 2";
    EXPECT_EQ(ComponentAt<Label>("Viewer/Minimap/Layer/Label").Text(), "Floor");

    Show("Panos/Plain");
    EXPECT_FALSE(ObjectAt("Viewer/Title").IsActive());
    EXPECT_FALSE(ObjectAt("Viewer/Minimap").IsActive());
}

TEST_F(CubePanoramaTest, PointsOfInterestLeadToOtherPanoramasAndGoWithTheirPanorama) {
    AddFile("../resources/markers/arrow.json", R"({"name": "Arrow", "children": [
        {"name": "Marker", "components": [{"type": "UiRect"}, {"type": "Button"}]}]})");
    AddFile("../resources/markers/note.json", R"({"name": "Note", "children": [
        {"name": "Text", "components": [{"type": "UiRect"}, {"type": "Label"}]}]})");
    // The links of type 3 name panoramas, the one of type 0 is opened as an address, and the one
    // of type 4 is the text for the marker's label. The last point asks for a resource that does
    // not exist.
    AddPanorama("Panos/Hall", R"({"pointsOfInterest": [
        {"linkType": 3, "link": "Panos/Letters", "poiResourcePath": "markers/arrow",
         "position": {"x": 10, "y": 90}, "distance": 3},
        {"linkType": 3, "link": "Panos/../../secret", "poiResourcePath": "markers/arrow"},
        {"linkType": 0, "link": "https://example.com/hall", "poiResourcePath": "markers/arrow"},
        {"linkType": 4, "link": "Mind the step", "poiResourcePath": "markers/note"},
        {"linkType": 3, "link": "Panos/Letters", "poiResourcePath": "markers/missing"}]})");
    AddPanorama("Panos/Letters", "{}");
    LaunchViewer(R"(, "poiState": true)");

    Show("Panos/Hall");
    // The list is copied because the viewer empties its own when the panorama changes. The copied
    // references turn false once their objects are gone.
    const std::vector<Engine::Ref<Object>> markers = Viewer().DisplayedPoi();
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("markers/missing")));
    // The point with the missing resource gets no marker and the others keep the record's order,
    // so index 3 is the note.
    ASSERT_EQ(markers.size(), 4u);
    // The marker itself only turns, by pitch 10 and yaw 90, and its child is moved 3 units out
    // along the turned forward axis.
    EXPECT_EQ(markers[0]->LocalEulerAngles(), Vector3(10, 90, 0));
    EXPECT_EQ(markers[0]->Child(0).LocalPosition(), Vector3(0, 0, 3));
    EXPECT_EQ(markers[3]->GetInChildren<Label>()->Text(), "Mind the step");

    // The refused link and the web address are tried first, since they leave the panorama and its
    // markers in place. Following markers[0] afterwards removes them.
    markers[1]->GetInChildren<Button>()->onClick.Raise();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not in the data folder")));
    markers[2]->GetInChildren<Button>()->onClick.Raise();
    EXPECT_THAT(openedUrls, ElementsAre("https://example.com/hall"));
    EXPECT_EQ(Viewer().Current360(), "Panos/Hall");

    markers[0]->GetInChildren<Button>()->onClick.Raise();
    Settle();
    StepSeconds(1);
    EXPECT_EQ(Viewer().Current360(), "Panos/Letters");
    EXPECT_THAT(Viewer().DisplayedPoi(), IsEmpty());
    EXPECT_FALSE(markers[0]);
    EXPECT_EQ(LetterSeen({0, 0, 0}), 'F');
}

TEST_F(CubePanoramaTest, VariantsAreOfferedWhenThereIsAChoiceAndTheAuthoredOnesComeBack) {
    AddPanorama("HD/Salon.jour");
    AddPanorama("HD/Salon.nuit");
    // HD/Salon is no folder itself: its variants are the folders with a dot and a word added, here
    // jour and nuit. The authored values a and b are there to be replaced and later restored.
    AddFile("../state.json", R"({"assets": {
        "Name": {"type": "StringVariable", "defaultValue": "HD/Salon"},
        "Variants": {"type": "EnumVariable", "values": ["a", "b"]},
        "Variant": {"type": "StringVariable"}}})");
    LaunchViewer(R"(, "stringVariable": "state.json#Name", "variantEnum": "state.json#Variants",
                    "currentVariantVariable": "state.json#Variant", "variantSwitcher": "Switcher")",
                 R"(, {"name": "Switcher", "active": false, "components": [{"type": "EnumToggleSwitcherMenu",
                        "blueprint": "Entry", "parent": ".", "enumVariable": "state.json#Variants",
                        "currentVariable": "state.json#Variant"}],
                      "children": [{"name": "Entry", "active": false, "components": [
                          {"type": "UiRect"}, {"type": "Toggle"}, {"type": "ToggleEnumBinding"}]}]})");
    Settle();
    StepSeconds(1);
    const auto& variants = *ComponentAt<App360Loader>("Viewer").variantEnum;
    const auto& variant = *ComponentAt<App360Loader>("Viewer").currentVariantVariable;
    const std::string data = Device::Current().folders.readOnlyData;
    EXPECT_THAT(variants.All(), ElementsAre("jour", "nuit"));
    EXPECT_EQ(variant.Text(), "jour");
    EXPECT_TRUE(ObjectAt("Viewer/Switcher").IsActive());
    EXPECT_TRUE(Viewer().hasCached(data + "/HD/Salon.jour/Cube360_front.jpg"));

    // Only the variable is written; the viewer reacts to its change and loads the other folder by
    // itself.
    Viewer().currentVariantVariable->SetValue("nuit");
    Settle();
    StepSeconds(1);
    EXPECT_EQ(Viewer().Current360Variant(), "nuit");
    EXPECT_TRUE(Viewer().hasCached(data + "/HD/Salon.nuit/Cube360_front.jpg"));

    ObjectAt("Viewer").SetActive(false);
    EXPECT_THAT(variants.All(), ElementsAre("a", "b"));
    EXPECT_EQ(Viewer().Current360(), "");
    ObjectAt("Viewer").SetActive(true);
    // The name is back at once, taken from the string variable, while the pictures are still
    // loading.
    EXPECT_EQ(Viewer().Current360(), "HD/Salon");
    EXPECT_TRUE(Viewer().IsLoading());
    Settle();
    StepSeconds(1);
    EXPECT_EQ(LetterSeen({0, 0, 0}), 'F');
}

} // namespace
