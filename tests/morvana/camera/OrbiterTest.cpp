/*
 * Checks a camera that circles a target at a limited distance. Its place is kept as a pose: x is
 * the turn in half circles, y the elevation in the same unit, and z the share of the way from the
 * least to the greatest distance. Gestures change the pose, the shape turns it into an offset from
 * the target, and linked orbiters take over the same pose.
 */
#include "morvana/camera/modes/OrbiterPathTest.h"

#include "morvana/camera/CameraTest.h"

using namespace Engine;
using namespace Morvana;
using Testing::IsAt;

namespace {

class OrbiterTest : public Testing::CameraTest {
protected:
    // With distances from 10 to 30, z = 0.5 means 20 from the centre, and x = 0 puts the orbiter
    // on the positive x axis.
    Scene& scene = LoadObjects(R"([
        { "name": "Centre" },
        { "name": "Orbiter", "components": [{ "type": "OrbiterPathTest", "target": "/Centre", "linkOrbiters": true,
            "currentPosition": [0, 0, 0.5], "moveTargetExtend": [5, 5, 5],
            "shape": { "sizeMin": { "x": 1, "y": 1, "z": 1 }, "sizeMax": { "x": 1, "y": 1, "z": 1 },
                       "distanceLimit": { "min": 10, "max": 30 } } }] },
        { "name": "Twin", "components": [{ "type": "OrbiterPathTest", "target": "/Centre", "linkOrbiters": true }] }])");
    OrbiterPathTest& orbiter = ComponentAt<OrbiterPathTest>("/Orbiter");
};

TEST(OrbiterShape, TurnsPosesIntoPlacesAndBack) {
    const OrbiterLimitShape shape;
    EXPECT_THAT(shape.OffsetOf({0.5f, 0.25f, 1}), IsAt(0, 4.0825f, 4.0825f));
    // When wrapping, 1.1 half circles become 1.1 - 2 = -0.9; otherwise they stop at 1. The
    // elevation ends at 0.495, just short of straight up at 0.5, and z is held between 0 and 1.
    EXPECT_THAT(shape.Limited({1.1f, 0.7f, -1}, true), IsAt(-0.9f, 0.495f, 0));
    EXPECT_THAT(shape.Limited({1.1f, 0, 2}, false), IsAt(1, 0, 1));

    EXPECT_THAT(shape.PoseAt({0, 3, 3}, 0), IsAt(0.5f, 0.25f, 0.3603f));
    // A point below the target gets the same pose as its mirror image above.
    EXPECT_THAT(shape.PoseAt({0, -3, 3}, 0), IsAt(0.5f, 0.25f, 0.3603f));
    EXPECT_THAT(shape.PoseAt({0, 10, 0}, 0), IsAt(0, 0, 1));
    // The direction is -0.5 or just as well 1.5 half circles. The one nearer to the second
    // argument, 0.9, is taken, so a turning camera does not jump round the circle.
    EXPECT_THAT(shape.PoseAt({0, 0, -1}, 0.9f), IsAt(1.5f, 0, 0));
}

TEST_F(OrbiterTest, ADragOrbitsAndCoastsAndItsTwinFollows) {
    Press({kCentre});
    // A quarter of the width is 0.25 half circles, or 45 degrees: 20 × 0.7071 = 14.142 on both
    // axes, still facing the centre.
    MoveTo({{320, 400}});
    EXPECT_THAT(orbiter.GetObject().Position(), IsAt(14.142f, 0, 14.142f));
    EXPECT_THAT(orbiter.GetObject().Forward(), IsAt(-0.7071f, 0, -0.7071f));

    // A last step of 12.8 pixels, 0.01 of the width, sets the speed for the coasting.
    MoveTo({{307.2f, 400}});
    Release();
    StepSeconds(2);
    // The last step of 0.01, then 0.01 × (1 + 0.9 + 0.81 + ...) until the speed is below a hundredth.
    EXPECT_THAT(orbiter.currentPosition, IsAt(0.26f + 0.0984f, 0, 0.5f, 0.0005f));
    // The twin has no pose of its own in the scene; it has to match exactly, not just nearly.
    EXPECT_EQ(ComponentAt<OrbiterPathTest>("/Twin").currentPosition, orbiter.currentPosition);

    Blink(orbiter.GetObject());
    EXPECT_THAT(orbiter.currentPosition, IsAt(0, 0, 0.5f));
}

TEST_F(OrbiterTest, APinchAndTheWheelChangeTheDistanceAndThreeFingersNothing) {
    Press({{540, 400}, {740, 400}});
    // The spread grows by a quarter, so z drops by 0.25 to 0.25, and the distance is 10 + 0.25 ×
    // 20 = 15.
    MoveTo({{515, 400}, {765, 400}});
    Release();
    EXPECT_THAT(orbiter.GetObject().Position(), IsAt(15, 0, 0));
    // A notch adds 0.1 to z, which is 2 units: 15 + 4 = 19.
    Wheel(2);
    EXPECT_THAT(orbiter.GetObject().Position(), IsAt(19, 0, 0));

    Press({{100, 100}, {200, 100}, {300, 100}});
    MoveTo({{100, 300}, {300, 300}, {500, 300}});
    EXPECT_THAT(orbiter.GetObject().Position(), IsAt(19, 0, 0));
}

TEST_F(OrbiterTest, TheRightButtonSlidesTheCentreWithinItsBox) {
    Step();
    // A tenth of the height, at a depth of 20: 0.1 × 2 × 20 × tan 30°.
    RightDrag(kCentre, {640, 320});
    StepSeconds(1);
    EXPECT_THAT(ObjectAt("/Centre").Position(), IsAt(0, 2.3094f, 0));
    EXPECT_THAT(orbiter.currentPosition, IsAt(0, 0, 0.5f));
    // Half of the height would add 11.547, but the centre may not leave its box of 5 each way.
    RightDrag(kCentre, {640, 0});
    EXPECT_THAT(ObjectAt("/Centre").Position(), IsAt(0, 5, 0));
}

} // namespace
