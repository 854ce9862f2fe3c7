#include "morvana/motion/Manipulators.h"

#include "engine/physics/Physics.h"
#include "morvana/camera/CameraTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using Testing::IsAt;

namespace {

/// A crate of 2 × 1 × 2 on a floor, seen from 10 units straight above, with a wall on its right whose face stands at
/// x = 3.5. The camera's up is the world's forward.
class Dragging : public Testing::CameraTest {
protected:
    Vector2 ScreenOf(Vector3 point) const { return eye.WorldToScreen(point).XY(); }

    /// Drags one finger from the crate's top towards `to`, in `steps` frames, and holds it there a while.
    void DragTo(Vector3 to, int steps = 10) {
        const Vector2 from = ScreenOf(crate.Position() + Vector3(0, 0.5f, 0));
        Press({from});
        for (int step = 1; step <= steps; ++step)
            MoveTo({from + (ScreenOf(to) - from) * (float(step) / float(steps))});
    }

    Scene& scene = LoadObjects(R"([
        { "name": "Eye", "position": [0, 10.5, 0], "rotation": [90, 0, 0],
          "components": [{ "type": "Camera" }, { "type": "SceneTouchLayer" }] },
        { "name": "Floor", "position": [0, -0.5, 0], "components": [{ "type": "BoxCollider", "size": [40, 1, 40] }] },
        { "name": "Wall", "position": [4, 1, 0], "components": [{ "type": "BoxCollider", "size": [1, 2, 40] }] },
        { "name": "Crate", "position": [0, 0.5, 0],
          "components": [{ "type": "BoxCollider", "size": [2, 1, 2] }, { "type": "RigidBody" },
                         { "type": "WorldTransformGesture", "plane": "World" }, { "type": "MoveObjectsTS" },
                         { "type": "RotateObjectsTS" }] }])");
    Camera& eye = ComponentAt<Camera>("/Eye");
    Object& crate = ObjectAt("/Crate");
    RigidBody& body = ComponentAt<RigidBody>("/Crate");
    MoveObjectsTS& drag = ComponentAt<MoveObjectsTS>("/Crate");
};

TEST_F(Dragging, ADraggedBodyFloatsWithoutSpinningAndStopsAtAWall) {
    StepSeconds(0.5f);
    DragTo({8, 1, 0});
    EXPECT_TRUE(drag.IsDragging());
    EXPECT_FALSE(body.useGravity);
    StepSeconds(0.5f);
    EXPECT_GT(crate.Position().x, 2);
    EXPECT_LT(crate.Position().x, 2.55f);
    EXPECT_NEAR(crate.Position().z, 0, 0.05f);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
    // Pressed against the wall, it may tip a little, but no more.
    EXPECT_LT(Angle(crate.Rotation(), Quaternion()), 3);

    // Back along the wall and away from it, the crate follows the finger again.
    const Vector2 held = ScreenOf({8, 1, 0});
    MoveTo({held + (ScreenOf({0, 1, -2}) - ScreenOf({8, 1, 0}))});
    StepSeconds(0.5f);
    EXPECT_THAT(crate.Position(), IsAt(-5.5f, 0.5f, -2, 0.1f));
    Release();
    EXPECT_FALSE(drag.IsDragging());
    EXPECT_TRUE(body.useGravity);
}

TEST_F(Dragging, AFlungBodyStopsAtAThinWall) {
    // The wall is a board; the finger goes past it by 8 units in two frames, far more than the crate's size in a step.
    ObjectAt("/Wall").SetActive(false);
    LoadObjects(R"([{ "name": "Board", "position": [3.65, 1, 0],
                      "components": [{ "type": "BoxCollider", "size": [0.3, 2, 40] }] }])",
                LoadMode::Additive);
    StepSeconds(0.5f);
    DragTo({8, 1, 0}, 2);
    StepSeconds(0.5f);
    EXPECT_GT(crate.Position().x, 2);
    EXPECT_LT(crate.Position().x, 2.55f);
    Release();
}

TEST_F(Dragging, ReleasedTheBodyKeepsATenthOfItsDragSpeedAndGravity) {
    // With the simulation held, the drag's velocity stays as the physics step set it.
    Physics::SetAutomatic(false);
    DragTo({1, 1, 0}, 1);
    Step(3);
    EXPECT_THAT(body.velocity, IsAt(1 / Time::kPhysicsStep, 0, 0, 0.1f));
    Release();
    EXPECT_THAT(body.velocity, IsAt(0.1f / Time::kPhysicsStep, 0, 0, 0.01f));
    EXPECT_EQ(body.angularVelocity, Vector3());
    EXPECT_TRUE(body.useGravity);
    EXPECT_EQ(drag.NewPosition(), crate.Position());
}

