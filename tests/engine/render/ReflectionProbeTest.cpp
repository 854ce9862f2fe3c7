#include "engine/render/ReflectionProbe.h"
#include "support/RenderTest.h"

using namespace Engine;
using namespace Testing;

namespace {

class ReflectionProbeTest : public RenderTest {
protected:
    static constexpr int kProbeSide = 32;

    ReflectionProbe& AddProbe(Vector3 position, bool timeSlicing = false) {
        return Spawn<ReflectionProbe>([&](ReflectionProbe& probe) {
            probe.resolution = kProbeSide;
            probe.timeSlicing = timeSlicing;
            probe.GetObject().SetPosition(position);
        });
    }

    ReflectionProbeTest() { camera->nearClip = 8; } // Inside the boxes.

    /// A room of coloured boxes about the origin, their inner faces three metres away.
    static void SurroundOrigin() {
        const std::pair<Vector3, Color> sides[] = {{kRight, Colors::kRed},   {-kRight, Colors::kGreen},
                                                   {kUp, Colors::kBlue},     {-kUp, {1, 1, 0, 1}},
                                                   {kForward, {1, 0, 1, 1}}, {-kForward, {0, 1, 1, 1}}};
        for (const auto& [direction, color] : sides)
            AddBox(Unlit(color), direction * 6, kUnitScale * 6);
    }

    static Color32 Middle(const Bitmap& picture) { return picture.At(picture.Width() / 2, picture.Height() / 2); }
};

TEST_F(ReflectionProbeTest, EachFaceHoldsAnUprightPictureOfWhatLiesInItsDirection) {
    SurroundOrigin();
    ReflectionProbe& probe = AddProbe({});
    const int id = probe.RenderProbe();
    EXPECT_TRUE(probe.IsFinishedRendering(id));
    // In the GL order; the lookup turns y over, so the +Y face holds what lies below.
    const char* expected[] = {"#F00", "#0F0", "#FF0", "#00F", "#F0F", "#0FF"};
    for (int face = 0; face < CubeRenderTexture::kFaces; ++face)
        EXPECT_THAT(Middle(probe.Cube()->Read(face)), LooksLike(expected[face])) << face;

    // Up is up and right is right in the +Z face; what would be smaller than two pixels is left out.
    AddBox(Unlit({1, 1, 1, 1}), {1.5f, 1.5f, 3}, kUnitScale);
    AddBox(Unlit({1, 1, 1, 1}), {0.078f, 0.078f, 2.5f}, kUnitScale * 0.1f); // Over a pixel's middle.
    probe.RenderProbe();
    const Bitmap front = probe.Cube()->Read(4);
    EXPECT_THAT(Middle(front), LooksLike("#F0F"));
    EXPECT_THAT(front.At(kProbeSide * 3 / 4, kProbeSide * 3 / 4), LooksLike("#FFF"));
    EXPECT_THAT(front.At(kProbeSide / 4, kProbeSide * 3 / 4), LooksLike("#F0F"));
    EXPECT_THAT(front.At(kProbeSide * 3 / 4, kProbeSide / 4), LooksLike("#F0F"));
}

TEST_F(ReflectionProbeTest, APolishedMetalMirrorsTheProbeWithinWhoseBoxItLies) {
    SurroundOrigin();
    const auto metal = MakeAsset<Material>();
    metal->SetFloat("_Metallic", 1);
    metal->SetFloat("_Smoothness", 1);
    Object& mirror = AddQuad(metal, {0, 0, 0}, 1).GetObject();
    ReflectionProbe& probe = AddProbe({0, 0, -1});
    const Color32 sky = PixelAt();

    probe.RenderProbe();
    // Facing the camera it mirrors what lies behind the camera; tilted, what lies below or above.
    const std::pair<float, const char*> cases[] = {{0, "#0FF"}, {45, "#00F"}, {-45, "#FF0"}};
    for (const auto& [pitch, color] : cases) {
        mirror.SetEulerAngles({pitch, 0, 0});
        EXPECT_THAT(PixelAt(), LooksLike(color, 60)) << pitch;
    }

    // Outside the probe's box, the sky comes back.
    probe.size = {0.5f, 0.5f, 0.5f};
    mirror.SetEulerAngles({});
    EXPECT_EQ(PixelAt(), sky);
}

TEST_F(ReflectionProbeTest, ATimeSlicedRenderDrawsHalfAFaceAFrameAndARenderAgainStartsAfresh) {
    SurroundOrigin();
    ReflectionProbe& probe = AddProbe({}, true);
    const int first = probe.RenderProbe();
    Step(5);
    EXPECT_FALSE(probe.IsFinishedRendering(first));
    EXPECT_THAT(Middle(probe.Cube()->Read(0)), LooksLike("#F00"));
    EXPECT_THAT(Middle(probe.Cube()->Read(5)), LooksLike("#000")) << "not drawn yet";

    const int second = probe.RenderProbe();
    EXPECT_GT(second, first);
    Step(11);
    EXPECT_FALSE(probe.IsFinishedRendering(second));
    Step();
    EXPECT_TRUE(probe.IsFinishedRendering(first));
    EXPECT_TRUE(probe.IsFinishedRendering(second));
    EXPECT_THAT(Middle(probe.Cube()->Read(5)), LooksLike("#0FF"));
}

} // namespace
