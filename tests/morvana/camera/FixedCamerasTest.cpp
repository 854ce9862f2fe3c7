/*
 * Checks two cameras that stay in their place or on a plane: one that looks around and zooms by
 * its field of view, and an orthographic one that slides, turns and zooms over a bounded
 * rectangle. Gestures are given in pixels, and the results are compared with angles, sizes or the
 * screen position of a world point noted before the gesture.
 */
#include "morvana/camera/CameraTest.h"
#include "morvana/camera/modes/Camera2dTouch.h"
#include "morvana/camera/modes/CameraLookBehaviour.h"
#include "morvana/camera/modes/CameraZoomBehaviour.h"

using namespace Engine;
using namespace Morvana;
using Testing::IsAt;

namespace {

class LookCameraTest : public Testing::CameraTest {
protected:
    Scene& scene = LoadObjects(R"([{ "name": "View", "components": [
        { "type": "CameraLookBehaviour", "currentRotation": [170, 0] },
        { "type": "CameraZoomBehaviour", "zoomSpeed": 1, "mouseSpeed": 50 }] }])");
    CameraLookBehaviour& look = ComponentAt<CameraLookBehaviour>("/View");
    // The JSON lists no Camera for this object; it comes along with the behaviours.
    Camera& camera = ComponentAt<Camera>("/View");
};

TEST_F(LookCameraTest, TheYawWrapsOrStopsAndComesBackWhenSwitchedOff) {
    Press({kCentre});
    // The finger goes 320 pixels left and 80 in height, at 0.075 degrees per pixel: 24 degrees of
    // yaw and 6 of pitch. Yaw 194 is past 180 and wraps to -166.
    MoveTo({{320, 320}});
    EXPECT_THAT(Vector3(look.currentRotation), IsAt(170 + 24 - 360, 6, 0));

    // Switching off in mid-drag restores the starting yaw of 170. The frames after the release
    // show that nothing of the old drag is left to move it.
    Blink(look.GetObject());
    Release();
    Step(5);
    EXPECT_THAT(look.GetObject().EulerAngles(), IsAt(0, 170, 0));

    look.continusXAxisRotation = false;
    Press({kCentre});
    MoveTo({{320, 400}});
    // Without wrapping, 170 + 24 is held at the limit of 180.
    EXPECT_EQ(look.currentRotation.x, 180);
}

TEST_F(LookCameraTest, ThePinchAndTheWheelStayInTheZoomRange) {
    Press({{540, 400}, {740, 400}});
    // The spread grows by a tenth, from 200 to 220 pixels, and takes 6 off the 60 degrees.
    MoveTo({{530, 400}, {750, 400}});
    Release();
    EXPECT_NEAR(camera.fieldOfView, 54, 1e-3);
    // One notch adds 5 degrees at this mouseSpeed. Ten the other way would reach 9, so the lower
    // limit of 45 holds.
    Wheel(1);
    EXPECT_NEAR(camera.fieldOfView, 59, 1e-3);
    Wheel(-10);
    EXPECT_EQ(camera.fieldOfView, 45);
    Blink(camera.GetObject());
    EXPECT_EQ(camera.fieldOfView, 60);
}

/// It sees 16 by 10 of a rectangle of 40 by 40.
class PlanCameraTest : public Testing::CameraTest {
protected:
    Scene& scene = LoadObjects(R"([{ "name": "Plan", "components": [{ "type": "Camera", "orthographic": true },
        { "type": "Camera2dTouch", "clampedExtend": [40, 40] }] }])");
    Object& plan = ObjectAt("/Plan");
    Camera& camera = ComponentAt<Camera>("/Plan");
};

TEST_F(PlanCameraTest, TheContentFollowsTwoFingersAlsoAfterATwist) {
    Press({kCentre});
    // One finger alone does not move the plan.
    MoveTo({{800, 400}});
    Release();
    EXPECT_THAT(plan.Position(), IsAt(0, 0, 0));

    const Vector3 underFinger = camera.ScreenToWorld({740, 400, 1});
    Press({{540, 400}, {740, 400}});
    // A quarter turn about an unmoved midpoint with the spread still 200, then a pure shift by
    // (160, 40). The shift has to be converted to the axes of the turned camera, or the point
    // would leave the second finger.
    MoveTo({{640, 300}, {640, 500}});
    MoveTo({{800, 340}, {800, 540}});
    EXPECT_THAT(camera.WorldToScreen(underFinger), IsAt(800, 540, 1, 0.1f));
}

TEST_F(PlanCameraTest, TheWheelZoomsAboutTheCursor) {
    const Vector3 underCursor = camera.ScreenToWorld({960, 200, 1});
    // The size halves from 5 to 2.5. The cursor is 320 pixels right of the centre, which is 4
    // units before and 2 after, so the camera itself has to move 2 units that way.
    Wheel(-5, {960, 200});
    EXPECT_FLOAT_EQ(camera.orthographicSize, 2.5f);
    EXPECT_THAT(camera.WorldToScreen(underCursor), IsAt(960, 200, 1, 0.1f));
}

TEST_F(PlanCameraTest, ItCoastsInsideItsRectangleAndSpringsBackFromOutside) {
    // 40 pixels are 0.5 units at 80 pixels per unit. The coasting adds up to ten times that step,
    // as steps shrinking by a tenth each do.
    RightDrag(kCentre, {600, 400});
    StepSeconds(2);
    EXPECT_THAT(plan.Position(), IsAt(0.5f * 10, 0, 0));

    // 1200 pixels are 15 units and would bring the centre from 5 to 20. The edge of the view may
    // go as far as the edge of the rectangle: half of 40 less half of 16 is 12.
    RightDrag({1200, 400}, {0, 400});
    StepSeconds(1);
    EXPECT_THAT(plan.Position(), IsAt(20 - 8, 0, 0));
}

} // namespace
