#pragma once

#include "engine/base/maths/Matrix.h"

#include <array>
#include <optional>

namespace Engine {

/// A rectangle by its lowest corner and its size, which may be negative.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 min, Vector2 size) : Rect(min.x, min.y, size.x, size.y) {}
    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    /// The low edges are in, the high ones out.
    bool Contains(Vector2 point) const;
    /// Touching is not overlapping.
    bool Overlaps(const Rect& other) const;
    /// Has a negative size when the two are apart.
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward; ///< Of length 1.

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Box {
    Vector3 center;
    Vector3 extents; ///< Half the size.

    static Box FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2; }
    std::array<Vector3, 8> Corners() const;

    bool Contains(Vector3 point) const;
    bool Overlaps(const Box& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    void Enclose(Vector3 point);
    void Enclose(const Box& other);
    /// The smallest box that holds this one once transformed.
    Box Transformed(const Matrix4& matrix) const;

    bool operator==(const Box&) const = default;
};

/// The points p for which normal · p + offset = 0.
struct Plane {
    Vector3 normal = kUp;
    float offset = 0;

    static Plane Through(Vector3 point, Vector3 normal);

    float SignedDistance(Vector3 point) const { return Dot(normal, point) + offset; }
    /// How far along the ray the plane lies: negative behind its origin, nothing when the two are parallel.
    std::optional<float> Intersect(const Ray& ray) const;
};

} // namespace Engine