TEST_F(Dragging, DisabledWhileDraggingTheBodyIsLetGoAndFallsOnceEnabled) {
    StepSeconds(0.5f);
    DragTo({2, 1, 0}, 3);
    drag.SetEnabled(false);
    EXPECT_FALSE(drag.IsDragging());
    EXPECT_TRUE(body.useGravity);
    EXPECT_EQ(drag.NewPosition(), crate.Position());

    // Lifted and enabled again while the finger still moves, it is not pinned to the drag's target but falls.
    drag.SetEnabled(true);
    crate.SetPosition(crate.Position() + Vector3(0, 2, 0));
    MoveTo({ScreenOf({3, 1, 0})});
    StepSeconds(1.5f);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
    Release();
}

TEST_F(Dragging, ATwistTurnsTheBodyWithTheFingers) {
    // Two fingers about the crate's centre go a quarter turn counter-clockwise on the screen, in three steps.
    StepSeconds(0.5f);
    const Vector2 centre = ScreenOf({0, 1, 0});
    const float radius = 30;
    Press({centre - Vector2(radius, 0), centre + Vector2(radius, 0)});
    for (const float degrees : {30.0f, 60.0f, 90.0f}) {
        const Vector2 arm =
            Vector2(std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)) * radius;
        MoveTo({centre - arm, centre + arm});
    }
    Release();
    // The screen's right is the world's right and its up the world's forward: the crate's right now points forward.
    EXPECT_THAT(crate.Right(), IsAt(0, 0, 1, 0.02f));
    EXPECT_THAT(crate.Up(), IsAt(0, 1, 0, 0.02f));
}

/// A large slab, 4 units thick, that faces an eye 40 units behind it, looking along +Z.
class Facing : public Testing::CameraTest {
protected:
    Scene& scene = LoadObjects(R"([
        { "name": "Eye", "position": [0, 0, -40], "components": [{ "type": "Camera" }, { "type": "SceneTouchLayer" }] },
        { "name": "Card", "components": [{ "type": "BoxCollider", "size": [60, 60, 4] }, { "type": "MoveObjectLocalSpace" },
                                         { "type": "RotateObjectCamLayerSpace" }] }])");
    Camera& eye = ComponentAt<Camera>("/Eye");
    Object& card = ObjectAt("/Card");

    Vector2 ScreenOf(Vector3 point) const { return eye.WorldToScreen(point).XY(); }

    void Drag(const Points& from, Vector2 by) {
        Press(from);
        Points to = from;
        for (Vector2& finger : to)
            finger += by;
        MoveTo(to);
        Release();
    }
};

