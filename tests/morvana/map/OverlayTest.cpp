/*
 * Loads overlays onto a test map and checks what they draw, what they ask of a routing service and
 * what they keep of its replies. Blueprints are written as content files first, the map is then
 * loaded with the overlay as its child, and a local server stands in for the service. Request
 * routines are stepped to their end before a result is checked. Expected positions follow from a
 * map on which 0 to 0.032 degrees spans -400 to 400 units, with longitude along x and latitude
 * along y.
 */
#include "MapTest.h"
#include "morvana/map/geo/CoordMapping.h"
#include "morvana/map/overlays/LocalizeAreas.h"
#include "morvana/map/overlays/LocalizeDirections.h"
#include "morvana/map/overlays/LocalizeIsochrones.h"
#include "morvana/map/overlays/LocalizeMatrix.h"
#include "morvana/map/overlays/LocalizePaths.h"
#include "support/TestServer.h"

namespace Morvana {
namespace {

using namespace Engine;
using namespace MapData;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class MapOverlays : public MapTest {
protected:
    // The blueprints are plain files that the tests name in their settings. ring.json takes
    // line.json in as a child, so both have to be there before a map is loaded.
    MapOverlays() {
        WriteContent("line.json", R"({"name": "Line", "components": [{"type": "LineGraphic"}]})");
        WriteContent("ring.json", R"({"name": "Ring", "components": [{"type": "UIIsochroneImage"}],
            "children": [{"template": "line.json"}, {"name": "Name", "components": [{"type": "Label"}]}]})");
        WriteContent("row.json", R"({"name": "Row", "components": [{"type": "Toggle"}, {"type": "Label"},
            {"type": "ToggleSkinUiGraphics", "graphicList": [{"graphic": "."}]}]})");
    }

    /// Loads an overlay on a map with one layer of two places.
    template <class Overlay>
    Overlay& Load(std::string_view settings) {
        // The settings are pasted into the overlay's component object, so they must be bare "key":
        // value pairs without outer braces. The two places lie at latitude and longitude (0.001,
        // 0.002) and (0.003, 0.004). The Line and Dot children are there for settings that name
        // them.
        LoadMap(
            {Layer(Document({Place(1, 1, 2), Place(2, 3, 4)}), R"("transportMode": "DRIVING_CAR")")}, "",
            fmt::format(
                R"({{"name": "Overlay", "components": [{{"type": "UiRect", "anchor": "fill"}}, {{"type": "{}", "mapV2": "..", {}}}],
                    "children": [{{"template": "line.json"}}, {{"name": "Dot", "components": [{{"type": "UiRect"}}]}}]}})",
                TypeOf<Overlay>().Name(), settings));
        return *OnMap("Overlay").Get<Overlay>();
    }

    // The path is only the base of the address: the matrix and directions overlays append the
    // transport mode, so DRIVING_CAR ends in driving-car, while the isochrones use it as it is.
    std::string Service(const std::string& path) const {
        return fmt::format(R"("urlOpenRouteService": {{"type": "StringVariable", "defaultValue": "{}"}},
                              "authOpenRouteService": {{"type": "StringVariable", "defaultValue": "s3cret"}})",
                           server.Url(path));
    }

    // Frames are stepped until the handle turns false, which is when the routine has ended. A
    // failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
    void Run(Component& host, Routine routine) {
        const RoutineHandle running = host.Start(std::move(routine));
        ASSERT_TRUE(StepUntil([&] { return !running; }));
    }

    // Belongs to the fixture, so each test starts with a fresh server and an empty list of
    // requests.
    Testing::TestServer server;
};

