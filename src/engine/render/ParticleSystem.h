#pragma once

#include "engine/base/Curve.h"
#include "engine/base/LiveCount.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Emits small squares that face the main camera and fly from its object, all drawn at once by the `MeshRenderer`
/// beside it, into one mesh that is rewritten in place. Particles live in the world: moving the emitter leaves those
/// already out where they are.
class ParticleSystem : public Component {
public:
    enum class ShapeType { Point, Sphere, Cone };
    enum class SimulationSpace { Local, World };

    /// A velocity added to each particle's own, read from curves over its life: 0 at its birth, 1 at its end.
    struct VelocityOverLifetime {
        bool enabled = false;
        /// Local: along the emitter's axes as they are at each frame.
        SimulationSpace space = SimulationSpace::Local;
        /// Units per second, times their multiplier; an empty curve adds nothing.
        Curve x;
        Curve y;
        Curve z;
        float xMultiplier = 1;
        float yMultiplier = 1;
        float zMultiplier = 1;

        Vector3 Evaluate(float life) const;

        static void Describe(Type<VelocityOverLifetime>& type);
    };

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
    VelocityOverLifetime velocityOverLifetime;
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
    int ParticleCount() const { return int(mParticles.size()); }

    static void Describe(Type<ParticleSystem>& type);

private:
    LiveCount<ParticleSystem> mCount;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnLateFrame() override;

    template <class Action>
    void ForEach(bool withChildren, Action action);
    /// Moves the squares to the particles, facing the camera's present view.
    void Draw();
    /// Writes the corners and normals of every square, and the rest when their number or colour changed.
    void WriteSquares(MeshData& data, bool resized) const;

    std::vector<Particle> mParticles;
    bool mIsEmitting = false;
    float mEmitted = 0; ///< Fractional particles owed by the rate.
    float mTime = 0;    ///< Since `Play`.
    Random mRandom;
    /// Ours, shown by the `MeshShape` while there are particles.
    Shared<Mesh> mMesh;
    std::size_t mDrawnCount = 0;
    Color32 mDrawnColor;
};

} // namespace Engine
