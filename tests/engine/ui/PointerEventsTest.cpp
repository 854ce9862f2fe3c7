/*
 * Checks which objects hear a pointer's press, click, drag, hover, wheel and pinch, in what order,
 * and when the scene's gestures get it instead. Small handler components write a line into one
 * diary owned by the fixture, and Diary() hands over the lines and empties it, so each check
 * covers what came since the last. Listen() must be used to add a diarist, as it connects the
 * diary. The layout is a 200 pixel square centred in a 600 pixel one, which leaves the screen's
 * corners to the scene.
 */
#include "engine/input/Gesture.h"
#include "engine/input/TouchLayer.h"
#include "engine/input/TouchManager.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/events/PointerTrigger.h"
#include "engine/ui/events/SceneHandOver.h"
#include "engine/ui/widgets/Button.h"
#include "support/WidgetTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Base of the components that record what they hear. The diary belongs to the fixture and has to
// be set before the first event, since Note() writes through the pointer unchecked.
struct Diarist : Component {
    std::vector<std::string>* diary = nullptr;

    void Note(std::string_view what) const { diary->push_back(fmt::format("{} {}", GetObject().Name(), what)); }
};

struct PressDiarist : Diarist, PressHandler, ClickHandler {
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    // The flag is read while the click is delivered, which tells a plain click from one that ends
    // the object's own drag.
    void OnClick(PointerEvent& event) override { Note(event.dragging ? "click while dragging" : "click"); }
};

struct DragDiarist : Diarist, DragHandler, ScrollHandler {
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
    void OnScroll(PointerEvent&) override { Note("scroll"); }
};

/// Passes its drags on, as a panel does to the view behind it.
struct Forwarder : Diarist, DragHandler {
    // Set by the test after Listen() returns; it must be there before a drag begins.
    Ref<SceneHandOver> to;

    // Notes the beginning before handing the drag over, so the diary shows that the panel heard it
    // first.
    void OnBeginDrag(PointerEvent& event) override {
        Note("begin");
        to->OnBeginDrag(event);
    }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
};

struct HoverDiarist : Diarist, HoverHandler {
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
};

// Multiplies the ratios of successive events, so the product is the whole pinch: fingers going
// from 80 to 160 apart give 2.
struct Zoomer : Component, PinchHandler {
    float zoom = 1;
    Vector2 center;

    void OnPinch(PinchRotateEventData& event) override {
        zoom *= event.delta;
        center = event.MeanPosition();
    }
};

class PointerEventsTest : public Testing::WidgetTest {
protected:
    PointerEventsTest() {
        LoadUi(
            R"([{"name": "Outer", "components": [{"type": "UiRect", "size": [600, 600]}, {"type": "Panel"}], "children": [
                      {"name": "Inner", "components": [{"type": "UiRect", "size": [200, 200]}, {"type": "Panel"}]}]}])");
    }

    // Adds a new component at each call, even to an object that already has one of that type, and
    // returns it for further setting up. The diary is connected in the function passed to Add.
    template <class T>
    T& Listen(std::string_view path) {
        return ObjectAt(path).Add<T>([&](T& diarist) { diarist.diary = &mDiary; });
    }

    std::vector<std::string> Diary() { return std::exchange(mDiary, {}); }

    // Presses two fingers 40 pixels either side of the middle and moves them out by 10 a step to
    // 80 either side, then lifts both. The distance doubles from 80 to 160 while the mean stays at
    // kMiddle.
    void Spread() {
        for (int step = 0; step <= 4; ++step) {
            for (const int finger : {0, 1}) {
                const Vector2 point = kMiddle + Vector2((finger ? 1.f : -1.f) * float(40 + 10 * step), 0);
                step == 0 ? Input::Get().PressFinger(finger, point) : Input::Get().MoveFinger(finger, point);
            }
            Step(2);
        }
        Lift(0);
        Lift(1);
    }

    static constexpr const char* kOuter = "/UI/Outer";
    static constexpr const char* kInner = "/UI/Outer/Inner";
    // The centre of both squares. Inner spans x 540 to 740 and Outer 340 to 940, so 60 pixels to
    // the right is still on Inner and 200 is on Outer alone.
    static constexpr Vector2 kMiddle{640, 400};

    std::vector<std::string> mDiary;
};

