/*
 * Pins down the conventions of the maths types: handedness, the order of rotations, rounding,
 * clamping and what degenerate input gives. Vector results go through a matcher with a tolerance,
 * while results that must be exact are compared directly. The expected values are small enough to
 * work out by hand.
 */
#include "engine/base/Maths.h"
#include "engine/base/Curve.h"
#include "engine/base/Gradient.h"
#include "engine/base/Random.h"

#include <gmock/gmock.h>

#include <set>

using namespace Engine;

namespace {

// Streams the actual components, so that a failure shows the vector and not just that it was too
// far away.
MATCHER_P(IsCloseTo, expected, "") {
    *result_listener << arg.x << " " << arg.y << " " << arg.z;
    return Distance(arg, expected) < 1e-3f;
}

TEST(Maths, RotationsAreLeftHandedAndApplyRollPitchYaw) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * kForward, IsCloseTo(kRight));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * kForward, IsCloseTo(-kUp));
    EXPECT_THAT(Quaternion::Euler(0, 0, 90) * kRight, IsCloseTo(kUp));
    // Shows the order: roll takes right to up, pitch takes up to forward, and yaw takes forward
    // back to right. Another order would end elsewhere.
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * kRight, IsCloseTo(kRight));
    EXPECT_THAT(Cross(kForward, kUp), IsCloseTo(-kRight));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4);
}

TEST(Maths, EulerAnglesReadBackWithinOneTurn) {
    // Each pair is the angles given and the angles read back. A pitch of 120 comes back as 60 with
    // yaw and roll turned by 180, which is the same rotation.
    const std::pair<Vector3, Vector3> cases[] = {{{0, 180, 0}, {0, 180, 0}},
                                                 {{-30, -45, 10}, {330, 315, 10}},
                                                 {{90, 40, 0}, {90, 40, 0}},
                                                 {{120, 0, 0}, {60, 180, 180}},
                                                 {{0, 360, 0}, {0, 0, 0}}};
    for (const auto& [given, expected] : cases)
        EXPECT_THAT(Quaternion::Euler(given).EulerAngles(), IsCloseTo(expected));
}

TEST(Maths, DegenerateDirectionsStayFinite) {
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3());
    EXPECT_EQ(Quaternion::Look({}), Quaternion());
    EXPECT_THAT(Quaternion::Look(-kUp) * kForward, IsCloseTo(-kUp));
    EXPECT_THAT(Quaternion::Look({1, 0, 0}).EulerAngles(), IsCloseTo(Vector3(0, 90, 0)));
    // The length is blended apart from the direction: halfway from 1 to 3 is 2, and 2 at 45
    // degrees is 1.41421 on both axes.
    EXPECT_THAT(Slerp(kRight, kUp * 3, 0.5f), IsCloseTo(Vector3(1.41421f, 1.41421f, 0)));
    // Opposite directions fix no plane to turn in, so only the length of the result is checked.
    EXPECT_NEAR(Slerp(kRight, -kRight, 0.5f).Length(), 1, 1e-4);
    EXPECT_THAT(Slerp(Vector3(), kUp, 0.5f), IsCloseTo(kUp / 2));
}

TEST(Maths, MatricesComposeInvertAndProject) {
    const Matrix4 placed = Matrix4::Compose({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale comes first, then rotation, then the move: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
    // 0), then (3, 2, 3).
    EXPECT_THAT(placed.TransformPoint(kForward), IsCloseTo(Vector3(3, 2, 3)));
    EXPECT_THAT(placed.Inverse().TransformPoint({3, 2, 3}), IsCloseTo(kForward));
    // Doubled, the extents are (2, 4, 6), and the quarter turn swaps x and z.
    EXPECT_THAT((Box{{}, {1, 2, 3}}.Transformed(placed).extents), IsCloseTo(Vector3(6, 4, 2)));
    // With 90 degrees of height and an aspect of 2, the view at depth 10 reaches 10 up and 20
    // across, so this point is the far corner.
    EXPECT_THAT(Matrix4::Perspective(90, 2, 1, 10).ProjectPoint({20, 10, 10}), IsCloseTo(Vector3(1, 1, 1)));
}

TEST(Maths, IntegerConversionsAreDefinedEverywhere) {
    // Halves go to the even neighbour, hence 2 here and 4 for 3.5.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(FloorToInt(std::nan("")), 0);
    EXPECT_EQ(CeilToInt(kInfinity), INT_MAX);
    EXPECT_EQ(TruncateToInt(-1e30), INT_MIN);
}

TEST(Maths, CurvesAndGradientsInterpolateAndClamp) {
    // The ease is 3t² − 2t³, which at 0.25 is 0.1875 − 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    EXPECT_EQ(Curve::Linear().Evaluate(7), 1);
    EXPECT_EQ(Curve({{0, 0}, {0, 1}}).Evaluate(0.5f), 1);
    EXPECT_EQ(Curve().Evaluate(1), 0);

    const Gradient gradient{{{Colors::kRed, 0.5f}, {Colors::kBlue, 1}}, {{0, 0}, {1, 1}}};
    // Red is held before its first key at 0.5, while alpha has its own keys and already climbs
    // from 0.
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(gradient.Evaluate(0.75f), Color(0.5f, 0, 0.5f, 0.75f));
}

TEST(Maths, ColoursReadAndWriteAsText) {
    EXPECT_EQ(Color::Parse("#F80")->ToHex(), "#FF8800FF");
    EXPECT_EQ(Color::Parse("Navy")->ToHex(), "#000080FF");
    // Components are clamped to 0 to 1 before they are scaled, and 0.5 × 255 rounds up to 128, or
    // 80 in hex.
    EXPECT_EQ(Color(2, 0.5f, -1).ToHex(), "#FF8000FF");
    for (const char* bad : {"", "#", "#12345", "#GG0000", "FF0000", "#-1234567"})
        EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(Maths, RandomIntegersLeaveOutTheirLimit) {
    Random random(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(random.Integer(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Integer(5, 5), 5);
}

} // namespace
