#include "engine/image/Codecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/ui/text/Label.h"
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

    void LaunchViewer(std::string_view loaderSettings = "") {
        Launch();
        Device::Current().screenWidth = Device::Current().screenHeight = kSide;
        LoadObjects(fmt::format(R"([
            {{"name": "Name", "components": []}},
            {{"name": "Viewer", "components": [{{"type": "App360Loader", "source": "StreamingAssets"{}}}],
              "children": [
                {{"name": "Camera", "components": [
                    {{"type": "Camera", "fieldOfView": 90, "nearClip": 0.1, "clear": "Solid",
                      "background": "#000000FF"}},
                    {{"type": "CameraZoomBehaviour", "zoomSpeed": 1, "zoomRange": {{"min": 45, "max": 90}}}}]}},
                {{"name": "Title", "active": false, "components": [{{"type": "Label"}}]}}]}}])",
                                loaderSettings));
    }

    char LetterSeen(Vector3 euler) {
        ObjectAt("Viewer/Camera").SetLocalEulerAngles(euler);
        Step();
        return Letters::Read(Rendering::Get().ReadScreen(), 0, 0, kSide);
    }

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
    EXPECT_EQ(ComponentAt<Camera>("Viewer/Camera").fieldOfView, 80);
    // Turned by 90 degrees: the left face is ahead.
    ComponentAt<Camera>("Viewer/Camera").fieldOfView = 90;
    EXPECT_EQ(LetterSeen({0, 0, 0}), 'L');
    EXPECT_EQ(LetterSeen({0, 90, 0}), 'F');
    EXPECT_TRUE(ObjectAt("Viewer/Title").IsActive());
    EXPECT_EQ(ComponentAt<Label>("Viewer/Title").Text(), "Hall");
}

} // namespace
