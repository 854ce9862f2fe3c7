#include "morvana/motion/WheelAnimation.h"
#include "support/EngineTest.h"

#include <cmath>

using namespace Engine;
using namespace Morvana;

namespace {

// Expected values below are the filter's steps worked out by hand: with Q = 1/2 and R = 2 the first step has
// P⁻ = 3/2, gain 3/7 and estimate 12/7; the second P⁻ = 6/7 + 1/2 = 19/14, gain 19/47 and estimate 868/329.
TEST(KalmanFilter, StepsFollowThePredictAndCorrectFormulas) {
    KalmanFilter exact;
    exact.Q = 0.5f;
    exact.R = 2;
    EXPECT_NEAR(exact.update(4), 12.f / 7, 1e-6);
    EXPECT_NEAR(exact.Gain(), 3.f / 7, 1e-6);
    EXPECT_NEAR(exact.Variance(), 6.f / 7, 1e-6);
    EXPECT_NEAR(exact.update(4), 868.f / 329, 1e-6);
    EXPECT_NEAR(exact.Gain(), 19.f / 47, 1e-6);

    // The defaults take the first measurement almost as is, then average: gain (1 + 1e-6) / (1.01 + 1e-6).
    KalmanFilter defaults;
    const float firsts[] = {0.990099f * 10, 9.950251f, 9.966782f};
    for (const float expected : firsts)
        EXPECT_NEAR(defaults.update(10), expected, 1e-4);
    defaults.Reset();
    EXPECT_EQ(defaults.Estimate(), 0);
    EXPECT_NEAR(defaults.update(10), 9.90099f, 1e-4);
}

TEST(KalmanFilter, TheVectorFilterSharesOneGainAcrossItsComponents) {
    KalmanFilterVector3 filter;
    filter.Q = 0.5f;
    filter.R = 2;
    const Vector3 estimate = filter.update({4, -7, 0});
    EXPECT_NEAR(estimate.x, 12.f / 7, 1e-6);
    EXPECT_NEAR(estimate.y, -3, 1e-6);
    EXPECT_EQ(estimate.z, 0);
    EXPECT_NEAR(filter.Gain(), 3.f / 7, 1e-6);
    filter.Reset();
    EXPECT_EQ(filter.Estimate(), Vector3{});
}

/// A car with one wheel, driving along its own forward axis, +Z, at a speed per second chosen by the test.
class Wheels : public Testing::EngineTest {
protected:
    Object& car = Object::Create("Car");
    Object& axle = Object::Create("Wheel", &car);
    WheelAnimation& wheel = axle.Add<WheelAnimation>([](WheelAnimation& wheel) {
        wheel.parentForwardAxis.axis = AxisVector3::AxisEnum::AxisZ;
        wheel.wheelRotateAxis.axis = AxisVector3::AxisEnum::AxisX;
        wheel.parentUpAxis.axis = AxisVector3::AxisEnum::AxisY;
        wheel.wheelUpAxis.axis = AxisVector3::AxisEnum::AxisY;
        wheel.doWheelAngle = true;
    });

    /// Drives for a time at `speed` units per second while turning at `turn` degrees per second.
    void Drive(float seconds, float speed, float turn = 0) {
        const int frames = int(std::lround(seconds * 60));
        for (int frame = 0; frame < frames; ++frame) {
            car.SetRotation(Quaternion::AngleAxis(turn / 60, kUp) * car.Rotation());
            car.SetPosition(car.Position() + car.Forward() * (speed / 60));
            Step();
        }
    }

    /// The spin gained from `from`, in (-180, 180].
    float SpinSince(float from) const {
        const float gained = std::remainder(wheel.CurrentWheelRotation() - from, 360.f);
        return gained == -180 ? 180 : gained;
    }
};

TEST_F(Wheels, SpinWithTheSpeedAlongTheForwardAxisAndTheOtherWayBackwards) {
    Drive(1, 1);
    // 360 / (0.5 π) degrees per unit driven, once the smoothed velocity has caught up.
    float from = wheel.CurrentWheelRotation();
    Drive(0.5f, 1);
    EXPECT_NEAR(SpinSince(from), 229.1831f * 0.5f, 0.05f);
    EXPECT_NEAR(wheel.SmoothedVelocity().z, 1, 1e-4);

    Drive(1, -0.5f);
    from = wheel.CurrentWheelRotation();
    Drive(0.25f, -0.5f);
    EXPECT_NEAR(SpinSince(from), -229.1831f * 0.125f, 0.05f);
    EXPECT_GE(wheel.CurrentWheelRotation(), 0);
    EXPECT_LE(wheel.CurrentWheelRotation(), 360);

    // Written after the frame's updates: steer about the wheel's up axis, then spin about its axle.
    const Quaternion expected = Quaternion::AngleAxis(wheel.CurrentWheelAngle(), kUp) *
                                Quaternion::AngleAxis(wheel.CurrentWheelRotation(), kRight);
    EXPECT_LT(Angle(axle.LocalRotation(), expected), 0.01f);
}

TEST_F(Wheels, SteerByTheSmoothedTurnRateWithTheSignOfTheUpAxisAndReturnWhenStraight) {
    Drive(1, 2, 30);
    // A yaw to the right brings the last forward to the left of the axis, below the up axis: a negative angle.
    EXPECT_NEAR(wheel.CurrentWheelAngle(), -0.5f * 30, 0.05f);
    const float spinAtRest = wheel.CurrentWheelRotation();

    Drive(2, 0);
    EXPECT_GT(wheel.CurrentWheelAngle(), -15 * 0.5f);
    EXPECT_LT(wheel.CurrentWheelAngle(), 0);
    EXPECT_NEAR(SpinSince(spinAtRest), 0, 2);

    // Each enable starts again from the pose it finds, with a fresh filter.
    wheel.SetEnabled(false);
    wheel.parentUpAxis.axis = AxisVector3::AxisEnum::InvertAxisY;
    wheel.SetEnabled(true);
    EXPECT_EQ(wheel.CurrentWheelAngle(), 0);
    Drive(1, 2, 30);
    EXPECT_NEAR(wheel.CurrentWheelAngle(), 0.5f * 30, 0.05f);
}

TEST_F(Wheels, AFrameOfNoDurationIsSkippedAndLeavesNoNaNBehind) {
    Drive(0.5f, 1, 20);
    const float spin = wheel.CurrentWheelRotation();
    const float steer = wheel.CurrentWheelAngle();
    const Vector3 velocity = wheel.SmoothedVelocity();

    Time::SetScale(0);
    Drive(0.1f, 1, 20);
    EXPECT_EQ(wheel.CurrentWheelRotation(), spin);
    EXPECT_EQ(wheel.CurrentWheelAngle(), steer);
    EXPECT_EQ(wheel.SmoothedVelocity(), velocity);

    Time::SetScale(1);
    Drive(0.5f, 1, 20);
    EXPECT_TRUE(std::isfinite(wheel.CurrentWheelRotation()));
    EXPECT_TRUE(std::isfinite(wheel.CurrentWheelAngle()));
    EXPECT_TRUE(IsFinite(wheel.SmoothedVelocity()));
    EXPECT_TRUE(IsFinite(axle.LocalRotation() * kForward));
}

} // namespace
