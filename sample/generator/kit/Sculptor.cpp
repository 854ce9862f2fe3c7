/*
 * Turns simple shapes into patches of a node, placed by a local frame of an origin and three axes.
 * Methods that change the frame return a copy, so calls can be chained and the original used
 * again. Every shape ends up in `Surface`, which evaluates a grid of local vertices, takes them to
 * world space and appends one patch. The node is held by pointer and must outlive the sculptors
 * that draw into it.
 */
#include "kit/Sculptor.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Sample {
namespace {

/// The direction of one of the spokes of a wheel; the last repeats the first.
Vector3 Spoke(int index, int count) {
    // Wrapping the index gives the last spoke exactly the same angle as the first, so that
    // rounding cannot open a seam.
    return Heading(360.0f * float(index % count) / float(count));
}

} // namespace

// Also serves as a sine and cosine pair, in x and z, for `Pitched` and `Ball`.
Vector3 Heading(float yaw) {
    const float radians = yaw * kDegreesToRadians;
    return {std::sin(radians), 0, std::cos(radians)};
}

Sculptor Sculptor::At(Vector3 origin, float yaw) const {
    Sculptor moved = *this;
    moved.mOrigin = ToWorld(origin);
    if (yaw != 0) {
        // The new axes are expressed in the old frame, so turns add up. At a yaw of 90, forward
        // becomes the old right and right becomes the old backward.
        moved.mRight = ToWorldOffset(Heading(yaw + 90));
        moved.mForward = ToWorldOffset(Heading(yaw));
    }
    return moved;
}

Sculptor Sculptor::Pitched(float degrees) const {
    const Vector3 turn = Heading(degrees);
    Sculptor pitched = *this;
    // Here turn.x is the sine and turn.z the cosine: at 90 degrees forward points down and up
    // points forward.
    pitched.mUp = ToWorldOffset({0, turn.z, turn.x});
    pitched.mForward = ToWorldOffset({0, -turn.x, turn.z});
    return pitched;
}

Sculptor Sculptor::Scaled(Vector3 factors) const {
    Sculptor scaled = *this;
    // The factors live on as the lengths of the axes, where `ToWorldNormal` finds them again, so
    // none may be zero.
    scaled.mRight = mRight * factors.x;
    scaled.mUp = mUp * factors.y;
    scaled.mForward = mForward * factors.z;
    return scaled;
}

Sculptor Sculptor::Into(Node& node) const {
    Sculptor other = *this;
    other.mNode = &node;
    return other;
}

Sculptor Sculptor::Indoors() const {
    Sculptor inside = *this;
    inside.mIndoors = true;
    return inside;
}

Vector3 Sculptor::ToWorld(Vector3 point) const {
    return mOrigin + ToWorldOffset(point);
}

Vector3 Sculptor::ToWorldOffset(Vector3 offset) const {
    return mRight * offset.x + mUp * offset.y + mForward * offset.z;
}

Vector3 Sculptor::ToWorldNormal(Vector3 normal) const {
    // Normals need the inverse of the scale. Dividing by the squared length and then multiplying
    // by the axis does that: with X scaled by 2, the normal (1, 1, 0) becomes (0.5, 1, 0) before
    // it is normalized. This relies on axes at right angles to each other.
    return ToWorldOffset({normal.x / Dot(mRight, mRight), normal.y / Dot(mUp, mUp), normal.z / Dot(mForward, mForward)})
        .Normalized();
}

void Sculptor::Surface(const Paint& paint, int columns, int rows,
                       const std::function<Vertex(int column, int row)>& vertexAt) const {
    // The reference holds only until the node gets another patch, so `vertexAt` must not add
    // shapes to the same node.
    Patch& patch = mNode->patches.emplace_back(Patch{paint, columns, rows, {}, mIndoors});
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vertex local = vertexAt(column, row);
            // Local normals may have any length but zero, as they are normalized here.
            patch.vertices.push_back({ToWorld(local.position), ToWorldNormal(local.normal)});
        }
    }
}

void Sculptor::Quad(const Paint& paint, const std::array<Vector3, 4>& corners, Vector3 facing) const {
    const Vector3 normal = Cross(corners[2] - corners[0], corners[3] - corners[1]).Normalized();
    const Vector3 front = Dot(normal, facing) < 0 ? -normal : normal;
    // The second row runs backwards through the corners, 3 then 2, because they are listed around
    // the face while a grid wants both rows in the same direction.
    Surface(paint, 2, 2, [&](int column, int row) { return Vertex{corners[row == 0 ? column : 3 - column], front}; });
}

void Sculptor::Upright(const Paint& paint, Vector3 from, Vector3 to, float height, Vector3 facing) const {
    Quad(paint, {from, to, to + Up(height), from + Up(height)}, facing);
}

void Sculptor::Floor(const Paint& paint, const Area& area, float y) const {
    Quad(paint, area.Corners(y), Up());
}

void Sculptor::Ceiling(const Paint& paint, const Area& area, float y) const {
    Quad(paint, area.Corners(y), -Up());
}

