/*
 * Builds, inverts, takes apart and applies 4x4 matrices stored by columns. The first three columns
 * hold the images of the X, Y and Z axes and the fourth the translation, and vectors are
 * multiplied from the right. The projections map depth to -1 at the near plane and 1 at the far
 * one.
 */
#include "engine/base/maths/Matrix.h"

#include <glm/gtc/matrix_transform.hpp>

#include <bit>

namespace Engine {

namespace {

glm::mat4 ToGlm(const Matrix4& matrix) {
    return std::bit_cast<glm::mat4>(matrix);
}

Matrix4 FromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Matrix4>(matrix);
}

} // namespace

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Scaling the rotated axes means that scale acts first, then rotation, then translation.
    return {{{rotation * kRight * scale.x, 0},
             {rotation * kUp * scale.y, 0},
             {rotation * kForward * scale.z, 0},
             {position, 1}}};
}

Matrix4 Matrix4::Perspective(float verticalFieldOfView, float aspect, float near, float far) {
    // A field of view of 90 degrees gives a zoom of 1.
    const float zoom = 1 / std::tan(verticalFieldOfView * kDegreesToRadians / 2);
    // The 1 in the third column copies z into w for the division. With near 1 and far 3, depth is
    // (2z - 3) / z: -1 at 1, and 1 at 3.
    return {{{zoom / aspect, 0, 0, 0},
             {0, zoom, 0, 0},
             {0, 0, (far + near) / (far - near), 1},
             {0, 0, -2 * far * near / (far - near), 0}}};
}

Matrix4 Matrix4::Frustum(float left, float right, float bottom, float top, float near, float far) {
    // Looking along +Z, the perspective division is by +z, so the off-centre terms change sign from a view along -Z.
    return {{{2 * near / (right - left), 0, 0, 0},
             {0, 2 * near / (top - bottom), 0, 0},
             {-(right + left) / (right - left), -(top + bottom) / (top - bottom), (far + near) / (far - near), 1},
             {0, 0, -2 * far * near / (far - near), 0}}};
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

Matrix4 Matrix4::Inverse() const {
    const glm::dmat4 precise(ToGlm(*this));
    // Doubles keep small scales invertible: a uniform 1e-13 has determinant 1e-39, below a float's
    // normal range. A determinant that is zero, subnormal, infinite or NaN yields the all-zero
    // matrix.
    return FromGlm(std::isnormal(glm::determinant(precise)) ? glm::mat4(glm::inverse(precise)) : glm::mat4(0));
}

Matrix4 Matrix4::Transposed() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

Quaternion Matrix4::Rotation() const {
    // Reads only the Z and Y columns; a mirrored X axis shows up in Scale instead.
    return Quaternion::Look(columns[2].XYZ(), columns[1].XYZ());
}

Vector3 Matrix4::Scale() const {
    // Lengths lose signs, so a mirroring is put on X whichever axis it came from: a scale of (1,
    // -1, 1) reads back as (-1, 1, 1).
    return {columns[0].XYZ().Length() * Sign(Determinant()), columns[1].XYZ().Length(), columns[2].XYZ().Length()};
}

Vector3 Matrix4::TransformVector(Vector3 vector) const {
    // With w at 0 the translation column drops out.
    return (*this * Vector4(vector, 0)).XYZ();
}

Vector3 Matrix4::TransformPoint(Vector3 point) const {
    return (*this * Vector4(point, 1)).XYZ();
}

Vector3 Matrix4::ProjectPoint(Vector3 point) const {
    const Vector4 projected = *this * Vector4(point, 1);
    // A point with w at 0 has no projection; it gives the zero vector instead of a division by
    // zero.
    return projected.w == 0 ? Vector3{} : projected.XYZ() / projected.w;
}

Vector4 Matrix4::operator*(Vector4 vector) const {
    return columns[0] * vector.x + columns[1] * vector.y + columns[2] * vector.z + columns[3] * vector.w;
}

Matrix4 Matrix4::operator*(const Matrix4& first) const {
    // The right-hand matrix acts first: each of its columns is carried through this one.
    return {{*this * first.columns[0], *this * first.columns[1], *this * first.columns[2], *this * first.columns[3]}};
}

} // namespace Engine