TEST_F(PointerEventsTest, ClimbToTheNearestHandlersAndReachThemAll) {
    Listen<PressDiarist>(kOuter);
    Tap(kInner);
    EXPECT_THAT(Diary(), ElementsAre("Outer down", "Outer up", "Outer click"));

    // Both enabled handlers on the nearest object hear each event, the disabled one hears nothing,
    // and Outer is no longer reached.
    Listen<PressDiarist>(kInner);
    Listen<PressDiarist>(kInner);
    Listen<PressDiarist>(kInner).SetEnabled(false);
    Tap(kInner);
    EXPECT_THAT(Diary(), ElementsAre("Inner down", "Inner down", "Inner up", "Inner up", "Inner click", "Inner click"));
}

TEST_F(PointerEventsTest, APressIsNoClickWhenItEndsElsewhereOrIsCancelled) {
    Listen<PressDiarist>(kInner);
    Swipe(kMiddle, kMiddle + Vector2(200, 0));
    Lift();
    EXPECT_THAT(Diary(), ElementsAre("Inner down", "Inner up"));

    // A swipe to its own start is a still finger held down, so here it is the cancelling that
    // costs the click.
    Swipe(kMiddle, kMiddle);
    Input::Get().CancelAll();
    Step(2);
    EXPECT_THAT(Diary(), ElementsAre("Inner down", "Inner up"));
}

TEST_F(PointerEventsTest, AParentsDragTakesThePressAwayButAnObjectsOwnDoesNot) {
    Listen<PressDiarist>(kInner);
    Listen<DragDiarist>(kOuter);
    // Two pixels are too few to begin a drag, so the press survives to become a click.
    Swipe(kMiddle, kMiddle + Vector2(2, 0));
    Lift();
    EXPECT_THAT(Diary(), ElementsAre("Inner down", "Inner up", "Inner click"));

    // Inner is told of the release when Outer's drag begins, not when the finger lifts, and gets
    // no click though the finger is still on it.
    Swipe(kMiddle, kMiddle + Vector2(60, 0));
    Lift();
    EXPECT_THAT(Diary(), ElementsAre("Inner down", "Inner up", "Outer begin", "Outer end"));

    Listen<DragDiarist>(kInner);
    Swipe(kMiddle, kMiddle + Vector2(60, 0));
    Lift();
    EXPECT_THAT(Diary(),
                ElementsAre("Inner down", "Inner begin", "Inner up", "Inner click while dragging", "Inner end"));
}

TEST_F(PointerEventsTest, HoveringReachesAncestorsAndTheWheelClimbs) {
    Listen<HoverDiarist>(kOuter);
    Listen<HoverDiarist>(kInner);
    Listen<DragDiarist>(kOuter);
    // On Outer alone, then on Inner, then off both. Moving onto Inner does not leave Outer, and
    // the wheel turned there climbs to Outer because Inner has no scroll handler.
    for (const Vector2 point : {kMiddle + Vector2(200, 0), kMiddle, Vector2(5, 5)}) {
        Input::Get().MoveMouse(point);
        Input::Get().TurnWheel({0, point == kMiddle ? 1.f : 0.f});
        Step();
    }
    EXPECT_THAT(Diary(), ElementsAre("Outer enter", "Inner enter", "Outer scroll", "Inner exit", "Outer exit"));
}

TEST_F(PointerEventsTest, ATriggerRunsFirstAndOnlyStopsWhatItListensTo) {
    Listen<PressDiarist>(kInner);
    Listen<DragDiarist>(kOuter);
    // Added after the diarist, yet it runs before it. It listens for presses alone, so the drag
    // still climbs past it to Outer.
    ObjectAt(kInner).Add<PointerTrigger>().onDown.Add(&listener, [this] { mDiary.push_back("trigger"); });
    Swipe(kMiddle, kMiddle + Vector2(60, 0));
    EXPECT_THAT(Diary(), ElementsAre("trigger", "Inner down", "Inner up", "Outer begin"));
}

