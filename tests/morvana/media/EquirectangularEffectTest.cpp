/*
 * Checks the drawing of a cubemap and the effect that unrolls one into a picture of everything
 * around the camera. The fixture puts the camera at the origin among six coloured boxes, so the
 * colour of a pixel tells which axis it looks along. Picture draws the camera through its effects,
 * and the tests then read the pixels as well as the targets, global shader values and copy camera
 * that the effect keeps between draws.
 */
#include "morvana/media/panorama/EquirectangularEffect.h"
#include "engine/render/CameraEffect.h"
#include "support/RenderTest.h"

using namespace Engine;
using namespace Morvana;
using namespace Testing;

namespace {

/// A box of its own colour along each axis around the camera, which stands at the origin.
class Equirectangular : public RenderTest {
protected:
    Equirectangular() {
        camera->orthographic = false;
        camera->GetObject().SetPosition({});
        // Each box reaches from 3 to 7 units along its axis and 2 units to each side, so from the
        // origin its near face covers about 34 degrees either way.
        for (const auto& [direction, color] : kBoxes)
            AddBox(Unlit(color), direction * 5, kUnitScale * 4);
    }

    /// The camera's own picture, drawn through whatever effects it has.
    Bitmap Picture(int width, int height) const { return camera->RenderToBitmap(width, height, 1); }

    static void ExpectColor(Color32 seen, Color expected) {
        const Color32 wanted = expected.ToColor32();
        EXPECT_NEAR(seen.r, wanted.r, 8);
        EXPECT_NEAR(seen.g, wanted.g, 8);
        EXPECT_NEAR(seen.b, wanted.b, 8);
    }

    // The order matters: apart from up and down it is the cube's face order, so a face number
    // serves as an index here.
    static inline const std::pair<Vector3, Color> kBoxes[] = {
        {kRight, Colors::kRed},    {-kRight, Colors::kGreen},  {kUp, Colors::kBlue},
        {-kUp, Color(1, 1, 0, 1)}, {kForward, Colors::kWhite}, {-kForward, Color(1, 0, 1, 1)}};
};

TEST_F(Equirectangular, EachFaceOfACubeHoldsItsAxis) {
    CubeRenderTexture cube(16);
    camera->GetObject().SetEulerAngles({10, 30, 0});
    camera->RenderToCubemap(cube, CubeRenderTexture::kAllFaces & ~(1 << 5));
    for (int face = 0; face < 5; ++face) {
        SCOPED_TRACE(face);
        // GL's order: +X, -X, +Y, -Y, +Z; the cube holds up and down swapped.
        const int box = face == 2 ? 3 : face == 3 ? 2 : face;
        ExpectColor(cube.Read(face).At(8, 8), kBoxes[box].second);
    }
    EXPECT_THAT(cube.Read(5).At(8, 8), LooksLike("#000")) << "a face left out stays as it was, black";
    EXPECT_NEAR(camera->GetObject().EulerAngles().y, 30, 1e-3f) << "the camera's turn is given back";
    EXPECT_EQ(camera->fieldOfView, 60);
}

TEST_F(Equirectangular, TheEffectShowsAllAroundCentredOnTheCamerasForward) {
    camera->GetObject().SetEulerAngles({0, 90, 0});
    auto& effect = camera->GetObject().Add<EquirectangularEffect>([](auto& added) {
        added.cubemapSize = 16;
        added.equirectangularSize = 16;
    });
    const Bitmap picture = Picture(64, 32);
    // The 64 columns span 360 degrees with forward in the middle, so 16 columns are a quarter
    // turn. Rows count from the bottom.
    ExpectColor(picture.At(32, 16), Colors::kRed);      // forward, turned towards +X
    ExpectColor(picture.At(48, 16), Color(1, 0, 1, 1)); // a quarter turn right of +X is -Z
    ExpectColor(picture.At(16, 16), Colors::kWhite);    // and left of it +Z
    ExpectColor(picture.At(0, 16), Colors::kGreen);     // behind
    ExpectColor(picture.At(32, 31), Colors::kBlue);     // up along the top edge
    ExpectColor(picture.At(32, 0), Color(1, 1, 0, 1));
    EXPECT_EQ(Rendering::Get().GlobalTexture("_WorldCube"), effect.rtex_Cubemap);
    EXPECT_EQ(Rendering::Get().GlobalTexture("_Equirectangular"), effect.rtex_Equi);
    // The size given is the height. The width is twice that, as 360 degrees lie across and 180
    // upwards.
    EXPECT_EQ(effect.rtex_Equi->Width(), 32);
    EXPECT_EQ(Rendering::Get().GlobalFloat("_EquirectangularBlur"), 5) << "ceil(ln 32) + 1";
    ASSERT_TRUE(effect.cam);
    EXPECT_EQ(effect.cam->GetObject().Parent(), &camera->GetObject());
    EXPECT_FALSE(effect.cam->IsEnabled());
}

TEST_F(Equirectangular, DisablingForgetsTheTargetsSoThatNewSizesTakeEffect) {
    auto& effect = camera->GetObject().Add<EquirectangularEffect>([](auto& added) { added.cubemapSize = 8; });
    Picture(16, 8);
    EXPECT_EQ(effect.rtex_Cubemap->Width(), 8);
    EXPECT_EQ(Rendering::Get().GlobalFloat("_EquirectangularBlur"), 9) << "ceil(ln 2048) + 1";
    effect.SetEnabled(false);
    EXPECT_FALSE(effect.rtex_Cubemap);
    EXPECT_FALSE(effect.cam);
    effect.cubemapSize = 16;
    effect.SetEnabled(true);
    Picture(16, 8);
    EXPECT_EQ(effect.rtex_Cubemap->Width(), 16);
    // The discarded copy camera leaves the hierarchy only as a frame passes, so the children are
    // counted after a step.
    Step();
    EXPECT_EQ(camera->GetObject().ChildCount(), 1) << "the old copy camera is gone";
}

TEST_F(Equirectangular, WithoutEffectsTheCameraShowsItsOwnPictureAndTheEffectSwitchesOff) {
    Rendering::Get().effectsSupported = false;
    auto& effect = camera->GetObject().Add<EquirectangularEffect>();
    const Bitmap picture = Picture(32, 32);
    ExpectColor(picture.At(16, 16), Colors::kWhite);
    // A plain 60 degree view ends 30 degrees from forward, which is 3 * tan 30 = 1.73 units across
    // the white box's near face, still within its 2. The unrolled picture would show the magenta
    // box behind the camera in this column.
    ExpectColor(picture.At(0, 16), Colors::kWhite);
    EXPECT_FALSE(effect.IsEnabled());
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("draws no camera effect")));
    // The flag belongs to the renderer, not to this test's objects, so it is set back at the end.
    Rendering::Get().effectsSupported = true;
}

} // namespace
