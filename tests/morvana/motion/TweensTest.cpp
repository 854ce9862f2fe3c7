/*
 * Pins the tweens that drive an audio volume, material colours and a material's float from a value
 * between 0 and 1. A tween gets its fields in the lambda passed to Add or Spawn, and is then moved
 * at once by SetValue or over stepped frames by playing. Colours are read back through the
 * renderer's slot and not from the asset, because a tween puts its own copy there unless told to
 * use the shared material.
 */
#include "morvana/motion/Tweens.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

using Tweens = Testing::EngineTest;

// Slot 0 holds the given material itself, so two renderers painted with one asset share it until a
// tween replaces it.
MeshRenderer& Painted(const std::string& name, Shared<Material> material) {
    return Object::Create(name).Add<MeshRenderer>([&](MeshRenderer& renderer) { renderer.materials = {material}; });
}

TEST_F(Tweens, AnAudioFadeIsAddedWhenMissingAndGoesOnFromTheVolumeThatItFinds) {
    AudioSource& source = Spawn<AudioSource>([](AudioSource& source) { source.volume = 0; });
    TweenAudioSource& tween = TweenAudioSource::TweewAudio(source.GetObject(), 0, 1, 2);
    EXPECT_EQ(source.GetObject().Get<TweenAudioSource>(), &tween);
    // volume = t / 2 s.
    StepSeconds(1);
    EXPECT_NEAR(source.volume, 0.5f, 0.02f);

    // Asked again half way, it has 1 s left.
    TweenAudioSource::TweewAudio(source.GetObject(), 0, 1, 2);
    // From 0.5, at 0.5 per second, half a second more gives 0.75.
    StepSeconds(0.5f);
    EXPECT_NEAR(source.volume, 0.75f, 0.02f);
    // Runs 0.05 s past the end, where the volume lands exactly on 1 and the tween switches itself
    // off.
    StepSeconds(0.55f);
    EXPECT_EQ(source.volume, 1);
    EXPECT_FALSE(tween.IsEnabled());

    // A range of no width has no position within it to work out, as that would divide by 0; the
    // answer is 0.
    TweenAudioSource::TweewAudio(source.GetObject(), 0.3f, 0.3f, 1);
    EXPECT_EQ(tween.mValue(), 0);
}

TEST_F(Tweens, AnAudioFadeWithoutASourceSaysSoAndStops) {
    Object& silent = Object::Create("Silent");
    TweenAudioSource& tween = TweenAudioSource::TweewAudio(silent, 0, 1, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Audio not set")));
    // 70 frames last longer than the fade's 1 s, so a tween that still ran would have moved by
    // now.
    Step(70);
    EXPECT_EQ(tween.mValue(), 0);
}

TEST_F(Tweens, AColourTweenMovesItsRenderersOwnMaterial) {
    const auto paint = MakeAsset<Material>();
    MeshRenderer& renderer = Painted("Lamp", paint);
    TweenMaterialColor& tween =
        renderer.GetObject().Add<TweenMaterialColor>([](TweenMaterialColor& tween) { tween.propertyName = "_Color"; });
    // With no colours given, the blend runs from black to white at full alpha, so 0.5 is a middle
    // grey.
    tween.SetValue(0.5f);
    EXPECT_EQ(renderer.materials[0]->GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1));
    // Compares the handles: the slot now holds another material, and `paint` keeps its colour.
    EXPECT_NE(renderer.materials[0], paint);
    EXPECT_EQ(tween.mValue(), 0.5f);
    EXPECT_EQ(tween.MaterialProperty(), "_Color");
}

