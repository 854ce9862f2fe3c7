/*
 * Checks the two fading components by the pixels they leave on the screen and the materials they
 * leave on the renderers. Proximity feeds trigger events to a FadeObject, which fades a wall over
 * several frames while a visitor with a listed tag is inside. Roof drives FadeObjects through a
 * shared float variable, either at once or animated. Both are expected to fade a copy of the
 * material and to put the shared one back once the fade is undone or the component is disabled.
 */
#include "morvana/render/fading/FadeObject.h"
#include "morvana/render/fading/FadeObjects.h"
#include "support/RenderTest.h"

using namespace Engine;
using namespace Morvana;
using Testing::LooksLike;

namespace {

class Proximity : public Testing::RenderTest {
protected:
    Proximity() {
        fade.targets = {wall.GetObject()};
        fade.colliderTagList = {"Player"};
    }

    Collider& Visitor(std::string tag = "Player") {
        Collider& collider = Spawn<BoxCollider>();
        collider.GetObject().SetTag(std::move(tag));
        return collider;
    }

    // Members are built in this order: the wall needs the material, and the constructor's body
    // needs both the wall and the fade.
    Shared<Material> shared = MakeAsset<Material>(Shaders::kFadeable);
    MeshRenderer& wall = AddQuad(shared);
    FadeObject& fade = Spawn<FadeObject>();
};

TEST_F(Proximity, FadesWhileAnyCountedVisitorIsInside) {
    Collider& first = Visitor();
    Collider& second = Visitor();
    // The tag "Cat" is not in colliderTagList, so this visitor must not start a fade.
    fade.OnTriggerEnter(Visitor("Cat"));
    StepSeconds(0.3f);
    const int solid = PixelAt().g;
    EXPECT_EQ(fade.Alpha(), 1);

    fade.OnTriggerEnter(first);
    fade.OnTriggerEnter(second);
    Step(6);
    EXPECT_NEAR(PixelAt().g, solid / 2, 8);
    // One visitor is still inside, so the fade goes on to zero, where the renderer is switched
    // off.
    fade.OnTriggerExit(first);
    StepSeconds(0.3f);
    EXPECT_FALSE(wall.IsEnabled());
    EXPECT_EQ(shared->MainColor().a, 1);

    // A deactivated visitor sends no exit here, so the component has to notice by itself that
    // nobody is left.
    second.GetObject().SetActive(false);
    StepSeconds(0.3f);
    EXPECT_TRUE(wall.IsEnabled());
    EXPECT_EQ(wall.materials[0], shared);
}

TEST_F(Proximity, ComingBackDuringTheFadeBackGoesOnFromWhereItWas) {
    Collider& visitor = Visitor();
    fade.OnTriggerEnter(visitor);
    StepSeconds(0.3f);
    fade.OnTriggerExit(visitor);
    Step(6);
    const Color32 halfway = PixelAt();
    // Entering again must not jump: the picture is the same before the next frame and darkens from
    // there.
    fade.OnTriggerEnter(visitor);
    EXPECT_EQ(PixelAt(), halfway);
    Step(4);
    EXPECT_LT(PixelAt().g, halfway.g);

    StepSeconds(0.3f);
    // The list is rebuilt while the wall is faded out. It must keep the shared material as the one
    // to restore, not the faded copy.
    fade.Buildlist();
    fade.OnTriggerExit(visitor);
    StepSeconds(0.3f);
    EXPECT_EQ(wall.materials[0], shared);
}

TEST_F(Proximity, OtherShadersOnlyVanishAtTheEndAndSoDoCollidersOnRequest) {
    wall.materials = {Unlit()};
    const Collider& solid = wall.GetObject().Add<BoxCollider>();
    fade.disableRendererCollider = true;
    // Rebuilt after the material, the collider and the option have been set, so that the list
    // takes them in.
    fade.Buildlist();
    fade.SetAlpha(0.5f);
    EXPECT_THAT(PixelAt(), LooksLike("#FFF"));
    // With no transition time the animated call ends at once, so no frame is stepped before the
    // checks.
    fade.AlphaTransitionTime = 0;
    fade.SetAlphaAnimated(0);
    EXPECT_FALSE(wall.IsEnabled());
    EXPECT_FALSE(solid.IsEnabled());
}

class Roof : public Testing::RenderTest {
protected:
    Shared<Material> shared = Unlit();
    Shared<FloatVariable> slider = MakeVariable<FloatVariable>(1);
    MeshRenderer& roof = AddQuad(shared);
    MeshRenderer& chimney = AddQuad(shared, {9, 0, 0});
    // The chimney is a child of the roof and would fade with it if it were not ignored. The roof
    // is listed twice to show that a duplicate does no harm to its materials.
    FadeObjects& fade = Spawn<FadeObjects>([this](FadeObjects& added) {
        chimney.GetObject().SetParent(&roof.GetObject());
        added.targets = {roof.GetObject(), roof.GetObject()};
        added.ignoreTargets = {chimney.GetObject()};
        added.floatVariableSync = slider;
    });
};

TEST_F(Roof, FollowsItsVariableAndLeavesIgnoredPartsAlone) {
    slider->Set(0.5f);
    EXPECT_THAT(PixelAt(), LooksLike("#808080"));
    EXPECT_TRUE(roof.materials[0]->Name().ends_with(" FadeObjectsCopy"));
    EXPECT_EQ(chimney.materials[0], shared);
    slider->Set(0);
    EXPECT_FALSE(roof.IsEnabled());
    EXPECT_TRUE(chimney.IsEnabled());
    // Values above 1 are kept as they are, but count as fully visible, so the shared material
    // returns.
    slider->Set(1.7f);
    EXPECT_EQ(fade.Alpha(), 1.7f);
    EXPECT_TRUE(roof.IsEnabled());
    EXPECT_TRUE(roof.materials[0] == shared);

    fade.syncWithAnimation = true;
    slider->Set(0.25f);
    EXPECT_EQ(fade.Alpha(), 1.7f);
    StepSeconds(0.6f);
    EXPECT_THAT(PixelAt(), LooksLike("#404040"));
}

TEST_F(Roof, KeepsItsRealMaterialsThroughARebuildAndItsAlphaThroughADisable) {
    slider->Set(0.5f);
    fade.Buildlist();
    EXPECT_THAT(PixelAt(), LooksLike("#808080"));
    fade.SetEnabled(false);
    EXPECT_EQ(roof.materials[0], shared);
    fade.SetEnabled(true);
    EXPECT_THAT(PixelAt(), LooksLike("#808080"));
}

TEST_F(Roof, ADisableGivesTheRealMaterialsBackForGoodAlsoDuringAFadeOrAColourSync) {
    const auto sync = MakeVariable<BooleanVariable>(false);
    fade.SetEnabled(false);
    // The variable is set while the component is disabled, so that enabling it again picks the
    // variable up.
    fade.syncMaterialColor = sync;
    fade.SetEnabled(true);
    slider->Set(0.5f);
    sync->Set(true);
    Step();
    fade.SetEnabled(false);
    // Frames after the disable would reveal leftover work that puts a faded copy back on the roof.
    Step(3);
    EXPECT_EQ(roof.materials[0], shared);

    fade.SetEnabled(true);
    fade.syncWithAnimation = true;
    slider->Set(0.25f);
    Step(3);
    fade.SetEnabled(false);
    StepSeconds(0.6f);
    EXPECT_EQ(roof.materials[0], shared);
    EXPECT_THAT(PixelAt(), LooksLike("#FFF"));
    EXPECT_EQ(sync->onChanged.Count(), 0U);
}

TEST_F(Roof, EveryBlendModeDrawsAsItsNameSays) {
    const std::pair<BlendMode, const char*> cases[] = {{BlendMode::Fade, "#404040"},
                                                       {BlendMode::Opaque, "#FFF"},
                                                       {BlendMode::Transparent, "#404040"},
                                                       {BlendMode::Cutout, "#000"},
                                                       {BlendMode(7), "#000"}};
    // White at alpha 0.25 over black gives 0.25 * 255, about 64 or #40. Opaque ignores the alpha,
    // and Cutout drops the pixel altogether.
    shared->SetMainColor({1, 1, 1, 0.25f});
    for (const auto setUp : {&AFader::SetupUrpMaterialWithBlendModeFunction, &FadeObject::SetupMaterialWithBlendMode}) {
        for (const auto& [mode, color] : cases) {
            setUp(*shared, mode);
            EXPECT_THAT(PixelAt(), LooksLike(color)) << int(mode);
        }
    }
}

} // namespace
