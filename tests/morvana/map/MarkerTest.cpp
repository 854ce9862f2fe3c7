/*
 * Drives the map's markers as a user would, by tapping and zooming, and checks panels, routes,
 * overlaps and clusters. Most tests load a map through MapTest, then read object states by path or
 * through Shown. Map positions follow from the scale of 25 units per thousandth of a degree around
 * the centre at 16, so the place (22, 18) lies at (50, 150).
 */
#include "MapTest.h"
#include "morvana/map/markers/UiGpsDisplay.h"
#include "morvana/map/markers/UiGpsMapOsmLayerItem.h"
#include "morvana/map/overlays/LocalizeDirections.h"

namespace Morvana {
namespace {

using namespace Engine;
using namespace MapData;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A fragment without braces, to be passed to Layer as settings.
constexpr auto kClustered = R"("layerClusterBlueprints": "cluster.json")";

class MapMarkers : public MapTest {
protected:
    // The path starts at the middle of the map, goes 50 units east and then 150 north, so it is
    // 200 units long. The positions expected of the route depend on these lengths.
    static Json Reachable(Json place, float distance, float duration) {
        place.Set("matrixInfo",
                  Json::Object{{"distance", distance},
                               {"duration", duration},
                               {"coordPathArray", Json::Parse("[[0.016, 0.016], [0.016, 0.018], [0.022, 0.018]]")}});
        return place;
    }

    void TapOnMap(std::string_view path) { Tap(OnMap(path).Position().XY()); }
    static std::string TextOf(std::string_view path) { return OnMap(path).Get<Label>()->Text(); }

    /// Two places in one cell at zoom 1, and in two from zoom 1.2.
    const Json kPairAndSingle = Document({Place(1, 10.2f, 10.2f), Place(2, 10.8f, 10.8f), Place(3, 11.5f, 10.5f)});
};

TEST_F(MapMarkers, ATapShowsTheTravelAndTheRouteAndASecondHidesThem) {
    LoadMap({Layer(Document({Reachable(Place(1, 22, 18, "Gare"), 480.2f, 125), Place(2, 8, 8)}))}, "",
            R"({"name": "Directions", "components": [{"type": "LocalizeDirections", "mapV2": "..", "parentGo": "Route",
                    "lineBackground": "Route/Whole", "lineForeground": "Route/Done", "progressPathRectTr": "Route/Dot", "endPathRectTr": "Route/End"}],
                "children": [{"name": "Route", "active": false, "children": [
                    {"name": "Whole", "components": [{"type": "LineGraphic"}]}, {"name": "Done", "components": [{"type": "LineGraphic"}]},
                    {"name": "Dot", "components": [{"type": "UiRect"}]}, {"name": "End", "components": [{"type": "UiRect"}]}]}]})");
    const Object& route = OnMap("Directions/Route");
    TapOnMap("Places/A_1");
    EXPECT_TRUE(OnMap("Panels/Panel/Travel").IsActiveInHierarchy());
    // Both values are rounded up: 125 seconds to 3 minutes and 480.2 metres to 481.
    EXPECT_EQ(TextOf("Panels/Panel/Name") + TextOf("Panels/Panel/Travel/Duration") +
                  TextOf("Panels/Panel/Travel/Distance"),
              "Gare3min481m");
    ASSERT_TRUE(route.IsActive());
    EXPECT_THAT(OnMap("Directions/Route/End").LocalPosition(), IsAt(50, 150));

    // Half the time is half the length, which is a third of the way along the second leg.
    OnMap("Directions").Get<LocalizeDirections>()->time = 0.5f - 1 / 60.f;
    // The time was set one frame short of one half, so this step brings it there. Half of 200
    // units is 100, which leaves 50 after the first leg and puts the dot at (50, 50).
    Step();
    EXPECT_THAT(OnMap("Directions/Route/Dot").LocalPosition(), IsAt(50, 50));

    Zoom().ZoomTo(2);
    // The panel keeps its distance of 30 and its size at zoom 2, so it does not grow with the map.
    EXPECT_THAT(OnMap("Panels/Panel").Position() - OnMap("Places/A_1").Position(), IsAt(0, 30));
    EXPECT_THAT(OnMap("Panels/Panel").WorldScale(), IsAt(1, 1));
    Zoom().ZoomTo(1);

    TapOnMap("Places/A_1");
    EXPECT_FALSE(route.IsActive());
    TapOnMap("Places/A_1");
    // The second place has no travel data. Tapping it must close the first place's panel and the
    // route, and its own panel shows no travel part.
    TapOnMap("Places/A_2");
    EXPECT_FALSE(route.IsActive());
    EXPECT_FALSE(OnMap("Panels/Panel").IsActive());
    EXPECT_FALSE(OnMap("Panels/Panel[1]/Travel").IsActive());

    TapOnMap("Places/A_1");
    // Hiding the markers' container must also close what was opened from it, although the panel
    // lives in a different container.
    OnMap("Places").SetActive(false);
    EXPECT_FALSE(route.IsActive());
    EXPECT_FALSE(OnMap("Panels/Panel").IsActive());
    Map().ResetInitialization();
    Step(2);
    // Panels were moved out of their markers, so a reset has to remove them separately.
    EXPECT_EQ(OnMap("Panels").ChildCount(), 0);
}

