/*
 * Drives the orientation lock, the orientation manager and the layouts that switch with the
 * screen, through a simulated device. Tests set the device's size and the way it is held, run
 * frames with `Step` or `StepSeconds`, and compare what the screen shows with what was requested
 * of it. `Device::Current()` is the state that the fixture, the components and the checks share,
 * so a test sets it up before it spawns a lock or loads a UI.
 */
#include "engine/ui/layout/GridLayout.h"
#include "morvana/ui/device/MorvanaLockOrientation.h"
#include "morvana/ui/device/MorvanaOrientationManager.h"
#include "morvana/ui/device/OrientationLayouts.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

class OrientationTest : public Testing::WidgetTest {
protected:
    static Device& device() { return Device::Current(); }

    /// A phone held upright.
    static void HoldPhone(DeviceOrientation held = DeviceOrientation::Portrait) {
        // The size is given upright, 390 by 844, and is set before the orientation. A test that
        // holds the phone sideways still passes through here and later expects 390 by 844 back
        // once the screen is upright.
        device().screenWidth = 390;
        device().screenHeight = 844;
        device().SetHeldOrientation(held);
    }

    // The fields are filled in inside the spawn callback, not on the returned reference, because
    // one test expects the rotation request as soon as this returns, with no frame run in between.
    // A field changed later needs the object switched off and on, as the held mode test does.
    MorvanaLockOrientation& Lock(bool portrait, bool upsideDown, bool left, bool right, Image* fade = nullptr) {
        return Spawn<MorvanaLockOrientation>([&](MorvanaLockOrientation& lock) {
            lock.fadeScreen = fade;
            lock.portrait = portrait;
            lock.portraitUpsideDown = upsideDown;
            lock.landscapeLeft = left;
            lock.landscapeRight = right;
            lock.frameDelay = 2;
        });
    }
};

TEST_F(OrientationTest, TheManagerRaisesNothingAtFirstAndOneEventPerTurnWithThePreviousOrientation) {
    HoldPhone();
    MorvanaOrientationManager& manager = *MorvanaOrientationManager::Instance();
    std::vector<std::pair<Orientation, Orientation>> heard;
    manager.onOrientationChange.Add(&listener,
                                    [&](Orientation now, Orientation before) { heard.emplace_back(now, before); });
    // Two quiet frames first: the starting orientation must not be reported as a change.
    Step(2);
    EXPECT_TRUE(heard.empty());
    device().SetHeldOrientation(DeviceOrientation::LandscapeRight);
    Step(2);
    // The list must hold exactly one pair although two frames ran after the turn, so the manager
    // may not repeat the event while the orientation stays the same. The new orientation comes
    // first, the one before it second.
    EXPECT_THAT(heard, ElementsAre(std::pair(Orientation::LandscapeRight, Orientation::Portrait)));
    EXPECT_EQ(manager.CurrentOrientation(), Orientation::LandscapeRight);
}

