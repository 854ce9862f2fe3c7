/*
 * Checks a building view that pulls its floors apart, selects a floor at the first tap, isolates
 * it at the second, and goes back one step at a time. The fixture loads the whole scene from JSON,
 * in which the view refers to floors, colliders, highlights, camera and panel by path. The cases
 * then tap, let time pass and compare positions and visibility; a step takes up to a second, so
 * they wait a little longer before they expect its end. The framing functions at the end are pure
 * geometry and need no engine.
 */
#include "morvana/building/axonometry/Axonometry.h"

#include "engine/ui/widgets/Button.h"

#include "morvana/camera/CameraTest.h"

using namespace Engine;
using namespace Morvana;
using Testing::IsAt;

namespace {

/// Three floors a metre apart, each with a highlight that follows it and a collider that selects it, under an orbiter.
class AxonometryTest : public Testing::EngineTest {
protected:
    AxonometryTest() {
        // Both variables are written as content because the scene refers to them by file name. The
        // cases load the same names to set or read the state they share with the view.
        WriteContent("exploded.json", R"({"type": "BooleanVariable"})");
        WriteContent("floor.json", R"({"type": "IntVariable"})");
    }

    // The argument is pasted into the JSON as it is, so it has to be the word true or false.
    Axonometry& Load(const std::string& orbiterActive = "true") {
        std::string floors, taps, items, highlights;
        for (int floor = 0; floor < 3; ++floor) {
            const std::string name = std::to_string(floor);
            const std::string comma = floor ? ", " : "";
            floors +=
                comma + R"({"name": "F)" + name + R"(", "position": [0, )" + name +
                R"(, 0], "components": [{"type": "MeshShape", "mesh": "builtin/cube"}, {"type": "MeshRenderer"}]})";
            taps += comma + R"({"name": "T)" + name + R"(", "components": [{"type": "TapControllerItemEvent"}]})";
            // Only the middle highlight starts inactive. Thus a case can tell restoring the
            // earlier states from simply switching all of them on or off.
            highlights += comma + R"({"name": "H)" + name + R"(", "active": )" + (floor == 1 ? "false" : "true") + "}";
            items += comma + R"({"id": "R)" + name + R"(", "name": {"mData": "Floor )" + name +
                     R"(", "mUseLocalization": false}, "target": "/Building/F)" + name +
                     R"(", "tapCollider": "/Taps/T)" + name + R"(", "relativeTargets": ["/Highlights/H)" + name +
                     R"("]})";
        }
        LoadObjects(R"([
          {"name": "Building", "children": [)" +
                    floors + R"(]},
          {"name": "Taps", "children": [)" +
                    taps + R"(]},
          {"name": "Highlights", "children": [)" +
                    highlights + R"(]},
          {"name": "Centre"},
          {"name": "Orbit", "active": )" +
                    orbiterActive + R"(, "components": [{"type": "Camera"},
            {"type": "OrbiterPathTest", "target": "/Centre", "shape": {"distanceLimit": {"min": 2, "max": 60}}}]},
          {"name": "Panel", "components": [{"type": "AxonometryUi", "mTmText": "Name", "isolateNode": "Back", "buttonBack": "Back"}],
           "children": [{"name": "Name", "components": [{"type": "Label"}]},
                        {"name": "Back", "active": false, "components": [{"type": "Button"}]}]},
          {"name": "Axo", "components": [{"type": "Axonometry", "duration": 1, "selectedOffset": [0, 0, 2],
            "updownOffset": 50, "orbiterCam": "/Orbit", "explodedRef": {"Variable": "exploded.json"},
            "floorIndex": "floor.json", "items": [)" +
                    items + R"(]}]}])");
        Axonometry& axonometry = ComponentAt<Axonometry>("/Axo");
        // Added once the scene is loaded, so only the ends of steps that a case starts itself are
        // counted.
        axonometry.onExplodeInEnd.Add(&listener, [this] { ++explodedEnds; });
        axonometry.onExplodeOutEnd.Add(&listener, [this] { ++assembledEnds; });
        return axonometry;
    }

    static Vector3 At(int floor) { return ObjectAt("/Building/F" + std::to_string(floor)).Position(); }
    static bool Shows(const std::string& path) { return ObjectAt(path).IsActive(); }
    // Raises the collider's event directly, so neither a pointer nor a ray from the camera is
    // needed.
    static void TapFloor(int floor) {
        ComponentAt<TapControllerItemEvent>("/Taps/T" + std::to_string(floor)).actions.Raise();
    }

    int explodedEnds = 0;
    int assembledEnds = 0;
};

TEST_F(AxonometryTest, ExplodesSelectsIsolatesAndGoesBackStepByStep) {
    Axonometry& axonometry = Load();
    // Before the view is exploded, a tap does nothing.
    TapFloor(1);
    EXPECT_EQ(axonometry.Selected(), nullptr);

    axonometry.SetExploded(true);
    StepSeconds(1.1f);
    EXPECT_EQ(explodedEnds, 1);
    // Each floor rises by 3 for every floor below it: the top one from 2 to 8, the middle one from
    // 1 to 4. The collider starts at 0 and rises by the same 6 as its floor, so it keeps its place
    // relative to it.
    EXPECT_THAT(At(2), IsAt(0, 8, 0));
    EXPECT_THAT(ObjectAt("/Taps/T2").Position(), IsAt(0, 6, 0));
    // This highlight was loaded inactive; exploding switches it on.
    EXPECT_TRUE(Shows("/Highlights/H1"));

    // The first tap selects: the floor comes forward by the selected offset, from (0, 4, 0) to (0,
    // 4, 2), and the panel shows its name and the back button.
    TapFloor(1);
    StepSeconds(0.6f);
    EXPECT_EQ(axonometry.Selected(), &axonometry.items[1]);
    EXPECT_THAT(At(1), IsAt(0, 4, 2));
    EXPECT_EQ(ComponentAt<Label>("/Panel/Name").Text(), "Floor 1");
    EXPECT_TRUE(Shows("/Panel/Back"));

    // A second tap on the selected floor isolates it: its index goes into the shared variable and
    // the other floors are hidden.
    TapFloor(1);
    StepSeconds(1.1f);
    EXPECT_EQ(axonometry.Current(), &axonometry.items[1]);
    EXPECT_EQ(TestContent().Load<IntVariable>("floor.json")->Value(), 1);
    EXPECT_FALSE(Shows("/Building/F0"));
    EXPECT_FALSE(Shows("/Building/F2"));
    EXPECT_TRUE(Shows("/Building/F1"));

    // The back button leaves the floor, and then the exploded view.
    ComponentAt<Button>("/Panel/Back").onClick.Raise();
    StepSeconds(1.1f);
    EXPECT_EQ(axonometry.Current(), nullptr);
    EXPECT_EQ(axonometry.Selected(), nullptr);
    EXPECT_TRUE(Shows("/Building/F0"));
    // The floor is back in its exploded place, without the offset of the selection. The view
    // itself is still exploded.
    EXPECT_THAT(At(1), IsAt(0, 4, 0));
    EXPECT_FALSE(axonometry.IsAnimatingCamera());

    // Nothing is selected any more, so the same call now puts the building together.
    axonometry.ClearCurrentSelection();
    StepSeconds(1.2f);
    EXPECT_FALSE(axonometry.Exploded());
    EXPECT_EQ(assembledEnds, 1);
    EXPECT_THAT(At(2), IsAt(0, 2, 0));
    EXPECT_THAT(ObjectAt("/Taps/T2").Position(), IsAt(0, 0, 0));
    // Each highlight is as it was before the explosion, although the setter ran the explosion twice.
    EXPECT_TRUE(Shows("/Highlights/H0"));
    EXPECT_FALSE(Shows("/Highlights/H1"));
}

TEST_F(AxonometryTest, WithoutAnActiveCameraTheStepsStillEnd) {
    // The orbiter is loaded inactive, which leaves the view without a camera to move. The end of a
    // step must then not wait for a camera move that never runs.
    Axonometry& axonometry = Load("false");
    ASSERT_EQ(axonometry.CurrentCamera(), nullptr);
    axonometry.SetExploded(true);
    StepSeconds(1.1f);
    // Run twice by the setter, the step ends at once each time.
    EXPECT_GE(explodedEnds, 1);
    EXPECT_THAT(At(1), IsAt(0, 4, 0));
    // No time passes between the two taps, yet the second already finds the floor selected and
    // isolates it.
    TapFloor(0);
    TapFloor(0);
    StepSeconds(1.1f);
    EXPECT_EQ(axonometry.Current(), &axonometry.items[0]);
    EXPECT_FALSE(Shows("/Building/F1"));
    // Called while a floor is isolated, without going back first. The hidden floors must reappear
    // and each must return to its loaded height.
    axonometry.SetExploded(false);
    StepSeconds(1.1f);
    EXPECT_GE(assembledEnds, 1);
    EXPECT_TRUE(Shows("/Building/F1"));
    EXPECT_THAT(At(1), IsAt(0, 1, 0));
}

TEST_F(AxonometryTest, AStepCutShortLeavesTapsWorking) {
    Axonometry& axonometry = Load();
    // During the camera's move, and during the back step's delay.
    for (const bool duringDelay : {false, true}) {
        // The first pass stops 0.3 s into the explosion. The second lets it end, isolates the top
        // floor, starts the way back and stops 0.2 s into that.
        axonometry.SetExploded(true);
        StepSeconds(duringDelay ? 1.1f : 0.3f);
        if (duringDelay) {
            TapFloor(2);
            TapFloor(2);
            StepSeconds(1.1f);
            axonometry.ClearCurrentSelection();
            StepSeconds(0.2f);
        }
        ASSERT_TRUE(axonometry.IsAnimatingCamera()) << duringDelay;
        // Disabling has to end the animating state itself, since the step that would have ended it
        // is cut off. The tap below is only heard if it did.
        axonometry.SetEnabled(false);
        EXPECT_FALSE(axonometry.IsAnimatingCamera()) << duringDelay;
        // Nothing left over from the step may start the animation again later.
        StepSeconds(1.5f);
        EXPECT_FALSE(axonometry.IsAnimatingCamera()) << duringDelay;
        axonometry.SetEnabled(true);
        TapFloor(0);
        EXPECT_EQ(axonometry.Selected(), &axonometry.items[0]) << duringDelay;
        // Puts the building together again, so that the second pass starts like the first.
        axonometry.SetExploded(false);
        StepSeconds(1.2f);
    }
}

TEST_F(AxonometryTest, AssemblingWhatWasExplodedBeforeItWokeLeavesTheHighlightsAlone) {
    // Set before the scene is loaded, so the view wakes exploded without having run an explosion.
    // No states of the highlights were saved on the way, and assembling must not restore made-up
    // ones: H1 has to stay inactive.
    TestContent().Load<BooleanVariable>("exploded.json")->Set(true);
    Axonometry& axonometry = Load();
    EXPECT_TRUE(axonometry.Exploded());
    axonometry.SetExploded(false);
    StepSeconds(1.1f);
    EXPECT_TRUE(Shows("/Highlights/H0"));
    EXPECT_FALSE(Shows("/Highlights/H1"));
}

TEST_F(AxonometryTest, AFloorReleasesWhatIsLeftOfIt) {
    Load();
    // A floor of the test's own, pointed at objects of the loaded scene, so that it can be set up
    // and released by hand.
    FloorItem floor;
    floor.target = ObjectAt("/Building/F0");
    floor.tapCollider = ComponentAt<TapControllerItemEvent>("/Taps/T0");
    floor.relativeTargets = {ObjectAt("/Highlights/H1")};
    floor.Init(listener);
    int taps = 0;
    floor.onSelectEvent.Add(&listener, [&](FloorItem&) { ++taps; });
    TapFloor(0);
    EXPECT_EQ(taps, 1);

    // Never saved, so kept as it is.
    ObjectAt("/Highlights/H1").SetActive(true);
    floor.RestoreRelativeState();
    EXPECT_TRUE(Shows("/Highlights/H1"));

    // The floor is moved away while its collider and highlight are destroyed. Releasing must skip
    // those two and still return the target to the place it had at Init, the origin.
    floor.target->SetPosition({5, 5, 5});
    ObjectAt("/Taps/T0").DestroyNow();
    ObjectAt("/Highlights/H1").DestroyNow();
    floor.Release(listener);
    EXPECT_THAT(At(0), IsAt(0, 0, 0));
    // Released a second time, now with the target gone as well; this must pass without failing.
    ObjectAt("/Building/F0").DestroyNow();
    floor.Release(listener);
}

TEST(AxonometryFraming, TurnsViewsIntoOrbiterAngles) {
    // Half a turn is 1 in these angles. The first is minus the yaw and a further 90°, over 180: a
    // yaw of 45 gives -135/180, one of 90 gives -1. The second is the pitch over 180, so 30 gives
    // 30/180 and straight down gives 0.5.
    const struct {
        float pitch, yaw;
        Vector2 angles;
    } cases[] = {{30, 45, {-135.f / 180, 30.f / 180}},
                 {0, 90, {-1, 0}},
                 // Straight down and straight up, where there is no level direction to look in.
                 {90, 0, {-0.5f, 0.5f}},
                 {-90, 0, {-0.5f, -0.5f}},
                 {90, 90, {-1, 0.5f}}};
    for (const auto& [pitch, yaw, angles] : cases) {
        const Vector2 found = OrbiterAnglesFor(Quaternion::Euler(pitch, yaw, 0));
        // Compared without the sign, since -1 and 1 are the same half turn and either may come
        // out.
        EXPECT_NEAR(std::abs(found.x), std::abs(angles.x), 1e-4f) << pitch << " " << yaw;
        EXPECT_NEAR(found.y, angles.y, 1e-4f) << pitch << " " << yaw;
    }
    // The full circle is 2 wide. From 0.9 to -0.9 the short way is forward across the seam, so the
    // goal becomes -0.9 + 2 = 1.1, a way of 0.2 instead of 1.8. A goal that is already near stays
    // as it is.
    EXPECT_FLOAT_EQ(ShortWayRound(0.9f, -0.9f), 1.1f);
    EXPECT_FLOAT_EQ(ShortWayRound(-0.9f, 0.9f), -1.1f);
    EXPECT_FLOAT_EQ(ShortWayRound(0.2f, 0.5f), 0.5f);
}

TEST(AxonometryFraming, StandsBackJustFarEnoughForTheTighterDirection) {
    const Box box{{0, 0, 0}, {1, 2, 1}};
    // A square picture of 90°: the height decides.
    EXPECT_THAT(GetCameraFromPosition(box, 90, 1, Quaternion(), 1), IsAt(0, 0, -3));
    // Turned to face +X, it stands on -X.
    EXPECT_THAT(GetCameraFromPosition(box, 90, 1, Quaternion::Euler(0, 90, 0), 1), IsAt(-3, 0, 0));
    EXPECT_LT(GetCameraFromPosition(box, 90, 1, Quaternion(), 0.5f).z, -3);
    // In the lower left quarter of the picture: farther, and aside so that the box is seen in that quarter.
    const Vector3 aside = GetCameraFromPosition(box, 90, 1, Quaternion(), 1, {0, 0, 0.5f, 0.5f});
    EXPECT_THAT(aside, IsAt(2.5f, 2.5f, -5));
    EXPECT_NEAR((0 - aside.x) / (0 - aside.z), -0.5f, 1e-5f);
}

TEST(AxonometryFraming, FramesInTheLargestPartThatThePanelsLeaveNearTheMiddle) {
    const Rect tablet{0, 0, 1280, 800};
    const Rect header{16, 736, 1248, 48};
    const Rect tabs{461, 16, 358, 64};
    const Rect floors{461, 88, 358, 72};
    // A tall exploded building goes between the header and the panels, across the middle, rather than in the taller
    // strips beside the panels.
    EXPECT_EQ(FreeArea(tablet, {header, tabs, floors}, 0.8f), Rect::FromCorners({0, 160}, {1280, 736}));
    // Nothing in the way, or nothing left: the whole screen.
    EXPECT_EQ(FreeArea(tablet, {}, 1), tablet);
    EXPECT_EQ(FreeArea(tablet, {tablet}, 1), tablet);
    // A phone on its side, with a wide floor: above the panels and beside the legend, not in a gap between buttons.
    const Rect landscape{0, 0, 844, 390};
    const std::vector<Rect> panels{{16, 326, 48, 48},  {72, 326, 100, 48}, {668, 326, 160, 48}, {243, 16, 358, 64},
                                   {243, 88, 358, 72}, {16, 210, 464, 44}, {218, 270, 408, 48}};
    // The left edge is the legend's right side, 16 + 464 = 480. The lower edge is the top of the
    // panels, 88 + 72 = 160, and the upper one the underside of the row at 270. A shape three
    // times as wide as high fills the height of 110 with 330 of the 348 available.
    EXPECT_EQ(FreeArea(landscape, panels, 3), Rect::FromCorners({480, 160}, {828, 270}));
}

} // namespace
