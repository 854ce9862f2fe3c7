/*
 * Checks both compasses: the function that turns a facing direction into a place on the strip's
 * band, and the two widgets in a small scene. The fixture loads a strip, a dial and a hidden mark
 * from JSON, then creates the north object and the camera in code and gives north to both widgets.
 * The widget tests turn the camera, step so that the widgets react, and compare positions and
 * angles with worked numbers.
 */
#include "morvana/building/compass/Compasses.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::FloatNear;

namespace {

constexpr float kTolerance = 1e-3f;

// The fraction is 0.515625 + heading / 1080, so a full turn covers a third of the band. Facing
// east gives 0.515625 + 90 / 1080 = 0.598958. The offset is added before wrapping: 0 + 190 becomes
// -170, and 0.515625 - 170 / 1080 = 0.358218.
TEST(StripCompass, MapsTheHeadingOntoTheBand) {
    const Vector3 north{0, 0, 1};
    const struct {
        Vector3 forward;
        Vector3 up;
        float offset;
        float heading;
        float fraction;
    } cases[] = {
        {{0, 0, 1}, {0, 1, 0}, 0, 0, 0.515625f},  // Facing north: the middle of the band.
        {{1, 0, 0}, {0, 1, 0}, 0, 90, 0.598958f}, // Facing east.
        {{-1, 0, 0}, {0, 1, 0}, 0, -90, 0.432292f},
        {{0, -1, 0}, {1, 0, 0}, 0, 90, 0.598958f}, // Straight down: the up direction gives the heading.
        {{0, 0, 1}, {0, 1, 0}, 190, -170, 0.358218f},
        {{0, 0, -1}, {0, 1, 0}, 0, 180, 0.6822917f},
    };
    for (const auto& [forward, up, offset, heading, fraction] : cases) {
        const StripCompassPose pose = StripCompassFor(forward, up, north, offset);
        EXPECT_THAT(pose.heading, FloatNear(heading, kTolerance)) << forward.x << "," << forward.y;
        // A tighter limit than for the heading, because 1e-3 of the band would already be 1.08
        // degrees.
        EXPECT_THAT(pose.fraction, FloatNear(fraction, 1e-5f)) << heading;
    }
}

/// A band three times as wide as its view, followed by the camera that draws it.
struct CompassTest : Testing::WidgetTest {
    CompassTest() {
        LoadUi(R"([
          { "name": "Strip", "components": [{ "type": "UiRect", "size": [200, 40], "pivot": [0.2, 0.5] },
              { "type": "ScrollView", "content": "Band" }, { "type": "Compass", "scrollRect": "." }],
            "children": [{ "name": "Band", "components": [{ "type": "UiRect", "size": [600, 40] }] }] },
          { "name": "Mark", "active": false, "components": [{ "type": "UiRect", "size": [40, 40] }],
            "children": [{ "name": "Text", "components": [{ "type": "UiRect" }, { "type": "RichLabel" }] },
                         { "name": "Arc", "components": [{ "type": "UiRect" }, { "type": "Image" }] }] },
          { "name": "Dial", "components": [{ "type": "UiRect", "size": [120, 120] }, { "type": "RoundCompass",
              "orientationParent": ".", "orientationBlueprint": "../Mark", "parentToRotate": "." }] }])");
        Object& north = Object::Create("North");
        eye = &Object::Create("Eye");
        eye->Add<Camera>();
        Strip().northTarget = north;
        ComponentAt<RoundCompass>("/UI/Dial").northTr = north;
    }

    Object* eye = nullptr;

    static Compass& Strip() { return ComponentAt<Compass>("/UI/Strip"); }

    /// Where the band's point at the compass's fraction lies, from the middle of the view.
    static float BandPointFromMiddle() {
        Compass& compass = Strip();
        UiRect& view = compass.scrollRect->Viewport();
        const Rect rect = view.LocalRect();
        const std::array<Vector3, 4> corners = compass.scrollRect->content->WorldCorners();
        const float left = view.GetObject().InverseTransformPoint(corners[0]).x;
        const float right = view.GetObject().InverseTransformPoint(corners[2]).x;
        // The pivot shifts the rect's origin, so the middle is taken from the rect itself: a view
        // 200 wide with pivot 0.2 starts at -40 and has its middle at 60.
        return left + compass._h * (right - left) - (rect.x + rect.width / 2);
    }
};

TEST_F(CompassTest, StripCentresTheHeadingWhateverItsPivot) {
    for (const float yaw : {0.0f, 30.0f, -75.0f, 160.0f}) {
        eye->SetEulerAngles({0, yaw, 0});
        Step(2);
        EXPECT_THAT(BandPointFromMiddle(), FloatNear(0, 0.05f)) << yaw;
        EXPECT_THAT(Strip()._c, FloatNear(yaw, kTolerance));
    }

    // The camera is looked for again once its object goes.
    Object& other = Object::Create("Other");
    other.Add<Camera>();
    other.SetEulerAngles({0, 90, 0});
    // Both cameras exist by now, so the strip has to let go of the one it was following once that
    // is switched off.
    eye->SetActive(false);
    Step(2);
    EXPECT_EQ(Strip().TargetCamera().Get(), other.Get<Camera>());
    EXPECT_THAT(Strip()._c, FloatNear(90, kTolerance));
}

TEST_F(CompassTest, DialBuildsItsRingsOnceAndTurnsAgainstTheCamera) {
    RoundCompass& dial = ComponentAt<RoundCompass>("/UI/Dial");
    dial.iteration = 2;
    dial.Refresh();
    dial.Refresh();
    ASSERT_EQ(dial.compassItems.size(), 2u);
    // Eight directions in two rings make 16 children, and the second Refresh adds none. One step
    // is therefore 360 / 16 = 22.5 degrees, southeast lies 3 steps from north (67.5) and the
    // second north 8 steps on (180).
    EXPECT_EQ(ObjectAt("/UI/Dial").ChildCount(), 16);
    EXPECT_FLOAT_EQ(dial.StepAngle(), 22.5f);
    const Object& secondNorth = dial.compassItems[1].north->GetObject();
    EXPECT_THAT(secondNorth.LocalEulerAngles().z, FloatNear(180, kTolerance));
    EXPECT_THAT(dial.compassItems[0].southEast->GetObject().LocalEulerAngles().z, FloatNear(67.5f, kTolerance));
    EXPECT_EQ(secondNorth.GetInChildren<RichLabel>()->Text(), "N");
    const Image& arc = *secondNorth.GetInChildren<Image>();
    // The arc is 4 degrees shorter than its step, and its rotation of 20.5 is the step less half
    // that gap.
    EXPECT_FLOAT_EQ(arc.FillAmount(), (22.5f - 4) / 360);
    EXPECT_THAT(arc.GetObject().LocalEulerAngles().z, FloatNear(20.5f, kTolerance));

    eye->SetTag("MainCamera");
    eye->SetEulerAngles({0, 90, 0});
    Step();
    // The camera turned right by 90 degrees, so the dial turns left by one ring's share of that.
    EXPECT_THAT(ObjectAt("/UI/Dial").LocalEulerAngles().z, FloatNear(45, kTolerance));
    // 10 - 100 = -90: with 1 as the third argument the turn is not divided, while the two rings
    // above halved 90 to 45.
    EXPECT_FLOAT_EQ(RoundCompass::DialAngle(10, 100, 1, true), -90);
}

} // namespace
