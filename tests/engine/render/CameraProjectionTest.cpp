/*
 * Compares two ways of projecting world points to the screen: a whole set of columns in one call,
 * and point by point. Both must agree to the last bit for several kinds of projection, so that
 * callers can use either without a visible difference.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

using namespace Engine;

namespace {

TEST(CameraProjection, ProjectsManyPointsAtOnceToTheBitAsOneByOne) {
    const Matrix4 turned = Matrix4::Compose({3, -2, 7}, Quaternion::Euler(20, 130, -5)).Inverse();
    const struct {
        const char* name;
        CameraProjection projection;
    } cases[] = {
        {"perspective", {Matrix4(), Matrix4::Perspective(60, 1.6f, 0.3f, 1000), {0, 0, 1280, 800}}},
        {"turned, in part of the screen", {turned, Matrix4::Perspective(35, 0.46f, 0.1f, 50), {200, 40, 390, 844}}},
        {"orthographic", {turned, Matrix4::Orthographic(-8, 8, -5, 5, 0.3f, 100), {0, 0, 1280, 800}}},
        {"off axis", {turned, Matrix4::Frustum(-0.1f, 0.3f, -0.2f, 0.1f, 0.3f, 500), {10, 10, 640, 400}}},
    };
    // A count that fills no whole vector register, points all round, far and near, and some in the camera's plane,
    // which have no viewport point.
    PointColumns points;
    points.Resize(203);
    for (std::size_t i = 0; i < points.Size(); ++i) {
        const float angle = float(i) * 0.731f;
        // Distances grow from 0.02 to roughly 4300 and start over every 40 points, so they fall on
        // both sides of the near and far planes, while the angle carries them all round.
        const float distance = std::pow(1.37f, float(i % 40)) / 50;
        points.Set(i, {distance * std::sin(angle), float(i % 9) - 4.5f, distance * std::cos(angle)});
    }
    points.Set(5, {4, 1, 0});
    points.Set(6, {0, 0, 0});
    points.Set(7, {-1e30f, 1e30f, 3});
    // Bits are compared because a NaN never equals itself as a float, and because 0 and -0 would
    // pass as equal.
    const auto bits = [](Vector3 point) {
        return std::array{std::bit_cast<std::uint32_t>(point.x), std::bit_cast<std::uint32_t>(point.y),
                          std::bit_cast<std::uint32_t>(point.z)};
    };
    for (const auto& [name, projection] : cases) {
        PointColumns onScreen;
        projection.WorldToScreen(points, onScreen);
        ASSERT_EQ(onScreen.Size(), points.Size());
        int behind = 0;
        for (std::size_t i = 0; i < points.Size(); ++i) {
            const Vector3 one = projection.WorldToScreen(points[i]);
            behind += one.z < 0;
            EXPECT_EQ(bits(onScreen[i]), bits(one)) << name << ", point " << i;
        }
        // Guards the test itself: a negative z marks a point behind the camera, and enough of them
        // must have been compared.
        EXPECT_GT(behind, 10) << name;
    }
    // The camera's own place, in its plane, comes out at the bottom left corner.
    PointColumns onScreen;
    cases[0].projection.WorldToScreen(points, onScreen);
    EXPECT_EQ(onScreen[6], Vector3(0, 0, 0));
}

} // namespace
