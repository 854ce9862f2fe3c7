/*
 * Queues made-up finger, mouse and key input and checks what gestures, touch layers and the
 * keyboard make of it. The fixture puts a full-screen layer, a tap gesture and a transform gesture
 * on one view, logs their events in order and adds up the steps of the transform. Input takes
 * effect when frames run, so a test presses, moves and releases first, then calls Step or Deliver,
 * and looks at the log after that.
 */
#include "engine/input/Input.h"

#include "engine/input/Gesture.h"
#include "engine/input/MouseFingers.h"
#include "engine/input/TouchLayer.h"
#include "engine/input/TouchManager.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InputTest : public Testing::EngineTest {
protected:
    InputTest() {
        view.Add<FullScreenLayer>();
        view.Add<TapGesture>().tapped.Add(&listener, [this] { events.push_back("tapped"); });
        gesture.started.Add(&listener, [this] { events.push_back("started"); });
        gesture.completed.Add(&listener, [this] { events.push_back("completed"); });
        gesture.transformed.Add(&listener, [this] {
            events.push_back("transformed");
            // Moves and turns add up, but scale factors multiply: steps of 1.5 and 2 make 3. That
            // is why scaled starts at 1 and the other totals at zero.
            moved += gesture.ScreenPosition() - gesture.PreviousScreenPosition();
            turned += gesture.DeltaRotation();
            scaled *= gesture.DeltaScale();
        });
    }

    void Deliver() {
        // One frame may leave events in the queue, so frames run until it is empty. The first runs
        // in any case, even with nothing queued.
        do
            Step();
        while (input.HasQueuedEvents());
    }

    void Click(PointerButton button) {
        input.MoveMouse({100, 100});
        input.SetMouseButton(button, true);
        input.SetMouseButton(button, false);
        Deliver();
    }

    Input& input = Input::Get();
    Object& view = Object::Create("View");
    TransformGesture& gesture = view.Add<TransformGesture>();
    std::vector<std::string> events;
    Vector2 moved;
    float turned = 0;
    float scaled = 1;
    // Goes first, so that a gesture that the end of the run completes no longer reaches the members above.
    Engine::Trackable listener;
};

TEST_F(InputTest, OnlyTheLeftButtonOrOneSteadyFingerTaps) {
    Click(PointerButton::Right);
    // Two fingers that overlap in time make no tap, whichever lifts first, and neither does a
    // press that is cancelled.
    input.PressFinger(0, {100, 100});
    input.PressFinger(1, {200, 100});
    input.ReleaseFinger(0);
    input.ReleaseFinger(1);
    input.PressFinger(0, {100, 100});
    input.CancelAll();
    Deliver();
    EXPECT_THAT(events, IsEmpty());

    Click(PointerButton::Left);
    input.PressFinger(0, {100, 100});
    input.MoveFinger(0, {103, 100});
    input.ReleaseFinger(0);
    Deliver();
    EXPECT_THAT(events, ElementsAre("tapped", "tapped"));
}

TEST_F(InputTest, ASlowDragLosesNoMotionToTheThresholdAndIsNoTap) {
    input.PressFinger(0, {100, 100});
    // At 105 the finger is still within the threshold and nothing is reported. At 110 the gesture
    // starts and its first step holds the full 10 pixels, including the 5 held back. Going back to
    // 100 adds -10, so the sum is 0 again.
    for (const float x : {105, 110, 100}) {
        input.MoveFinger(0, {x, 100});
        Deliver();
        EXPECT_EQ(moved.x, x == 110 ? 10 : 0);
    }
    input.ReleaseFinger(0);
    Deliver();
    EXPECT_THAT(events, ElementsAre("started", "transformed", "transformed", "completed"));
}

