#include "engine/input/Gesture.h"

#include "engine/input/Input.h"
#include "engine/input/TouchLayer.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Looks along its object's forward axis with parallel rays, one world unit per hundred pixels, and gives every
/// pointer to one object at a fixed point.
class ParallelEye : public TouchLayer {
public:
    Ref<Object> target;
    std::optional<Vector3> point;
    bool seesScene = true;

    Answer Hit(const Pointer&, PointerHit& hit) override {
        hit.target = target;
        hit.point = point;
        return Answer::Hit;
    }

    std::optional<Ray> ScreenRay(Vector2 position) const override {
        if (!seesScene)
            return std::nullopt;
        return Ray{GetObject().TransformPoint(Vector3(position.x, position.y, 0) / 100), GetObject().Forward()};
    }

    static void Describe(Type<ParallelEye>& type) { type.Inherits<TouchLayer>(); }
};

class WorldGestureTest : public Testing::EngineTest {
protected:
    WorldGestureTest() {
        RegisterTypes<ParallelEye>();
        gesture.transformed.Add(&listener, [this] {
            moved += gesture.WorldDelta();
            turned += gesture.DeltaRotation();
        });
    }

    /// Presses a finger, or two about `from`, moves them by `by` pixels in two frames and lifts them.
    void Drag(Vector2 from, Vector2 by, int fingers = 1) {
        Input& input = Input::Get();
        for (int finger = 0; finger < fingers; ++finger)
            input.PressFinger(finger, from + Vector2(100.0f * finger, 0));
        Step();
        for (const float part : {0.5f, 1.0f}) {
            for (int finger = 0; finger < fingers; ++finger)
                input.MoveFinger(finger, from + Vector2(100.0f * finger, 0) + by * part);
            Step();
        }
        for (int finger = 0; finger < fingers; ++finger)
            input.ReleaseFinger(finger);
        Step();
    }

    Object& piece = Object::Create("Piece");
    WorldTransformGesture& gesture = piece.Add<WorldTransformGesture>();
    // Ten units behind and above the piece.
    ParallelEye& eye = Spawn<ParallelEye>([this](ParallelEye& layer) {
        layer.target = piece;
        layer.GetObject().SetPosition({0, 10, -10});
    });
    Vector3 moved;
    float turned = 0;
};

TEST_F(WorldGestureTest, AMoveLandsOnThePlaneThatItsKindChooses) {
    struct Case {
        WorldTransformGesture::PlaneKind kind;
        Vector3 normal;
        Vector3 eyeAngles;
        Vector3 pieceAngles;
        Vector3 expectedMove;
        Vector3 expectedNormal;
    };
    using enum WorldTransformGesture::PlaneKind;
    // The eye looks along +Z, or straight down with +Z as its up; the finger goes 200 pixels right and 100 up.
    const Case cases[] = {
        {FacingView, kUp, {}, {}, {2, 1, 0}, kForward},
        {FacingView, kUp, {90, 0, 0}, {}, {2, 0, 1}, -kUp},
        // The floor seen from above, its normal turned to face away from the eye.
        {World, kUp, {90, 0, 0}, {}, {2, 0, 1}, -kUp},
        // A floor seen edge on gives no move.
        {World, kUp, {}, {}, {}, kUp},
        // The piece lies on its back: its up is the world's back, square to the view.
        {Object, kUp, {}, {-90, 0, 0}, {2, 1, 0}, kForward},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &test - cases);
        eye.GetObject().SetEulerAngles(test.eyeAngles);
        piece.SetEulerAngles(test.pieceAngles);
        gesture.plane = test.kind;
        gesture.planeNormal = test.normal;
        moved = {};
        Drag({300, 300}, {200, 100});
        EXPECT_NEAR(Distance(moved, test.expectedMove), 0, 1e-4);
        EXPECT_NEAR(Distance(gesture.PlaneNormal(), test.expectedNormal), 0, 1e-4);
    }
}

TEST_F(WorldGestureTest, ThePlaneGoesThroughThePressedPointAndMissesBehindTheEye) {
    // Parallel rays from z = -10 meet a plane square to them anywhere in front, at the same place.
    gesture.plane = WorldTransformGesture::PlaneKind::World;
    gesture.planeNormal = {0, 0, 1};
    eye.point = Vector3(0, 0, 5);
    Drag({300, 300}, {100, 0});
    EXPECT_EQ(gesture.ProjectionPlane().SignedDistance({0, 0, 5}), 0);
    EXPECT_NEAR(moved.x, 1, 1e-5);

    moved = {};
    eye.point = Vector3(0, 0, -15);
    Drag({300, 300}, {100, 0});
    EXPECT_EQ(moved, Vector3());

    // Without a point of its own, the plane passes through the object.
    piece.SetPosition({0, 0, 3});
    eye.point.reset();
    Drag({300, 300}, {100, 0});
    EXPECT_EQ(gesture.ProjectionPlane().SignedDistance({0, 0, 3}), 0);
}

TEST_F(WorldGestureTest, ALayerThatSeesNoSceneGivesTheTwistButNoMove) {
    eye.seesScene = false;
    int steps = 0;
    gesture.transformed.Add(&listener, [&] { ++steps; });
    Drag({300, 300}, {100, 100}, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(moved, Vector3());
    EXPECT_EQ(gesture.PointerCount(), 0);

    // Two fingers, one kept in place and the other going round it: the twist is counter-clockwise on the screen.
    eye.seesScene = true;
    Input& input = Input::Get();
    input.PressFinger(0, {300, 300});
    input.PressFinger(1, {400, 300});
    Step();
    input.MoveFinger(1, {300, 400});
    Step();
    input.ReleaseFinger(0);
    input.ReleaseFinger(1);
    Step();
    EXPECT_NEAR(turned, 90, 1e-3);
}

} // namespace
