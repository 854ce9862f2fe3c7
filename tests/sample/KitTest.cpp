/*
 * Tests the sample kit by way of the engine that uses its results. One test sculpts a model, saves
 * it as a GLB file, loads that as a template and compares pixels and a node's placement. The other
 * bakes a small lightmap and reads the light back at two corners of a floor.
 */
#include "engine/image/Resize.h"
#include "engine/render/MeshRenderer.h"
#include "kit/Glb.h"
#include "kit/LightmapAtlas.h"
#include "kit/Sculptor.h"
#include "support/RenderTest.h"

using namespace Engine;
using namespace Testing;
using Sample::Node, Sample::Patch, Sample::Sculptor;

namespace {

const Sample::Material kFlat{.name = "Flat", .unlit = true};

using SampleKit = RenderTest;

TEST_F(SampleKit, AModelComesBackFromItsFileUnmirroredAndFacingTheRightWay) {
    Node model{"Model"};
    // Each sign is a square of 0.6 from x = 0.2 and the given y, so its centre, where a pixel is
    // read, lies at x = 0.5 and y + 0.3. The scaled sculptor puts the second at x = -0.5.
    const auto addSign = [](const Sculptor& sculptor, uint32_t color, float y, Vector3 facing) {
        sculptor.Upright({&kFlat, Sample::Hex(color)}, {0.2f, y, 0}, {0.8f, y, 0}, 0.6f, facing);
    };
    const Sculptor signs(model["Signs"]);
    addSign(signs, 0xFF8000, 0.2f, -kForward);
    addSign(signs.Scaled({-1, 1, 1}), 0x0000FF, 0.2f, -kForward);
    addSign(signs, 0x00FF00, -0.8f, kForward);
    model["Spot"].position = {1, 2, 3};
    model["Spot"].yaw = 90;

    EXPECT_EQ(Sample::SaveGlb(model, TestContent().Files().Location() + "/model.glb"), 6u);
    // The file was saved in the test's content folder, where the template's name is looked up.
    // Additive loading keeps what is already in the scene.
    LoadObjects(R"([{"name": "Model", "template": "model.glb"}])", LoadMode::Additive);

    EXPECT_THAT(PixelAt({0.5f, 0.5f, 0}), LooksLike("#FF8000", 4));
    EXPECT_THAT(PixelAt({-0.5f, 0.5f, 0}), LooksLike("#0000FF", 4)) << "mirroring keeps a face's front";
    EXPECT_THAT(PixelAt({0.5f, -0.5f, 0}), LooksLike("#000000", 4)) << "seen from behind";
    EXPECT_EQ(ObjectAt("/Model/Spot").Position(), Vector3(1, 2, 3));
    // A quarter turn about the vertical takes forward to right. A mirrored axis in the file would
    // turn it to the left.
    EXPECT_TRUE(Approximately(ObjectAt("/Model/Spot").Forward(), kRight));
}

TEST(SampleLightmap, TheFootOfAWallSeesHalfTheSkyAndGlassHidesNone) {
    const Sample::Material glass{.name = "Glass", .opacity = 0.3f};
    Node scene{"Scene"};
    const Sculptor sculptor(scene);
    sculptor.Floor({&kFlat}, {0, -1, 40, 1}, 0);
    sculptor.Upright({&kFlat}, {-0.3f, 0, -20}, {-0.3f, 0, 20}, 5, kRight);
    sculptor.Upright({&glass}, {40.3f, 0, -20}, {40.3f, 0, 20}, 5, -kRight);
    // Taken after the last patch is added, since a growing list may move its elements.
    Patch& floor = scene.patches[0];

    Sample::LightmapAtlas atlas;
    atlas.Add({&floor}, 2, {&floor, &scene.patches[1], &scene.patches[2]});
    atlas.Bake();
    const Bitmap lightmap =
        atlas.Paint([](const Patch&, std::span<const Sample::Texel> texels, std::span<Sample::Rgb> light) {
            std::ranges::transform(texels, light.begin(),
                                   [](const Sample::Texel& texel) { return kUnitScale * texel.openness; });
        });

    // Undoes the lightmap's scale: a stored linear value of 0.5 reads as 1, the full sky.
    const auto lightAt = [&](const Sample::Vertex& vertex) {
        return 2 * Color(SampleBilinear(lightmap, vertex.lightmapUv.x, vertex.lightmapUv.y)).ToLinear().r;
    };
    // The wall is 5 high and 0.3 from this edge, so its top stands at about 86.6 degrees. Taken as
    // endless, it hides (1 - cos 86.6°) / 2 of the cosine-weighted sky, about 0.47, which leaves
    // 0.53. The far edge has only the glass beside it.
    EXPECT_NEAR(lightAt(floor.At(0, 0)), 0.53f, 0.07f);
    EXPECT_NEAR(lightAt(floor.At(1, 0)), 1, 0.03f);
}

} // namespace
