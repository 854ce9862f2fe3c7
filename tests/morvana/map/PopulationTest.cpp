/*
 * Fills maps from OSM and uMap data and checks the objects that appear, the errors logged and the
 * editing calls that rebuild or save a map. Each test loads a map with layers built from small
 * documents and then looks at the names and places of what is shown. The fixture's map spans 0 to
 * 0.032 degrees over 800 units, which gives the expected positions. Logged errors are taken out
 * and compared as whole lists, so an unexpected one fails the test.
 */
#include "MapTest.h"
#include "engine/ui/graphics/LineGraphic.h"
#include "morvana/map/graphics/PolygonGraphics.h"
#include "morvana/map/internal/documents/UmapReader.h"

namespace Morvana {
namespace {

using namespace Engine;
using namespace MapData;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class MapPopulation : public MapTest {
protected:
    // Six elements: a closed way, an open way sharing two of its nodes, and one named place. Nodes
    // 1 to 3 only give shape to the ways and have no tags, so they get no markers.
    const Json kParkAndStreet =
        Document({Node(1, 0.004f, 0.004f), Node(2, 0.004f, 0.012f), Node(3, 0.008f, 0.012f), Place(4, 24, 8)},
                 {Way(7, {1, 2, 3, 1}, Named("Park")), Way(8, {1, 2}, {{"name", "Street"}, {"colour", "red"}})});
};

TEST_F(MapPopulation, PlacesMarkersAreasAndLinesInOneCallAndOverFrames) {
    // Both ways of populating must give the same objects.
    for (const char* mode : {R"("usePopulateCoroutine": false)", R"("usePopulateCoroutine": true)"}) {
        LoadMap({Layer(kParkAndStreet, R"("displayWayAsPoint": false)")}, mode);
        ASSERT_THAT(Shown(), ElementsAre("WayLine", "A_4", "WayLoop", "A_7", "A_8"));
        EXPECT_THAT(OnMap("Places/A_4").LocalPosition(), IsAt(-200, 200));
        // The park covers latitudes 0.004 to 0.008 and longitudes 0.004 to 0.012. Its centre
        // (0.006, 0.008) lies at x = 0.008 / 0.032 * 800 - 400 = -200 and y = 0.006 / 0.032 * 800
        // - 400 = -250.
        EXPECT_THAT(OnMap("Places/A_7").LocalPosition(), IsAt(-200, -250));

        UiMesh mesh;
        OnMap("Places/WayLoop").Get<UiTriangulator>()->BuildMesh(mesh);
        ASSERT_EQ(mesh.indices.size(), 3U);
        // Vertices are relative to the shape's own object, so its position is added to get node 3
        // at (-100, -200).
        EXPECT_THAT(OnMap("Places/WayLoop").LocalPosition().XY() + mesh.vertices[2].position, IsAt(-100, -200));
        EXPECT_EQ(OnMap("Places/WayLine").Get<LineGraphic>()->GetColor(), Colors::kRed);
    }
}

TEST_F(MapPopulation, WaitsForTheNextFrameWhenItsBudgetIsSpent) {
    LoadMap({Layer(Document({Place(1, 1, 1), Place(2, 5, 5), Place(3, 9, 9), Place(4, 13, 13), Place(5, 17, 17)}))});
    // Loading has already populated the map once; it is reset so that the second run happens under
    // the clock set below.
    Map().ResetInitialization();
    const UiGpsMapLayer& layer = Map().layers[0];
    // Each marker takes 20 ms of the 33 that a frame may use.
    Device::Current().steadySeconds = [&] { return layer.GetInstanciatedObjectCount() * 0.02; };
    Map().Init();
    std::vector<int> counts;
    // Stops after ten frames, so a population that never ends fails the test instead of hanging
    // it.
    for (; !Map().isInit && counts.size() < 10; Step())
        counts.push_back(layer.GetInstanciatedObjectCount());
    // The clock above refers to this test's layer, so it must be replaced before the test ends.
    Device::Current().steadySeconds = &Time::UnscaledNow;
    // After one marker the clock has moved 20 ms and the frame goes on; after two it has moved 40,
    // past 33, and the rest waits. The fifth marker comes in the last frame, which ends the loop
    // before it is counted.
    EXPECT_THAT(counts, ElementsAre(0, 0, 2, 4));
    EXPECT_EQ(layer.nodeInstantiates.size(), 5U);
    EXPECT_EQ(Shown().size(), 5U);
}

TEST_F(MapPopulation, ABrokenLayerIsReportedAndTheOthersShow) {
    WriteContent("broken.txt", R"([{"title": )");
    // In order: no data, unreadable custom texts, no blueprints, a bad identifier after a good
    // place, and a layer switched off.
    LoadMap({Layer({}), Layer(Document({}), R"("customGpsNodeText": "broken.txt")"),
             Layer(Document({Place(1, 1, 1)}), R"("layerItemBlueprints": null)"),
             Layer(Document({Place(2, 5, 5), Json::Object{{"id", "x"}}})),
             Layer(Document({Place(3, 9, 9)}), R"("isActive": false)")});
    // The bad identifier is in the fourth layer but is reported first. The inactive layer reports
    // nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"("id" must be)"), "Error de deserialisation",
                                          HasSubstr("broken.txt"), StartsWith("[Layer : A]")));
    // The place read before the bad identifier still shows.
    EXPECT_THAT(Shown(), ElementsAre("A_2"));
}