TEST_F(MapMarkers, TextBindingsReplaceWrapAndSubstitute) {
    const UiGpsMapOsmLayerItemTextBinding binding{.tag = "name",
                                                  .textSuffix = "(",
                                                  .textPrefix = ")",
                                                  .tagSubstitue = {{"amenity", "school", {{{"en", "School"}}}}},
                                                  .stringReplace = {{"a", "b"}, {"", "x"}, {"b", "c"}}};
    // textSuffix goes in front and textPrefix behind. The replacements run in order on the
    // previous result, so "Gabare" becomes "Gbbbre" and then "Gcccre"; the empty search text is
    // skipped.
    EXPECT_EQ(binding.TextFor(*CreateNode(0, 0, Named("Gabare"))), "(Gcccre)");
    // Without a name the substitute for the matching tag is used, and it is not wrapped.
    EXPECT_EQ(binding.TextFor(*CreateNode(0, 0, {{"amenity", "school"}})), "School");
    // With neither a name nor a matching substitute there is no text, which differs from an empty
    // one.
    EXPECT_EQ(binding.TextFor(*CreateNode(0, 0, {{"amenity", "bank"}})), std::nullopt);
}

TEST_F(MapMarkers, TheDeclutterKeepsEarlierAndTappedMarkers) {
    // 50 units apart; at zoom 1 the spacing is 60 * (2/3)^0.25 = 54.2, at zoom 1.1 it is 48.
    LoadMap({Layer(Document({Place(1, 16, 16), Place(2, 16, 18)}), R"("layerParent": "Crowd")")}, "",
            R"({"name": "Crowd", "components": [{"type": "UiGpsMapOsmLayer"}]})");
    // The container "Crowd" leaves the overlap check on, unlike "Places". The 2/3 is the part of
    // the zoom range above zoom 1: (2 - 1) / (2 - 0.5).
    EXPECT_FALSE(OnMap("Crowd/A_2").IsActive());
    Zoom().ZoomTo(1.1f);
    ASSERT_TRUE(OnMap("Crowd/A_2").IsActive());
    TapOnMap("Crowd/A_2");
    Zoom().ZoomTo(0.5f);
    // Far out there is room for just one of the two, and the tapped marker wins over the earlier
    // one.
    EXPECT_FALSE(OnMap("Crowd/A_1").IsActive());
    EXPECT_TRUE(OnMap("Crowd/A_2").IsActive());
}

TEST_F(MapMarkers, MarkersOfOneCellBecomeAPooledClusterOnBothPopulationPaths) {
    for (const char* mode : {R"("usePopulateCoroutine": false)", R"("usePopulateCoroutine": true)"}) {
        LoadMap({Layer(kPairAndSingle, kClustered)}, mode);
        Zoom().ZoomTo(1);
        ASSERT_THAT(Shown(), ElementsAre("A_3", "Cluster2"));
        // The pair averages 10.5 on both axes, and (10.5 - 16) * 25 = -137.5.
        EXPECT_THAT(OnMap("Places/Cluster").LocalPosition(), IsAt(-137.5f, -137.5f));
        Zoom().ZoomTo(1.25f);
        EXPECT_THAT(Shown(), ElementsAre("A_1", "A_2", "A_3"));
        Zoom().ZoomTo(0.5f);
        EXPECT_THAT(Shown(), ElementsAre("Cluster3"));
        // Three markers and one cluster: the object that showed 2 is used again to show 3.
        EXPECT_EQ(OnMap("Places").ChildCount(), 4);
    }
}

