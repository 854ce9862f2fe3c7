/*
 * Compares the spiral's points with its velocities, then follows those velocities into a particle
 * system's curves and on to a simulated particle. A circle, which is a spiral with equal radii and
 * no height, makes the expected speed and direction easy to state. The last test is separate and
 * covers the tables that translate shader property names, first called directly and then through
 * the functions that choose by shader.
 */
#include "morvana/toolbox/ParticleShape.h"
#include "engine/render/Shader.h"
#include "morvana/toolbox/ShaderKeyRemaps.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

using ParticleShapes = Testing::EngineTest;

TEST_F(ParticleShapes, TheSpiralsPointAndVelocityAreItsPathAndThatPathsRate) {
    SpiralParticleShapeModule spiral;
    spiral.startRadius = 1;
    spiral.endRadius = 3;
    spiral.height = 2;
    spiral.loopCount = 2;
    // A quarter in: radius 1.5, half way round the second loop, a quarter of the height.
    EXPECT_LT(Distance(spiral.GetPoint(0.25f), {-1.5f, 0, 0.5f}), 1e-5f);
    // The angle at 0.25 is 2π * 2 * 0.25 = π, so outward is -x. The radius grows by 2 per unit of
    // t, giving x = -2; turning gives 1.5 * 4π = 6π towards -y; the height adds 2 along z.
    EXPECT_LT(Distance(spiral.GetVelocity(0.25f), {-2, -6 * kPi, 2}), 1e-4f);
    for (const float t : {0.1f, 0.4f, 0.8f}) {
        const float h = 1e-3f;
        // A central difference estimates the slope without using GetVelocity. The tolerance of
        // 0.02 leaves room for the step's own error and for float rounding.
        const Vector3 slope = (spiral.GetPoint(t + h) - spiral.GetPoint(t - h)) / (2 * h);
        EXPECT_LT(Distance(slope, spiral.GetVelocity(t)), 0.02f) << t;
    }
}

TEST_F(ParticleShapes, ACircleGivesVelocitiesOfOneLengthAlongItAndOneHundredAndOneKeysACurve) {
    ParticleShape& shape = Spawn<ParticleShape>([](ParticleShape& shape) {
        shape.spiralModule.startRadius = shape.spiralModule.endRadius = 0.5f;
        shape.spiralModule.loopCount = 1;
    });
    const ParticleSystem::VelocityOverLifetime& velocity = shape.Get<ParticleSystem>()->velocityOverLifetime;
    EXPECT_TRUE(velocity.enabled);
    EXPECT_EQ(velocity.space, ParticleSystem::SimulationSpace::Local);
    // 100 steps have 101 ends. The size is asserted, not just expected, because the loop below
    // indexes all three curves.
    for (const Curve* curve : {&velocity.x, &velocity.y, &velocity.z})
        ASSERT_EQ(curve->Keys().size(), 101u);
    for (std::size_t i = 0; i <= 100; ++i) {
        const float t = velocity.x.Keys()[i].time;
        // The comparison is exact, so the time has to be computed in this form; dividing i by 100
        // can round differently.
        EXPECT_EQ(t, 1.f / 100 * float(i));
        const Vector3 v{velocity.x.Keys()[i].value, velocity.y.Keys()[i].value, velocity.z.Keys()[i].value};
        // One loop of radius 0.5 in one unit of time has the length 2π * 0.5, which is the speed
        // at every key.
        EXPECT_NEAR(v.Length(), 2 * kPi * 0.5f, 1e-4f) << i;
        // The circle is centred on the origin, so its velocity is at right angles to the point
        // itself.
        EXPECT_NEAR(Dot(v, shape.spiralModule.GetPoint(t)), 0, 1e-4f) << i;
    }
}

