/*
 * Containment, overlap and transformation tests for rectangles, boxes and planes. Most box queries
 * reduce to a few others: Contains asks ClosestPoint, Overlaps asks Contains, and enclosing a
 * point encloses an empty box.
 */
#include "engine/base/maths/Shapes.h"

namespace Engine {

bool Rect::Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
}

Rect Rect::Intersection(const Rect& other) const {
    return FromCorners(Engine::Max(Min(), other.Min()), Engine::Min(Max(), other.Max()));
}

std::array<Vector3, 8> Box::Corners() const {
    std::array<Vector3, 8> corners;
    // Bits 0, 1 and 2 of `i` pick the side on x, y and z: corner 5 is +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        corners[i] = center + extents * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    return corners;
}

bool Box::Contains(Vector3 point) const {
    // Clamping leaves only inside points unmoved, so the faces count as inside.
    return ClosestPoint(point) == point;
}

bool Box::Overlaps(const Box& other) const {
    // Growing this box by the other's extents reduces the other to its centre. Boxes that touch do
    // overlap, unlike rectangles.
    return Box{center, extents + other.extents}.Contains(other.center);
}

Vector3 Box::ClosestPoint(Vector3 point) const {
    return Engine::Min(Engine::Max(point, Min()), Max());
}

void Box::Enclose(Vector3 point) {
    Enclose(Box{point, {}});
}

void Box::Enclose(const Box& other) {
    *this = FromCorners(Engine::Min(Min(), other.Min()), Engine::Max(Max(), other.Max()));
}

Box Box::Transformed(const Matrix4& matrix) const {
    Box result{matrix.TransformPoint(center), {}};
    // Absolute values add up the farthest reach along each axis, without visiting eight corners.
    for (int axis = 0; axis < 3; ++axis)
        result.extents += Abs(matrix.columns[axis].XYZ()) * extents[axis];
    return result;
}

Plane Plane::Through(Vector3 point, Vector3 normal) {
    const Vector3 unit = normal.Normalized();
    return {unit, -Dot(unit, point)};
}

std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float approach = Dot(ray.direction, normal);
    if (Approximately(approach, 0))
        return std::nullopt;
    // From 10 above the ground, looking straight down: -10 / -1 = 10.
    return -SignedDistance(ray.origin) / approach;
}

} // namespace Engine
