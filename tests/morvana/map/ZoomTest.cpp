/*
 * Checks how the map zooms by wheel, pinch and animation, and how the scale bar follows the zoom.
 * The fixture loads a map with one pin on it; Wheel and Spread feed input around a screen point
 * and step frames, so a pin that stays in place shows that the zoom is centred there. The scale
 * bar test replaces that map with ones of its own.
 */
#include "MapTest.h"
#include "engine/ui/widgets/ScrollView.h"
#include "morvana/map/overlays/MapScaleDisplay.h"

namespace Morvana {
namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::StartsWith;

class MapZoom : public MapTest {
protected:
    MapZoom() {
        LoadMap(
            {}, "",
            R"({"name": "Pin", "components": [{"type": "UiRect", "position": [100, 200]}, {"type": "UiInverseZoomRectItem"}]})");
    }

    void Wheel(Vector2 position, float notches) {
        Input::Get().MoveMouse(position);
        Input::Get().TurnWheel({0, notches});
        Step();
    }

    /// Spreads two fingers about the pin, and leaves them down.
    void Spread(float from, float to) {
        for (int finger : {0, 1})
            Input::Get().PressFinger(finger, kPin + Vector2(finger ? from : -from, 0));
        Step(2);
        // Both fingers move before each step, so their middle stays on the pin in every frame and
        // only the distance changes.
        for (int frame = 1; frame <= 10; ++frame, Step())
            for (int finger : {0, 1})
                Input::Get().MoveFinger(finger,
                                        kPin + Vector2(Lerp(from, to, float(frame) / 10), 0) * (finger ? 1.f : -1.f));
    }

    static constexpr Vector2 kPin{740, 600};
};

TEST_F(MapZoom, TheWheelZoomsAboutThePointerWithinTheLimits) {
    const auto zooms = Record(Zoom().onZoomChanged);
    for (float notches : {-1.f, -1.f, -1.f, 1.f})
        Wheel(kPin, notches);
    // One notch multiplies by 17/12: 1 becomes 1.4167, the next would give 2.007 and is held at 2,
    // and a notch back gives 2 / 1.4167 = 1.4118. The notch turned at the limit still raises the
    // event.
    EXPECT_THAT(*zooms, ElementsAre(FloatNear(1.4167f, 1e-3f), 2, 2, FloatNear(1.4118f, 1e-3f)));
    EXPECT_THAT(OnMap("Pin").Position(), IsAt(kPin.x, kPin.y));
    EXPECT_NEAR(OnMap("Pin").WorldScale().x, 1, 1e-5);
}

TEST_F(MapZoom, APinchKeepsTheScrollViewOffUntilItEnds) {
    const auto& view = ComponentAt<ScrollView>("/UI/View");
    Spread(100, 150);
    EXPECT_NEAR(Zoom().Zoom(), 1.5f, 0.01f);
    EXPECT_FALSE(view.IsEnabled());
    Lift(0);
    Lift(1);
    EXPECT_TRUE(view.IsEnabled());
    EXPECT_FALSE(view.IsDragged());

    Spread(100, 150);
    // The fingers are still down here, so disabling has to give the scroll view back without
    // waiting for their release.
    Zoom().SetEnabled(false);
    EXPECT_TRUE(view.IsEnabled());
}

TEST_F(MapZoom, TheAnimationOnlyZoomsInAndEndsWithTheComponent) {
    Zoom().StartZoomWithAnimation(0.6f, kPin);
    EXPECT_FALSE(Zoom().ZoomAnimationState());
    Zoom().StartZoomWithAnimation(2, kPin);
    StepSeconds(0.5f);
    // 1.41 is the square root of 2, half way from 1 to 2 by ratio, where a linear course would be
    // at 1.5.
    EXPECT_NEAR(Zoom().Zoom(), 1.41f, 0.02f);

    const auto zooms = Record(Zoom().onZoomChanged);
    Zoom().SetEnabled(false);
    EXPECT_FALSE(Zoom().ZoomAnimationState());
    Zoom().SetEnabled(true);
    // The return to 1 is silent: recording began before the component was disabled and caught no
    // event.
    EXPECT_EQ(Zoom().Zoom(), 1);
    EXPECT_TRUE(zooms->empty());
}

TEST_F(MapZoom, TheScaleBarShowsARoundDistance) {
    constexpr auto kBar = R"({"name": "Bar", "components": [{"type": "UiRect"}, {"type": "Label"},
        {"type": "MapScaleDisplay", "mapV2": "../View/Map", "zoomBehaviour": "../View/Map", "mText": "."}]})";
    LoadMap({}, "", "", kBar);
    // 3559 m over 800 units.
    const struct {
        float zoom;
        const char* text;
        float length;
    } cases[] = {{1, "900 m", 202.3f}, {0.6f, "1.5 Km", 202.3f}, {2, "500 m", 224.8f}};
    // The length is metres * 800 / 3559 * zoom: 900 m at zoom 1 and 1500 m at 0.6 both give 202.3,
    // and 500 m at 2 gives 224.8.
    for (const auto& [zoom, text, length] : cases) {
        Zoom().ZoomTo(zoom);
        EXPECT_EQ(ComponentAt<Label>("/UI/Bar").Text(), text);
        EXPECT_NEAR(ComponentAt<UiRect>("/UI/Bar").Size().x, length, 0.1f);
    }

    LoadMap({}, R"("mapLatitude": 1)", "", kBar);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Map Coordinate Settings and corners not set correctly")));
    EXPECT_FALSE(Spawn<MapScaleDisplay>().GetObject().IsActive());
    EXPECT_THAT(TakeWarnings(), Contains(StartsWith("[MapScaleDisplay]")));
}

} // namespace
} // namespace Morvana
