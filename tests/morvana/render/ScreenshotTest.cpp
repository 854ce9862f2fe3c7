/*
 * Exercises the screenshot component from the outside: a shot is requested, frames are stepped,
 * and the picture folder, the opened URLs, the logs and the decoded pixels are examined. The
 * fixture loads a capture object with an inactive composer beneath it, whose canvas lays a
 * coloured logo over the captured view. Ordinary shots need steps before their file is looked for,
 * while the panorama is checked straight after the call.
 */
#include "morvana/render/capture/RuntimeScreenshot.h"
#include "morvana/render/quality/DownscaleRendering.h"
#include "morvana/ui/messages/InfoNotificationSingleton.h"
#include "support/RenderTest.h"

#include <set>

using namespace Engine;
using namespace Morvana;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Screenshot : public RenderTest {
protected:
    Screenshot() {
        AddQuarters();
        // The composer is loaded inactive and far up the y axis, away from the quarters. Its logo
        // has a colour of its own, so a single pixel tells whether the overlay was composed in.
        LoadObjects(R"([{"name": "Shot", "components": [{"type": "VornDocumentBehaviour"},
            {"type": "RuntimeScreenshot", "screenCam": "Composer", "rImage": "Composer/Sheet/View", "documentShare": ".",
             "maxClampedSize": 200}],
          "children": [{"name": "Composer", "active": false, "position": [0, 100, 0], "components": [{"type": "Camera"}],
            "children": [{"name": "Sheet", "components": [{"type": "Canvas", "mode": "camera", "camera": ".."}],
              "children": [
                {"name": "View", "components": [{"type": "UiRect", "anchor": "fill"}, {"type": "RawImage"}]},
                {"name": "Logo", "components": [{"type": "UiRect", "anchor": "bottomRight", "size": [20, 20]},
                                                {"type": "Panel", "color": "#F0F"}]}]}]}]}])",
                    LoadMode::Additive);
    }

    static void Take() { ComponentAt<RuntimeScreenshot>("/Shot").TakeScreenshot(); }

    const std::string folder = Device::Current().folders.pictures;
};

TEST_F(Screenshot, ComposesTheFrontmostViewWithTheLogoAndSharesTheFile) {
    // A second camera at depth -1 lies behind the fixture's own, so the quarters checked below
    // show that the capture took the view in front and not simply any camera.
    Spawn<Camera>().depth = -1;
    Take();
    Step(8);
    const std::vector<std::string> files = Files::ListFiles(folder);
    // The regex has to match the whole name, so a numbered suffix would fail here. It is an
    // assertion because files[0] is read from here on.
    ASSERT_THAT(files, ElementsAre(testing::MatchesRegex("Capture_[0-9]{8}_[0-9]{6}\\.png")));
    EXPECT_THAT(openedUrls, ElementsAre(HasSubstr(files[0])));
    EXPECT_EQ(ComponentAt<RuntimeScreenshot>("/Shot").LastCapture(), folder + "/" + files[0]);

    const Bitmap picture = DecodeImage(Files::Read(folder + "/" + files[0]));
    // The 200 comes from maxClampedSize in the fixture's JSON, not from the size of the screen.
    EXPECT_EQ(picture.Width(), 200);
    ExpectQuarters(picture);
    // Rows count from the bottom. The logo is 20 by 20 in the bottom right corner, so in a picture
    // 200 wide it spans x 180 to 200 and y 0 to 20, with (190, 10) at its middle.
    EXPECT_THAT(picture.At(190, 10), LooksLike("#F0F"));
    EXPECT_FALSE(ObjectAt("/Shot/Composer").IsActive());
}

TEST_F(Screenshot, SeveralAtOnceLeaveTheCameraOnTheScreenAndKeepEachPicture) {
    // Within one second, as four quick taps are.
    const auto now = std::chrono::system_clock::now();
    // File names carry the time down to the second. With the clock frozen the four shots compete
    // for one name, which makes the numbering certain to be needed.
    Device::Current().utcNow = [now] { return now; };
    for (int shot = 0; shot < 4; ++shot) {
        Take();
        // The growing pause makes the captures overlap in different ways: the shots start after 0,
        // 0, 1 and 3 frames, so the first two share a frame and the later ones may meet a capture
        // at another stage.
        Step(shot);
    }
    Step(8);
    EXPECT_EQ(openedUrls.size(), 4U);
    const std::vector<std::string> files = Files::ListFiles(folder);
    EXPECT_THAT(files, testing::Contains(testing::MatchesRegex("Capture_[0-9]{8}_[0-9]{6}_4\\.png")));
    // A set drops duplicates, so four entries mean that each shot shared a file of its own.
    EXPECT_EQ(std::set(openedUrls.begin(), openedUrls.end()).size(), 4U);
    ASSERT_EQ(files.size(), 4U);
    for (const std::string& file : files)
        ExpectQuarters(DecodeImage(Files::Read(folder + "/" + file)));
    // Overlapping captures must still hand the camera back to the screen; a camera left drawing
    // into a capture's texture would leave the quarters missing here.
    ExpectQuarters(Screen());
}

