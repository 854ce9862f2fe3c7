/*
 * Checks the highlight components: flashing, overlay copies, outlines and objects drawn for a
 * separate camera. Most tests create a source object, add a highlighting component with its
 * targets set during the add, and then compare pixels at points chosen just inside or outside the
 * source. Overlays are children of the highlighting object that follow their source from frame to
 * frame, so a step comes between moving or destroying a source and looking at the result.
 */
#include "morvana/render/highlight/HighLightSystem.h"
#include "morvana/render/highlight/MeshOverlays.h"
#include "morvana/render/highlight/MorvanaHighLightBehaviour.h"
#include "support/RenderTest.h"

using namespace Engine;
using namespace Morvana;
using Testing::LooksLike;

namespace {

using Highlights = Testing::RenderTest;

TEST_F(Highlights, FlashingFollowsTheComponentsSwitch) {
    Object& target = Object::Create();
    // The empty entry before the real target must be skipped without stopping the loop.
    auto& highlight = Spawn<MorvanaHighLightBehaviour>([&](auto& added) { added.targets = {nullptr, target}; });
    EXPECT_TRUE(target.Get<Highlighter>()->IsFlashing());
    highlight.SetEnabled(false);
    // Resetting the target while the component is disabled must not start the flashing again.
    highlight.ResetTarget();
    EXPECT_FALSE(target.Get<Highlighter>()->IsFlashing());
}

TEST_F(Highlights, AnOverlayMatchesItsSourceUntilThatIsDestroyed) {
    Object& source = AddBox(Unlit(), {}, {0.6f, 0.6f, 0.6f}).GetObject();
    Object& system = Spawn<MorvanaHightSystemV2>([&](auto& added) {
                         added.GetObject().SetLocalScale({2, 2, 2});
                         added.targets = {source};
                         added.highLightMaterial = Unlit({1, 0, 0, 0.5f});
                     }).GetObject();
    source.SetPosition({0.5f, 0, 0});
    Step();
    // The parent is scaled by 2, so a local scale of 0.3 gives the copy the source's world size of
    // 0.6.
    EXPECT_FLOAT_EQ(system.FindChild("HL_Copy_Shape")->LocalScale().x, 0.3f);
    // The moved box spans 0.2 to 0.8 in x, so this point is covered only if the copy has moved
    // too. Half red over white gives #FF8080.
    EXPECT_THAT(PixelAt({0.7f, 0, 0}), LooksLike("#FF8080"));

    source.DestroyNow();
    Step();
    EXPECT_THAT(PixelAt({0.7f, 0, 0}), LooksLike("#000"));
    system.SetActive(false);
    Step();
    EXPECT_EQ(system.ChildCount(), 0);
}

TEST_F(Highlights, AnIgnoredPartGetsNoOverlayAndARendererWithoutMeshOneWithoutMesh) {
    Object& root = Object::Create("Root");
    Object& ignored = AddBox(Unlit()).GetObject();
    ignored.SetName("Ignored");
    ignored.SetParent(&root);
    // A renderer with two materials but no shape: its copy must have two material slots as well,
    // and no shape.
    Object::Create("Bare", &root).Add<MeshRenderer>().materials = {Unlit(), Unlit()};
    Object& system = Spawn<MorvanaHightSystemV2>([&](auto& added) {
                         added.targets = {root};
                         added.ignoreTargets = {ignored};
                         added.highLightMaterial = Unlit(Colors::kRed);
                     }).GetObject();
    Step();
    EXPECT_FALSE(system.FindChild("HL_Copy_Ignored"));
    const Object* copy = system.FindChild("HL_Copy_Bare");
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->Get<MeshShape>());
    EXPECT_EQ(copy->Get<MeshRenderer>()->materials.size(), 2U);
    // The ignored box stays white, with no red overlay on top.
    EXPECT_THAT(PixelAt(), LooksLike("#FFF"));
}

TEST_F(Highlights, AnOutlineFitsAScaledMesh) {
    Object& source = AddBox(Unlit(), {}, {1.5f, 0.5f, 1}).GetObject();
    auto& outline = Spawn<OutlinedBehaviour>([&](auto& added) {
        added.targets = {source};
        added.outlinedMaterialPrePass = MakeAsset<Material>(Shaders::kOutlinePrePass);
        added.outlinedMaterialPostPass = MakeAsset<Material>(Shaders::kOutlinePostPass);
        added.outlinedMaterialPostPass->SetMainColor(Colors::kRed);
        added.outlinedMaterialPostPass->SetFloat("_Width", 30);
    });
    // The name begins with the digit zero, not the letter O, and the lookup depends on it.
    EXPECT_TRUE(outline.GetObject().FindChild("0utlinedPostPass_Shape"));
    // The box is 1.5 wide and ends at x = 0.75, so 0.78 lies on the outline and 0.7 on the box
    // itself.
    EXPECT_THAT(PixelAt({0.78f, 0, 0}), LooksLike("#F00"));
    EXPECT_THAT(PixelAt({0.7f, 0, 0}), LooksLike("#FFF"));
    outline.SetEnabled(false);
    EXPECT_THAT(PixelAt({0.78f, 0, 0}), LooksLike("#000"));

    outline.SetEnabled(true);
    source.DestroyNow();
    Step();
    EXPECT_THAT(PixelAt({0.78f, 0, 0}), LooksLike("#000"));
    EXPECT_THAT(PixelAt(), LooksLike("#000"));
}

TEST_F(Highlights, TheHighlightCameraAloneDrawsThemOnItsMasksLowestLayer) {
    // The second camera is off, so it draws only when RenderToBitmap asks it to.
    Camera& second = Spawn<Camera>([](Camera& added) { added.SetEnabled(false); });
    auto& system = camera->GetObject().Add<HighLightSystemCamera>();
    system.mCamera = second;
    system.objectMask = LayerMask::Of(8) | LayerMask::Of(9);
    Object& quad = AddQuad(Unlit()).GetObject();
    quad.Add<HighLightSystemObject>().mat = Unlit(Colors::kRed);
    Step();
    // Of layers 8 and 9 the lower one is used, so a camera that sees only layer 8 finds the
    // highlight, while the main camera still shows the plain quad.
    second.cullingMask = LayerMask::Of(8);
    EXPECT_THAT(second.RenderToBitmap(8, 8).At(4, 4), LooksLike("#F00"));
    EXPECT_THAT(PixelAt(), LooksLike("#FFF"));

    // An empty mask stands for the first layer; the quad itself moves out of the way.
    system.objectMask = {};
    quad.SetLayer(5);
    second.cullingMask = LayerMask::Of(0);
    Step();
    EXPECT_THAT(second.RenderToBitmap(8, 8).At(4, 4), LooksLike("#F00"));
}

} // namespace
