/*
 * Provides float vectors of two, three and four components as small value types, with the free
 * functions that work on them. Arithmetic is inline and constexpr, and each compound operator goes
 * through its plain counterpart, so the two cannot drift apart. Operations that need a square root
 * or trigonometry are left to ordinary functions. The templates for blending in Scalar.h accept
 * these types because they offer addition, subtraction and a float factor on the right.
 */
#pragma once

#include "engine/base/maths/Scalar.h"

namespace Engine {

// Vectors multiply and divide axis by axis, and compare exactly. One of length 1e-5 or less normalises to zero.

struct Vector2 {
    // The zero defaults make Vector2{} the zero vector.
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Enough for comparing lengths, and spares the square root: (3, 4) gives 25, where Length
    // gives 5.
    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    Vector2 Normalized() const;

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    // Not a dot product: (2, 3) * (4, 5) is (8, 15), while Dot gives 23.
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    // A zero component in the divisor gives infinity or NaN on that axis.
    constexpr Vector2 operator/(Vector2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
    // Allows the factor on the left; the member operator covers only the right.
    friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
    // Exact comparison: 0 equals -0, and a vector holding NaN does not even equal itself. Use
    // Approximately after calculations.
    constexpr bool operator==(const Vector2&) const = default;
    // There is no range check: an index other than 0 means y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
};

// Used for positions, directions, scales and Euler angles alike; the type does not tell them
// apart, so the called function decides the meaning.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a Vector2 does not slip unnoticed into a three-dimensional overload.
    constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }
    Vector3 Normalized() const;

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    // Box::Corners relies on this to flip its extents by a vector of signs.
    constexpr Vector3 operator*(Vector3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vector3 operator/(Vector3 other) const { return {x / other.x, y / other.y, z / other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
    constexpr bool operator==(const Vector3&) const = default;
    // 0 is x, 1 is y and any other index is z. The reference allows writing, as Box::Transformed
    // reads and loops by axis number.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

// Serves as a column of Matrix4, whose Data hands out the address of the first x as the start of
// the floats. The components must therefore stay in this order with nothing added between them.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    // Zero here, unlike the w of Quaternion, which starts at 1.
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // In homogeneous coordinates a w of 1 marks a point, which translation moves, and 0 a
    // direction, which it leaves alone.
    constexpr Vector4(Vector3 xyz, float w) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    // Drops w without dividing by it, so a projected point needs its division separately.
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    constexpr Vector4 operator+(Vector4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
    constexpr Vector4 operator-(Vector4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
    constexpr Vector4 operator*(Vector4 other) const { return {x * other.x, y * other.y, z * other.z, w * other.w}; }
    constexpr Vector4 operator/(Vector4 other) const { return {x / other.x, y / other.y, z / other.z, w / other.w}; }
    constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    constexpr Vector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr Vector4 operator*(float factor, Vector4 vector) { return vector * factor; }
    constexpr bool operator==(const Vector4&) const = default;
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    // Matrix4 reads a row of a column through this; an index other than 0, 1 or 2 gives w.
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
};

// The axes that the rotations are defined by: Quaternion::Euler pitches about right, yaws about up
// and rolls about forward.
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kUnitScale{1, 1, 1};

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// For unit vectors this is the cosine of the angle between them: 1 when aligned, 0 at right
// angles, -1 when opposite.
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// Positive when `b` lies anticlockwise of `a`.
constexpr float Cross(Vector2 a, Vector2 b) {
    // This is the z that the three-dimensional product would have in the plane: (1, 0) with (0, 1)
    // gives 1.
    return a.x * b.y - a.y * b.x;
}

/// Up by forward is right.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    // Swapping the arguments reverses the result, and parallel vectors give zero, which FromTo and
    // Look in Quaternion.cpp test for after normalising.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);
// Min and Max work on each axis separately, so the result may be neither argument: the minimum of
// (1, 5) and (3, 2) is (1, 2).
Vector2 Min(Vector2 a, Vector2 b);
Vector3 Min(Vector3 a, Vector3 b);
Vector2 Max(Vector2 a, Vector2 b);
Vector3 Max(Vector3 a, Vector3 b);
Vector3 Abs(Vector3 vector);
bool IsFinite(Vector2 vector);
bool IsFinite(Vector3 vector);

/// Less than 1e-5 apart.
bool Approximately(Vector2 a, Vector2 b);
bool Approximately(Vector3 a, Vector3 b);

/// From 0 to 180; 0 when either vector is zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
/// Anticlockwise is positive.
float SignedAngle(Vector2 from, Vector2 to);
/// `Angle`, with the sign of the turn about `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

// Neither `onto` nor `normal` needs unit length. A zero `onto` gives zero, and so a zero `normal`
// leaves the vector as it was.
Vector3 Project(Vector3 vector, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
// Only ever shortens: a vector within the limit is returned unchanged.
Vector2 ClampLength(Vector2 vector, float maxLength);
Vector3 ClampLength(Vector3 vector, float maxLength);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

/// Some unit vector at right angles to `direction`.
Vector3 AnyPerpendicular(Vector3 direction);

/// Blends the direction by angle and the length linearly.
Vector3 Slerp(Vector3 from, Vector3 to, float t);

// `velocity` is both read and written. Keep one for each moving value, start it at zero for rest,
// and pass it again at the next step.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

} // namespace Engine
