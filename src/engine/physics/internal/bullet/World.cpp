/*
 * Keeps the still solids of the scenes and the falling bodies in one Bullet world, so that a
 * single broadphase serves both collisions and searches. Solids enter as plain collision objects
 * and bodies as rigid bodies; the filter groups given on entry decide which pairs may collide and
 * which objects a search returns. Simulate steps the bodies, and ForEachContact then reads the
 * contact points which that step left in the dispatcher.
 */
#include "engine/physics/internal/bullet/World.h"

namespace Engine {
namespace {

constexpr int kObstacles = 1;
constexpr int kBodies = 2;
constexpr int kSearchedOnly = 4;

struct SolidCollector : btBroadphaseRayCallback {
    std::vector<const Solid*> solids;

    bool process(const btBroadphaseProxy* proxy) override {
        // Bodies are skipped because they are no Solids, and the cast below would be wrong for
        // them. It goes through btCollisionObject first, the type under which Bullet stored the
        // pointer.
        if (proxy->m_collisionFilterGroup != kBodies)
            solids.push_back(static_cast<const Solid*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
        return true;
    }
};

} // namespace

btDefaultCollisionConstructionInfo World::PoolSizes() {
    // Bullet's pools of 4,096 contacts and pair tests, every page of them written at the start, hold 7 MiB for the few
    // bodies that fall in a scene here; beyond a pool's room it takes from the heap.
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return sizes;
}

World::World() {
    mDynamics.setGravity({0, -9.81, 0});
    // A step now refreshes the boxes of active objects only, not those of sleeping ones.
    mDynamics.setForceUpdateAllAabbs(false);
}

void World::Add(Solid& solid, bool obstacle) {
    // Bullet pairs two objects only if each one's mask holds the other's group. Obstacle (1, mask
    // 2) and body (2, mask 3) match; two obstacles do not, and group 4 with mask 0 matches
    // nothing.
    mDynamics.addCollisionObject(&solid, obstacle ? kObstacles : kSearchedOnly, obstacle ? kBodies : 0);
}

void World::Remove(Solid& solid) {
    mDynamics.removeCollisionObject(&solid);
}

void World::Moved(Solid& solid) {
    mDynamics.updateSingleAabb(&solid);
}

void World::Add(btRigidBody& body) {
    mDynamics.addRigidBody(&body, kBodies, kObstacles | kBodies);
}

void World::Remove(btRigidBody& body) {
    mDynamics.removeRigidBody(&body);
}

void World::Simulate(float seconds, int parts) {
    if (mDynamics.getNonStaticRigidBodies().size() == 0)
        return;
    // Guards the division below: Simulate(0.02, 4) makes four steps of 0.005 s, and 0 parts count
    // as one.
    parts = std::max(parts, 1);
    // One call for each part: Bullet's own sub-steps would carry rounding over to the next step.
    for (int part = 0; part < parts; ++part)
        mDynamics.stepSimulation(seconds / float(parts), 0);
}

void World::ForEachContact(
    double tolerance, const std::function<void(const btCollisionObject&, int, const btCollisionObject&, int)>& touch) {
    for (int index = 0; index < mDispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *mDispatcher.getManifoldByIndexInternal(index);
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            const btManifoldPoint& contact = manifold.getContactPoint(point);
            // Bullet keeps points whose surfaces have parted slightly: a positive distance is a
            // gap, a negative one a penetration. The callback runs during the walk over Bullet's
            // live list, so it must not add or remove objects.
            if (contact.getDistance() <= tolerance)
                touch(*manifold.getBody0(), contact.m_index0, *manifold.getBody1(), contact.m_index1);
        }
    }
}

std::vector<const Solid*> World::SolidsIn(const btVector3& low, const btVector3& high) {
    SolidCollector collector;
    mBroadphase.aabbTest(low, high, collector);
    // A member of a local is not moved out by itself; without the move the list would be copied.
    return std::move(collector.solids);
}

std::vector<const Solid*> World::SolidsAlong(const btVector3& from, const btVector3& to) {
    const btVector3 direction = (to - from).normalized();
    SolidCollector collector;
    // The direction has length one, so this limit ends the ray at `to`.
    collector.m_lambda_max = to.distance(from);
    for (int axis = 0; axis < 3; ++axis) {
        // The box test multiplies by reciprocals, and the sign picks the side of a box that the
        // ray meets first. Direction (0.6, 0, -0.8) gives about (1.67, BT_LARGE_FLOAT, -1.25) with
        // signs 0, 0, 1.
        collector.m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        collector.m_signs[axis] = direction[axis] < 0;
    }
    mBroadphase.rayTest(from, to, collector);
    return std::move(collector.solids);
}

} // namespace Engine