TEST_F(MapOverlays, OpenDataIsConvertedByKeyPaths) {
    const auto converter = MakeAsset<JsonOpenDataConverter>();
    const Json entry = Json::Parse(R"({"fields": [{"name": "A", "line": [[1, 2.5]]}, 7], "a/b": 1})");
    // Empty path parts are skipped, and a number picks an entry by position, in objects too: "1"
    // finds "a/b". An object or an index past the end of a list gives an empty text, while an
    // unknown key, a negative index or an empty path gives the fallback.
    const std::pair<const char*, const char*> cases[] = {{"fields.0.name", "A"},
                                                         {"fields..0.line", "[[1,2.5]]"},
                                                         {"fields.1", "7"},
                                                         {"fields.0", ""},
                                                         {"fields.2", ""},
                                                         {"1", "1"},
                                                         {"none", "?"},
                                                         {"-1", "?"},
                                                         {"", "?"}};
    for (const auto& [path, value] : cases)
        EXPECT_EQ(converter->GetJsonValue(entry, path, "?"), value) << path;

    converter->nameKey = "n";
    converter->payloads = {{"Color", "c"}};
    const auto asset = MakeAsset<OpenDataSO>();
    asset->converter = converter;
    // The second text is cut off. Converting it throws, yet the two records of the first text must
    // already be in the list, the empty one included.
    asset->IN = {MakeAsset<TextAsset>(R"([{"n": "First", "c": "00FF00"}, {}])"), MakeAsset<TextAsset>("[")};
    EXPECT_THROW(asset->Convert(), JsonError);
    ASSERT_EQ(asset->datas.size(), 2U);
    EXPECT_EQ(asset->datas[0].name + *asset->datas[0].Payload("Color"), "First00FF00");
    EXPECT_FALSE(asset->datas[0].coordLat);
}

TEST_F(MapOverlays, PathsSkipBrokenRepeatedAndDistantRecords) {
    const auto& paths = Load<LocalizePaths>(
        R"("parentTr": ".", "lineRendererBlueprint": "line.json", "openDataSO": {"type": "OpenDataSO", "datas": [
        {"name": "Broken", "payloads": [{"key": "PathCoords", "value": ""}]}, {"name": "Bare"},
        {"name": "Far", "payloads": [{"key": "PathCoords", "value": "[[5, 5], [6, 6]]"}]},
        {"name": "Good", "payloads": [{"key": "PathCoords", "value": "[[0, 0.032], [5, 5], [0.032, 0]]"}, {"key": "Color", "value": "00FF00"}]},
        {"name": "Good", "payloads": [{"key": "PathCoords", "value": "[[0, 0], [0.01, 0]]"}]}]})");
    // Only the record with an empty path is an error. The one without a path, the one wholly off
    // the map and the second "Good" are passed over silently.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken")));
    ASSERT_EQ(paths.debugDatas.size(), 1U);
    const LineGraphic& line = *paths.debugDatas[0].lineRenderer;
    EXPECT_EQ(line.GetColor(), Colors::kGreen.WithAlpha(0.4f));
    // The point (5, 5) is far off the map and is left out; the two that remain become a line of 50
    // points. Pairs are longitude first, so [0, 0.032] is the upper left corner.
    ASSERT_EQ(line.Points().size(), 50U);
    EXPECT_THAT(line.Points().front(), IsAt(-400, 400));
    EXPECT_THAT(line.Points().back(), IsAt(400, -400));
}