TEST_F(MapPopulation, ShowsOnlyTheButtonsOfLayersWithData) {
    LoadMap({Layer(Document({}), R"("commandBtn": "Shared")"), Layer(kParkAndStreet, R"("commandBtn": "Shared")"),
             Layer(kParkAndStreet, R"("commandBtn": "Unused", "isActive": false)")},
            "", R"({"name": "Shared", "active": false}, {"name": "Unused"})");
    // One layer with data is enough, although the other layer sharing the button is empty.
    EXPECT_TRUE(OnMap("Shared").IsActive());
    // This button starts visible and its layer has data, but an inactive layer must not keep it
    // shown.
    EXPECT_FALSE(OnMap("Unused").IsActive());
}

TEST_F(MapPopulation, ReadsBackItsOwnUmapExport) {
    // The second layer has no data set, which the export takes as empty.
    LoadMap({Layer(Document({Place(1, 1.2f, 1.2f, "École"), Place(2, 1.6f, 1.6f), Place(3, 20, 20)}),
                   R"("name": "Lieux dits", "layerClusterBlueprints": "cluster.json")"),
             Layer({}, R"("name": "Vide", "layerParent": "Others")")});
    // With no asset to write to, the export only reports an error.
    Map().ConvertAndExportMapDataToUmap();
    EXPECT_THAT(TakeErrors(), ElementsAre("Error de deserialisation", "Asset file is null"));
    Map().UmapDataAsset = MakeAsset<TextAsset>();
    Map().ConvertAndExportMapDataToUmap();
    const Json exported = Json::Parse(Map().UmapDataAsset->text);
    // The empty layer must still be in the document, with no features, so that reading it back
    // finds it.
    const Json& empty = Umap::FindLayer(exported, "Vide");
    ASSERT_TRUE(empty.IsObject());
    EXPECT_EQ(empty["features"].Size(), 0U);
    Map().populateWithUmapData = true;
    Map().layers[0].mapZoom = 0;

    // The second round shows that filling again replaces the nodes instead of doubling them. The
    // first two places are 0.0004 degrees apart, only 10 units on this map, and share a cluster;
    // the third stands alone.
    for (int filling = 0; filling < 2; ++filling) {
        Map().ResetInitialization();
        Map().Init();
        Step(5);
        EXPECT_THAT(Shown(), testing::UnorderedElementsAre("Cluster2", "Lieux dits_0"));
        ASSERT_EQ(Map().layers[0].UMapNodes.size(), 3U);
        EXPECT_EQ(Map().layers[0].UMapNodes[0]->GetTagValue("name"), "École");
    }
}

TEST_F(MapPopulation, AUmapDocumentThatCannotBeUsedEndsThePopulation) {
    const std::string settings = R"("populateWithUmapData": true, "UmapDataAsset": {"type": "TextAsset", "text": "{"})";
    LoadMap({Layer(kParkAndStreet)}, settings);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith("[UiGPS] Cannot read"), "Deserialisation Error. Layer Data is null."));
    // A failed document still has to mark the layer as done, as the population has ended.
    EXPECT_TRUE(Map().layers[0].populateDone);

    LoadMap({Layer(kParkAndStreet)}, settings + R"(, "usePopulateCoroutine": false)");
    // Without the coroutine the document is not even read: its broken text gives no error of its
    // own.
    EXPECT_THAT(TakeErrors(), ElementsAre("Please use coroutine to load UMap data"));
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(MapPopulation, SetUpPointsAtOneCoordinateAreReportedAndPlaceNothing) {
    for (const char* type : {"UiGpsMapV2", "UiGpsMap"}) {
        widgetType = type;
        // The older widget holds its data in a member of another name.
        Json layer = Layer(widgetType == "UiGpsMap" ? Json() : kParkAndStreet);
        // The new widget gets the same data through Layer, so both have something to show and an
        // empty map really comes from the set-up points.
        if (widgetType == "UiGpsMap")
            layer.Set("osmData", kParkAndStreet);
        PlaceMap({layer},
                 R"("origin2": {"originRect": "SouthEast", "originCoord": {"latitude": 0.032, "longitude": 0}})");
        Step(5);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The two set-up points of a map need different coordinates")))
            << type;
        // A scale worked out from two equal points would divide by zero; it stays 0 and nothing is
        // placed.
        EXPECT_EQ(ComponentAt<AUiGpsMap>("/UI/View/Map").mapScale, 0) << type;
        EXPECT_THAT(Shown(), IsEmpty()) << type;
    }
}