void Sculptor::Box(const Paint& paint, const Area& area, float bottom, float top, Faces faces) const {
    if (faces & kTop)
        Floor(paint, area, top);
    if (faces & kBottom)
        Ceiling(paint, area, bottom);
    if (faces & kSides) {
        const std::array corners = area.Corners(bottom);
        // The way from the centre to a corner leans outwards for both sides that meet there, so it
        // serves as a rough facing.
        for (int side = 0; side < 4; ++side)
            Upright(paint, corners[side], corners[(side + 1) % 4], top - bottom, corners[side] - area.Centre(bottom));
    }
}

void Sculptor::Block(const Paint& paint, Vector3 base, Vector3 size, Faces faces) const {
    const Area area{base.x - size.x / 2, base.z - size.z / 2, base.x + size.x / 2, base.z + size.z / 2};
    Box(paint, area, base.y, base.y + size.y, faces);
}

void Sculptor::Cushion(const Paint& paint, Vector3 base, Vector3 size, float radius, Vector2 taper) const {
    // Two columns to a corner; the rows are the foot, the shoulder, the rim of the top and its middle.
    Surface(paint, 9, 4, [&](int column, int row) -> Vertex {
        if (row == 3)
            return {base + Up(size.y), Up()};
        // Columns 0 and 1 belong to the corner at 45 degrees, with spokes at 0 and 90; columns 2
        // and 3 to the one at 135, with spokes at 90 and 180. Column 8 repeats column 0 to close
        // the ring.
        const Vector3 corner = Heading(45 + 90 * float(column % 8 / 2));
        const Vector3 outwards = Spoke((column + 1) / 2, 4);
        const Vector2 inset = row == 0 ? Vector2{} : taper;
        // Half of the size must be at least the radius plus the taper, since `copysign` drops the
        // sign of a negative length.
        const Vector3 core = base + Vector3{std::copysign(size.x / 2 - radius - inset.x, corner.x), 0,
                                            std::copysign(size.z / 2 - radius - inset.y, corner.z)};
        if (row == 2)
            return {core + outwards * (radius * 0.3f) + Up(size.y), Up() + outwards * 0.15f};
        // The shoulder never sinks below half of the height: a height of 0.4 with a radius of 0.1
        // puts it at 0.33, and a radius of 0.4 at 0.2.
        const float height = row == 0 ? 0 : size.y - std::min(radius * 0.7f, size.y / 2);
        return {core + outwards * radius + Up(height), outwards + Up(0.15f * float(row))};
    });
}

void Sculptor::Lathe(const Paint& paint, Vector3 base, const std::vector<Vector2>& profile, int segments) const {
    const int rows = int(profile.size());
    Surface(paint, segments + 1, rows, [&](int column, int row) {
        const Vector3 spoke = Spoke(column, segments);
        // The slope runs between the neighbouring points, or from the point itself at either end.
        // Turned by a right angle it gives the normal, which points outwards only while the
        // profile runs upwards, or inwards across a top.
        const Vector2 slope = profile[std::min(row + 1, rows - 1)] - profile[std::max(row - 1, 0)];
        return Vertex{base + spoke * profile[row].x + Up(profile[row].y), spoke * slope.y - Up(slope.x)};
    });
}

void Sculptor::Drum(const Paint& paint, Vector3 base, float radius, float height, int segments) const {
    // Two patches keep the rim sharp; a single profile would blend the normals of side and top
    // there.
    Lathe(paint, base, {{radius, 0}, {radius, height}}, segments);
    Lathe(paint, base, {{radius, height}, {0, height}}, segments);
}

void Sculptor::Rod(const Paint& paint, Vector3 from, Vector3 to, float fromRadius, float toRadius, int segments) const {
    // The two ends must differ, or there is no axis to normalize.
    const Vector3 axis = (to - from).Normalized();
    const Vector3 side = AnyPerpendicular(axis);
    Surface(paint, segments + 1, 2, [&](int column, int row) {
        const Vector3 spoke = Spoke(column, segments);
        const Vector3 outwards = side * spoke.x + Cross(axis, side) * spoke.z;
        return Vertex{row == 0 ? from + outwards * fromRadius : to + outwards * toRadius, outwards};
    });
}

void Sculptor::Ball(const Paint& paint, Vector3 centre, Vector3 radii, int segments, float lumps) const {
    const int bands = segments / 2 + segments % 2;
    // Lumps differ between balls of one node, yet stay the same from run to run as long as the
    // shapes are added in the same order.
    const int seed = int(mNode->patches.size());
    At(centre).Scaled(radii).Surface(paint, segments + 1, bands + 1, [&](int column, int row) {
        const Vector3 latitude = Heading(180.0f * float(row) / float(bands));
        const Vector3 outwards = Spoke(column, segments) * latitude.x - Up(latitude.z);
        const bool pole = row == 0 || row == bands;
        // The poles must not stray, as all columns meet there, and the wrapped column keeps the
        // seam closed. With `lumps` at 0.1 the radius varies from 0.9 to 1.1.
        const float stray = pole ? 0 : 2 * Hash(seed, row * segments + column % segments) - 1;
        return Vertex{outwards * (1 + lumps * stray), outwards};
    });
}

} // namespace Sample