TEST_F(Screenshot, SaysWhereThePictureWent) {
    LoadObjects(R"([{"name": "Overlays", "template": "templates/ui/overlays.json"}])", LoadMode::Additive);
    Take();
    Step(8);
    const std::vector<std::string> files = Files::ListFiles(folder);
    ASSERT_EQ(files.size(), 1U);
    ASSERT_EQ(InfoNotifItem::ItemList().size(), 1U);
    EXPECT_EQ(InfoNotifItem::ItemList()[0]->Text(), fmt::format("Picture saved as {} in {}", files[0], folder));
}

TEST_F(Screenshot, APanoramaOfTheSceneCameraHasTheMetadataOf360Pictures) {
    camera->orthographic = false;
    AddBox(Unlit(), {0, 0, -5}, kUnitScale * 4);
    // A camera that only shows another's smaller picture is not the one that is copied.
    camera->GetObject().Add<DownscaleRenderingImageEffect>([](auto& effect) { effect.onlyDoScaleDown = false; });
    // The effect needs a frame to take over the presentation of the camera. The next assertion
    // makes sure of that, as the test would otherwise pass without covering the case.
    Step();
    ASSERT_TRUE(camera->presentedBy);
    ComponentAt<RuntimeScreenshot>("/Shot").TakePanorama();
    const std::vector<std::string> files = Files::ListFiles(folder);
    ASSERT_THAT(files, ElementsAre(testing::MatchesRegex("Capture_360_[0-9]{8}_[0-9]{6}\\.jpg")));
    EXPECT_THAT(openedUrls, ElementsAre(HasSubstr(files[0])));
    EXPECT_EQ(ComponentAt<RuntimeScreenshot>("/Shot").LastCapture(), folder + "/" + files[0]);
    const Bitmap picture = DecodeImage(Files::Read(folder + "/" + files[0]));
    ASSERT_EQ(picture.Width(), 200);
    EXPECT_EQ(picture.Height(), 100);
    // The 200 columns span 360 degrees with the forward direction in the middle. Column 100
    // therefore looks straight ahead, and column 2 about 176 degrees to the left, almost directly
    // behind.
    EXPECT_THAT(picture.At(100, 50), LooksLike("#FFF")) << "the box ahead, at the centre";
    EXPECT_THAT(picture.At(2, 50), LooksLike("#000")) << "nothing behind";
    // With -s3 exiftool prints bare values, one a line in the order asked. The tags file goes into
    // the same folder, which does no harm because the pictures were listed earlier.
    const std::string command =
        fmt::format("exiftool -s3 -ProjectionType -FullPanoWidthPixels '{0}/{1}' >'{0}/tags'", folder, files[0]);
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Files::ReadText(folder + "/tags"), "equirectangular\n200\n");
    EXPECT_EQ(camera->GetObject().ChildCount(), 1) << "the copy is gone";
}

TEST_F(Screenshot, NothingIsSharedWithoutACameraOrAFile) {
    // A plain file under the folder's own name makes saving fail whatever the user's permissions
    // are.
    Files::Remove(folder);
    Files::Write(folder, "a file is in the way");
    Take();
    Step(8);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save the capture")));
    EXPECT_EQ(ComponentAt<RuntimeScreenshot>("/Shot").LastCapture(), "") << "no file was written";
    // The second attempt stops earlier, for want of a camera, and is reported as information and
    // not as an error. The final check on openedUrls covers both attempts.
    camera->SetEnabled(false);
    Take();
    Step(8);
    EXPECT_THAT(TakeInfos(), testing::Contains("No camera found for screenshot"));
    EXPECT_TRUE(openedUrls.empty());
}

} // namespace
