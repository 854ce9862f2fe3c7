#pragma once

#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Emits small squares that face the main camera and fly from its object, all drawn at once by the `MeshRenderer`
/// beside it. Particles live in the world: moving the emitter leaves those already out where they are.
class ParticleSystem : public Component {
public:
    enum class ShapeType { Point, Sphere, Cone };

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
    };

    bool playOnAwake = true;
    /// Emits again and again; otherwise once for `duration` seconds.
    bool looping = true;
    float duration = 5;
    /// Seconds.
    float startLifetime = 2;
    /// Units per second, along the shape's direction.
    float startSpeed = 1;
    /// World units across.
    float startSize = 0.2f;
    Color startColor{1, 1, 1, 1};
    /// Particles per second while emitting.
    float rateOverTime = 10;
    int maxParticles = 500;
    /// Added to the velocity, in units per second per second.
    Vector3 gravity;
    /// Where particles start, about the object's +Y axis for the cone.
    ShapeType shape = ShapeType::Cone;
    float radius = 0.1f;
    /// Half the cone's opening, in degrees.
    float angle = 25;
    /// Drawn with an unlit transparent material when none is given.
    Shared<Material> material;

    /// Starts emitting, here and in every particle system below when asked.
    void Play(bool withChildren = true);
    /// Stops emitting; the particles out finish their lives.
    void Stop(bool withChildren = true);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool IsEmitting() const { return mIsEmitting; }
    /// Emitting or with particles still out.
    bool IsAlive() const { return mIsEmitting || !mParticles.empty(); }
    const std::vector<Particle>& Particles() const { return mParticles; }

    static void Describe(Type<ParticleSystem>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnLateFrame() override;

    template <class Action>
    void ForEach(bool withChildren, Action action);
    /// Rebuilds the squares for the camera's present view.
    void Draw();

    std::vector<Particle> mParticles;
    bool mIsEmitting = false;
    float mEmitted = 0; ///< Fractional particles owed by the rate.
    float mTime = 0;    ///< Since `Play`.
    bool mWasDrawnEmpty = false;
    Random mRandom;
    MeshData mData;
};

} // namespace Engine
