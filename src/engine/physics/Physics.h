#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

struct RayHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Collider> collider;
    /// The body that the collider belongs to, if any.
    Ref<RigidBody> body;
};

/// Questions to the colliders of all loaded scenes, as they stand at the moment of asking.
namespace Physics {

// A ray passes through the back of a mesh's triangles, and out of a collider in which it starts. Triggers are hit.

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything());
/// The first hit on each collider, nearest first.
std::vector<RayHit> CastRayAll(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything());

/// While this is off, bodies stand still and triggers are silent.
void SetAutomatic(bool automatic);
bool IsAutomatic();

} // namespace Physics

} // namespace Engine
