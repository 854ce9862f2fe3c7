#include "engine/animation/Spline.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

// Degrees of latitude and longitude: tiny, uneven steps between large values, one of them of no length.
const std::vector<Vector3> kRoute = {{45, 5, 0}, {45.001f, 5, 0}, {45.001f, 5, 0}, {45.001f, 5.009f, 0}};

TEST(Spline, AsManySamplesAsPointsGiveThosePoints) {
    EXPECT_EQ(Spline::Linear(kRoute).Sample(4), kRoute);
    EXPECT_EQ(Spline::Smooth(kRoute).Sample(4), kRoute);
}

TEST(Spline, TravelsByDistanceOverUnevenSegments) {
    const Spline route = Spline::Linear(kRoute);
    EXPECT_NEAR(route.Length(), 0.01, 1e-5);
    EXPECT_NEAR(route.ParameterAt(0.0005), 1.0 / 6, 1e-3);
    EXPECT_NEAR(route.ParameterAt(0.0055), 5.0 / 6, 1e-3);
    EXPECT_EQ(route.ParameterAt(-1), 0);
    EXPECT_EQ(route.ParameterAt(1), 1);
}

TEST(Spline, ClosedSmoothCurveRoundsItsCornersAtAnEvenSpeed) {
    const std::vector<Vector3> square = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    const Spline loop = Spline::Smooth(square, true);
    EXPECT_LT(Distance(loop.Position(0.125), {0.625f, 0, 0.625f}), 1e-6);

    const Spline::Pose seam = loop.PoseAt(0);
    EXPECT_LT(Distance(seam.tangent, kForward), 1e-4);
    EXPECT_EQ(seam.up, kUp);
    for (int step = 0; step < 100; ++step)
        EXPECT_NEAR(Distance(loop.PoseAt(step / 100.0).position, loop.PoseAt((step + 1) / 100.0).position),
                    loop.Length() / 100, 5e-4);
}

TEST(Spline, CopesWithNoPointAndWithOne) {
    EXPECT_TRUE(Spline::Linear({}).Sample(50).empty());
    const std::vector<Vector3> point = {{1, 2, 3}};
    const Spline dot = Spline::Smooth(point);
    EXPECT_EQ(dot.Length(), 0);
    EXPECT_EQ(dot.PoseAt(0.5).position, point[0]);
    EXPECT_EQ(dot.Position(std::nan("")), point[0]);
}

} // namespace
