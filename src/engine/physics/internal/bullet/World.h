#pragma once

#include "engine/physics/internal/bullet/Solid.h"

#include <btBulletDynamicsCommon.h>

#include <functional>

namespace Engine {

/// The solids of the running scenes, sorted by place, and the simulation of the bodies that fall among them.
class World {
public:
    World();

    /// `obstacle` tells whether simulated bodies bump into it; searches find it either way.
    void Add(Solid& solid, bool obstacle);
    void Remove(Solid& solid);
    /// Call after placing a solid anew.
    void Moved(Solid& solid);

    void Add(btRigidBody& body);
    void Remove(btRigidBody& body);
    /// In `parts` equal steps.
    void Simulate(float seconds, int parts = 1);

    /// Calls `touch` with the two objects of each contact point of the last step that lies within `tolerance`, and the
    /// indices of the parts of compound shapes that touch.
    void ForEachContact(double tolerance,
                        const std::function<void(const btCollisionObject&, int, const btCollisionObject&, int)>& touch);

    // Both searches go by bounding boxes only.
    std::vector<const Solid*> SolidsIn(const btVector3& low, const btVector3& high);
    std::vector<const Solid*> SolidsAlong(const btVector3& from, const btVector3& to);

private:
    static btDefaultCollisionConstructionInfo PoolSizes();

    btDefaultCollisionConfiguration mConfiguration{PoolSizes()};
    btCollisionDispatcher mDispatcher{&mConfiguration};
    btDbvtBroadphase mBroadphase;
    btSequentialImpulseConstraintSolver mSolver;
    btDiscreteDynamicsWorld mDynamics{&mDispatcher, &mBroadphase, &mSolver, &mConfiguration};
};

} // namespace Engine
