/*
 * Builds Bullet shapes from scaled geometry and answers rays, sweeps and overlap tests against
 * them. Boxes and capsules are convex and are tested whole, while a mesh is first cut into the
 * triangles near the query, each of them a convex piece. Piece::Separation measures the gap
 * between two convex shapes, and both sweeps and overlap tests rest on it. Only rays at a mesh
 * take another way, straight through its tree.
 */
#include "engine/physics/internal/bullet/Solid.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

namespace Engine {
namespace {

/// Things closer than this, in metres, touch.
constexpr double kTouching = 1e-5;
/// Bullet rounds a box's edges by its margin; the default of 4 cm would show.
constexpr double kBoxMargin = 1e-3;

/// A scale of zero is raised a little, so that it can be divided by.
btVector3 Invertible(Vector3 scale) {
    const auto lift = [](double value) { return std::abs(value) > 1e-6 ? value : 1e-6; };
    return {lift(scale.x), lift(scale.y), lift(scale.z)};
}

template <class Function>
void ForEachTriangle(const btCollisionShape& mesh, const btVector3& low, const btVector3& high, Function function) {
    struct Visitor : btTriangleCallback {
        Function& function;
        explicit Visitor(Function& visit) : function(visit) {}
        void processTriangle(btVector3* corners, int, int) override { function(corners); }
    } visitor(function);
    static_cast<const btConcaveShape&>(mesh).processAllTriangles(&visitor, low, high);
}

struct NearestTriangle : btTriangleRaycastCallback {
    std::optional<btVector3> normal;

