/*
 * Drives the small motion components frame by frame and compares poses, velocities, texture
 * offsets and control values with figures worked out by hand. Spawn() takes a callback that sets a
 * component's fields, and these are already in force when the component starts, which has happened
 * by the time Spawn() returns: warnings and errors can be taken right after it. Except in the
 * first test, which sets its own step, a frame lasts 1/60 s.
 */
#include "morvana/motion/SmallMotions.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using SmallMotions = Testing::EngineTest;

TEST_F(SmallMotions, AJoystickPushAt50FramesASecondIsAForceOf20) {
    Time::UseFixedStep(0.02);
    Step();
    // Nothing here adds a RigidBody: the one fetched below comes with MoveObject.
    MoveObject& mover = Spawn<MoveObject>();
    RigidBody& body = *mover.Get<RigidBody>();
    body.useGravity = false;
    Step();
    mover.Move({1, 0});
    Step();
    // 20 N on 1 kg for one 0.02 s step.
    EXPECT_NEAR(body.velocity.x, 0.4f, 1e-3);
    EXPECT_NEAR(body.velocity.z, 0, 1e-6);
}

TEST_F(SmallMotions, ADriftStaysInItsBoxCoversATenthAFrameAndGoesBackWhenDisabled) {
    FloatingTransform& drift = Spawn<FloatingTransform>([](FloatingTransform& drift) {
        drift.extendSize = {1, 0, 1};
        drift.lerpTime = 0.5f;
        // The position set here becomes the drift's home, around which targets are chosen and to
        // which it returns.
        drift.GetObject().SetPosition({10, 2, 0});
    });
    Object& object = drift.GetObject();
    // A target is held for many frames, and the set drops the repeats, so its size is the number
    // of targets chosen.
    std::set<std::pair<float, float>> targets;
    for (int frame = 0; frame < 120; ++frame) {
        const Vector3 before = object.Position();
        Step();
        const Vector3 target = drift.TargetPosition();
        targets.insert({target.x, target.z});
        // The box has no height, so a target keeps the home's y.
        EXPECT_EQ(target.y, 2);
        EXPECT_LE(Distance(target, {10, 2, 0}), 1.0001f);
        // What closes by a tenth is the distance from the world's origin: from 10.2 towards 10.7
        // it goes to 10.25. The path bends about the origin instead of running straight, so y may
        // stray slightly from 2 although both ends lie there.
        EXPECT_NEAR(object.Position().Length(), before.Length() + (target.Length() - before.Length()) * 0.1f, 1e-4);
        EXPECT_NEAR(object.Position().y, 2, 0.05f);
    }
    // A target lasts a little over half a second: four in two seconds.
    EXPECT_EQ(targets.size(), 4u);
    // The return is a jump within the call, not a drift over further frames.
    drift.SetEnabled(false);
    EXPECT_EQ(object.Position(), (Vector3{10, 2, 0}));
}

TEST_F(SmallMotions, NoiseWithoutAmplitudeKeepsThePoseAndWithOneStaysWithinIt) {
    TransformNoise& still = Spawn<TransformNoise>([](TransformNoise& noise) {
        // Only frequencies are set. Without an amplitude the noise adds nothing, and the pose has
        // to hold exactly.
        noise.positionX.frequency = noise.rotationY.frequency = 3;
        noise.GetObject().SetLocalPosition({1, 2, 3});
    });
    TransformNoise& shaken = Spawn<TransformNoise>([](TransformNoise& noise) {
        // Amplitude comes first, then frequency: x stays within ±0.5 and the turn about z within
        // 10°.
        noise.positionX = {0.5f, 2};
        noise.rotationZ = {10, 2};
    });
    std::set<float> seen;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_EQ(still.GetObject().LocalPosition(), (Vector3{1, 2, 3}));
        EXPECT_EQ(still.GetObject().LocalRotation(), Quaternion());
        const Vector3 position = shaken.GetObject().LocalPosition();
        EXPECT_LE(std::abs(position.x), 0.5f);
        EXPECT_EQ(position.y, 0);
        EXPECT_LE(Angle(shaken.GetObject().LocalRotation(), Quaternion()), 10.01f);
        seen.insert(position.x);
    }
    // Staying within bounds would also hold for noise that stands still, so nearly all of the 60
    // frames must differ.
    EXPECT_GT(seen.size(), 50u);
    // The last noisy pose stays.
    const Vector3 last = shaken.GetObject().LocalPosition();
    shaken.SetEnabled(false);
    EXPECT_EQ(shaken.GetObject().LocalPosition(), last);
}

TEST_F(SmallMotions, ARotationInvertedTurnsTheOtherWayAndAMissingVariableFallsBackToTheConstant) {
    RotateBehaviour& turner = Spawn<RotateBehaviour>([](RotateBehaviour& turner) {
        turner.speed = FloatReference(90.f);
        // No variable is given, so the component warns as it starts and uses ConstantValue, which
        // inverts the turn: 90° a second for 0.5 s is −45°, read back as 315°.
        turner.invertSpeed.UseConstant = false;
        turner.invertSpeed.ConstantValue = true;
    });
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("[RotateBehaviour] Warning, invertSpeed.Variable is null, "
                                                      "changing to constant")));
    EXPECT_TRUE(turner.InvertSpeed());
    StepSeconds(0.5f);
    EXPECT_NEAR(turner.GetObject().EulerAngles().y, 360 - 45, 0.1f);

    turner.SetInvertSpeed(false);
    turner.SetSpeed(30);
    turner.space = RotateBehaviour::Space::Self;
    turner.axis = {1, 0, 0};
    StepSeconds(1);
    // A turn about the object's own axis is multiplied on the right of the rotation reached so
    // far. The other order would be a turn about the world's x.
    const Quaternion expected = Quaternion::AngleAxis(-45, kUp) * Quaternion::AngleAxis(30, kRight);
    EXPECT_LT(Angle(turner.GetObject().Rotation(), expected), 0.1f);
}