TEST_F(Facing, TheCardFollowsOneFingerWithinItsOwnPlane) {
    ComponentAt<RotateObjectCamLayerSpace>("/Card").SetEnabled(false);
    struct Case {
        Vector3 angles;
        int fingers;
        Vector3 pressed; ///< Where the finger lands on the slab's face.
        Vector3 worldMove;
        Vector3 expected;
    };
    const Case cases[] = {
        {{}, 1, {0, 0, -2}, {1, 0.5f, 0}, {1, 0.5f, 0}},
        {{}, 2, {0, 0, -2}, {1, 0.5f, 0}, {}},
        // Turned a quarter about x, the slab's own z axis is the world's vertical, and that part of the move goes.
        {{90, 0, 0}, 1, {0, 0, -30}, {1, 0.5f, 0}, {1, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &test - cases);
        card.SetPosition({});
        card.SetEulerAngles(test.angles);
        Points fingers;
        for (int finger = 0; finger < test.fingers; ++finger)
            fingers.push_back(kCentre + Vector2(40.0f * float(finger), 0));
        Drag(fingers, ScreenOf(test.pressed + test.worldMove) - ScreenOf(test.pressed));
        EXPECT_THAT(card.Position(), IsAt(test.expected.x, test.expected.y, test.expected.z, 0.01f));
    }
}

TEST_F(Facing, ADragAcrossHalfTheScreenTurnsTheCardAQuarterAboutTheViewsAxes) {
    ComponentAt<MoveObjectLocalSpace>("/Card").SetEnabled(false);
    struct Case {
        Vector2 by;
        int fingers;
        Vector3 forward;
    };
    const Case cases[] = {
        // The face towards the eye follows the finger: dragged right, the far face swings left; dragged up, it
        // goes down.
        {{640, 0}, 1, {-1, 0, 0}},
        {{-320, 0}, 1, {0.7071f, 0, 0.7071f}},
        {{0, 200}, 1, {0, -0.7071f, 0.7071f}},
        {{640, 0}, 2, {0, 0, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &test - cases);
        card.SetRotation({});
        Points fingers{kCentre - Vector2(test.by.x / 2, test.by.y / 2)};
        if (test.fingers == 2)
            fingers.push_back(fingers.front() + Vector2(40, 0));
        Drag(fingers, test.by);
        EXPECT_THAT(card.Forward(), IsAt(test.forward.x, test.forward.y, test.forward.z, 0.01f));
    }
}

/// A 10 s flight scrubbed by three fingers anywhere on the screen.
class ThreeFingerScrub : public Testing::CameraTest {
protected:
    Scene& scene = LoadObjects(R"([
        { "name": "Film", "components": [
            { "type": "Animator", "states": [{ "name": "Flight", "clip": { "curves": [
                { "path": "", "property": "localPosition.x", "curve": [[0, 0, 1, 1], [10, 10, 1, 1]] }] } }] },
            { "type": "ControlAnimation", "myAnimator": "." }] },
        { "name": "View", "components": [{ "type": "FullScreenLayer" }, { "type": "TransformGesture" },
                                         { "type": "TouchControlAnimation", "controller": "/Film" }] }])");
    ControlAnimation& control = ComponentAt<ControlAnimation>("/Film");
    TouchControlAnimation& scrub = ComponentAt<TouchControlAnimation>("/View");

    /// Puts `fingers` down side by side about the centre, less the half of `by`, and moves them by `by`.
    void Scrub(Vector2 by, int fingers = 3, bool lift = true) {
        Points down;
        for (int finger = 0; finger < fingers; ++finger)
            down.push_back(kCentre - by / 2 + Vector2(40.0f * float(finger), 0));
        Press(down);
        for (Vector2& finger : down)
            finger += by;
        MoveTo(down);
        if (lift)
            Release();
    }
};

TEST_F(ThreeFingerScrub, ThreeFingersMoveTheProgressByTheLengthOfTheirMoveWithinZeroAndOne) {
    control.ForceProgress(0.2f);
    struct Case {
        Vector2 by;
        int fingers;
        float expected;
    };
    const Case cases[] = {
        {{640, 0}, 3, 0.7f},
        {{-320, -400}, 3, 0.7f - std::hypot(0.25f, 0.5f)},
        {{640, 0}, 2, 0.7f - std::hypot(0.25f, 0.5f)},
        {{1000, 600}, 3, 1},
        {{-1000, 0}, 3, 1 - 1000.0f / 1280},
        {{-1000, 0}, 3, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &test - cases);
        Scrub(test.by, test.fingers);
        EXPECT_NEAR(control.Progress(), test.expected, 1e-3f);
        EXPECT_TRUE(control.Pause());
    }
    StepSeconds(1);
    EXPECT_NEAR(control.Progress(), 0, 1e-3f);
}

TEST_F(ThreeFingerScrub, EachScrubStartsFromTheControllersProgress) {
    // Lifted together, the fingers end the scrub without a step of another count.
    Scrub({320, 0});
    EXPECT_NEAR(control.Progress(), 0.25f, 1e-3f);
    control.ForceProgress(0.6f);
    Scrub({128, 0});
    EXPECT_NEAR(control.Progress(), 0.7f, 1e-3f);

    // One of three lifted, the two others moved, and the third put back down.
    Scrub({128, 0}, 3, false);
    Input::Get().ReleaseFinger(2);
    Step();
    MoveTo({kCentre + Vector2(64, 10), kCentre + Vector2(104, 10)});
    EXPECT_FALSE(scrub.GestureActive());
    control.ForceProgress(0.1f);
    Input::Get().PressFinger(2, kCentre);
    Step();
    const Points fingers{kCentre + Vector2(128, 10), kCentre + Vector2(168, 10), kCentre + Vector2(64, 0)};
    MoveTo(fingers);
    Release();
    EXPECT_NEAR(control.Progress(), 0.1f + 0.05f, 1e-3f);
}

class Misconfigured : public Testing::EngineTest {};

TEST_F(Misconfigured, AGestureThatCannotDoTheJobIsReported) {
    LoadObjects(R"([
        { "name": "A", "components": [{ "type": "WorldTransformGesture", "translates": false }, { "type": "MoveObjectLocalSpace" }] },
        { "name": "B", "components": [{ "type": "WorldTransformGesture", "translates": false }, { "type": "MoveObjectsTS" }] },
        { "name": "C", "components": [{ "type": "TransformGesture", "translates": false }, { "type": "RotateObjectCamLayerSpace" }] },
        { "name": "D", "components": [{ "type": "WorldTransformGesture", "rotates": false }, { "type": "RotateObjectsTS" }] },
        { "name": "E", "components": [{ "type": "TransformGesture", "translates": false }, { "type": "TouchControlAnimation" }] }])");
    EXPECT_THAT(TakeErrors(), ElementsAre("[CameraFlyTouch] Touch gesture is not set to transform, scale or rotate",
                                          "[CameraFlyTouch] Touch gesture is not set to transform",
                                          "[RotateObjectCamLayerSpace] Touch gesture is not Translation",
                                          "[CameraFlyTouch] Touch gesture is not set to rotate",
                                          "[CameraFlyTouch] Touch gesture is not set to transform"));
}

} // namespace