TEST_F(MapMarkers, SmallZoomStepsDoNotRegroupUnlessTheyReachTheMaximum) {
    // Both places share one point, so no grid, however fine, could part them.
    LoadMap({Layer(Document({Place(1, 10, 10), Place(2, 10, 10)}), kClustered)});
    Zoom().SetZoomPercent(0.05f);
    // A step of 0.05 is too small and leaves the recorded percentage at 0, while 0.09 takes
    // effect.
    EXPECT_EQ(Map().currentZoomPercent, 0);
    Zoom().SetZoomPercent(0.09f);
    EXPECT_EQ(Map().currentMapZoom, 4);
    Zoom().SetZoomPercent(0.95f);
    EXPECT_THAT(Shown(), ElementsAre("Cluster2"));
    // This step is again 0.05, but it reaches the maximum, where markers are shown singly.
    Zoom().SetZoomPercent(1);
    EXPECT_THAT(Shown(), ElementsAre("A_1", "A_2"));

    EXPECT_EQ(UiGpsMapV2::CalculateZoom(1.2f), 64);
    // Large zooms are capped at a value that still fits a 32-bit int.
    EXPECT_EQ(UiGpsMapV2::CalculateZoom(7), 1 << 30);
}

TEST_F(MapMarkers, ALayerThatIsSwitchedOffIsRegroupedWhenSwitchedOn) {
    LoadMap(
        {Layer(kPairAndSingle, std::string(kClustered) + R"(, "commandBtn": "/UI/Switch")")}, "", "",
        R"({"name": "Switch", "components": [{"type": "Toggle"}, {"type": "ToggleStringSetBinding", "bindedValue": {"type": "StringSet"}, "reference": "A", "allowOff": true}]})");
    // While the layer is off its markers are not grouped, so three separate names are found.
    // Switching it on must do the grouping without a zoom.
    EXPECT_EQ(Shown().size(), 3U);
    ComponentAt<Toggle>("/UI/Switch").SetOn(true);
    EXPECT_THAT(Shown(), ElementsAre("A_3", "Cluster2"));
    Zoom().ZoomTo(0.5f);
    EXPECT_THAT(Shown(), ElementsAre("Cluster3"));
}

TEST_F(MapMarkers, ATapOnAClusterZoomsUntilItsMarkersShow) {
    LoadMap({Layer(kPairAndSingle, kClustered)});
    TapOnMap("Places/Cluster");
    EXPECT_TRUE(Zoom().ZoomAnimationState());
    StepSeconds(2);
    EXPECT_THAT(Shown(), UnorderedElementsAre("A_1", "A_2", "A_3"));
    // The pair parts from zoom 1.2, so the animation ends soon after that rather than at the
    // maximum of 2. The tolerance allows for the steps between frames.
    EXPECT_NEAR(Zoom().Zoom(), 1.3f, 0.1f);
    EXPECT_FALSE(Scenes::FindObject("/Watcher"));
}

TEST_F(MapMarkers, TheWatcherOfAnEndedZoomLeavesLaterOnesAlone) {
    LoadMap({Layer(kPairAndSingle, kClustered)});
    TapOnMap("Places/Cluster");
    // This zoom takes the place of the one begun by the tap. The cluster's watcher must not halt
    // it when the markers appear, so it has to reach 2, and the watcher must still be gone
    // afterwards.
    Zoom().StartZoomWithAnimation(2, {640, 400});
    StepSeconds(2);
    EXPECT_GE(Zoom().Zoom(), 2);
    EXPECT_FALSE(Scenes::FindObject("/Watcher"));
}

TEST_F(MapMarkers, AnInfoPanelMovesAwayFromTheScreensEdges) {
    LoadUi(R"([{"name": "Point", "components": [{"type": "UiRect"}, {"type": "UiGpsDisplay", "infoNameTr": "Name",
                 "poiPositions": [{"positionDisplay": "BOTTOM_LEFT", "poiInfoParent": "Below"}]}],
                "children": [{"name": "Name"}, {"name": "Below"}]}])");
    using enum UiGpsDisplay::PositionDisplay;
    auto& display = ComponentAt<UiGpsDisplay>("/UI/Point");
    // The panel goes to the side facing away from the nearest edges: a point at the lower left
    // gets the top right, and one at the upper right gets the bottom left.
    for (const auto& [position, side] :
         {std::pair(Vector2(-5, 10), TOP_RIGHT), {{640, 400}, MIDDLE_CENTER}, {{2000, 790}, BOTTOM_LEFT}}) {
        display.GetObject().SetPosition(Vector3(position));
        Step(2);
        EXPECT_EQ(display.bestPositionDisplay, side);
    }
    // The last position chose BOTTOM_LEFT, the one side with a parent configured, so the name has
    // moved under "Below".
    EXPECT_TRUE(Scenes::FindObject("/UI/Point/Below/Name"));
}

} // namespace
} // namespace Morvana
