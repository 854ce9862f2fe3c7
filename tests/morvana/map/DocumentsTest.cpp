/*
 * Feeds small OSM, CSV, JSON and uMap documents to the readers and writers and checks the
 * resulting items or text. Input goes into a LayerItemList with rules, a bounding box and one of
 * two population modes, and the tests pin down where those modes differ. The writer tests compare
 * exported documents, and one sends the writer's output back through the reader. Internal
 * coordinates put latitude first, while uMap geometry puts longitude first.
 */
#include "MapData.h"
#include "morvana/map/internal/documents/UmapReader.h"
#include "morvana/map/internal/documents/UmapWriter.h"

#include <gmock/gmock.h>

namespace Morvana {
namespace {

using namespace Engine;
using namespace MapData;
using testing::ElementsAre;
using testing::IsEmpty;

// The box spans latitudes 10 to 11 and longitudes 20 to 21. The tests choose coordinates inside,
// outside or exactly on these limits, so changing them changes which items are expected.
const CornerMapping kCorners{{11, 20}, {10, 21}};
const GpsBox kBox(kCorners.northWest, kCorners.southEast);

/// "Gare" for a marker, "~Park" for a line or an area.
std::vector<std::string> Names(const LayerItemList& list) {
    std::vector<std::string> names;
    for (const LayerItem& item : list.items)
        names.push_back((item.wayColor ? "~" : "") + item.element->GetTagValue("name"));
    return names;
}

TEST(LayerItems, ReadsPoiJsonAndCsv) {
    const LayerRules rules;
    // The text starts with a byte order mark and has CRLF line ends, a quoted comma, doubled
    // quotes, padded and exponent numbers, and a blank line. The row with too few fields and the
    // row with an unreadable latitude yield no item.
    const std::string csv =
        "\xEF\xBB\xBFname,subtitle,latitude,longitude,type\r\n"
        "\"Ecole \"\"A\"\", nord\",x, 10.25 ,2.05e1,school\r\n\r\nShort,x,10.5\r\nLost,x,?,20.5\r\n";
    LayerItemList atOnce(rules, kBox, Population::InOneCall);
    // Coordinates may be an array or an object with x as latitude, and numbers may be text. "Far"
    // has its values the other way round, which puts it outside the box, and the bare 7 is skipped
    // because it is no object.
    atOnce.AddPoiJson(
        R"([{"title": "Gare", "coordGPS": [10.5, 20.5], "x": 1}, {"title": "Far", "coordGPS": [20.5, 10.5]},
                          {"title": "Port", "coordGPS": {"x": "10.5", "y": 20.1}}, 7])");
    atOnce.AddPoiCsv(csv);
    ASSERT_THAT(Names(atOnce), ElementsAre("Gare", "Port", "Ecole \"A\", nord"));
    EXPECT_EQ(atOnce.items[2].coord, GpsCoord(10.25f, 20.5f));
    // All five columns become tags when populating in one call. Over frames, the same row keeps a
    // single tag.
    EXPECT_EQ(atOnce.items[2].element->TagCount(), 5);
    EXPECT_EQ(atOnce.items[2].element->GetTagValue("type"), "school");

