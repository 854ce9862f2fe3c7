#include "morvana/toolbox/ParticleShape.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Morvana {

namespace {

struct Spiral {
    float radius;
    float k;
    float theta;
};

Spiral At(const SpiralParticleShapeModule& spiral, float t) {
    const float k = float(spiral.loopCount) * 2 * kPi;
    return {(1 - t) * spiral.startRadius + t * spiral.endRadius, k, k * t};
}

} // namespace

Vector3 SpiralParticleShapeModule::GetPoint(float t) const {
    const auto [r, k, theta] = At(*this, t);
    return {r * std::cos(theta), r * std::sin(theta), height * t};
}

Vector3 SpiralParticleShapeModule::GetVelocity(float t) const {
    const auto [r, k, theta] = At(*this, t);
    const float widening = endRadius - startRadius;
    return {widening * std::cos(theta) - k * r * std::sin(theta), widening * std::sin(theta) + k * r * std::cos(theta),
            height};
}

void SpiralParticleShapeModule::Describe(Type<SpiralParticleShapeModule>& type) {
    type.Setting("center", &SpiralParticleShapeModule::center)
        .Setting("startRadius", &SpiralParticleShapeModule::startRadius)
        .Setting("endRadius", &SpiralParticleShapeModule::endRadius)
        .Setting("height", &SpiralParticleShapeModule::height)
        .Setting("loopCount", &SpiralParticleShapeModule::loopCount);
}

void ParticleShape::Init() {
    if (isInit)
        return;
    mSystem = Get<ParticleSystem>();
    isInit = true;
}

void ParticleShape::Refresh() {
    Init();
    CalculateVelocity(spiralModule, 100);
}

void ParticleShape::CalculateVelocity(const IParticleShapeModule& module, int sampleCount) {
    // One sample would divide by zero.
    sampleCount = std::max(sampleCount, 1);
    ParticleSystem::VelocityOverLifetime& velocity = mSystem->velocityOverLifetime;
    velocity.enabled = true;
    velocity.space = ParticleSystem::SimulationSpace::Local;
    std::vector<Curve::Key> x, y, z;
    for (int i = 0; i <= sampleCount; ++i) {
        const float t = 1.f / float(sampleCount) * float(i);
        const Vector3 v = module.GetVelocity(t);
        x.push_back({t, v.x});
        y.push_back({t, v.y});
        z.push_back({t, v.z});
    }
    velocity.x = Curve(std::move(x));
    velocity.y = Curve(std::move(y));
    velocity.z = Curve(std::move(z));
    velocity.xMultiplier = velocity.yMultiplier = velocity.zMultiplier = 1;
    mSystem->Clear();
}

void ParticleShape::Describe(Type<ParticleShape>& type) {
    type.Setting("spiralModule", &ParticleShape::spiralModule)
        .Operation("Init", &ParticleShape::Init)
        .Operation("Refresh", &ParticleShape::Refresh)
        .Requires<ParticleSystem>();
}

} // namespace Morvana