TEST_F(InputTest, TwoFingersMakeOneStepAndMayComeAndGoWithoutAJump) {
    // The midpoint stays at (400, 400), the distance grows from 200 to 400 and the line between
    // the fingers turns from level to upright: no move, scale 2, 90 degrees. Both moves arrive in
    // one step.
    input.PressFinger(0, {300, 400});
    input.PressFinger(1, {500, 400});
    input.MoveFinger(0, {400, 200});
    input.MoveFinger(1, {400, 600});
    Deliver();
    EXPECT_THAT(events, ElementsAre("started", "transformed"));

    // The remaining finger moves 10 pixels, which is all that may be added. Finger 2 shifts the
    // midpoint far away when it lands, and that shift must not count as motion.
    input.ReleaseFinger(0);
    input.MoveFinger(1, {410, 600});
    input.PressFinger(2, {900, 100});
    Deliver();
    Step();
    EXPECT_EQ(gesture.PointerCount(), 2);
    EXPECT_EQ(moved, Vector2(10, 0));
    EXPECT_NEAR(turned, 90, 1e-3);
    EXPECT_NEAR(scaled, 2, 1e-5);
}

TEST_F(InputTest, TheMouseStandsInForAPinch) {
    MouseFingers fingers;
    // The midpoint must stay put, so the second finger has to mirror the drag. With fingers 200
    // pixels apart, 50 pixels outwards on both sides give 300 / 200 = 1.5.
    fingers.Press(MouseFingers::Hand::Pinch, {300, 400});
    fingers.Move({250, 400});
    fingers.Release();
    Deliver();
    EXPECT_NEAR(scaled, 1.5, 1e-5);
    EXPECT_EQ(moved, Vector2());
}

TEST_F(InputTest, DisablingEndsAGestureAndItsFingerIsNotTakenUpAgain) {
    input.PressFinger(0, {100, 100});
    input.MoveFinger(0, {200, 100});
    Deliver();
    // Switching the view off completes the gesture while the finger is still down. The later move
    // to 300 would log a second "started" if the view took that finger up again.
    view.SetActive(false);
    view.SetActive(true);
    input.MoveFinger(0, {300, 100});
    input.ReleaseFinger(0);
    Deliver();
    EXPECT_THAT(events, ElementsAre("started", "transformed", "completed"));
}

TEST_F(InputTest, AFailingHandlerLeavesNoFingerBehind) {
    // This handler joins the one from the constructor. The single move makes one step and so one
    // error, and the release queued behind it must still be handled.
    gesture.transformed.Add(&listener, [] { throw std::runtime_error("broken"); });
    input.PressFinger(0, {100, 100});
    input.MoveFinger(0, {200, 100});
    input.ReleaseFinger(0);
    Deliver();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(gesture.PointerCount(), 0);
}

TEST_F(InputTest, TheUiAndThenTheFirstEnabledLayerOwnAPointer) {
    TouchManager& touches = TouchManager::Get();
    auto& other = Spawn<FullScreenLayer>();
    EXPECT_EQ(touches.HitTest({}).target, &view);
    // With false the layer does not get ahead of the view; the default call puts it first. A
    // disabled layer is passed over without being removed.
    touches.AddLayer(other, 0, false);
    EXPECT_EQ(touches.HitTest({}).target, &view);
    touches.AddLayer(other, 0);
    EXPECT_EQ(touches.HitTest({}).target, &other.GetObject());
    other.SetEnabled(false);
    EXPECT_EQ(touches.HitTest({}).target, &view);

    touches.SetUiHitTest([panel = Ref(Object::Create("Panel"))](Vector2) { return panel; });
    Click(PointerButton::Left);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(InputTest, KeysStayQuietWhileATextFieldHasThem) {
    Keyboard& keyboard = Keyboard::Get();
    input.SetKey(Key::Left, true);
    Step();
    EXPECT_TRUE(keyboard.WentDown(Key::Left));
    // A second press without a release counts as a repeat: it is listed as a stroke, but the key
    // did not go down anew.
    input.SetKey(Key::Left, true);
    Step();
    EXPECT_FALSE(keyboard.WentDown(Key::Left));
    EXPECT_TRUE(keyboard.Strokes().at(0).repeat);
    EXPECT_EQ(keyboard.Axis("Horizontal"), -1);

    // The flag counts while the frame runs. Clearing it afterwards does not bring the press back,
    // though the stroke itself stays listed.
    keyboard.SetTakenForText(true);
    input.SetKey(Key::Escape, true);
    Step();
    keyboard.SetTakenForText(false);
    EXPECT_EQ(keyboard.Strokes().at(0).key, Key::Escape);
    EXPECT_FALSE(keyboard.WentDown(Key::Escape));
    EXPECT_THROW(keyboard.Axis("Sideways"), std::invalid_argument);
}

} // namespace
