/*
 * Checks when an overlay appears, fades and goes, driven either by a controller watching a zone
 * for fingers and mouse or by a switch called from code. Both work on the same CanvasGroup, and
 * the tests read its object's active flag and its alpha. The controller is loaded disabled, so a
 * test that needs it enables it first and its timing starts there.
 */
#include "morvana/ui/tween/CanvasTweens.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

class CanvasTweensTest : public Testing::WidgetTest {
protected:
    CanvasTweensTest() {
        LoadUi(R"([
          {"name": "Zone", "components": [{"type": "UiRect", "size": [600, 600]}, {"type": "Panel"},
                                          {"type": "UserInterfaceVisibilityController", "target": "../Overlay", "enabled": false}]},
          {"name": "Overlay", "active": false, "components": [{"type": "UiRect", "size": [200, 60], "position": [0, -300]},
                                                              {"type": "CanvasGroup"}, {"type": "Panel"}]},
          {"name": "Switch", "components": [{"type": "UiTweenCanvas", "targetCanvas": "../Overlay"}]}])");
        overlay = ComponentAt<CanvasGroup>("/UI/Overlay");
        controller = ComponentAt<UserInterfaceVisibilityController>("/UI/Zone");
    }

    // Tells whether the object is active, whatever its alpha: a fading overlay still counts as
    // shown.
    bool Shown() const { return overlay->GetObject().IsActive(); }

    Ref<CanvasGroup> overlay;
    Ref<UserInterfaceVisibilityController> controller;
};

TEST_F(CanvasTweensTest, AFingerOnTheZoneHoldsTheOverlayAndItGoesSomeSecondsAfter) {
    controller->SetEnabled(true);
    StepSeconds(0.6f);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(overlay->alpha, 1);
    StepSeconds(3);
    EXPECT_FALSE(Shown()) << "nobody touched it";
    EXPECT_FALSE(controller->State());

    Input::Get().PressFinger(0, PointOn("/UI/Zone"));
    StepSeconds(10);
    EXPECT_TRUE(Shown()) << "held for as long as the finger rests";
    EXPECT_TRUE(controller->HoverState());
    Lift();
    // The delay counts from the lift, not from the press: still shown at 3.4 s, dimmed at 3.6 s,
    // gone at 4 s.
    StepSeconds(3.4f);
    EXPECT_TRUE(Shown());
    StepSeconds(0.2f);
    EXPECT_LT(overlay->alpha, 0.95f) << "fading after the delay";
    StepSeconds(0.4f);
    EXPECT_FALSE(Shown()) << "gone after the delay and the fade";

    Input::Get().MoveMouse(PointOn("/UI/Zone", {0.2f, 0.2f}));
    StepSeconds(1);
    EXPECT_TRUE(Shown()) << "the mouse shows it";
    StepSeconds(3);
    EXPECT_FALSE(Shown()) << "but does not hold it";
}

TEST_F(CanvasTweensTest, DisablingTheControllerHidesTheOverlayForGood) {
    // The listener shares ownership of the count, so a call after the test body has ended still
    // finds it.
    const auto hidden = std::make_shared<int>(0);
    controller->onInactive.Add(&listener, [hidden] { ++*hidden; });
    controller->SetEnabled(true);
    Input::Get().PressFinger(0, PointOn("/UI/Zone"));
    StepSeconds(1);
    controller->SetEnabled(false);
    Lift();
    // Longer than the delay and the fade together, so a hide left pending would show up as a
    // second call.
    StepSeconds(5);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(*hidden, 1);
    EXPECT_FALSE(controller->State());
}

TEST_F(CanvasTweensTest, ASwitchFadesBothWaysFromWhereItIs) {
    UiTweenCanvas& tween = ComponentAt<UiTweenCanvas>("/UI/Switch");
    tween.SetStateIfChanged(false);
    Step();
    EXPECT_FALSE(Shown()) << "already off: nothing to do";

    tween.Toggle();
    StepSeconds(0.6f);
    EXPECT_TRUE(tween.State());
    EXPECT_FLOAT_EQ(overlay->alpha, 1);

    // A fade of 1 s puts the sample at 0.5 s near an alpha of 0.5.
    tween.fadeOffTime = 1;
    tween.SetOff();
    StepSeconds(0.5f);
    EXPECT_TRUE(tween.State()) << "active until the fade has ended";
    const float halfway = overlay->alpha;
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    tween.SetOn();
    StepSeconds(0.1f);
    EXPECT_GT(overlay->alpha, halfway) << "turned back, not restarted from 0";
    StepSeconds(2);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(overlay->alpha, 1);
}

} // namespace
