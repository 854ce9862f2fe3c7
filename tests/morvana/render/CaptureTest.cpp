/*
 * Checks camera captures against a quartered subject whose right way up is known. The first tests
 * put a capture component on the test camera, set its sizes and format, and read back the files
 * that CaptureNow writes. The last ones take previews directly as textures, where framing,
 * isolation and cleaning up matter.
 */
#include "morvana/render/capture/CameraCaptures.h"
#include "morvana/render/internal/capture/CaptureFiles.h"
#include "morvana/render/internal/capture/MorvanaCamPreview.h"
#include "support/RenderTest.h"

using namespace Engine;
using namespace Morvana;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Captures : public RenderTest {
protected:
    Bitmap Written(std::string_view name) const { return DecodeImage(Files::Read(Paths::Join(folder, name))); }

    // The fixture does not create this folder, so a capture has to make it, and one test can block
    // it with a file.
    const std::string folder = Device::Current().folders.temporary + "/new/shots";
    MeshRenderer& subject = AddQuarters();
};

TEST(CaptureSizes, KeepTheShapeAndRoundHalvesToEven) {
    // 1080 * 2048 / 2400 is 921.6, which rounds to 922.
    EXPECT_EQ(ScaleToLongestSide({2400, 1080}, 2048), IntVector2(2048, 922));
    EXPECT_EQ(ScaleToLongestSide({720, 1280}, 2048), IntVector2(1152, 2048));
    // Half of 5 is 2.5, which goes to the even 2 and not up to 3.
    EXPECT_EQ(ScaleToLongestSide({8, 5}, 4), IntVector2(4, 2));
}

TEST_F(Captures, WriteOneUprightFileForEachSize) {
    auto& capture = camera->GetObject().Add<CaptureCameraBehaviour>();
    capture.baseResamplingSize = 200;
    capture.resolutions = {{"_small", {64, 64}}, {"_wide", {320, 160}}};
    capture.CaptureNow(folder);
    ExpectQuarters(Written("Capture_small.jpg"));
    EXPECT_EQ(Written("Capture_wide.jpg").Width(), 320);
    EXPECT_THAT(TakeInfos(), testing::Contains("Save screenshot to path : " + folder + "/Capture_wide.jpg"));

    // The second pass writes another file type, so files from the first cannot satisfy its checks.
    capture.format = CaptureFormat::png;
    capture.useResampling = false;
    capture.CaptureNow(folder);
    ExpectQuarters(Written("Capture_wide.png"));
    EXPECT_EQ(Written("Capture_wide.png").Height(), 160);
}

TEST_F(Captures, AFolderThatCannotBeWrittenIsAnErrorAndLeavesTheCameraAsItWas) {
    // A plain file under the folder's name makes creating the folder fail whatever the user's
    // permissions are.
    Files::Write(folder, "a file is in the way");
    const auto target = camera->target = MakeAsset<RenderTexture>(8, 8);
    camera->GetObject().Add<CaptureCamera360Equirectangular>().resolutions = {{"", 32}};
    camera->Get<ACameraCapture>()->CaptureNow(folder);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save the capture")));
    EXPECT_EQ(camera->target, target);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->GetObject().Rotation(), Quaternion());
}

TEST_F(Captures, APanoramaShownOnASphereMatchesTheDirectViewAndHasItsMetadata) {
    camera->orthographic = false;
    camera->GetObject().SetPosition({0, 0, -1.5f});
    camera->GetObject().SetEulerAngles({0, 60, 0});
    auto& capture = camera->GetObject().Add<CaptureCamera360Equirectangular>();
    capture.resolutions = {{"", 512}};
    for (const CaptureFormat format : {CaptureFormat::jpg, CaptureFormat::png}) {
        capture.format = format;
        capture.CaptureNow(folder);
        // Needs exiftool on the path. With -s3 it prints bare values, one to a line; a full
        // panorama is twice as wide as high, so 512 gives 256.
        const std::string command =
            fmt::format("exiftool -s3 -ProjectionType -FullPanoHeightPixels '{0}/Capture.{1}' >'{0}/tags'", folder,
                        EnumName(format));
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(Files::ReadText(folder + "/tags"), "equirectangular\n256\n");
    }

    // The loop ended with png, so this picture has no compression losses. The sphere takes the
    // camera's place and its heading of 60 degrees, and the camera then turns back to zero. The
    // subject appears straight ahead only if the capture took that heading into account.
    subject.materials[0]->SetMainTexture(MakeAsset<Texture>(Written("Capture.png")));
    subject.Get<MeshShape>()->mesh = Content::Application().Load<Mesh>("builtin/inward-sphere");
    subject.GetObject().SetPosition(camera->GetObject().Position());
    subject.GetObject().SetRotation(camera->GetObject().Rotation());
    camera->GetObject().SetRotation({});
    ExpectQuarters(Screen());
}

TEST_F(Captures, APreviewFramesAndIsolatesItsObjects) {
    // Stands in front of the subject, so it would cover it if the preview did not leave out
    // objects that were not listed.
    AddQuad(Unlit(Colors::kBlack), {0, 0, -0.5f});
    const long objects = Object::LiveCount();
    const Shared<Texture> preview = MorvanaCamPreview::Preview({subject.GetObject()}, Quaternion(), 30,
                                                               {.width = 64, .height = 32, .isolationLayer = 20});
    ExpectQuarters(preview->Pixels());
    // The square fills the middle 32 of 64 columns, from 16 on: 17 is inside, 14 is clear
    // background.
    EXPECT_THAT(preview->Pixels().At(17, 30), LooksLike("#F00"));
    EXPECT_THAT(preview->Pixels().At(14, 30), LooksLike("#FFFFFF00"));
    EXPECT_EQ(subject.GetObject().GetLayer(), 0);

    ExpectQuarters(MorvanaCamPreview::MaterialPreviewQuad(subject.materials[0], 32, 32)->Pixels());
    // The preview's helper objects may last until the next step, so they are counted after it.
    Step();
    EXPECT_EQ(Object::LiveCount(), objects);
}

TEST_F(Captures, AGridIsFilledFromTheTopAndNeedsAColumn) {
    const std::vector<Vector4> views(5, {0, 0, 0, 30});
    // Five views in three columns need two rows, so each cell is 32 by 32. Rows count from the
    // bottom: the fifth view lies at (32, 0), and (64, 0) stays empty.
    const Bitmap grid =
        MorvanaCamPreview::Preview({subject.GetObject()}, views, 3, {.width = 96, .height = 64})->Pixels();
    ExpectQuarters(grid.Block(64, 32, 32, 32));
    ExpectQuarters(grid.Block(32, 0, 32, 32));
    EXPECT_EQ(grid.Block(64, 0, 32, 32), Bitmap(32, 32));

    EXPECT_FALSE(MorvanaCamPreview::Preview({subject.GetObject()}, views, 0));
    EXPECT_FALSE(MorvanaCamPreview::Preview({subject.GetObject()}, std::vector<Vector4>(), 3));
    EXPECT_EQ(TakeErrors().size(), 2U);
}

} // namespace
