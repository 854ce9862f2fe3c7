#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// Moves its object as an upright capsule that slides along colliders and climbs steps. It has no gravity of its own,
/// and code may still place the object directly.
class CharacterController : public Collider {
public:
    /// A collider that a move ran into.
    struct Hit {
        Ref<Collider> collider;
        Ref<RigidBody> body;
        Vector3 point;
        Vector3 normal;
        Vector3 moveDirection;
    };

    Vector3 center;
    float radius = 0.5f;
    /// From tip to tip; twice the radius, or less, makes a ball.
    float height = 2;
    float stepHeight = 0.3f;
    /// The steepest slope that it walks up, in degrees.
    float slopeLimit = 45;
    LayerMask collidesWith = LayerMask::Everything();

    /// Raised inside `Move`, once the object is in its new place.
    Event<const Hit&> onHit;

    /// By a displacement in the world. Does nothing while disabled.
    void Move(Vector3 motion);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return mIsGrounded; }
    /// The capsule's lowest point, in the world.
    Vector3 Feet() const;

    static void Describe(Type<CharacterController>& type);

private:
    std::optional<Geometry> Form() const override { return CapsuleGeometry{center, radius, height}; }
    bool SetsOffTriggers() const override { return true; }

    bool mIsGrounded = false;
};

} // namespace Engine