    LayerItemList overFrames(rules, kBox, Population::OverFrames);
    overFrames.AddPoiCsv(csv);
    EXPECT_EQ(overFrames.items.at(0).element->TagCount(), 1);
}

TEST(LayerItems, TheTwoPopulationsTreatRelationsDifferently) {
    // Nodes 1 and 2 lie in the box, 3 and 4 outside it. Way 8 refers to a node that does not exist
    // and yields no item, and the unknown way 99 does not stop relation 5 from being shown.
    const Osm osm =
        Resolved(Document({Node(1, 10.5f, 20.5f), Node(2, 10.75f, 20.75f), Node(3, 12.5f, 22.5f), Node(4, 13, 23)},
                          {Way(7, {1, 2}, {{"colour", "blue"}}), Way(8, {99}, Named("Empty"))},
                          {Relation(5, {{"node", 1}, {"way", 7}, {"node", 3}, {"node", 2, "platform"}, {"way", 99}},
                                    {{"name", "Tram"}, {"colour", "#F00"}}),
                           Relation(6, {{"node", 3}, {"node", 4}}, Named("Elsewhere"))}));
    LayerRules rules{.lineOpacity = 0.5f,
                     .forceLineOpacity = true,
                     .hideRelationsWithRoles = {"platform"},
                     .showNodesOfRelation = false};

    LayerItemList atOnce(rules, kBox, Population::InOneCall);
    atOnce.AddOsm(osm);
    ASSERT_THAT(Names(atOnce), ElementsAre("", "~", "Tram", "Elsewhere"));
    // The line takes the relation's red rather than the way's own blue, with the forced opacity of
    // 0.5.
    EXPECT_EQ(atOnce.items[1].wayColor, Colors::kRed.WithAlpha(0.5f));
    // The relation's marker sits halfway between nodes 1 and 3: (10.5 + 12.5) / 2 = 11.5 and (20.5
    // + 22.5) / 2 = 21.5. It is listed although that point is outside the box.
    EXPECT_EQ(atOnce.items[2].coord, GpsCoord(11.5f, 21.5f));

    rules.forceLineColor = true;
    LayerItemList overFrames(rules, kBox, Population::OverFrames);
    overFrames.AddOsm(osm);
    // Over frames, the unnamed marker and the relation lying wholly outside the box are gone.
    ASSERT_THAT(Names(overFrames), ElementsAre("~", "Tram"));
    // With the colour forced, the layer's own line colour replaces the relation's red. The rules
    // set none, so white is the default.
    EXPECT_EQ(overFrames.items[0].wayColor, Colors::kWhite.WithAlpha(0.5f));
    // This is the position of node 2, not the midpoint used by the other population.
    EXPECT_EQ(overFrames.items[1].coord, GpsCoord(10.75f, 20.75f));
}

TEST(PoiExport, WritesWaysWithoutNodesAndEscapesQuotes) {
    // Dropping untagged elements keeps the two nodes out of the export, yet the way still gets its
    // position from them: latitude (10.25 + 10.75) / 2 = 10.5 and longitude (20.25 + 20.5) / 2 =
    // 20.375.
    const Osm osm =
        Resolved(Document({Node(1, 10.25f, 20.25f), Node(2, 10.75f, 20.5f)}, {Way(7, {1, 2}, Named("Le \"Mail\""))}),
                 Osm::Untagged::Drop);
    EXPECT_EQ(ExportPoiCsv(osm, "Parks", kBox, ";", "\n"),
              "\"name\";\"subtitle\";\"latitude\";\"longitude\"\n"
              "\"Le \"\"Mail\"\"\";\"Parks\";\"10.50000000\";\"20.37500000\"\n");
    EXPECT_EQ(ExportPoiJson(osm, "Parks", kBox).Dump(),
              R"([{"name":"Le \"Mail\"","subtitle":"Parks","coordGPS":[10.5,20.375]}])");
}

TEST(Umap, ReadsWhatTheEditorWrites) {
    // Layer "Empty" has no feature list at all. In layer "A" the first point lies on the
    // south-west corner, which counts as inside, and the second on the eastern edge, which does
    // not. The polygon, the line without positions, the null geometry and the empty feature must
    // be passed over without an error.
    const Json document =
        Json::Parse(R"({"layers": [{"_umap_options": {"name": "Empty"}}, {"_umap_options": {"name": "A"}, "features": [
        {"geometry": {"type": "Point", "coordinates": [20, 10, 35]}, "id": "x", "properties": {"name": "a", "displayName": "A", "color": "red", "floors": 3}},
        {"geometry": {"type": "Point", "coordinates": [21, 10.5]}, "properties": {"name": "on the eastern edge"}},
        {"geometry": {"type": "Point", "coordinates": ["20.5", "10.5"]}, "properties": {}},
        {"geometry": {"type": "Polygon", "coordinates": [[[20.5, 10.5]]]}, "properties": {"name": "polygon"}},
        {"geometry": {"type": "LineString", "coordinates": []}, "properties": {"name": "no positions"}},
        {"geometry": {"type": "LineString", "coordinates": [[20.1, 10.1], [22, 10.2]]}, "properties": {"displayName": "L"}},
        {"geometry": null}, {}]}]})");
    const LayerRules rules{.displayWayAsPoint = false};
    LayerItemList list(rules, kBox, Population::OverFrames);
    list.AddUmap(Umap::FindLayer(document, "Empty"), {});
    list.AddUmap(Umap::FindLayer(document, "A"), {});
    // The line yields both a coloured line and a marker, though its second position is east of the
    // box.
    ASSERT_THAT(Names(list), ElementsAre("A", "~L", "L"));
    // The display name replaces the plain name, "color" is stored as "colour", and "floors" is not
    // carried over.
    EXPECT_THAT(list.items[0].element->tags,
                ElementsAre(OsmTag{"name", "A"}, OsmTag{"displayName", "A"}, OsmTag{"colour", "red"}));
    // The point with textual coordinates is read, but having no name it is counted here instead of
    // being listed.
    EXPECT_EQ(list.NodesWithoutName(), 1);
    EXPECT_TRUE(Umap::FindLayer(document, "B").IsNull());
}

