/*
 * Checks the offsets and scales of a material's textures, then particle systems and the meshes
 * that they are drawn as. The particle tests step simulated time by amounts that make the expected
 * counts and positions plain arithmetic, and compare the live particles with the mesh in the
 * object's shape. Pixels are read where the outcome must show on the screen. The last test takes a
 * mesh alone and checks which rewrites it accepts.
 */
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "support/RenderTest.h"

#include <cmath>

using namespace Engine;
using namespace Testing;

namespace {

using Tiling = RenderTest;

TEST_F(Tiling, EachTexturePropertyHasItsOwnOffsetAndTheMainOneIsDrawnWithIt) {
    MeshRenderer& quad = AddQuarters();
    Material& material = *quad.materials[0];
    // Read before any offset is set, to compare with at the end.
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
    // The scale is in x and y, the offset in z and w.
    EXPECT_EQ(material.GetVector("_Tiling"), (Vector4{1, 1, 0.5f, 0.5f}));
    // Half a picture along both axes brings the upper right quarter to where the lower left one
    // was.
    EXPECT_EQ(PixelAt({-0.5f, -0.5f, 0}), topRight);
}

using Particles = RenderTest;

TEST_F(Particles, AreEmittedAtTheirRateAndCappedAndAllDrawnAsOneMeshOfSquaresThatFaceTheCamera) {
    ParticleSystem& system = Spawn<ParticleSystem>([](ParticleSystem& system) {
        system.rateOverTime = 30;
        system.startSpeed = 0;
        system.startSize = 0.5f;
        // Longer than the two seconds stepped below, so no particle dies and the counts depend on
        // the rate and the cap alone.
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
    // A square of side 0.5 reaches 0.25 from the centre, so the background shows here.
    EXPECT_EQ(PixelAt({0.6f, 0, 0}), (Color32{0, 0, 0, 255}));

    StepSeconds(1);
    // Two seconds at 30 a second would make 60; the cap holds them at 45.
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
    // Half a second at 20 a second gives about ten particles, well above the five asked for.
    StepSeconds(0.5f);
    EXPECT_GT(below.Particles().size(), 5u);
    parent.Stop();
    EXPECT_FALSE(below.IsEmitting());
    // The oldest are now about 0.75 seconds old, short of their lifetime of one, so the child is
    // alive though it no longer emits.
    StepSeconds(0.25f);
    EXPECT_FALSE(below.Particles().empty());
    EXPECT_TRUE(below.IsAlive());
    // Even the last one emitted is now 1.25 seconds old, past its lifetime.
    StepSeconds(1);
    EXPECT_TRUE(below.Particles().empty());
    EXPECT_TRUE(parent.Particles().empty());
    // With no particles left the shape holds no mesh at all, rather than an empty one.
    EXPECT_FALSE(parent.Get<MeshShape>()->mesh);

    // Without children, only the system asked.
    parent.Play(false);
    EXPECT_FALSE(below.IsEmitting());
}

TEST_F(Particles, VelocityOverLifetimeFollowsItsCurvesAlongTheEmittersAxesOrTheWorlds) {
    using Space = ParticleSystem::SimulationSpace;
    const struct {
        Space space;
        Vector3 expected;
    } cases[] = {{Space::Local, {0, 0, 1}}, {Space::World, {1, 0, 0}}};
    for (const auto& [space, expected] : cases) {
        ParticleSystem& system = Spawn<ParticleSystem>([&](ParticleSystem& system) {
            // The particle asked for by Emit must be the only one; without a start speed, from a
            // point at the origin, its position is the work of the curves alone.
            system.playOnAwake = false;
            system.startSpeed = 0;
            system.shape = ParticleSystem::ShapeType::Point;
            system.startLifetime = 4;
            system.velocityOverLifetime.enabled = true;
            system.velocityOverLifetime.space = space;
            // Half a unit a second along x, twice that with the multiplier.
            system.velocityOverLifetime.x = Curve({{0, 0.5f}, {1, 0.5f}});
            system.velocityOverLifetime.xMultiplier = 2;
            // This turn takes the emitter's x axis to the world's +z, so after a second at 0.5 × 2
            // = 1 unit a second, local curves lead to (0, 0, 1) and world ones to (1, 0, 0).
            system.GetObject().SetRotation(Quaternion::Euler(0, -90, 0));
        });
        system.Emit(1);
        StepSeconds(1);
        ASSERT_EQ(system.Particles().size(), 1u);
        EXPECT_LT(Distance(system.Particles()[0].position, expected), 0.02f) << int(space);
        // Turning the emitter turns the velocity of local curves only.
        system.GetObject().SetRotation(Quaternion());
        StepSeconds(0.5f);
        // Half a second adds 0.5 along the world's x in both cases, as the emitter's axes now
        // agree with it. The distance covered before the turn stays: the local case keeps its 1
        // along z.
        const Vector3 further = space == Space::Local ? Vector3{0.5f, 0, 1} : Vector3{1.5f, 0, 0};
        EXPECT_LT(Distance(system.Particles()[0].position, further), 0.02f) << int(space);
        system.GetObject().Destroy();
        Step();
    }
}

TEST_F(Particles, EachSystemRewritesOneMeshInPlaceAndCostsOneDrawCall) {
    const auto prepare = [](ParticleSystem& system) {
        system.rateOverTime = 60;
        system.startLifetime = 0.5f;
        system.startSize = 0.05f;
    };
    ParticleSystem& first = Spawn<ParticleSystem>(prepare);
    Spawn<ParticleSystem>(prepare);
    Spawn<ParticleSystem>(prepare);
    StepSeconds(0.25f);
    // Draws the frame whose calls are counted next: one for each of the three systems.
    PixelAt();
    EXPECT_EQ(Rendering::Get().Stats().drawCalls, 3);

    const Shared<Mesh> mesh = first.Get<MeshShape>()->mesh;
    ASSERT_TRUE(mesh);
    std::set<std::size_t> counts;
    for (int frame = 0; frame < 30; ++frame) {
        const unsigned revision = mesh->Revision();
        Step();
        // Drawing in every round means that each later rewrite meets a mesh that has already been
        // drawn.
        PixelAt();
        ASSERT_EQ(first.Get<MeshShape>()->mesh, mesh);
        EXPECT_GT(mesh->Revision(), revision);
        const std::size_t count = first.Particles().size();
        counts.insert(count);
        ASSERT_EQ(mesh->Data().positions.size(), 4 * count);
        ASSERT_EQ(mesh->Data().indices.size(), 6 * count);
        ASSERT_EQ(mesh->Data().parts.at(0).count, 6 * count);
        // The first corner lies half the size of 0.05 to the left of and below the particle, along
        // the world's axes because the camera is not turned.
        EXPECT_EQ(mesh->Data().positions[0], first.Particles()[0].position + Vector3(-0.025f, -0.025f, 0));
    }
    // The count went up and down, and the buffers followed it.
    EXPECT_GT(counts.size(), 1u);
}

TEST_F(Particles, ARewrittenMeshIsCheckedAndLeftEmptyWhenItIsInconsistent) {
    const Shared<Mesh> mesh = MakeAsset<Mesh>(QuadShape());
    // The quad has four vertices, so index 7 points at none. The exception leaves the mesh without
    // vertices and its part with a count of zero, so that no index is left to draw; a complete
    // rewrite then makes it usable again.
    EXPECT_THROW(mesh->Rewrite([](MeshData& data) { data.indices.push_back(7); }), std::invalid_argument);
    EXPECT_TRUE(mesh->Data().positions.empty());
    EXPECT_EQ(mesh->Data().parts.at(0).count, 0u);
    mesh->Rewrite([](MeshData& data) { data = QuadShape(); });
    EXPECT_EQ(mesh->Data().parts.at(0).count, 6u);
    EXPECT_EQ(mesh->Data().normals.size(), 4u);

    // Moving the vertices alone is checked too, and moves the bounds.
    mesh->Rewrite([](MeshData& data) { data.positions[0].x = -3; }, MeshChange::Vertices);
    EXPECT_EQ(mesh->Bounds().Min().x, -3);
    for (const float wrong : {NAN, INFINITY}) {
        // The failed rewrite of the round before emptied the mesh, so positions[2] exists only
        // after this.
        mesh->Rewrite([](MeshData& data) { data = QuadShape(); });
        EXPECT_THROW(mesh->Rewrite([&](MeshData& data) { data.positions[2].y = wrong; }, MeshChange::Vertices),
                     std::invalid_argument);
        EXPECT_TRUE(mesh->Data().positions.empty());
    }
    mesh->Rewrite([](MeshData& data) { data = QuadShape(); });
    // Three texture coordinates for four vertices: the lengths of the lists are compared even when
    // the change is announced as one of vertices.
    EXPECT_THROW(mesh->Rewrite([](MeshData& data) { data.uvs.pop_back(); }, MeshChange::Vertices),
                 std::invalid_argument);
}

} // namespace
