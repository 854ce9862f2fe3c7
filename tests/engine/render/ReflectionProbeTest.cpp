#include "engine/render/ReflectionProbe.h"
#include "engine/render/Light.h"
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

/// The pictures of a probe show neither the sun's shadows nor any probe. They are drawn with the programs of the
/// camera's view, which takes both, and which has just drawn with its own maps and probe.
TEST_F(ReflectionProbeTest, APictureOfAProbeHasNoShadowsNorReflectionsThoughDrawnWithTheProgramsOfAViewThatHas) {
    camera->orthographic = false;
    camera->nearClip = 0.3f;
    camera->GetObject().SetPosition({0, 12, 0});
    camera->GetObject().SetEulerAngles({90, 0, 0});
    Light& sun = Spawn<Light>();
    sun.GetObject().SetEulerAngles({45, 90, 0});
    const auto polished = MakeAsset<Material>();
    polished->SetFloat("_Smoothness", 0.9f);
    AddBox(polished, {0, -0.5f, 0}, {30, 1, 30});
    AddBox(MakeAsset<Material>(), {0, 2, 0}, {1, 4, 1});
    // Above the post's shadow, within reach of the floor.
    ReflectionProbe& probe = AddProbe({3, 1, 0});
    probe.size = {40, 10, 40};
    const auto pictures = [&] {
        // Once it has a picture, the camera's view reflects it.
        probe.RenderProbe();
        PixelAt();
        probe.RenderProbe();
        std::vector<Bitmap> faces;
        for (int face = 0; face < CubeRenderTexture::kFaces; ++face)
            faces.push_back(probe.Cube()->Read(face));
        return faces;
    };
    const std::vector<Bitmap> shared = pictures();

    // The programs that take neither.
    sun.shadows = ShadowType::None;
    probe.size = {1, 1, 1};
    const std::vector<Bitmap> own = pictures();
    for (int face = 0; face < CubeRenderTexture::kFaces; ++face)
        EXPECT_EQ(ShareApart(shared[face], own[face], 2), 0) << face;
}

} // namespace
