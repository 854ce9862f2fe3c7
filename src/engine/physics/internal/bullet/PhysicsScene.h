#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/bullet/World.h"

namespace Engine {

inline Collider& ColliderOf(const Solid& solid) {
    return *static_cast<Collider*>(solid.getUserPointer());
}

/// Keeps the world in step with the run's colliders. It only ever visits those that changed.
class PhysicsScene {
public:
    World world;
    std::vector<Ref<RigidBody>> bodies;
    bool automatic = true;

    static PhysicsScene& Get();

    /// Takes note that a collider is new, or has moved or changed.
    void MarkStale(Collider& collider);
    void Withdraw(Collider& collider);
    World& UpToDateWorld();
    std::shared_ptr<TriangleTree> TreeOf(Mesh& mesh);

    void Step();

private:
    void Refresh(Collider& collider);
    void TakeOut(Collider& collider);
    std::vector<Ref<Collider>> FindTriggerOverlaps(const Collider& collider);
    void ReportTriggers();
    void ReportCollisions();

    std::vector<Ref<Collider>> mStale;
    /// Those that have moved since triggers were last looked at.
    std::set<Ref<Collider>> mMoved;
    std::map<Ref<Mesh>, std::weak_ptr<TriangleTree>> mTrees;
    /// The pairs of solid colliders that touched at the last step, the one made first first.
    std::set<std::pair<Ref<Collider>, Ref<Collider>>> mTouching;
};

} // namespace Engine