TEST(Umap, WritesTheDocumentFieldByField) {
    Osm osm = Resolved(Document({Node(1, 10.25f, 20.5f, {{"name", "Église l’Abbaye - Nord"}, {"colour", "red"}})}));
    // After the empty first member come distance, duration and the path, latitude first. The
    // numbers are exact in binary, so floats and parsed JSON compare equal.
    osm.nodes[0]->matrixInfo = MatrixInfo{{}, 480.5f, 125.5f, {{10.5f, 20.25f}}};
    Umap::Writer writer(kCorners);
    writer.AddLayer({.name = "Lieux d'été"}, osm, {});

    // Names lose their accents, and their spaces and apostrophes become underscores, while
    // displayName keeps the original text. Ids count up across both layers: the marker gets 1 and
    // its route 2, and targetPointId ties the route to its marker. The routes form a layer of
    // their own after the ordinary one.
    EXPECT_EQ(writer.Document({"town", 10.5, 20.5, 17}), Json::Parse(R"({
        "type": "umap", "geometry": {"coordinates": [20.5, 10.5], "type": "Point"},
        "properties": {"name": "town", "zoom": 17, "center": {"lat": 10.5, "lng": 20.5}, "fields": [], "slideshow": {},
                       "limitBound": {}, "zoomControl": true, "fullscreenControl": true},
        "uri": "", "layers": [
        {"type": "FeatureCollection", "features": [
            {"type": "Feature", "geometry": {"coordinates": [20.5, 10.25], "type": "Point"},
             "properties": {"name": "Eglise_l_Abbaye-Nord", "displayName": "Église l’Abbaye - Nord",
                            "_umap_options": {"color": "red"}, "colour": "red", "morvanaId": "1", "category": "Lieux d'été"}}],
         "_umap_options": {"name": "Lieux_d_ete", "rank": 1, "fields": [], "editMode": "advanced", "browsable": true,
                           "inCaption": true, "remoteData": {}, "displayOnLoad": true}},
        {"type": "FeatureCollection", "features": [
            {"type": "Feature", "geometry": {"coordinates": [[20.25, 10.5]], "type": "LineString"},
             "properties": {"name": "Eglise_l_Abbaye-Nord_parcour", "displayName": "Église l’Abbaye - Nord", "targetPointId": "1",
                            "morvanaId": "2", "latitude": 10.25, "longitude": 20.5, "distance": 480.5, "duration": 125.5,
                            "category": "parcours"}}],
         "_umap_options": {"name": "parcours", "rank": 0, "fields": [], "editMode": "advanced", "browsable": true,
                           "inCaption": true, "remoteData": {}, "displayOnLoad": true}}]})"));
}

