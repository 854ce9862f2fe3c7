/*
 * Reports changes of colliders to the `PhysicsScene`: enabling, moving or editing one marks it
 * stale there, and disabling withdraws it. An edit differs from a move in that it also sets
 * `mIsFormStale`.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/bullet/PhysicsScene.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

Collider::Collider() = default;
Collider::~Collider() = default;

RigidBody* Collider::Body() const {
    return GetObject().GetInParents<RigidBody>();
}

void Collider::OnEdited() {
    // Set even while the collider is disabled and `OnMoved` does nothing, so that the edit is
    // still known when it is enabled.
    mIsFormStale = true;
    OnMoved();
}

void Collider::OnEnabled() {
    PhysicsScene::Get().MarkStale(*this);
}

void Collider::OnDisabled() {
    PhysicsScene::Get().Withdraw(*this);
}

void Collider::OnMoved() {
    // Nothing is lost by staying silent here, since `OnEnabled` marks the collider itself.
    if (HasWoken() && IsActiveAndEnabled())
        PhysicsScene::Get().MarkStale(*this);
}

void Collider::Describe(Type<Collider>& type) {
    type.Setting("isTrigger", &Collider::isTrigger);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Inherits<Collider>().Setting("center", &BoxCollider::center).Setting("size", &BoxCollider::size);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Inherits<Collider>().Setting("center", &SphereCollider::center).Setting("radius", &SphereCollider::radius);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Inherits<Collider>()
        .Setting("center", &CapsuleCollider::center)
        .Setting("radius", &CapsuleCollider::radius)
        .Setting("height", &CapsuleCollider::height);
}

std::optional<Geometry> MeshCollider::Form() const {
    const MeshShape* shape = Get<MeshShape>();
    // The collider's own mesh comes first. Without a `MeshShape` the null `mesh` is chosen, and
    // the check below then yields no form.
    const Shared<Mesh>& source = mesh || !shape ? mesh : shape->mesh;
    if (!source || source->IndexCount() < 3)
        return std::nullopt;
    return PhysicsScene::Get().TreeOf(*source);
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Inherits<Collider>().Setting("mesh", &MeshCollider::mesh);
}

} // namespace Engine
