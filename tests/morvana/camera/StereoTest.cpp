/*
 * Checks the headset view in three parts: the projection of each eye, a rig that turns two eye
 * cameras with the phone, and a cursor that presses buttons by being held on them. Phone poses go
 * in through HoldPhone and are read from the shared gyroscope in the next frame. The rig and the
 * gaze controller start inactive, so that a test can set the pose before they are switched on,
 * which matters for the rig because it takes its straight-ahead direction from that moment.
 */
#include "engine/ui/canvas/UiRaycast.h"
#include "morvana/camera/CameraTest.h"
#include "morvana/camera/stereo/VrCameras.h"
#include "support/CanvasTest.h"

using namespace Engine;
using namespace Morvana;
using Testing::IsAt;

namespace {

// Compares by the angle between the rotations, so it allows a tenth of a degree in total rather
// than per axis.
MATCHER_P(TurnsLike, expected, "") {
    return Angle(arg, expected) < 0.1f;
}

void HoldPhone(Vector3 eulerAngles) {
    Device::Current().gyroscope.SetInScene(Quaternion::Euler(eulerAngles));
}

TEST(EyeProjections, BothEyesMeetAtTheFocalDistanceOnHalfTheScreen) {
    const float separation = 0.065f;
    const Vector2 screen(2400, 1080);
    // The first argument chooses the eye: -1 is left, 1 is right.
    const Matrix4 left = EyeProjection(-1, 60, 0.3f, 1000, 4, separation, screen);
    const Matrix4 right = EyeProjection(1, 60, 0.3f, 1000, 4, separation, screen);
    // Each eye has half of the width, 1200 by 1080, so the ratio of the two scales is the aspect
    // of the half and not of the whole screen.
    EXPECT_NEAR(left(1, 1) / left(0, 0), 1200.0f / 1080, 1e-4);
    EXPECT_NEAR(right(1, 1) / right(0, 0), 1200.0f / 1080, 1e-4);

    // The point straight ahead of the neck at the focal distance is in the middle of both pictures.
    EXPECT_NEAR(left.ProjectPoint({separation / 2, 0, 4}).x, 0, 1e-5);
    EXPECT_NEAR(right.ProjectPoint({-separation / 2, 0, 4}).x, 0, 1e-5);
    // Nearer, each eye sees it off to the other side.
    EXPECT_GT(left.ProjectPoint({separation / 2, 0, 1}).x, 0);
    EXPECT_LT(right.ProjectPoint({-separation / 2, 0, 1}).x, 0);

    // Without a separation an eye's frustum is the plain perspective of its half.
    const Matrix4 centred = EyeProjection(-1, 60, 0.3f, 1000, 4, 0, screen);
    const Matrix4 plain = Matrix4::Perspective(60, 1200.0f / 1080, 0.3f, 1000);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(centred(row, column), plain(row, column), 1e-4) << row << ", " << column;
}

/// A rig turned 30 degrees right, its two eyes on a screen 2400 by 1080.
class StereoRigTest : public Testing::CameraTest {
protected:
    Scene& Prepare() {
        // The screen size has to be in place before the scene and its cameras are created, so the
        // restart comes before the loading.
        Restart([](Device& device) {
            device.screenWidth = 2400;
            device.screenHeight = 1080;
        });
        // The phone points 70 degrees off when the headset view starts.
        HoldPhone({0, 70, 0});
        return LoadObjects(R"([{ "name": "Neck", "rotation": [0, 30, 0], "active": false,
            "components": [{ "type": "VrCamsController", "scale3d": 2, "leftCam": "Left", "rightCam": "Right" }],
            "children": [
                { "name": "Left", "components": [{ "type": "Camera", "viewport": { "width": 0.5 } }] },
                { "name": "Right", "components": [{ "type": "Camera", "viewport": { "x": 0.5, "width": 0.5 } }] }] }])");
    }

    Scene& scene = Prepare();
    Object& neck = ObjectAt("/Neck");
    VrCamsController& rig = ComponentAt<VrCamsController>("/Neck");
    Object& left = ObjectAt("/Neck/Left");
    Object& right = ObjectAt("/Neck/Right");
};

