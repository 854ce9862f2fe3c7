/*
 * Checks a free camera that is steered by what it looks at. One finger drags the ground point, two
 * fingers turn the view or orbit and approach the point, and the mouse does the same with its
 * right button and wheel. The start pose is shared by the tests: 10 up and 10 back at 45 degrees,
 * so the point in the middle of the screen is the origin, 14.142 away.
 */
#include "morvana/camera/modes/CameraFlyTouch.h"

#include "morvana/camera/CameraTest.h"

using namespace Engine;
using namespace Morvana;
using Testing::IsAt;

namespace {

/// From (0, 10, -10) it looks down at 45 degrees on the origin.
class FlyCameraTest : public Testing::CameraTest {
protected:
    Scene& scene = LoadObjects(R"([
        { "name": "Fly", "position": [0, 10, -10], "rotation": [45, 0, 0],
          "components": [{ "type": "CameraFlyTouch", "groundLayer": ["Floor"] }] },
        { "name": "Wall", "position": [-30, 10, 0], "components": [{ "type": "BoxCollider", "size": [2, 40, 100] }] }])");
    Object& fly = ObjectAt("/Fly");
    Camera& camera = ComponentAt<Camera>("/Fly");
};

TEST_F(FlyCameraTest, OneFingerKeepsTheTouchedPointUnderItThenCoastsUpToAWall) {
    Press({{600, 400}});
    // The first move only starts the gesture: it picks the point under the finger and marks it
    // with an object named Sphere. The camera has not moved yet, as the next distance counts from
    // x = 0.
    MoveTo({kCentre});
    EXPECT_THAT(ObjectAt("/Sphere").Position(), IsAt(0, 0, 0));

    // A tenth of the width, at a depth of 14.142: 0.1 × 2 × 14.142 × tan 30° × 1.6.
    MoveTo({{768, 400}});
    EXPECT_THAT(fly.Position(), IsAt(-2.6128f, 10, -10));
    Release();
    // The frame of the release already coasts by nine tenths of the last step, hence 1 + 0.9.
    EXPECT_THAT(fly.Position(), IsAt(-2.6128f * 1.9f, 10, -10));
    EXPECT_FALSE(Scenes::FindObject("/Sphere"));

    Press({{600, 400}});
    MoveTo({kCentre});
    MoveTo({{1000, 400}});
    Release();
    // Coasting would carry the camera far past the wall. Its near face is at -30 + 1 = -29, and
    // the camera stops half a unit before it.
    StepSeconds(2);
    EXPECT_THAT(fly.Position(), IsAt(-28.5f, 10, -10, 0.1f));
}

TEST_F(FlyCameraTest, FingersMovingTogetherTurnTheViewWithinThePitchLimit) {
    Press({{500, 100}, {600, 100}});
    // Both fingers move by (128, 80) at 0.075 degrees per pixel: 9.6 degrees of yaw to the left,
    // read back as 350.4, and 6 of pitch.
    MoveTo({{628, 180}, {728, 180}});
    EXPECT_THAT(fly.EulerAngles(), IsAt(45 + 6, 360 - 9.6f, 0));
    Release();
    StepSeconds(1);
    // Coasting on from 6 degrees a frame would pass the vertical, so the pitch is stopped at 85.
    // The position is unchanged, because this gesture turns the camera in place.
    EXPECT_NEAR(fly.EulerAngles().x, 85, 0.01);
    EXPECT_THAT(fly.Position(), IsAt(0, 10, -10));
}

TEST_F(FlyCameraTest, OpposedFingersOrbitAndApproachThePoint) {
    Press({{540, 400}, {740, 400}});
    // A quarter turn with the spread growing from 200 to 300. The turn brings the camera to (-10,
    // 10, 0), and the growth by a half takes away half of the distance to the point: (-5, 5, 0).
    MoveTo({{640, 250}, {640, 550}});
    EXPECT_THAT(fly.Position(), IsAt(-5, 5, 0));
    EXPECT_THAT(fly.EulerAngles(), IsAt(45, 90, 0));
}

TEST_F(FlyCameraTest, TheRightButtonOrbitsWithoutCoastingAndTheWheelApproaches) {
    // Half of the screen width is a quarter turn about the point. The second that follows would
    // show any coasting.
    RightDrag({0, 400}, kCentre);
    StepSeconds(1);
    EXPECT_THAT(fly.Position(), IsAt(10, 10, 0));
    // Two notches take two tenths of the distance as it was before the turn, so 10 becomes 8 and
    // not 8.1.
    Wheel(2);
    EXPECT_THAT(fly.Position(), IsAt(8, 8, 0));

    // The argument is a speed: -15 × 60 over a frame of a sixtieth of a second is 15 degrees. At
    // the distance of 11.314 the elevation falls from 45 to 30 degrees, which gives 11.314 × cos
    // 30° = 9.798 and 11.314 × sin 30° = 5.657.
    fly.Get<CameraFlyTouch>()->PanOnly(-15 * 60);
    EXPECT_THAT(fly.Position(), IsAt(9.798f, 5.657f, 0));
    fly.Get<CameraFlyTouch>()->RestoreStartPosition();
    EXPECT_THAT(fly.Position(), IsAt(0, 10, -10));
}

TEST_F(FlyCameraTest, TheWheelMovesATenthOfTheWayToThePointPerNotchAndTheInvertedOneTheOtherWay) {
    const std::tuple<bool, float, Vector3> cases[] = {
        {false, 2, {0, 8, -8}},
        {false, -2, {0, 12, -12}},
        {true, 2, {0, 12, -12}},
        {true, -2, {0, 8, -8}},
    };
    for (const auto& [inverted, notches, reached] : cases) {
        // Each case starts from the same place, since a notch is measured by the distance to the
        // point.
        fly.SetPosition({0, 10, -10});
        fly.Get<CameraFlyTouch>()->invertMouseWheel = inverted;
        Wheel(notches);
        EXPECT_THAT(fly.Position(), IsAt(reached.x, reached.y, reached.z)) << inverted << " " << notches;
    }
}

TEST_F(FlyCameraTest, DisablingInMidGestureRemovesTheMarkerAndStopsAllMotion) {
    Press({{500, 400}, {600, 400}});
    MoveTo({{600, 400}, {700, 400}});
    // The fingers are still down, so the component has to clear up itself without seeing the
    // release.
    fly.Get<CameraFlyTouch>()->SetEnabled(false);
    Release();
    EXPECT_FALSE(Scenes::FindObject("/Sphere"));

    const Quaternion rotation = fly.Rotation();
    fly.Get<CameraFlyTouch>()->SetEnabled(true);
    // Any turning speed kept from before would show in these frames, and the rotation is compared
    // exactly.
    Step(5);
    EXPECT_EQ(fly.Rotation(), rotation);
}

TEST_F(FlyCameraTest, AnUnfitGestureIsReported) {
    // The gesture is already on the object with its rotation switched off, and the camera
    // component reports it instead of changing it.
    LoadObjects(R"([{ "name": "Fly", "components": [{ "type": "TransformGesture", "rotates": false },
                                                    { "type": "CameraFlyTouch" }] }])");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("[CameraFlyTouch] Touch gesture is not set to transform, scale or rotate"));
}

} // namespace
