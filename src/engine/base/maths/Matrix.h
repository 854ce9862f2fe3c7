#pragma once

#include "engine/base/maths/Quaternion.h"

namespace Engine {

/// Stored column by column, as GL wants it; by default the identity. In `a * b`, `b` acts first.
struct Matrix4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// Scales, then turns, then moves.
    static Matrix4 Compose(Vector3 position, Quaternion rotation = {}, Vector3 scale = kUnitScale);

    // Projections take a view space that looks along +Z to GL's clip space (depth from -1 to 1).
    static Matrix4 Perspective(float verticalFieldOfView, float aspect, float near, float far);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far);
    /// A perspective whose near rectangle need not be centred on the axis, as for one eye of a stereo pair.
    static Matrix4 Frustum(float left, float right, float bottom, float top, float near, float far);

    /// All zeros when there is none.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;
    float Determinant() const;

    Vector3 Position() const { return columns[3].XYZ(); }
    Quaternion Rotation() const;
    /// A mirroring shows as a negative X.
    Vector3 Scale() const;

    Vector3 TransformVector(Vector3 vector) const;
    Vector3 TransformPoint(Vector3 point) const;
    /// `TransformPoint` with the perspective division.
    Vector3 ProjectPoint(Vector3 point) const;

    const float* Data() const { return &columns[0].x; }
    float& operator()(int row, int column) { return columns[column][row]; }
    float operator()(int row, int column) const { return columns[column][row]; }
    Vector4 operator*(Vector4 vector) const;
    Matrix4 operator*(const Matrix4& first) const;
    bool operator==(const Matrix4&) const = default;
};

} // namespace Engine