TEST_F(StereoRigTest, TheHeadTurnsFromTheRigsYawWhateverThePhonesHeading) {
    neck.SetActive(true);
    EXPECT_TRUE(Device::Current().gyroscope.enabled);
    // Past the second reading of the straight-ahead yaw.
    Step(3);
    // The phone's 70 degrees at the start count as straight ahead, which leaves the rig's own 30.
    EXPECT_THAT(left.Rotation(), TurnsLike(Quaternion::Euler(0, 30, 0)));
    EXPECT_THAT(right.Rotation(), TurnsLike(Quaternion::Euler(0, 30, 0)));

    HoldPhone({-10, 90, 0});
    Step();
    // Yaw is 90 - 70 + 30 = 50. Only the heading is taken relative to the start; the pitch of -10
    // is used as it is.
    EXPECT_THAT(left.Rotation(), TurnsLike(Quaternion::Euler(-10, 50, 0)));
    EXPECT_THAT(right.Rotation(), TurnsLike(Quaternion::Euler(-10, 50, 0)));

    // Global mode leaves out the rig's 30 degrees: 90 - 70 = 20. Without the offset the phone's
    // own 90 remains.
    rig.orientationMode = VrCamsController::OrientationMode::Global;
    Step();
    EXPECT_THAT(left.Rotation(), TurnsLike(Quaternion::Euler(-10, 20, 0)));
    rig.offsetYawAtEnable = false;
    Step();
    EXPECT_THAT(left.Rotation(), TurnsLike(Quaternion::Euler(-10, 90, 0)));

    // Without the gyroscope the eyes simply follow the neck, roll included.
    rig.useGyro = false;
    neck.SetRotation(Quaternion::Euler(15, 45, 5));
    Step();
    EXPECT_THAT(left.Rotation(), TurnsLike(neck.Rotation()));
    EXPECT_THAT(right.Rotation(), TurnsLike(neck.Rotation()));

    neck.SetActive(false);
    // The rig switches the sensor off again when it goes inactive.
    EXPECT_FALSE(Device::Current().gyroscope.enabled);
}

TEST_F(StereoRigTest, TheEyesSitApartAndProjectOffAxis) {
    neck.SetActive(true);
    Step();
    // scale3d of 2 widens the separation to 0.13, half of it to each side, and the projections
    // below have to use the same widened value.
    EXPECT_THAT(left.LocalPosition(), IsAt(-0.065f, 0.24f, 0.16f));
    EXPECT_THAT(right.LocalPosition(), IsAt(0.065f, 0.24f, 0.16f));
    const Camera& leftEye = *left.Get<Camera>();
    // An assertion and not an expectation, because the next line reads the optional value.
    ASSERT_TRUE(leftEye.customProjection);
    EXPECT_EQ(*leftEye.customProjection, EyeProjection(-1, 60, 0.3f, 1000, 1, 0.13f, {2400, 1080}));
    EXPECT_EQ(*right.Get<Camera>()->customProjection, EyeProjection(1, 60, 0.3f, 1000, 1, 0.13f, {2400, 1080}));

    // The yaw taken again two frames after enabling wins over the first one.
    neck.SetActive(false);
    neck.SetActive(true);
    // The phone turns right after enabling, when the first reading was still 70. The offset must
    // end up at 100.
    HoldPhone({0, 100, 0});
    Step(3);
    EXPECT_NEAR(rig.GyroYawRotationOffset(), 100, 1e-3);
}

/// Two buttons stacked in the middle of a screen of 200 by 100, and a gaze cursor.
class GazeCursorTest : public Testing::CanvasTest {
protected:
    // The fill and the cursor lie over the middle button and are no raycast targets; otherwise
    // they would cover it from the gaze.
    Scene& Prepare() {
        return LoadObjects(
            R"([{ "name": "Ui", "components": [{ "type": "Canvas", "mode": "Camera", "camera": "/Headset" }], "children": [{ "name": "Gaze", "components": [{ "type": "UiRect", "size": [200, 100] }], "children": [
            { "name": "Middle", "components": [{ "type": "UiRect", "size": [40, 10] }, { "type": "Image" }, { "type": "Button" }] },
            { "name": "Upper", "components": [{ "type": "UiRect", "size": [40, 10], "position": [0, 10] }, { "type": "Image" },
                                              { "type": "Button" }] },
            { "name": "Label", "components": [{ "type": "UiRect", "size": [40, 10], "position": [0, -20] }, { "type": "Image" }] },
            { "name": "Fill", "components": [{ "type": "UiRect", "size": [10, 10] }, { "type": "Image", "raycastTarget": false }] },
            { "name": "Cursor", "components": [{ "type": "UiRect", "size": [4, 4] },
                                               { "type": "Image", "raycastTarget": false }] }] }] },
            { "name": "Headset", "active": false, "components": [{ "type": "Camera" },
            { "type": "VrUiController", "targetCursor": "/Ui/Gaze/Cursor", "uiCamera": "/Headset",
              "timeImageIndicator": "/Ui/Gaze/Fill", "validationTime": 0.5 }] }])");
    }

    Scene& scene = Prepare();
    VrUiController& gaze = ComponentAt<VrUiController>("/Headset");
    Image& fill = ComponentAt<Image>("/Ui/Gaze/Fill");
};