class ScrollingTexture : public Testing::EngineTest {
protected:
    // Declared before scroll, whose callback reads it while the fixture is being built.
    Shared<Material> original = [] {
        Shared<Material> material = MakeAsset<Material>(Shaders::kUnlit);
        material->SetName("Water");
        return material;
    }();
    MoveUV& scroll = Spawn<MoveUV>([this](MoveUV& scroll) {
        scroll.Get<MeshRenderer>()->materials = {original};
        scroll.speed = {0.5f, 0};
    });
};

TEST_F(ScrollingTexture, MovesACopyAndWrapsAndPutsTheOffsetBackWhenDisabled) {
    // At 0.5 a second the offset is 0.75 after 1.5 s. One more second makes 1.25, which wraps to
    // 0.25.
    StepSeconds(1.5f);
    const Shared<Material> copy = scroll.CurrentMaterial();
    EXPECT_EQ(scroll.Get<MeshRenderer>()->materials[0], copy);
    EXPECT_EQ(copy->Name(), "Water (MoveUV Copy)");
    EXPECT_NEAR(copy->GetTextureOffset("_MainTex").x, 0.75f, 1e-4);
    StepSeconds(1);
    EXPECT_NEAR(copy->GetTextureOffset("_MainTex").x, 0.25f, 1e-4);
    EXPECT_EQ(original->GetTextureOffset("_MainTex"), (Vector2{0, 0}));

    scroll.SetMoveUVEnabled(false);
    EXPECT_EQ(copy->GetTextureOffset("_MainTex"), (Vector2{0, 0}));
}

TEST_F(ScrollingTexture, ClearingTheCacheTakesANewCopyOfTheCopyAndTheSharedOneMovesItself) {
    // Disabling forgets the cached copy but leaves it on the renderer, so enabling copies what it
    // finds there and the suffix appears twice.
    scroll.clearCacheOnDisable = true;
    scroll.SetEnabled(false);
    scroll.SetEnabled(true);
    EXPECT_EQ(scroll.CurrentMaterial()->Name(), "Water (MoveUV Copy) (MoveUV Copy)");

    // This one writes to the original itself. The fixture makes a new material for each test, so
    // the change stays in this one.
    MoveUV& shared = Spawn<MoveUV>([this](MoveUV& shared) {
        shared.Get<MeshRenderer>()->materials = {original};
        shared.useSharedMaterial = true;
        shared.speed = {0, 0.25f};
    });
    StepSeconds(1);
    EXPECT_EQ(shared.CurrentMaterial(), original);
    EXPECT_NEAR(original->GetTextureOffset("_MainTex").y, 0.25f, 1e-4);

    // With no material at that index, the component reports an error and switches itself off.
    MoveUV& beyond = Spawn<MoveUV>([](MoveUV& beyond) { beyond.materialId = 3; });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no material at index 3")));
    EXPECT_FALSE(beyond.IsEnabled());
}

TEST_F(SmallMotions, ParticlesPlayWhileTheHelperIsEnabledAndAValueIsForwardedToBothControls) {
    // With playOnAwake off, only the helper can have started the emission.
    ParticleSystem& fountain = Spawn<ParticleSystem>([](ParticleSystem& system) { system.playOnAwake = false; });
    ParticlesHelper& helper = Spawn<ParticlesHelper>([&](ParticlesHelper& helper) {
        // The null entry has to be skipped both on enabling and on disabling.
        helper.particlesList = {&fountain, nullptr};
    });
    EXPECT_TRUE(fountain.IsEmitting());
    helper.SetEnabled(false);
    EXPECT_FALSE(fountain.IsEmitting());

    LoadObjects(R"([
        {"name": "Slider", "components": [{"type": "UiRect"}, {"type": "Slider"}]},
        {"name": "Bar", "components": [{"type": "UiRect"}, {"type": "Scrollbar"}]},
        {"name": "Forward", "components": [
            {"type": "ForwardFloatValue", "currentValue": 0.3, "targetSlider": "/Slider", "targetScrollbar": "/Bar"}]}])",
                LoadMode::Additive);
    Step();
    EXPECT_NEAR(ComponentAt<Slider>("/Slider").Value(), 0.3f, 1e-6);
    EXPECT_NEAR(ComponentAt<Scrollbar>("/Bar").Value(), 0.3f, 1e-6);
    // A plain write to the field is enough, as the component reads it again in the next step.
    ComponentAt<ForwardFloatValue>("/Forward").currentValue = 0.8f;
    Step();
    EXPECT_NEAR(ComponentAt<Slider>("/Slider").Value(), 0.8f, 1e-6);
    EXPECT_NEAR(ComponentAt<Scrollbar>("/Bar").Value(), 0.8f, 1e-6);
}

} // namespace