TEST_F(OrientationTest, WithEverythingAllowedTheLockOnlyTurnsOnAutomaticRotationWithoutAFade) {
    HoldPhone();
    device().SetScreenOrientation(Orientation::Portrait);
    Object& fade = Object::Create("Fade");
    // The fade starts inactive, so an active object later on can only be the lock's doing.
    fade.SetActive(false);
    Lock(true, true, true, true, &fade.Add<Image>());
    EXPECT_EQ(device().RequestedOrientation(), Orientation::AutoRotation);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(OrientationTest, PortraitOnlyForcesALandscapeScreenUprightBehindTheFadeThenRotatesWithinPortraits) {
    HoldPhone(DeviceOrientation::LandscapeLeft);
    // Checks the starting point: were the screen upright already, the lock would have nothing to
    // force and the rest would prove little.
    ASSERT_EQ(device().ScreenOrientation(), Orientation::LandscapeLeft);
    Object& fade = Object::Create("Fade");
    fade.SetActive(false);
    Image& image = fade.Add<Image>();
    Lock(true, true, false, false, &image);
    // One frame is fewer than the `frameDelay` of 2 set by `Lock`, so this looks at the moment
    // when the fade is up and fully opaque. The second that follows leaves time for the turn, the
    // return to automatic rotation and the removal of the fade.
    Step();
    EXPECT_TRUE(fade.IsActive());
    EXPECT_FLOAT_EQ(image.GetColor().a, 1);
    StepSeconds(1);
    EXPECT_EQ(device().ScreenOrientation(), Orientation::Portrait);
    EXPECT_EQ(device().ScreenSize(), Vector2(390, 844));
    EXPECT_EQ(device().RequestedOrientation(), Orientation::AutoRotation);
    EXPECT_FALSE(fade.IsActive());
    // The permissions hold: a landscape no longer turns the screen, an upside-down portrait does.
    device().SetHeldOrientation(DeviceOrientation::LandscapeRight);
    // No frame is run between turning the device and this check: the device itself applies the
    // permissions that the lock left behind, without further help from the component.
    EXPECT_EQ(device().ScreenOrientation(), Orientation::Portrait);
    device().SetHeldOrientation(DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(device().ScreenOrientation(), Orientation::PortraitUpsideDown);
}

// Each row gives four permissions, how the device is held and the expected answer. Held upside
// down with portrait and both landscapes allowed, the answer is Portrait: the opposite of the held
// orientation wins over the landscapes. Lying face up with just the right landscape allowed, it is
// LandscapeRight, although face up gives LandscapeLeft when both are allowed.
TEST_F(OrientationTest, TheBestAllowedOrientationNeverNamesAForbiddenOneThatHasAnAllowedOpposite) {
    struct Case {
        bool portrait, upsideDown, left, right;
        DeviceOrientation held;
        Orientation best;
    };
    const Case cases[] = {
        {false, false, true, true, DeviceOrientation::FaceUp, Orientation::LandscapeLeft},
        {false, false, false, true, DeviceOrientation::LandscapeRight, Orientation::LandscapeRight},
        // The two that would otherwise give a forbidden orientation.
        {false, false, false, true, DeviceOrientation::FaceUp, Orientation::LandscapeRight},
        {false, true, false, false, DeviceOrientation::LandscapeLeft, Orientation::PortraitUpsideDown},
        {true, true, false, false, DeviceOrientation::LandscapeLeft, Orientation::Portrait},
        {true, true, true, true, DeviceOrientation::PortraitUpsideDown, Orientation::PortraitUpsideDown},
        {true, false, true, true, DeviceOrientation::PortraitUpsideDown, Orientation::Portrait},
    };
    // One lock serves all rows. No frame runs inside the loop, so the answer has to be worked out
    // from the fields and the device at the time of the call, not from something stored when the
    // lock started.
    MorvanaLockOrientation& lock = Lock(true, true, true, true);
    for (const Case& c : cases) {
        lock.portrait = c.portrait;
        lock.portraitUpsideDown = c.upsideDown;
        lock.landscapeLeft = c.left;
        lock.landscapeRight = c.right;
        device().SetHeldOrientation(c.held);
        EXPECT_EQ(lock.GetBestAllowedOrientation(), c.best) << EnumName(c.held);
    }
    // Automatic rotation has no opposite and comes back unchanged.
    EXPECT_EQ(MorvanaLockOrientation::GetOppositeOrientatation(Orientation::AutoRotation), Orientation::AutoRotation);
}

TEST_F(OrientationTest, AHeldModeTurnsTheScreenAndKeepsItThere) {
    HoldPhone();
    Lock(true, true, true, true).mode = Orientation::LandscapeLeft;
    // The mode was set after the lock had been spawned, so the object is switched off and on to
    // make the lock start again with it.
    ObjectAt("/MorvanaLockOrientation").SetActive(false);
    ObjectAt("/MorvanaLockOrientation").SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(device().ScreenOrientation(), Orientation::LandscapeLeft);
    // Everything is allowed here, so it is the mode and not a missing permission that keeps the
    // screen in landscape while the device is upright.
    device().SetHeldOrientation(DeviceOrientation::Portrait);
    EXPECT_EQ(device().ScreenOrientation(), Orientation::LandscapeLeft);
}

// `HoldPhone` is left out on purpose, as it would give the device a known orientation. For a whole
// second the lock must leave the landscape screen alone, though it allows portraits alone. Face up
// is no portrait either, but it is a known state, and that is enough for the lock to go on and
// choose Portrait.
TEST_F(OrientationTest, ADeviceOfUnknownOrientationIsWaitedFor) {
    device().screenWidth = 1280;
    device().screenHeight = 800;
    Lock(true, true, false, false);
    StepSeconds(1);
    EXPECT_EQ(device().ScreenOrientation(), Orientation::LandscapeLeft);
    device().SetHeldOrientation(DeviceOrientation::FaceUp);
    StepSeconds(1);
    EXPECT_EQ(device().ScreenOrientation(), Orientation::Portrait);
}

TEST_F(OrientationTest, TheLayoutsFollowTheOrientation) {
    device().screenWidth = 1200;
    device().screenHeight = 900;
    LoadUi(R"([
        {"name": "Menu", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                          "size": [1200, 400]},
                                         {"type": "MainMenuSquaredLayout", "commandTransform": "/UI/Menu/Command"}],
         "children": [{"name": "Command", "components": [{"type": "LayoutElement"}]}, {"name": "Other"}]},
        {"name": "Wide", "active": false, "components": [{"type": "GridLayout", "spacing": [3, 3]}]},
        {"name": "Tall", "active": false, "components": [{"type": "VerticalLayout", "spacing": 7}]},
        {"name": "Box", "components": [{"type": "HorizontalLayout"},
                                        {"type": "LayoutGroupSwitcher", "target": "/UI/Box",
                                         "landscapeModel": "/UI/Wide", "portraitModel": "/UI/Tall"}]}])");
    // Box begins with a horizontal layout and names two inactive objects as models. On this 1200
    // by 900 screen it must take on the kind of layout that Wide has and lose its own.
    Step();
    EXPECT_NE(ObjectAt("/UI/Box").Get<GridLayout>(), nullptr);
    EXPECT_EQ(ObjectAt("/UI/Box").Get<HorizontalLayout>(), nullptr);

    auto& menu = ComponentAt<MainMenuSquaredLayout>("/UI/Menu");
    // The landscape change is passed to the menu by hand here; after the real turn below, it has
    // to follow without such a call.
    menu.OnChange(true);
    EXPECT_NE(ObjectAt("/UI/Menu").Get<HorizontalLayout>(), nullptr);
    EXPECT_FLOAT_EQ(ComponentAt<LayoutElement>("/UI/Menu/Command").PreferredWidth(), 200);
    EXPECT_FLOAT_EQ(ComponentAt<LayoutElement>("/UI/Menu/Command").PreferredHeight(), -1);

    device().SetScreenOrientation(Orientation::Portrait);
    Step(2);
    EXPECT_NE(ObjectAt("/UI/Box").Get<VerticalLayout>(), nullptr);
    EXPECT_EQ(ObjectAt("/UI/Box").Get<GridLayout>(), nullptr);
    // The 7 comes from Tall, which shows that the model's settings are copied along with the kind
    // of layout.
    EXPECT_FLOAT_EQ(ObjectAt("/UI/Box").Get<VerticalLayout>()->Spacing(), 7);
    EXPECT_NE(ObjectAt("/UI/Menu").Get<VerticalLayout>(), nullptr);
    EXPECT_EQ(ObjectAt("/UI/Menu").Get<HorizontalLayout>(), nullptr);
    // The two sizes swap roles: 200 and -1 in landscape become -1 and 600 in portrait. Leaving the
    // old width of 200 in place would constrain the command on both axes.
    EXPECT_FLOAT_EQ(ComponentAt<LayoutElement>("/UI/Menu/Command").PreferredWidth(), -1);
    EXPECT_FLOAT_EQ(ComponentAt<LayoutElement>("/UI/Menu/Command").PreferredHeight(), 600);
}

} // namespace