    NearestTriangle(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    // Bullet keeps the returned fraction and from then on reports only nearer hits, so the last
    // normal stored is that of the nearest triangle.
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = hitNormal;
        return fraction;
    }
};

} // namespace

btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

Quaternion FromBullet(const btQuaternion& rotation) {
    return {float(rotation.x()), float(rotation.y()), float(rotation.z()), float(rotation.w())};
}

TriangleTree::TriangleTree(Triangles triangles) : mTriangles(std::move(triangles)) {
    // Bullet keeps pointers into these arrays instead of copying them, so mTriangles must stay
    // unchanged for as long as the shape lives.
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(mTriangles.indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mTriangles.indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    mesh.m_numVertices = static_cast<int>(mTriangles.corners.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(mTriangles.corners.data());
    mesh.m_vertexStride = sizeof(Vector3);
    // The corners are floats, whereas Bullet in double precision would take them for doubles.
    mesh.m_vertexType = PHY_FLOAT;
    mView.addIndexedMesh(mesh);

    // The compact tree has 21 bits for a triangle's number.
    const bool compact = mesh.m_numTriangles < (1 << 21);
    mShape = std::make_unique<btBvhTriangleMeshShape>(&mView, compact);
}

const btConvexShape& Piece::Shape() const {
    if (triangle)
        return *triangle;
    return *solid->Convex();
}

Contact Piece::Separation(const btConvexShape& shape, const btTransform& at) const {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = at;
    input.m_transformB = transform;
    btPointCollector closest;
    // The piece is passed as the second shape, so the normal on it points towards the other one.
    btGjkPairDetector(&shape, &Shape(), &simplex, &depth).getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult) // The two are centred on each other: any way out is as good as another.
        return {-kTouching, at.getOrigin(), {0, 1, 0}};
    return {closest.m_distance, closest.m_pointInWorld, closest.m_normalOnBInWorld};
}

std::optional<Contact> Piece::Sweep(const btConvexShape& shape, btTransform from, const btVector3& direction,
                                    double length) const {
    constexpr int kMaxSteps = 32;
    constexpr double kGliding = 1e-4;

    // Each step goes as far as the plane that separates the two, which can never be too far.
    double travelled = 0;
    for (int step = 1;; ++step) {
        const Contact gap = Separation(shape, from);
        // The share of the travel that closes the gap. With a gap of 1 m and a path 60 degrees off
        // the normal it is 0.5, so the shape may advance 2 m. One that moves away touches nothing,
        // even if it starts in an overlap.
        const double approach = -gap.normal.dot(direction);
        if (approach < kGliding)
            return std::nullopt;
        // A shape that starts in an overlap and moves deeper ends here with a distance of 0. When
        // the steps run out, the place reached so far counts as the touch, which errs on the near
        // side.
        if (gap.distance < kTouching || step == kMaxSteps)
            return Contact{travelled, gap.point, gap.normal};
        const double advance = gap.distance / approach;
        travelled += advance;
        if (travelled > length)
            return std::nullopt;
        from.getOrigin() += direction * advance;
    }
}

Solid::Solid(const Geometry& geometry, Vector3 scale) : mScale(scale) {
    std::visit([this](const auto& form) { Build(form); }, geometry);
    setCollisionShape(mShape.get());
    // Bullet's dispatcher skips pairs of which both objects sleep, so solids are not tested
    // against each other.
    setActivationState(ISLAND_SLEEPING);
}

void Solid::Build(const BoxGeometry& box) {
    btVector3 half = (ToBullet(box.size) * ToBullet(mScale)).absolute() / 2;
    // A box without thickness gets a half size of 0.001 here, which stays above the margin of
    // 0.0005 set below.
    half.setMax({kBoxMargin, kBoxMargin, kBoxMargin});
    mShape = std::make_unique<btBoxShape>(half);
    mShape->setMargin(kBoxMargin / 2);
    mOffset = ToBullet(box.center) * ToBullet(mScale);
}

void Solid::Build(const CapsuleGeometry& capsule) {
    const btVector3 stretch = ToBullet(mScale).absolute();
    // A sphere grows with the largest of the three scales, a longer capsule's radius only with x
    // and z. Radius 0.5 and height 2 at scale (1, 3, 2) give a radius of 1 and, between the
    // centres of the caps, 6 - 2 = 4.
    const bool sphere = capsule.height <= 2 * capsule.radius;
    const double radius =
        std::max(kTouching, capsule.radius * std::max({stretch.x(), stretch.z(), sphere ? stretch.y() : 0}));
    mShape = std::make_unique<btCapsuleShape>(radius, std::max(0.0, capsule.height * stretch.y() - 2 * radius));
    mOffset = ToBullet(capsule.center) * ToBullet(mScale);
}

void Solid::Build(const std::shared_ptr<TriangleTree>& tree) {
    mTree = tree;
    // The wrapper adds the scale and merely points at the tree's shape, so colliders of different
    // scales can share one tree. mTree keeps it alive.
    mShape = std::make_unique<btScaledBvhTriangleMeshShape>(&tree->Shape(), Invertible(mScale));
}

btConvexShape* Solid::Convex() const {
    return mTree ? nullptr : static_cast<btConvexShape*>(mShape.get());
}

void Solid::Place(Vector3 position, Quaternion rotation) {
    btTransform transform = ToBullet(position, rotation);
    // The offset turns with the object: (0, 1, 0), turned by 90 degrees about z at position (5, 0,
    // 0), puts the centre at (4, 0, 0).
    transform.setOrigin(transform * mOffset);
    setWorldTransform(transform);
}

std::optional<Contact> Solid::CastRay(const btVector3& origin, const btVector3& direction, double length) const {
    if (mTree)
        return CastRayAtMesh(origin, direction, length);
    const btSphereShape point(0);
    const btTransform start(btMatrix3x3::getIdentity(), origin);
    const Piece whole{this, std::nullopt, getWorldTransform()};
    // Without this test, a ray that starts inside and heads deeper would be reported as a touch at
    // distance 0.
    if (whole.Separation(point, start).distance < 0)
        return std::nullopt;
    return whole.Sweep(point, start, direction, length);
}

std::optional<Contact> Solid::CastRayAtMesh(const btVector3& origin, const btVector3& direction, double length) const {
    // In the mesh's own space a mirrored object keeps its front sides.
    const btVector3 scale = Invertible(mScale);
    const btVector3 from = getWorldTransform().invXform(origin) / scale;
    const btVector3 to = getWorldTransform().invXform(origin + direction * length) / scale;
    NearestTriangle nearest(from, to);
    mTree->Shape().performRaycast(&nearest, from, to);
    if (!nearest.normal)
        return std::nullopt;
    // The fraction is the same in both spaces: 0.3 of a ray 10 m long is 3 m, whatever the scale.
    const double distance = nearest.m_hitFraction * length;
    // Normals are divided by the scale to stay perpendicular to the stretched surface: at scale
    // (2, 1, 1), one along (1, 1, 0) turns to (0.5, 1, 0) before it is normalised.
    return Contact{distance, origin + direction * distance,
                   (getWorldTransform().getBasis() * (*nearest.normal / scale)).normalized()};
}

void Solid::CollectPieces(const btVector3& low, const btVector3& high, std::vector<Piece>& pieces) const {
    if (!mTree) {
        pieces.push_back({this, std::nullopt, getWorldTransform()});
        return;
    }
    btVector3 localLow, localHigh;
    // The box that encloses the turned box is larger, so it may let in extra triangles but misses
    // none. The corners arrive already scaled, and the piece's transform adds only place and
    // rotation.
    btTransformAabb(low, high, 0, getWorldTransform().inverse(), localLow, localHigh);
    ForEachTriangle(*mShape, localLow, localHigh, [&](const btVector3* corners) {
        pieces.push_back({this, std::nullopt, getWorldTransform()});
        pieces.back().triangle.emplace(corners[0], corners[1], corners[2]).setMargin(0);
    });
}

bool Solid::Overlaps(const Solid& other) const {
    // The convex one of the two has to lead, so the call is turned round if this is a mesh. Two
    // meshes never overlap.
    if (!Convex())
        return other.Convex() && other.Overlaps(*this);
    btVector3 low, high;
    mShape->getAabb(getWorldTransform(), low, high);
    std::vector<Piece> pieces;
    other.CollectPieces(low, high, pieces);
    return std::ranges::any_of(
        pieces, [&](const Piece& piece) { return piece.Separation(*Convex(), getWorldTransform()).distance < 0; });
}

void Solid::AppendSurface(Triangles& surface) const {
    const auto append = [&](const btVector3& corner) {
        surface.indices.push_back(static_cast<std::uint32_t>(surface.corners.size()));
        surface.corners.push_back(FromBullet(getWorldTransform() * corner));
    };
    if (mTree) {
        btVector3 low, high;
        mShape->getAabb(btTransform::getIdentity(), low, high);
        // An odd number of negative scales turns triangles inside out, as (-1, 1, 1) does but (-1,
        // -1, 1) does not. Swapping the last two corners turns them back.
        const bool mirrored = mScale.x * mScale.y * mScale.z < 0;
        ForEachTriangle(*mShape, low, high, [&](const btVector3* corners) {
            for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2})
                append(corners[corner]);
        });
        return;
    }
    btShapeHull hull(Convex());
    // The hull is drawn through points sampled in a fixed set of directions, so a capsule comes
    // out with flat facets.
    hull.buildHull(0);
    for (int i = 0; i < hull.numIndices(); ++i)
        append(hull.getVertexPointer()[hull.getIndexPointer()[i]]);
}

} // namespace Engine
