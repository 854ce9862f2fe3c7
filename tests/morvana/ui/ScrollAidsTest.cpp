#include "engine/input/Input.h"
#include "morvana/ui/scroll/MultitouchDrag.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

struct DragCounter : Component, DragHandler {
    int begun = 0;
    int steps = 0;
    int ended = 0;

    void OnBeginDrag(PointerEvent&) override { ++begun; }
    void OnDrag(PointerEvent&) override { ++steps; }
    void OnEndDrag(PointerEvent&) override { ++ended; }
};

class MultitouchDragTest : public Testing::WidgetTest {
protected:
    /// Moves some fingers together by `travel`, in ten frames, and leaves them down.
    void Drag(int fingers, Vector2 travel, Vector2 from = kMiddle) {
        for (int finger = 0; finger < fingers; ++finger)
            Input::Get().PressFinger(finger, from + Vector2(float(finger) * 20, 0));
        Step();
        for (int step = 1; step <= 10; ++step) {
            for (int finger = 0; finger < fingers; ++finger)
                Input::Get().MoveFinger(finger, from + Vector2(float(finger) * 20, 0) + travel * float(step) / 10);
            Step();
        }
    }
    void LiftAll(int fingers) {
        for (int finger = 0; finger < fingers; ++finger)
            Input::Get().ReleaseFinger(finger);
        Step();
    }
    void MouseDrag(PointerButton button, Vector2 travel) {
        Input::Get().MoveMouse(kMiddle);
        Input::Get().SetMouseButton(button, true);
        Step();
        for (int step = 1; step <= 10; ++step) {
            Input::Get().MoveMouse(kMiddle + travel * float(step) / 10);
            Step();
        }
        Input::Get().SetMouseButton(button, false);
        Step();
    }

    static constexpr Vector2 kMiddle{640, 400};
};

TEST_F(MultitouchDragTest, ForwardsAllowedDragsAndLetsTheLatestFingerTakeOver) {
    LoadUi(R"([{"name": "Zone", "components": [{"type": "UiRect", "size": [400, 400]}, {"type": "Panel"},
                                               {"type": "MultitouchForwardDragEvents", "forwardTarget": "../Target"}]},
               {"name": "Target"}])");
    auto& forwarder = ComponentAt<MultitouchForwardDragEvents>("/UI/Zone");
    DragCounter& target = ObjectAt("/UI/Target").Add<DragCounter>();
    forwarder.SetEnabled(false);
    forwarder.SetEnabled(true);
    const auto states = Record(forwarder.onForwardState);
    const auto inverted = Record(forwarder.onForwardStateInverted);

    Drag(3, {0, 100});
    LiftAll(3);
    EXPECT_EQ(target.begun, 0) << "three fingers are too many";

    for (const PointerButton button : {PointerButton::Right, PointerButton::Middle})
        MouseDrag(button, {100, 0});
    EXPECT_EQ(target.begun, 2);
    EXPECT_EQ(target.ended, 2);
    states->clear();
    inverted->clear();

    Drag(1, {0, 100});
    Input::Get().PressFinger(1, kMiddle + Vector2(50, 0));
    Step();
    for (int step = 1; step <= 10; ++step) {
        Input::Get().MoveFinger(1, kMiddle + Vector2(50, float(step) * 10));
        Step();
    }
    Input::Get().ReleaseFinger(0);
    Step();
    EXPECT_THAT(*states, ElementsAre(true, true)) << "the first finger's end is not passed on";
    Input::Get().ReleaseFinger(1);
    Step();
    EXPECT_THAT(*states, ElementsAre(true, true, false));
    EXPECT_THAT(*inverted, ElementsAre(false, false, true));
    EXPECT_EQ(target.ended, 3);
}

TEST_F(MultitouchDragTest, AScrollViewFollowsOtherButtonsAndTheMiddleOfTwoFingers) {
    LoadUi(
        R"([{"name": "View", "components": [{"type": "UiRect", "size": [400, 400]}, {"type": "Panel"}, {"type": "Mask"},
                  {"type": "MorvanaMultiTouchScrollRect", "content": "Content", "inertia": false, "edges": "unrestricted"}],
                "children": [{"name": "Content", "components": [{"type": "UiRect", "size": [400, 2000]}]}]}])");
    UiRect& content = ComponentAt<UiRect>("/UI/View/Content");
    const auto scrolled = [&] { return content.AnchoredPosition().y; };

    MouseDrag(PointerButton::Right, {0, 100});
    EXPECT_NEAR(scrolled(), 100, 12);
    const float afterRight = scrolled();
    Drag(3, {0, 100});
    LiftAll(3);
    EXPECT_EQ(scrolled(), afterRight) << "three fingers are left to the objects above";

    Drag(2, {0, 100});
    LiftAll(2);
    EXPECT_NEAR(scrolled(), afterRight + 100, 12) << "two fingers move it as one";

    ComponentAt<MorvanaMultiTouchScrollRect>("/UI/View").allowRightClick = false;
    MouseDrag(PointerButton::Right, {0, 100});
    EXPECT_NEAR(scrolled(), afterRight + 100, 12);
}

TEST_F(MultitouchDragTest, ADragControlReportsStepsInSharesOfItsSize) {
    LoadUi(R"([{"name": "Pad", "components": [{"type": "UiRect", "size": [400, 200]}, {"type": "Panel"},
                                              {"type": "UiDragControl", "speedScale": [2, 1]}]}])");
    auto& pad = ComponentAt<UiDragControl>("/UI/Pad");
    Vector2 sum;
    int ends = 0;
    pad.onDragChanged.Add(&listener, [&](Vector2 step) { sum += step; });
    pad.onDragEndChanged.Add(&listener, [&] { ++ends; });

    Swipe(PointOn("/UI/Pad", {0, 0.5f}), PointOn("/UI/Pad", {1, 0.5f}));
    Lift();
    EXPECT_NEAR(sum.x, 2, 0.1f) << "the whole width, less the few pixels before the drag began";
    EXPECT_EQ(ends, 1);

    pad.SetScaleTypeSetting(UiDragControl::ScaleType::Pixel);
    sum = {};
    Swipe(kMiddle, kMiddle + Vector2(0, 100));
    Lift();
    EXPECT_NEAR(sum.y, 100, 12);
}

} // namespace
