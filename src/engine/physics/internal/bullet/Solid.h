#pragma once

// The headers of this folder are private to the physics library. Bullet is used in double precision, in which a
// millimetre's move still resolves against a triangle a kilometre wide.

#include "engine/physics/Geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletCollisionCommon.h>

#include <optional>

namespace Engine {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline Vector3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

btTransform ToBullet(Vector3 position, Quaternion rotation);
Quaternion FromBullet(const btQuaternion& rotation);

/// A mesh's triangles under a bounding-volume tree, shared by every collider of that mesh.
class TriangleTree {
public:
    /// There must be at least one triangle.
    explicit TriangleTree(Triangles triangles);
    TriangleTree(const TriangleTree&) = delete;

    btBvhTriangleMeshShape& Shape() { return *mShape; }

private:
    Triangles mTriangles;
    btTriangleIndexVertexArray mView;
    std::unique_ptr<btBvhTriangleMeshShape> mShape;
};

/// Where two things come closest, or where a moving one first touches another.
struct Contact {
    double distance; // Negative for an overlap.
    btVector3 point;
    btVector3 normal; // Points away from the thing that was met.
};

class Solid;

/// A convex part of a solid: the whole of a box or capsule, or one triangle of a mesh.
struct Piece {
    const Solid* solid;
    std::optional<btTriangleShape> triangle;
    btTransform transform;

    const btConvexShape& Shape() const;
    /// The gap between this piece and a shape.
    Contact Separation(const btConvexShape& shape, const btTransform& at) const;
    /// The first touch of a shape that travels along a unit direction. Gliding along the piece is no touch.
    std::optional<Contact> Sweep(const btConvexShape& shape, btTransform from, const btVector3& direction,
                                 double length) const;
};

/// A geometry at a fixed scale, placed in the world.
class Solid : public btCollisionObject {
public:
    Solid(const Geometry& geometry, Vector3 scale);

    Vector3 Scale() const { return mScale; }
    /// Null for a mesh.
    btConvexShape* Convex() const;
    /// The centre of a box or capsule, from the object's origin.
    const btVector3& Offset() const { return mOffset; }

    void Place(Vector3 position, Quaternion rotation);

    /// Rays pass through the back of triangles, and out of a solid in which they start.
    std::optional<Contact> CastRay(const btVector3& origin, const btVector3& direction, double length) const;
    void CollectPieces(const btVector3& low, const btVector3& high, std::vector<Piece>& pieces) const;
    bool Overlaps(const Solid& other) const;
    /// Appends the surface in world space.
    void AppendSurface(Triangles& surface) const;

private:
    void Build(const BoxGeometry& box);
    void Build(const CapsuleGeometry& capsule);
    void Build(const std::shared_ptr<TriangleTree>& tree);
    std::optional<Contact> CastRayAtMesh(const btVector3& origin, const btVector3& direction, double length) const;

    Vector3 mScale;
    btVector3 mOffset{0, 0, 0};
    std::shared_ptr<TriangleTree> mTree;
    std::unique_ptr<btCollisionShape> mShape;
};

} // namespace Engine
