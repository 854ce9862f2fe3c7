/*
 * Drives the current device, the pause state, the frame clock and the text overlay as an
 * application would, without a real window. Orientation and size are linked: tests set the sides
 * first, then turn the screen or the device and read both back. Components and overlays are
 * checked through what they record or through the list of canvases, after stepping frames where
 * needed.
 */
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/TextOverlay.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class DeviceScreen : public Testing::EngineTest {
protected:
    static Device& device() { return Device::Current(); }

    static Vector2 Size() { return device().ScreenSize(); }
};

/// Notes when the application goes to the background and comes back.
class PauseWitness : public Component {
public:
    // Holds one entry per call, in order, so that repeated or missing calls show up.
    std::vector<bool> calls;

private:
    void OnPause(bool paused) override { calls.push_back(paused); }
};

TEST_F(DeviceScreen, AForcedTurnSwapsTheSidesOnlyWhenTheShapeChanges) {
    device().screenWidth = 1280;
    device().screenHeight = 800;
    // No orientation has been set yet, so it comes from the shape: wider than high reads as
    // landscape.
    EXPECT_EQ(device().ScreenOrientation(), Orientation::LandscapeLeft);
    device().SetScreenOrientation(Orientation::LandscapeRight);
    // Both landscape turns have the same shape, so the sides stay. Only the next turn, to
    // portrait, swaps 1280 × 800 into 800 × 1280.
    EXPECT_EQ(Size(), Vector2(1280, 800));
    EXPECT_EQ(device().ScreenOrientation(), Orientation::LandscapeRight);
    device().SetScreenOrientation(Orientation::PortraitUpsideDown);
    EXPECT_EQ(Size(), Vector2(800, 1280));
    EXPECT_EQ(device().ScreenOrientation(), Orientation::PortraitUpsideDown);
    device().SetScreenOrientation(Orientation::Portrait);
    EXPECT_EQ(Size(), Vector2(800, 1280));
    EXPECT_EQ(device().RequestedOrientation(), Orientation::Portrait);
}

TEST_F(DeviceScreen, AutomaticRotationFollowsTheDeviceWithinItsPermissions) {
    device().screenWidth = 390;
    device().screenHeight = 844;
    EXPECT_EQ(device().HeldOrientation(), DeviceOrientation::Unknown);
    // Automatic rotation is in force from the start, so turning the device alone turns the screen
    // and swaps its sides.
    device().SetHeldOrientation(DeviceOrientation::LandscapeRight);
    EXPECT_EQ(device().ScreenOrientation(), Orientation::LandscapeRight);
    EXPECT_EQ(Size(), Vector2(844, 390));

    // Lying flat, the screen stays as it was.
    device().SetHeldOrientation(DeviceOrientation::FaceUp);
    EXPECT_EQ(device().ScreenOrientation(), Orientation::LandscapeRight);

    // With upright portrait forbidden the screen keeps its last orientation instead of choosing
    // another. Upside-down portrait has a permission of its own and still works.
    device().autoRotation.portrait = false;
    device().SetHeldOrientation(DeviceOrientation::Portrait);
    EXPECT_EQ(device().ScreenOrientation(), Orientation::LandscapeRight);
    device().SetHeldOrientation(DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(device().ScreenOrientation(), Orientation::PortraitUpsideDown);

    // A held orientation leaves the screen alone.
    device().SetScreenOrientation(Orientation::LandscapeLeft);
    device().SetHeldOrientation(DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(device().ScreenOrientation(), Orientation::LandscapeLeft);
    // The device was turned while the screen was fixed. Going back to automatic applies that held
    // orientation at once, with no new turn needed.
    device().SetScreenOrientation(Orientation::AutoRotation);
    EXPECT_EQ(device().ScreenOrientation(), Orientation::PortraitUpsideDown);
}

TEST_F(DeviceScreen, WithoutAWindowTheStandInDisplayTakesEveryModeAndRefusesAnEmptyOne) {
    ASSERT_EQ(device().displays.size(), 1u);
    EXPECT_TRUE(device().displays[0].active);
    EXPECT_FALSE(device().Resolutions().empty());
    device().SetScreenMode({1024, 768, 60}, true);
    EXPECT_EQ(Size(), Vector2(1024, 768));
    EXPECT_TRUE(device().fullScreen);
    // A width of 0 refuses the whole mode with one warning. The window flag passed along is
    // dropped as well, so the screen stays full at its old size.
    device().SetScreenMode({0, 600, 60}, false);
    EXPECT_EQ(TakeWarnings().size(), 1u);
    EXPECT_EQ(Size(), Vector2(1024, 768));
    EXPECT_TRUE(device().fullScreen);
}

TEST_F(DeviceScreen, PauseAndResumeReachWokenComponentsOncePerChange) {
    RegisterTypes<PauseWitness>();
    PauseWitness& awake = Spawn<PauseWitness>();
    // Being disabled doesn't matter here: the component sits on an active object, so it has woken
    // and is still told.
    PauseWitness& disabled = Spawn<PauseWitness>([](PauseWitness& witness) { witness.SetEnabled(false); });
    Object& sleeping = Object::Create("Sleeping");
    // The object is put to sleep before the component is added. The other way round the component
    // would have woken first and would receive the calls.
    sleeping.SetActive(false);
    PauseWitness& asleep = sleeping.Add<PauseWitness>();
    Runtime::SetPaused(true);
    // Repeats the state already set and must reach no one, hence two entries below and not three.
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    EXPECT_THAT(awake.calls, ElementsAre(true, false));
    EXPECT_THAT(disabled.calls, ElementsAre(true, false));
    EXPECT_TRUE(asleep.calls.empty());
    EXPECT_FALSE(Runtime::IsPaused());
}

TEST_F(DeviceScreen, TheSmoothedFrameDurationFollowsAChangedStepGradually) {
    Step();
    EXPECT_DOUBLE_EQ(Time::SmoothedDelta(), 1.0 / 60);
    Time::UseFixedStep(1.0 / 30);
    Step();
    // One frame moves the smoothed value only part of the way: above 1/60 but still below 1/40,
    // with 1/30 as the goal. Sixty more frames bring it there.
    EXPECT_GT(Time::SmoothedDelta(), 1.0 / 60);
    EXPECT_LT(Time::SmoothedDelta(), 1.0 / 40);
    Step(60);
    EXPECT_NEAR(Time::SmoothedDelta(), 1.0 / 30, 1e-6);
}

TEST_F(DeviceScreen, TheTextOverlayShowsItsLinesAboveEveryCanvasAndOutlivesASceneLoad) {
    // Held by pointer so that the test can destroy it midway and look at what remains.
    auto overlay = std::make_unique<TextOverlay>();
    EXPECT_FALSE(overlay->IsShown());
    overlay->Show({10, 10, 300, 100}, {"One", "Two"});
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_EQ(overlay->Text(), "One\nTwo");
    // Loads a scene without objects; the overlay's canvas must not go with the old one.
    LoadObjects("[]");
    Step();
    EXPECT_TRUE(overlay->IsShown());
    // Canvases are listed from back to front, so the last one is drawn on top.
    const Canvas* top = Canvas::InDrawOrder().back().Get();
    EXPECT_EQ(top->sortOrder, TextOverlay::kSortOrder);
    overlay->Hide();
    EXPECT_FALSE(overlay->IsShown());
    overlay.reset();
    // The canvas need only be gone after a further frame, not the moment the overlay is destroyed.
    Step();
    EXPECT_TRUE(Canvas::InDrawOrder().empty());
}

} // namespace