TEST(Umap, AwkwardNamesKeepTheirLayerAndTheirRoutes) {
    // The first name contains the word "parcour", which the writer also puts at the end of route
    // names, so the reader must not mistake this marker for a route.
    Osm osm = Resolved(
        Document({Node(1, 10.25f, 20.5f, Named("Grand parcours")), Node(2, 10.5f, 20.5f), Node(3, 10.75f, 20.5f)}));
    osm.nodes[0]->matrixInfo = MatrixInfo{{}, 100, 60, {{10.5f, 20.25f}, {10.25f, 20.5f}}};
    osm.nodes[1]->matrixInfo = MatrixInfo{{}, 200, 60, {{10.5f, 20.25f}}};
    const LayerRules rules{.name = "Écoles privées", .hidePoiWithoutName = false};
    Umap::Writer writer(kCorners);
    writer.AddLayer(rules, osm, {});
    // Going through text makes sure the reader sees what a saved file would hold.
    const Json document = Json::Parse(writer.Document({}).Dump());

    LayerItemList list(rules, kBox, Population::OverFrames);
    list.AddUmap(Umap::FindLayer(document, rules.name), Umap::FindLayer(document, Umap::kRoutesLayer));
    // Nameless nodes are named after their running id. Marker and route of node 1 use 1 and 2,
    // those of node 2 use 3 and 4, and so node 3 becomes "point_5".
    ASSERT_THAT(Names(list), ElementsAre("Grand parcours", "point_3", "point_5"));
    // The cast to a reference throws if the item is not a node, which fails the test. The travel
    // data is returned as a copy.
    const auto travel = [&](size_t index) {
        return dynamic_cast<const OsmNode&>(*list.items[index].element).matrixInfo;
    };
    EXPECT_EQ(travel(0).value().coordPathArray, osm.nodes[0]->matrixInfo->coordPathArray);
    EXPECT_EQ(travel(1).value().distance, 200);
    EXPECT_FALSE(travel(2));
}

TEST(Umap, ExportsLinesPathsAndJoinedRelations) {
    // Way 8 runs from 3 to 2, against the direction of way 7. The relation also lists way 7 twice
    // and names an unknown way.
    const Osm osm = Resolved(Document({Node(1, 10.1f, 20.1f), Node(2, 10.2f, 20.2f), Node(3, 10.3f, 20.3f)},
                                      {Way(7, {1, 2}, Named("Street")), Way(8, {3, 2})},
                                      {Relation(5, {{"way", 7}, {"way", 8}, {"way", 7}, {"way", 99}}, Named("Tram"))}));
    // "Near" begins half a degree east of the corners and is still exported. "Far" and the entry
    // without payloads are left out.
    const OpenData paths[] = {
        {.name = "Near", .payloads = {{"PathCoords", "[[21.5, 10.5], [30, 10]]"}, {"Color", "00FF00"}}},
        {.name = "Far", .payloads = {{"PathCoords", "[[30, 10]]"}}},
        {.name = "Bare"}};
    Umap::Writer writer(kCorners);
    writer.AddLayer({.displayWayAsPoint = false, .lineColor = Colors::kBlue, .forceLineColor = true}, osm, paths);

    const Json features = writer.Document({})["layers"][0]["features"];
    ASSERT_EQ(features.Size(), 3U);
    // The forced blue is written without a hash sign in the uMap options.
    EXPECT_EQ(features[0]["properties"]["_umap_options"]["color"].AsText(), "0000FF");
    // A path's own colour wins over the forced line colour.
    EXPECT_EQ(features[1]["properties"]["colour"].AsText(), "#00FF00");
    EXPECT_FALSE(features[1]["properties"].Has("reseau"));
    EXPECT_EQ(features[2]["properties"]["name"].AsText(), "Tram");
    // The relation becomes one line through nodes 1, 2 and 3: way 8 is reversed, the shared node
    // appears once and the repeated way adds nothing.
    EXPECT_EQ(features[2]["geometry"]["coordinates"].Dump(), "[[20.1,10.1],[20.2,10.2],[20.3,10.3]]");
}

TEST(Umap, JoinsWaysInOnePass) {
    const auto line = [](std::initializer_list<float> stops) {
        Umap::Polyline points;
        for (float stop : stops)
            points.emplace_back(stop, 0);
        return points;
    };
    // The second way is turned round to fit, and the shared point 3 is kept once.
    EXPECT_THAT(Umap::ConcatenateWays({line({1, 2, 3}), line({5, 4, 3})}), ElementsAre(line({1, 2, 3, 4, 5})));
    // The first way passes {3, 4} before it has grown to end at 3, and there is no second pass to
    // pick it up. An empty way stays in the result.
    EXPECT_THAT(Umap::ConcatenateWays({line({1, 2}), line({3, 4}), line({2, 3}), {}}),
                ElementsAre(line({1, 2, 3}), line({3, 4}), IsEmpty()));
    // A way and its reverse count as the same.
    EXPECT_THAT(Umap::GetUniqueWays({line({1, 2}), line({2, 1}), line({1, 3})}),
                ElementsAre(line({1, 2}), line({1, 3})));
}

} // namespace
} // namespace Morvana