TEST_F(ParticleShapes, ParticlesRiseAlongTheSpiralInTheEmittersAxesAndARefreshClearsThem) {
    ParticleShape& shape = Spawn<ParticleShape>([](ParticleShape& shape) {
        shape.spiralModule.startRadius = shape.spiralModule.endRadius = 1;
        shape.spiralModule.loopCount = 1;
        shape.spiralModule.height = 2;
        ParticleSystem& system = *shape.Get<ParticleSystem>();
        // With no start speed and a point as emitter, only the velocity curves move the particle.
        // A lifetime of one second makes 0.5 seconds equal to t = 0.5.
        system.startSpeed = 0;
        system.shape = ParticleSystem::ShapeType::Point;
        system.startLifetime = 1;
        system.velocityOverLifetime.zMultiplier = 3;
        // Its local Z points up.
        shape.GetObject().SetRotation(Quaternion::Euler(-90, 0, 0));
    });
    ParticleSystem& system = *shape.Get<ParticleSystem>();
    // The component puts the multiplier back to 1; the 3 set above would have tripled the climb.
    EXPECT_EQ(system.velocityOverLifetime.zMultiplier, 1);
    // Particles the system emitted by itself are removed first, so that Particles()[0] is the one
    // emitted here at a known moment.
    system.Stop();
    system.Clear();
    system.Emit(1);
    StepSeconds(0.5f);
    ASSERT_EQ(system.Particles().size(), 1u);
    // Half a life draws half the circle and half the height, from the start of the path.
    const Vector3 local = shape.spiralModule.GetPoint(0.5f) - shape.spiralModule.GetPoint(0);
    // The particle starts at the emitter and not at the spiral's first point, which is why
    // GetPoint(0) is subtracted: (-1, 0, 1) - (1, 0, 0) = (-2, 0, 1) in local axes.
    EXPECT_LT(Distance(system.Particles()[0].position, shape.GetObject().TransformDirection(local)), 0.05f);
    EXPECT_NEAR(system.Particles()[0].position.y, 1, 0.05f);

    system.Emit(3);
    shape.Refresh();
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(ParticleShapes, StandardKeysAreTranslatedByEachTableAndOtherKeysAndShadersPassUnchanged) {
    using namespace HdrpShaderKeyRemap;
    using namespace UrpShaderKeyRemap;
    using Remap = std::string (*)(std::string_view);
    // The order of the translated names must match that of keys below, since both are read with
    // the same index.
    const struct {
        Remap remap;
        std::array<const char*, 5> translated;
    } tables[] = {
        {RemapStd2HdrpLit, {"_BaseColorMap", "_BaseColor", "_NormalMap", "_EmissiveColorMap", "_EmissiveColor"}},
        {RemapStd2HdrpUnlit, {"_UnlitColorMap", "_UnlitColor", "_NormalMap", "_EmissiveColorMap", "_EmissiveColor"}},
        {RemapStd2UrpLit, {"_BaseColorMap", "_BaseColor", "_NormalMap", "_EmissiveColorMap", "_EmissiveColor"}},
        {RemapStd2UrpUnlit, {"_UnlitColorMap", "_UnlitColor", "_NormalMap", "_EmissiveColorMap", "_EmissiveColor"}},
        {RemapStd2Urp2022Unlit, {"_BaseColorMap", "_BaseColor", "_NormalMap", "_EmissiveColorMap", "_EmissiveColor"}},
    };
    const std::array<const char*, 5> keys{"_MainTex", "_Color", "_BumpMap", "_EmissionMap", "_EmissionColor"};
    for (const auto& [remap, translated] : tables) {
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(remap(keys[i]), translated[i]);
        EXPECT_EQ(remap("_Metallic"), "_Metallic");
        // Lookup is case-sensitive, so "_color" is not taken for "_Color".
        EXPECT_EQ(remap("_color"), "_color");
    }
    const Shader& lit = *Shader::Find(Shaders::kLit);
    const Shader& unlit = *Shader::Find(Shaders::kUnlit);
    const Shader& standard = *Shader::Find(Shaders::kStandard);
    EXPECT_EQ(RemapStd2Urp("_MainTex", lit), "_BaseColorMap");
    // For the unlit shader the answer is that of the Urp2022Unlit table; the UrpUnlit table would
    // give "_UnlitColorMap".
    EXPECT_EQ(RemapStd2Urp("_MainTex", unlit), "_BaseColorMap");
    // The HDRP function leaves the key alone for all three of these shaders, although its tables
    // do translate "_MainTex".
    for (const Shader* other : {&lit, &unlit, &standard})
        EXPECT_EQ(RemapStd2Hdrp("_MainTex", *other), "_MainTex");
    EXPECT_EQ(RemapStd2Urp("_MainTex", standard), "_MainTex");
}

} // namespace
