/*
 * Checks how a device attitude becomes a viewing direction and how a touch drag combines with it.
 * DeviceFacing makes the attitudes; the tests that spawn a behaviour put one in the shared device
 * before spawning, so that the first frames already see it. Step then runs the frames, and the
 * results are read from the behaviour or from its object's angles.
 */
#include "engine/render/Camera.h"
#include "morvana/media/panorama/GyroscopeTouchBehaviour.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using namespace testing;

namespace {

using GyroscopeTest = Testing::EngineTest;

/// The attitude that the platform reports for a device facing `yaw` and tilted by `pitch` (positive downwards).
Quaternion DeviceFacing(float yaw, float pitch = 0) {
    return Quaternion::Euler(-90, 0, 0) * Quaternion::Euler(pitch, yaw, 0) * Quaternion::Euler(0, 0, 180);
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(GyroscopeTest, AtRestTheDeviceLooksForward) {
    ExpectNear(AttitudeInScene(Device::Current().gyroscope.attitude) * kForward, kForward);
    ExpectNear(AttitudeInScene(DeviceFacing(90)) * kForward, kRight);
    ExpectNear(AttitudeInScene(DeviceFacing(0, 90)) * kForward, -kUp);
}

TEST_F(GyroscopeTest, CalibrationMakesTheHeadingOfTheDeviceTheForwardDirection) {
    // Only the heading is taken out, the tilt stays: at 20 degrees down, z is cos 20, about 0.94,
    // hence the bound of 0.9.
    for (const float heading : {0.f, 60.f, -120.f, 180.f, 90.f, -30.f}) {
        SCOPED_TRACE(heading);
        Device::Current().gyroscope.attitude = DeviceFacing(heading, 20);
        auto& gyro = Spawn<GyroscopeTouchBehaviour>();
        EXPECT_TRUE(Device::Current().gyroscope.enabled);
        Step(2);
        const Vector3 seen = gyro.GyroAttitude() * kForward;
        EXPECT_NEAR(seen.x, 0, 1e-4f);
        EXPECT_GT(seen.z, 0.9f);
        // Destroyed at once, so the gyroscope is off again before the next heading spawns a new
        // behaviour.
        gyro.GetObject().DestroyNow();
        EXPECT_FALSE(Device::Current().gyroscope.enabled);
    }
    // Held flat, it has no heading to take.
    EXPECT_EQ(HeadingCalibration(-kUp), Quaternion());
}

TEST_F(GyroscopeTest, TheDragYawWrapsAndThePitchIsClampedAndEasesBack) {
    Device::Current().gyroscope.attitude = DeviceFacing(0, -30);
    auto& gyro = Spawn<GyroscopeTouchBehaviour>([](GyroscopeTouchBehaviour& gyro) {
        gyro.verticalLimit = {-20, 90};
        gyro.GetObject().Add<Camera>().fieldOfView = 50;
    });
    Step(2);
    gyro.touchOffset = {190, 5};
    Step();
    // 190 - 360 = -170, and the angle below reads the same turn as 190.
    EXPECT_FLOAT_EQ(gyro.touchOffset.x, -170);
    // The device looks 30 degrees up, read as 330, and the limit holds it at 20.
    EXPECT_NEAR(gyro.GetObject().LocalEulerAngles().x, 340, 1e-3f);
    EXPECT_NEAR(gyro.GetObject().LocalEulerAngles().y, 190, 1e-3f);
    EXPECT_FLOAT_EQ(gyro.panSpeed.y, 50);
    EXPECT_FLOAT_EQ(gyro.panSpeed.x, -50 * gyro.GetObject().Get<Camera>()->Aspect());

    EXPECT_FLOAT_EQ(gyro.touchOffset.y, 5);
    StepSeconds(5);
    const float rested = gyro.touchOffset.y;
    EXPECT_LT(rested, 5);
    Step();
    // Compared with the value of one frame earlier, so the check does not depend on when the
    // easing began.
    EXPECT_FLOAT_EQ(gyro.touchOffset.y, rested * 0.972f);
    EXPECT_FLOAT_EQ(gyro.touchOffset.x, -170);
}

} // namespace