TEST_F(MapPopulation, TheOlderWidgetKeepsItsDifferences) {
    widgetType = "UiGpsMap";
    Json layer = Layer(
        {},
        R"("displayWayAsPoint": false, "createCenterPoiForWay": false, "fillLoopWay": false, "hidePoiWithoutName": false)");
    layer.Set("osmData", kParkAndStreet);
    LoadMap({layer});
    // Markers are not named after layer and identifier here, and the ways get none at their
    // centres.
    ASSERT_THAT(Shown(), ElementsAre("Marker", "WayLine", "WayLine"));
    // The park is drawn as a line, not filled, so its closing point counts: 1, 2, 3, 1.
    EXPECT_EQ(OnMap("Places/WayLine").Get<LineGraphic>()->Points().size(), 4U);

    auto& map = ComponentAt<UiGpsMap>("/UI/View/Map");
    map.ParsePoiJson("{}");
    EXPECT_THAT(TakeWarnings(), Contains("no json poi info for layer : A"));
    // The unusable text leaves an empty data set, not the old one.
    EXPECT_EQ(map.layers[0].osmData->ElementCount(), 0);
}

TEST_F(MapPopulation, AuthorsCanRebuildRecordsAndReplaceData) {
    LoadMap({Layer(kParkAndStreet, R"("request": {"type": "OsmRequestBuilderSO"})")});
    UiGpsMapLayer& layer = Map().layers[0];
    Map().FillNodeInstantiates();
    EXPECT_THAT(TakeInfos(), Contains("A n'a pas l'ID 7 de data"));
    // Records are rebuilt from the markers on the map by finding their identifiers among the
    // nodes. Only place 4 is found; 7 and 8 are ways.
    ASSERT_EQ(layer.nodeInstantiates.size(), 1U);
    Map().ClearNodeInstantiates();
    // Clearing removes only markers that have a record, so those of the two ways stay.
    EXPECT_THAT(Shown(), ElementsAre("A_7", "A_8"));

    const std::string saved = Map().PrintPoiJson();
    Map().ClearLayerData();
    Map().ParsePoiJson("no");
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot parse json :\nno"));
    Map().ParsePoiJson(saved);
    // Four nodes and two ways, all back from the saved text after the failed parse.
    EXPECT_EQ(layer.OsmData()->ElementCount(), 6);

    Map().mapLatitude = 47.25;
    Map().UpdateGpsBounds();
    Map().UpdateLayerBox();
    // The bounds are a square of 1.5 km, so its corners are 1.5 * sqrt(2) km apart.
    EXPECT_NEAR(GPS::HaversineDistance(Map().origin1.originCoord, Map().origin2.originCoord), 1.5 * std::sqrt(2),
                0.005);
    // Half the side is 0.75 km, and at about 111.2 km for a degree that is 0.00674 above latitude
    // 47.25.
    EXPECT_NEAR(layer.request->maxLat, 47.25674, 2e-5);
    EXPECT_LT(layer.request->minLon, layer.request->maxLon);
}

TEST_F(MapPopulation, AnOverlayReturnsCloseToWhereItWasSaved) {
    LoadMap(
        {}, R"("overlays": [{"rItem": "Plan"}])",
        R"({"name": "Plan", "scale": [2, 2, 2], "components": [{"type": "UiRect", "position": [100, -50], "size": [25, 50]}]})");
    Map().SaveOverlayCoordsFromPositions();
    // x = 100 is 0.004 degrees east of the centre at 0.016. With the scale of 2 the width is 50
    // units, or 0.002 degrees, which is about 222 m.
    EXPECT_NEAR(Map().overlays[0].originCoord.longitude, 0.02, 3e-5);
    EXPECT_NEAR(Map().overlays[0].overlaySizeInMeter.x, 222.45, 0.1);

    // Moved away first, so that the position found below can only come from the saved coordinates.
    OnMap("Plan").SetLocalPosition({});
    Map().SetOverlayPositionsFromCoords();
    EXPECT_LT(Distance(OnMap("Plan").LocalPosition(), {100, -50, 0}), 1);
    EXPECT_THAT(UiRect::Of(OnMap("Plan")).Size(), IsAt(50, 100));
}

} // namespace
} // namespace Morvana