TEST_F(PointerEventsTest, AStillLongPressReplacesTheClickAndAMovedOneIsNone) {
    Listen<PressDiarist>(kInner);
    ObjectAt(kOuter).Add<PointerTrigger>().onLongPress.Add(&listener, [this] { mDiary.push_back("long press"); });
    Input::Get().PressFinger(0, kMiddle);
    // 0.4 seconds is too short for a long press; the next half second makes it 0.9, which is
    // enough.
    StepSeconds(0.4f);
    EXPECT_THAT(Diary(), ElementsAre("Inner down"));
    StepSeconds(0.5f);
    Lift();
    EXPECT_THAT(Diary(), ElementsAre("long press", "Inner up"));

    Tap(kMiddle);
    EXPECT_THAT(Diary(), ElementsAre("Inner down", "Inner up", "Inner click"));

    // The movement rules out the long press, but with nobody taking the drag the release on Inner
    // is still a click.
    Swipe(kMiddle, kMiddle + Vector2(60, 0));
    StepSeconds(1);
    Lift();
    EXPECT_THAT(Diary(), ElementsAre("Inner down", "Inner up", "Inner click"));
}

TEST_F(PointerEventsTest, ADragBegunOnAPanelNeverReachesTheScene) {
    Object& camera = Object::Create("Camera");
    camera.Add<FullScreenLayer>();
    int gestures = 0;
    camera.Add<TransformGesture>().started.Add(&listener, [&] { ++gestures; });
    Listen<DragDiarist>(kOuter);

    // Where the pointer goes down decides who gets it: this one starts on the panel and ends off
    // it, the next does the reverse.
    Swipe(kMiddle, {20, 20});
    Lift();
    EXPECT_EQ(gestures, 0);
    EXPECT_THAT(Diary(), ElementsAre("Outer begin", "Outer end"));

    Swipe({20, 20}, kMiddle);
    Lift();
    EXPECT_EQ(gestures, 1);
    EXPECT_THAT(Diary(), ElementsAre());
}

