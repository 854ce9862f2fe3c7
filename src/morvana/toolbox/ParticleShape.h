#pragma once

#include "engine/render/ParticleSystem.h"

namespace Morvana {

/// A path over a particle's life, t running from 0 at its birth to 1 at its end.
class IParticleShapeModule {
public:
    virtual ~IParticleShapeModule() = default;

    virtual void Init() = 0;
    virtual Engine::Vector3 GetPoint(float t) const = 0;
    /// The rate of change of `GetPoint` over t.
    virtual Engine::Vector3 GetVelocity(float t) const = 0;
};

/// A spiral about the local Z axis, whose radius goes from `startRadius` to `endRadius` while it rises by `height`.
class SpiralParticleShapeModule : public IParticleShapeModule {
public:
    /// Kept for authors; the path is about the origin.
    Engine::Vector3 center;
    float startRadius = 0;
    float endRadius = 0;
    float height = 0;
    int loopCount = 0;

    void Init() override {}
    Engine::Vector3 GetPoint(float t) const override;
    Engine::Vector3 GetVelocity(float t) const override;

    static void Describe(Engine::Type<SpiralParticleShapeModule>& type);
};

/// Makes the particles of the system beside it follow a path, by giving the system velocity curves sampled from it.
class ParticleShape : public Engine::Component {
public:
    SpiralParticleShapeModule spiralModule;

    /// Finds the particle system, once.
    void Init();
    /// Samples the spiral again, and clears the particles out.
    void Refresh();
    /// Local velocity curves of `sampleCount` + 1 keys, each with a multiplier of 1.
    void CalculateVelocity(const IParticleShapeModule& module, int sampleCount = 100);

    static void Describe(Engine::Type<ParticleShape>& type);

private:
    void OnEnabled() override { Refresh(); }

    Engine::Ref<Engine::ParticleSystem> mSystem;
    bool isInit = false;
};

} // namespace Morvana