TEST_F(GazeCursorTest, TheCursorFollowsThePitchOnTheCentreLineOnly) {
    HoldPhone({0, 0, 0});
    ObjectAt("/Headset").SetActive(true);
    const struct {
        Vector3 phone;
        float height;
    } cases[] = {{{0, 0, 0}, 0.5f}, {{-10, 0, 0}, 0.6111f}, {{10, 60, 0}, 0.3889f},
                 {{-60, 0, 0}, 1},  {{50, -40, 0}, 0},      {{-20, 0, 30}, 0.7222f}};
    for (const auto& [phone, height] : cases) {
        HoldPhone(phone);
        Step();
        EXPECT_THAT(gaze.rawAxis, testing::FieldsAre(0.5f, testing::FloatNear(height, 1e-3f)));
        const Vector3 cursor = ComponentAt<Camera>("/Headset").WorldToScreen(ObjectAt("/Ui/Gaze/Cursor").Position());
        EXPECT_NEAR(cursor.x, 100, 0.01f);
        EXPECT_NEAR(cursor.y, 100 * height, 0.01f);
    }
}

TEST_F(GazeCursorTest, ADwellClicksOnceAndTheNextClickNeedsAnotherDwell) {
    HoldPhone({0, 0, 0});
    ObjectAt("/Headset").SetActive(true);
    int middle = 0;
    ComponentAt<Button>("/Ui/Gaze/Middle").onClick.Add(&listener, [&middle] { ++middle; });
    // Half of the dwell of 0.5 s has passed. The fill is slightly below 0.5, because the first
    // frames go into finding the button.
    StepSeconds(0.25f);
    EXPECT_EQ(gaze.CurrentButton(), ObjectAt("/Ui/Gaze/Middle").Get<Button>());
    EXPECT_NEAR(fill.FillAmount(), 0.47f, 0.05f);
    EXPECT_EQ(middle, 0);
    // Staying on the button for four more dwell times gives no second click, and the fill stays
    // full.
    StepSeconds(2);
    EXPECT_EQ(middle, 1);
    EXPECT_EQ(fill.FillAmount(), 1);

    // Off the buttons, then back for another dwell.
    HoldPhone({20, 0, 0});
    Step();
    EXPECT_EQ(gaze.CurrentButton(), nullptr);
    EXPECT_EQ(fill.FillAmount(), 0);
    HoldPhone({0, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(middle, 2);
}

TEST_F(GazeCursorTest, MovingStraightOntoAnotherButtonLosesTheFirstAndPicksTheSecondAFrameLater) {
    HoldPhone({0, 0, 0});
    ObjectAt("/Headset").SetActive(true);
    Step(3);
    EXPECT_EQ(gaze.CurrentButton(), ObjectAt("/Ui/Gaze/Middle").Get<Button>());

    // The cursor jumps to 61.1, inside the upper button from 55 to 65, with no gap between the two
    // buttons.
    HoldPhone({-10, 0, 0});
    Step();
    // The first frame only lets go of the old button and clears its time, so no part of that dwell
    // can count for the new one.
    EXPECT_EQ(gaze.CurrentButton(), nullptr);
    EXPECT_EQ(gaze.CurrentTime(), 0);
    Step();
    EXPECT_EQ(gaze.CurrentButton(), ObjectAt("/Ui/Gaze/Upper").Get<Button>());

    // A graphic without a button holds nothing.
    HoldPhone({18, 0, 0});
    Step(3);
    EXPECT_EQ(gaze.CurrentButton(), nullptr);
}

} // namespace
