#pragma once

#include "kit/Area.h"
#include "kit/Model.h"

namespace Sample {

/// The faces of a box, as flags. Leaving out those that nobody sees saves triangles and lightmap space.
enum Faces { kTop = 1, kBottom = 2, kSides = 4, kStanding = kTop | kSides, kAllFaces = kStanding | kBottom };

/// Adds shapes to a node, in a local frame. It is a small value: `At` and its kin give a copy in another frame.
class Sculptor {
public:
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    explicit Sculptor(Node& node) : mNode(&node) {}

    /// Moved to `origin`, then turned by `yaw` degrees from +Z towards +X.
    Sculptor At(Vector3 origin, float yaw = 0) const;
    /// Turned about the X axis, so that +Z dips.
    Sculptor Pitched(float degrees) const;
    /// A negative factor mirrors. Turn before scaling unevenly, not after.
    Sculptor Scaled(Vector3 factors) const;
    Sculptor Into(Node& node) const;
    Sculptor Indoors() const;

    Vector3 ToWorld(Vector3 point) const;

    /// Any surface, as a grid of vertices. Its front is the side that the normals are on.
    void Surface(const Paint& paint, int columns, int rows,
                 const std::function<Vertex(int column, int row)>& vertexAt) const;
    /// A flat face with its corners in order around it, whose front looks roughly towards `facing`.
    void Quad(const Paint& paint, const std::array<Vector3, 4>& corners, Vector3 facing) const;
    /// An upright face that rises by `height` from the line between two points.
    void Upright(const Paint& paint, Vector3 from, Vector3 to, float height, Vector3 facing) const;
    void Floor(const Paint& paint, const Area& area, float y) const;
    void Ceiling(const Paint& paint, const Area& area, float y) const;

    void Box(const Paint& paint, const Area& area, float bottom, float top, Faces faces = kStanding) const;
    /// A box given by the middle of its underside.
    void Block(const Paint& paint, Vector3 base, Vector3 size, Faces faces = kStanding) const;
    /// A block with softened edges, whose top is smaller by `taper` on each side in X and Z.
    void Cushion(const Paint& paint, Vector3 base, Vector3 size, float radius, Vector2 taper = {}) const;

    /// A shape turned about the vertical through `base`; the profile lists (radius, height) from the bottom up.
    void Lathe(const Paint& paint, Vector3 base, const std::vector<Vector2>& profile, int segments = 10) const;
    /// A cylinder with a flat top.
    void Drum(const Paint& paint, Vector3 base, float radius, float height, int segments = 12) const;
    /// An open tube between two points.
    void Rod(const Paint& paint, Vector3 from, Vector3 to, float fromRadius, float toRadius, int segments = 5) const;
    /// An ellipsoid; `lumps` is the share of its radius by which the surface may stray.
    void Ball(const Paint& paint, Vector3 centre, Vector3 radii, int segments = 8, float lumps = 0) const;

private:
    Vector3 ToWorldOffset(Vector3 offset) const;
    Vector3 ToWorldNormal(Vector3 normal) const;

    Node* mNode;
    Vector3 mOrigin{};
    Vector3 mRight{1, 0, 0};
    Vector3 mUp{0, 1, 0};
    Vector3 mForward{0, 0, 1};
    bool mIndoors = false;
};

/// The level direction at `yaw` degrees from +Z towards +X.
Engine::Vector3 Heading(float yaw);

constexpr Engine::Vector3 Up(float height = 1) {
    return {0, height, 0};
}

} // namespace Sample