// Handed over, a drag's pointer drives the scene's gestures from where it is, and is no tap there; the panel still
// hears it to its end. Two fingers handed over pinch the scene.
TEST_F(PointerEventsTest, ADragHandedToTheSceneGoesOnThere) {
    Object& camera = Object::Create("Camera");
    camera.Add<FullScreenLayer>();
    TransformGesture& gesture = camera.Add<TransformGesture>();
    Vector2 moved;
    float scale = 1;
    gesture.transformed.Add(&listener, [&] {
        // Adds up the movement the gesture itself reports, so whatever the pointer did before the
        // hand-over is left out.
        moved += gesture.ScreenPosition() - gesture.PreviousScreenPosition();
        scale *= gesture.DeltaScale();
    });
    int taps = 0;
    camera.Add<TapGesture>().tapped.Add(&listener, [&] { ++taps; });
    std::vector<int> handed;
    SceneHandOver& handOver = camera.Add<SceneHandOver>();
    handOver.onHandedOver.Add(&listener, [&](int pointer) { handed.push_back(pointer); });
    Listen<Forwarder>(kOuter).to = handOver;

    // Ten steps of 20 pixels: the drag begins, and is handed over, at the first.
    Swipe(kMiddle, kMiddle + Vector2(200, 0));
    StepSeconds(0.5);
    Lift();
    // Of the ten steps the first went to the panel, which leaves 9 x 20 = 180 for the gesture.
    EXPECT_EQ(moved, Vector2(180, 0));
    EXPECT_EQ(taps, 0);
    EXPECT_THAT(handed, ElementsAre(0));
    EXPECT_THAT(Diary(), ElementsAre("Outer begin", "Outer end"));

    Spread();
    // The first move, to 50 either side, starts the drags and hands them over, so the scene sees
    // 100 grow to 160, which is 1.6.
    EXPECT_NEAR(scale, 80.f / 50.f, 1e-3);
    EXPECT_THAT(handed, ElementsAre(0, 1, 2));
    EXPECT_THAT(Diary(), ElementsAre("Outer begin", "Outer begin", "Outer end", "Outer end"));

    // Nothing to hand over: a pointer pressed on the scene, one handed over already, one that is up. Pointers are
    // numbered anew for each press.
    TouchManager& touches = TouchManager::Get();
    // The list must not be empty, so this is called after a press has been stepped and before the
    // finger lifts.
    const auto latest = [&] { return touches.Pointers().back().id; };
    Input::Get().PressFinger(0, {20, 20});
    Step();
    EXPECT_FALSE(touches.HandOverToScene(latest())) << "pressed on the scene";
    Lift();
    EXPECT_EQ(taps, 1) << "a tap on the scene itself";
    Input::Get().PressFinger(0, kMiddle);
    Step();
    const int onPanel = latest();
    EXPECT_TRUE(touches.HandOverToScene(onPanel));
    EXPECT_FALSE(touches.HandOverToScene(onPanel)) << "handed over already";
    Lift();
    EXPECT_EQ(taps, 1) << "a still press handed over is no tap";
    EXPECT_FALSE(touches.HandOverToScene(onPanel)) << "up";

    // With no gesture there to take it, a pointer stays the UI's alone, and can still be handed over later.
    gesture.SetEnabled(false);
    Input::Get().PressFinger(0, kMiddle);
    Step();
    const int refused = latest();
    // Refused although the tap gesture is still enabled. The refusal does not stick: the same
    // pointer is accepted once the transform gesture is back.
    EXPECT_FALSE(touches.HandOverToScene(refused));
    gesture.SetEnabled(true);
    EXPECT_TRUE(touches.HandOverToScene(refused));
    Lift();
}

TEST_F(PointerEventsTest, APinchComesAsAnEventOrAsAGestureButNotBoth) {
    Listen<PressDiarist>(kInner);
    const Zoomer& zoomer = ObjectAt(kOuter).Add<Zoomer>();
    Spread();
    EXPECT_NEAR(zoomer.zoom, 2, 1e-4);
    EXPECT_EQ(zoomer.center, kMiddle);
    EXPECT_THAT(Diary(), testing::Not(testing::Contains("Inner click")));

    TransformGesture& gesture = ObjectAt(kOuter).Add<TransformGesture>();
    float scale = 1;
    gesture.transformed.Add(&listener, [&] { scale *= gesture.DeltaScale(); });
    // The same pinch now goes to the gesture, so the handler's zoom stays at the 2 it had.
    Spread();
    EXPECT_NEAR(zoomer.zoom, 2, 1e-4);
    EXPECT_GT(scale, 1.5f);
}

TEST_F(PointerEventsTest, AHandlerMayFailOrDestroyItsObject) {
    // The button is added before the diarist, so the diary shows that a throwing handler does not
    // keep the click from the next one. The error names the object by its path.
    ObjectAt(kInner).Add<Button>().onClick.Add(&listener, [] { throw std::runtime_error("broken"); });
    Listen<PressDiarist>(kInner);
    Tap(kMiddle);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(testing::HasSubstr("broken"), testing::HasSubstr(kInner))));
    EXPECT_THAT(Diary(), testing::Contains("Inner click"));

    // Destroys Outer in the middle of delivering the press, and with it Inner, the trigger and the
    // diarist. Nothing may be called on them for the rest of the press, the drag or the release.
    ObjectAt(kInner).Add<PointerTrigger>().onDown.Add(&listener, [] { ObjectAt(kOuter).DestroyNow(); });
    Swipe(kMiddle, kMiddle + Vector2(60, 0));
    Lift();
    EXPECT_THAT(Diary(), ElementsAre());
}

} // namespace