TEST_F(Tweens, SeveralColoursFollowTheirCurvesOnCopiesOrOnTheSharedMaterial) {
    const auto paint = MakeAsset<Material>();
    paint->SetName("Glass");
    paint->SetColor("_Color", Color(0, 0, 1, 1));
    MeshRenderer& lit = Painted("Lit", paint);
    MeshRenderer& other = Painted("Other", paint);
    TweenMaterialColorMulti& tween = Spawn<TweenMaterialColorMulti>([&](TweenMaterialColorMulti& tween) {
        tween.duration = 1;
        tween.targets.resize(1);
        tween.targets[0].mRenderer = &lit;
        tween.targets[0].propertyName = "_Color";
        // Eases in: at 0.5 the Hermite curve gives 0.5 - 0.125 × 2 = 0.25.
        tween.targets[0].curve = Curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    });
    // The copy is made when the tween starts, before any value is set, and its name tells where it
    // came from.
    EXPECT_EQ(lit.materials[0]->Name(), "Glass (Tween Copy)");
    EXPECT_EQ(tween.mValue(), 0);
    tween.SetValue(0.5f);
    EXPECT_EQ(lit.materials[0]->GetColor("_Color"), Color(0.25f, 0.25f, 0.25f, 1));
    // Still the blue of `paint`, which the write to the copy has not touched.
    EXPECT_EQ(other.materials[0]->GetColor("_Color"), Color(0, 0, 1, 1));

    // The same value again writes nothing.
    lit.materials[0]->SetColor("_Color", Color(1, 0, 0, 1));
    // The red put in by hand would be overwritten if an unchanged value were written again.
    tween.SetValue(0.5f);
    EXPECT_EQ(lit.materials[0]->GetColor("_Color"), Color(1, 0, 0, 1));

    TweenMaterialColorMulti& shared = Spawn<TweenMaterialColorMulti>([&](TweenMaterialColorMulti& tween) {
        tween.targets.resize(2);
        tween.targets[0].mRenderer = &other;
        tween.targets[0].propertyName = "_Color";
        tween.targets[0].useSharedMaterial = true;
        tween.targets[1].mRenderer = &other;
        // The renderer has one slot only, so slot 3 is reported and left out, while the first
        // target goes on working.
        tween.targets[1].materialId = 3;
    });
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no material in slot 3")));
    shared.SetValue(1);
    // useSharedMaterial writes into the asset itself, so each renderer that still holds it changes
    // too.
    EXPECT_EQ(paint->GetColor("_Color"), Color(1, 1, 1, 1));
}

TEST_F(Tweens, AFirstForwardPlayOfSeveralColoursMovesAtOnce) {
    const auto paint = MakeAsset<Material>();
    MeshRenderer& lamp = Painted("Lamp", paint);
    TweenMaterialColorMulti& tween = Spawn<TweenMaterialColorMulti>([&](TweenMaterialColorMulti& tween) {
        tween.duration = 1;
        tween.targets.resize(1);
        tween.targets[0].mRenderer = &lamp;
        tween.targets[0].propertyName = "_Emission";
    });
    // The tween has never been moved, so this covers a start from its initial state without a
    // SetValue before it.
    tween.PlayForward();
    // Linear: the blend is the time over 1 s.
    StepSeconds(0.5f);
    EXPECT_NEAR(lamp.materials[0]->GetColor("_Emission").r, 0.5f, 0.02f);
    // The last step lands within the tolerance of 1, which the end's write then takes as the same value.
    StepSeconds(0.55f);
    EXPECT_NEAR(lamp.materials[0]->GetColor("_Emission").g, 1, 1e-6);
}

TEST_F(Tweens, AValueTweenMapsOntoItsRangeBothWays) {
    MeshRenderer& renderer = Painted("Dimmer", MakeAsset<Material>());
    TweenMaterialValue& tween = renderer.GetObject().Add<TweenMaterialValue>([](TweenMaterialValue& tween) {
        tween.propertyName = "_Glow";
        tween.propertyRange = {2, 4};
    });
    // 2 + 0.25 × (4 - 2) = 2.5.
    tween.SetValue(0.25f);
    EXPECT_EQ(renderer.materials[0]->GetFloat("_Glow"), 2.5f);
    // Beyond the range: (5 - 2) / 2 would be 1.5, which is held to 1 when read back.
    renderer.materials[0]->SetFloat("_Glow", 5);
    EXPECT_EQ(tween.mValue(), 1);

    // Spawned on an object without a renderer, it logs the error and disables itself.
    TweenMaterialValue& lost = Spawn<TweenMaterialValue>();
    EXPECT_THAT(TakeErrors(), ElementsAre("Target not set"));
    EXPECT_FALSE(lost.IsEnabled());
}

} // namespace
