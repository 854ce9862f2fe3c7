/*
 * Moves a capsule through the physics world on behalf of its object. `Move` gathers the obstacles
 * near the path, lets `CapsuleMover` find where the capsule ends up, shifts the object by the same
 * displacement and then raises `onHit` for each touch.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/internal/bullet/CapsuleMover.h"
#include "engine/physics/internal/bullet/PhysicsScene.h"

namespace Engine {
namespace {

// The radius follows the larger horizontal scale, and the height never falls below two radii. At
// scale (2, 1, 3), radius 0.5 and height 2 become 1.5 and 3, since 2 is less than twice 1.5.
CapsuleMover::Settings InWorldUnits(const CharacterController& controller) {
    const Vector3 scale = Abs(controller.GetObject().WorldScale());
    const float radius = std::max(1e-3f, controller.radius * std::max(scale.x, scale.z));
    return {radius, std::max(2 * radius, controller.height * scale.y), controller.stepHeight * scale.y,
            controller.slopeLimit};
}

} // namespace

Vector3 CharacterController::Feet() const {
    return GetObject().TransformPoint(center) - kUp * float(InWorldUnits(*this).height / 2);
}

void CharacterController::Move(Vector3 motion) {
    if (!IsActiveAndEnabled() || !IsFinite(motion))
        return;
    Object& object = GetObject();
    CapsuleMover mover(InWorldUnits(*this));
    const btVector3 start = ToBullet(object.TransformPoint(center));
    const btVector3 reach = mover.Reach(ToBullet(motion));

    std::vector<Piece> obstacles;
    for (const Solid* solid : PhysicsScene::Get().UpToDateWorld().SolidsIn(start - reach, start + reach)) {
        const Collider& other = ColliderOf(*solid);
        // The controller is a collider too, so without the `IsWithin` test it would be stopped by
        // its own capsule.
        if (!other.isTrigger && collidesWith.Contains(other.GetObject().GetLayer()) &&
            !other.GetObject().IsWithin(object))
            solid->CollectPieces(start - reach, start + reach, obstacles);
    }
    const CapsuleMover::Result result = mover.Move(start, ToBullet(motion), std::move(obstacles));
    mIsGrounded = result.grounded;
    // The displacement is added to the object's position, because the capsule's centre may lie
    // away from the object's origin. A move that gets nowhere leaves the placement untouched.
    if (result.center != start)
        object.SetPosition(FromBullet(ToBullet(object.Position()) + (result.center - start)));

    // Handlers may change the colliders, so the hits are all described first.
    std::vector<Hit> hits;
    for (const auto& [solid, contact, direction] : result.touches)
        hits.push_back({ColliderOf(*solid), ColliderOf(*solid).Body(), FromBullet(contact.point),
                        FromBullet(contact.normal), FromBullet(direction)});
    for (const Hit& hit : hits)
        onHit.Raise(hit);
}

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Inherits<Collider>()
        .Unique()
        .Setting("center", &CharacterController::center)
        .Setting("radius", &CharacterController::radius)
        .Setting("height", &CharacterController::height)
        .Setting("stepHeight", &CharacterController::stepHeight)
        .Setting("slopeLimit", &CharacterController::slopeLimit)
        .Setting("collidesWith", &CharacterController::collidesWith)
        .Property("isGrounded", &CharacterController::IsGrounded)
        .Operation("Move", &CharacterController::Move);
}

} // namespace Engine