TEST_F(MapOverlays, AreasUseTheirNearPointsAndFollowTheMapsSize) {
    widgetType = "UiGpsMap";
    LoadMap(
        {}, "",
        R"({"name": "Areas", "components": [{"type": "LocalizeAreas", "map": "..", "parentTr": ".", "areaBlueprint": "ring.json", "color": "#FF0000",
        "openDataSO": {"type": "OpenDataSO", "datas": [{"name": "Zone", "payloads": [{"key": "PathCoords", "value":
            "[[[0.016, 0.016], [0.032, 0.016], [9, 9], [0.032, 0.032], [0.016, 0.016]], [[0.01, 0.01], [9, 9]], [[9, 9]]]"}]}]}}]})");
    const auto& areas = OnMap("Areas").Get<LocalizeAreas>()->areas;
    // The data hold three outlines. The second keeps one near point and gets an area with an empty
    // line; the third keeps none and gets no area.
    ASSERT_EQ(areas.size(), 2U);
    // The label stands at the mean of the points kept, the closing one included: x = (0 + 400 +
    // 400 + 0) / 4 = 200 and y = (0 + 0 + 400 + 0) / 4 = 100.
    EXPECT_THAT(areas[0].label->GetObject().LocalPosition(), IsAt(200, 100));
    EXPECT_EQ(areas[0].image->GetColor(), Colors::kRed.WithAlpha(0.25f));
    EXPECT_THAT(areas[1].lineRenderer->Points(), IsEmpty());

    UiRect::Of(OnMap(".")).SetSize({400, 400});
    Step();
    // Halving the map from 800 to 400 halves the corners after one frame. The repeated closing
    // point is no vertex of its own.
    EXPECT_THAT(areas[0].image->Vertices(), ElementsAre(IsAt(0, 0), IsAt(200, 0), IsAt(200, 200)));
}

TEST_F(MapOverlays, IsochronesHaveALegendAndSurviveAFailedRequest) {
    auto& overlay = Load<LocalizeIsochrones>(
        Service("/rings") + R"(, "lineBlueprint": "ring.json", "lineUiBlueprint": "row.json", "lineUiParent": "Dot",
        "timeOrDistanceValues": [900], "rangeType": "TIME", "isochrones": [{"time": 5, "distance": 250, "color": "#00FF00", "coords": [[0, 0], [0.01, 0], [0, 0.01], [0, 0]]}])");
    // The saved ring starts hidden and shows once its row in the legend is switched on.
    EXPECT_FALSE(OnMap("Overlay/Ring").IsActive());
    OnMap("Overlay/Dot/Row").Get<Toggle>()->SetOn(true);
    StepSeconds(1);
    EXPECT_TRUE(OnMap("Overlay/Ring/LineRenderer_250m_5min").IsActiveInHierarchy());
    EXPECT_EQ(OnMap("Overlay/Dot/Row").Get<Label>()->Text(), "5min - 250m");
    EXPECT_EQ(OnMap("Overlay/Dot/Row").Get<Label>()->GetColor(), Colors::kGreen);

    // One reply is refused by its status and the other succeeds with a body that is not JSON. Both
    // must log one error and leave the rings already drawn in place.
    for (const Testing::TestServer::Reply& failure : {Testing::TestServer::Reply{403, "{}"}, {200, "<html>"}}) {
        server.Answer("/rings", failure);
        Run(overlay, overlay.RequestIsochrones());
        EXPECT_EQ(TakeErrors().size(), 1U);
        EXPECT_TRUE(overlay.isochrones.at(0).instanceGo);
    }

    server.Serve(
        "/rings",
        R"({"bbox": [], "features": [{"properties": {"value": 900.0}, "geometry": {"coordinates": [[[2, 1], [4, 3]]]}}]})");
    Run(overlay, overlay.RequestIsochrones());
    // The two failed requests were recorded as well, so the one to check is the last.
    const auto request = server.Requests().back();
    EXPECT_EQ(request.body,
              R"({"locations":[[0.016,0.016]],"range":[900],"range_type":"time","interval":30,"smoothing":25})");
    EXPECT_EQ(request.headers.at("Authorization"), "s3cret");
    ASSERT_EQ(overlay.isochrones.size(), 1U);
    // 900 seconds are 15 minutes, and 750 is 50 for each of them, the same rate as the saved
    // ring's 250 in 5.
    EXPECT_EQ(std::pair(overlay.isochrones[0].time, overlay.isochrones[0].distance), std::pair(15, 750));
    // The service gives longitude first, while the records hold latitude first, so [2, 1] is
    // stored as (1, 2).
    EXPECT_THAT(overlay.isochrones[0].coords, ElementsAre(Vector2(1, 2), Vector2(3, 4)));
    EXPECT_FALSE(OnMap("Overlay").FindChild("Ring"));
}

