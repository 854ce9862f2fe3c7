/*
 * Answers ray casts against the colliders and passes the automatic flag on to the `PhysicsScene`.
 * `CastRay` takes the front of what `CastRayAll` has sorted, so it costs as much as the full
 * query.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/internal/bullet/PhysicsScene.h"
#include "engine/physics/navigation/NavigationAgent.h"
#include "engine/scene/Runtime.h"

namespace Engine {

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask mask) {
    const std::vector<RayHit> hits = CastRayAll(ray, maxDistance, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::CastRayAll(const Ray& ray, float maxDistance, LayerMask mask) {
    constexpr float kFarthest = 1e7f;
    // Written as a negation so that a NaN distance is turned away too. A zero direction could not
    // be normalized.
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || ray.direction == Vector3() || !(maxDistance > 0))
        return {};
    const btVector3 origin = ToBullet(ray.origin);
    const btVector3 direction = ToBullet(ray.direction).normalized();
    // The default distance is infinite, and infinity times a zero component of the direction would
    // make the ray's end NaN.
    const double length = std::min(maxDistance, kFarthest);

    std::vector<RayHit> hits;
    for (const Solid* solid : PhysicsScene::Get().UpToDateWorld().SolidsAlong(origin, origin + direction * length)) {
        Collider& collider = ColliderOf(*solid);
        if (!mask.Contains(collider.GetObject().GetLayer()))
            continue;
        // `SolidsAlong` only names candidates; the solid's own test decides whether there is a
        // hit.
        if (const std::optional<Contact> hit = solid->CastRay(origin, direction, length))
            hits.push_back(
                {FromBullet(hit->point), FromBullet(hit->normal), float(hit->distance), collider, collider.Body()});
    }
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

void Physics::SetAutomatic(bool automatic) {
    PhysicsScene::Get().automatic = automatic;
}

bool Physics::IsAutomatic() {
    return PhysicsScene::Get().automatic;
}

} // namespace Engine
