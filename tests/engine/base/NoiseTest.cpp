/*
 * Checks gradient noise at points with known values, then over a grid of samples for range,
 * smoothness and period. The middle value, 0.5, is what lattice points and NaN both give.
 */
#include "engine/base/maths/Noise.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Engine;

namespace {

TEST(PerlinNoise, IsAHalfOnTheLatticeAndMatchesValuesWorkedOutByHand) {
    for (const auto& [x, y] : {std::pair{0.f, 0.f}, {3.f, -7.f}, {255.f, 256.f}, {-1000.f, 12.f}})
        EXPECT_EQ(PerlinNoise(x, y), 0.5f) << x << ", " << y;
    // At a cell's centre each corner gives ±½ ± ½ with the fade at ½; the table's hashes give these sums.
    EXPECT_NEAR(PerlinNoise(0.5f, 0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(PerlinNoise(-0.5f, 0.5f), 0.625f, 1e-6);
    EXPECT_NEAR(PerlinNoise(1.25f, 3.75f), 0.4536f, 1e-4);
    EXPECT_EQ(PerlinNoise(NAN, 1), 0.5f);
}

TEST(PerlinNoise, StaysWithinZeroAndOneMovesSmoothlyAndRepeatsEvery256Units) {
    float low = 1;
    float high = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            const float x = i * 0.173f - 17;
            const float y = j * 0.291f + 5;
            const float value = PerlinNoise(x, y);
            low = std::min(low, value);
            high = std::max(high, value);
            // A step of a thousandth may move the value by less than a hundredth; a seam between
            // two cells would show as a larger jump.
            ASSERT_LT(std::abs(PerlinNoise(x + 0.001f, y) - value), 0.01f);
        }
    }
    EXPECT_GE(low, 0);
    EXPECT_LE(high, 1);
    // Without these two bounds, noise stuck near 0.5 would pass the range checks.
    EXPECT_LT(low, 0.25f);
    EXPECT_GT(high, 0.75f);
    // Adding 256 costs the float some low bits, so the two values are close but need not be equal.
    EXPECT_NEAR(PerlinNoise(3.3f, 1.7f), PerlinNoise(3.3f + 256, 1.7f), 1e-4);
}

} // namespace
