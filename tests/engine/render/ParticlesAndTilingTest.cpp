#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "support/RenderTest.h"

using namespace Engine;
using namespace Testing;

namespace {

using Tiling = RenderTest;

TEST_F(Tiling, EachTexturePropertyHasItsOwnOffsetAndTheMainOneIsDrawnWithIt) {
    MeshRenderer& quad = AddQuarters();
    Material& material = *quad.materials[0];
    const Color32 topRight = PixelAt({0.5f, 0.5f, 0});

    EXPECT_EQ(material.GetTextureOffset("_EmissionMap"), (Vector2{0, 0}));
    EXPECT_EQ(material.GetTextureScale("_EmissionMap"), (Vector2{1, 1}));
    material.SetTextureOffset("_EmissionMap", {0.3f, 0.1f});
    EXPECT_EQ(material.GetTextureOffset("_EmissionMap"), (Vector2{0.3f, 0.1f}));
    EXPECT_EQ(material.GetTextureOffset("_BaseColorMap"), (Vector2{0, 0}));

    // The main texture answers to its own name and to the usual one alike, and keeps its scale.
    material.SetTextureScale("_BaseColorMap", {1, 1});
    material.SetTextureOffset("_MainTex", {0.5f, 0.5f});
    EXPECT_EQ(material.GetTextureOffset("_BaseColorMap"), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(material.GetVector("_Tiling"), (Vector4{1, 1, 0.5f, 0.5f}));
    EXPECT_EQ(PixelAt({-0.5f, -0.5f, 0}), topRight);
}

using Particles = RenderTest;

TEST_F(Particles, AreEmittedAtTheirRateAndCappedAndAllDrawnAsOneMeshOfSquaresThatFaceTheCamera) {
    ParticleSystem& system = Spawn<ParticleSystem>([](ParticleSystem& system) {
        system.rateOverTime = 30;
        system.startSpeed = 0;
        system.startSize = 0.5f;
        system.startLifetime = 10;
        system.maxParticles = 45;
        system.startColor = Colors::kWhite;
    });
    StepSeconds(1);
    EXPECT_NEAR(int(system.Particles().size()), 30, 1);
    const Shared<Mesh> mesh = system.Get<MeshShape>()->mesh;
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->Data().positions.size(), 4 * system.Particles().size());
    EXPECT_EQ(mesh->Data().indices.size(), 6 * system.Particles().size());
    // All of them sit at the emitter's centre, facing the camera.
    EXPECT_EQ(PixelAt({0, 0, 0}), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt({0.6f, 0, 0}), (Color32{0, 0, 0, 255}));

    StepSeconds(1);
    EXPECT_EQ(system.Particles().size(), 45u);
}

TEST_F(Particles, StoppingWithChildrenLetsTheLiveOnesFinishAndPlayingStartsTheChildrenToo) {
    const auto prepare = [](ParticleSystem& system) {
        system.rateOverTime = 20;
        system.startLifetime = 1;
        system.playOnAwake = false;
    };
    ParticleSystem& parent = Spawn<ParticleSystem>(prepare);
    Object& child = Object::Create("Child", &parent.GetObject());
    ParticleSystem& below = child.Add<ParticleSystem>(prepare);
    StepSeconds(0.5f);
    EXPECT_TRUE(parent.Particles().empty());

    parent.Play();
    EXPECT_TRUE(below.IsEmitting());
    StepSeconds(0.5f);
    EXPECT_GT(below.Particles().size(), 5u);
    parent.Stop();
    EXPECT_FALSE(below.IsEmitting());
    StepSeconds(0.25f);
    EXPECT_FALSE(below.Particles().empty());
    EXPECT_TRUE(below.IsAlive());
    StepSeconds(1);
    EXPECT_TRUE(below.Particles().empty());
    EXPECT_TRUE(parent.Particles().empty());
    EXPECT_FALSE(parent.Get<MeshShape>()->mesh);

    // Without children, only the system asked.
    parent.Play(false);
    EXPECT_FALSE(below.IsEmitting());
}

} // namespace