TEST_F(MapOverlays, TheMatrixRequestGivesALayerItsTravelRecords) {
    auto& overlay = Load<LocalizeMatrix>(
        Service("/matrix/") + R"(, "lineBackground": "Line", "lineForeground": "Line", "progressPathRectTr": "Dot")");
    server.Serve("/matrix/driving-car", R"({"durations": [[60.5, null]], "distances": [[500, 900]]})");
    Run(overlay, overlay.RequestLayerTravels("A"));
    // The map's centre comes first and is the only source; the places follow as destinations 1 and
    // 2, longitude first.
    EXPECT_EQ(
        server.Requests().at(0).body,
        R"({"locations":[[0.016,0.016],[0.002,0.001],[0.004,0.003]],"destinations":[1,2],"metrics":["distance","duration"],"sources":[0]})");
    const auto& nodes = Map().layers[0].OsmData()->nodes;
    EXPECT_EQ(nodes[0]->matrixInfo.value().duration, 60.5f);
    // The second place has no duration in the reply, but its distance must still be stored.
    EXPECT_EQ(nodes[1]->matrixInfo.value().distance, 900);

    overlay.data = MakeAsset<TextAsset>("{");
    Step(3);
    // Three frames with the same broken text give one error, not one for each frame.
    EXPECT_EQ(TakeErrors().size(), 1U);
    overlay.data->text = R"({"features": [{"geometry": {"coordinates": [[0, 0], [0.032, 0]]}}]})";
    overlay.time = 0;
    Step(15);
    // The path runs along the lower edge from x = -400 to 400, so -200 is a quarter of the way.
    EXPECT_THAT(OnMap("Overlay/Dot").LocalPosition(), IsAt(-200, -400));
}

TEST_F(MapOverlays, TheDirectionsRequestStoresRoutesAndKeepsItsKeyOutOfTheLog) {
    auto& overlay = Load<LocalizeDirections>(Service("/directions/"));
    Map().projectIsCenteredOnTheMap = false;
    Map().customProjectGpsCoord = {47.123456f, 2.5f};
    const auto node = Map().layers[0].OsmData()->nodes[1];
    // A route is asked only for a node that already has a travel record, hence a single request
    // for two places.
    node->matrixInfo.emplace();
    server.Serve("/directions/driving-car", R"({"features": [{"geometry": {"coordinates": [[2, 1], [4, 3]]}}]})");
    Run(overlay, overlay.RequestLayerRoutes("A"));

    ASSERT_EQ(server.Requests().size(), 1U);
    // The start is the custom project position, as centring is off. 47.123456f is sent as
    // 47.123455 because the nearest float lies just below the number written.
    EXPECT_EQ(server.Requests()[0].target,
              "/directions/driving-car?api_key=s3cret&start=2.5,47.123455&end=0.004,0.003");
    EXPECT_THAT(node->matrixInfo->coordPathArray, ElementsAre(Vector2(1, 2), Vector2(3, 4)));
    // Here the key travels in the address itself, so logging the address must mask it.
    EXPECT_THAT(TakeInfos(), AllOf(Contains(HasSubstr("api_key=***")), Not(Contains(HasSubstr("s3cret")))));
}

TEST_F(MapOverlays, ASceneIsTiedToTheGlobeByTwoPlaces) {
    // North is along the scene's x axis, so east is along -z.
    Object& b = Object::Create("B");
    b.SetPosition({100, 0, 0});
    const CoordMapping mapping{Object::Create("A"), {0, 0}, b, {0.01f, 0}};
    // 0.01 degrees between A and B is 100 units, so 0.005 degrees of longitude is 50 units at the
    // equator, where both directions have the same scale.
    EXPECT_LT(Distance(mapping.GpsCoord2WorlPosition({0, 0.005f}), {0, 0, -50}), 0.01f);
}

} // namespace
} // namespace Morvana
