/*
 * Checks how OSM data sets are read, linked and written, how positions are looked up by
 * identifier, and how Overpass requests are worded. The Osm cases build a small document, pass it
 * through Osm and compare the written JSON or the linked elements. Geometry is asked only of sets
 * that went through Resolved, because ways and relations need their references linked first.
 * SetJson alone serves where just the listed elements or the text matter.
 */
#include "MapData.h"
#include "morvana/map/osm/OsmRequestBuilder.h"

#include <gmock/gmock.h>

#include <limits>

namespace Morvana {
namespace {

using namespace Engine;
using namespace MapData;
using testing::ElementsAre;

// Way 7 refers to node 99, which is not listed, and closes by repeating node 1. Only node 3 and
// way 7 carry tags.
const Json kTriangle = Document({Node(1, 10, 20), Node(2, 10, 22), Node(3, 14, 21, Named("Top"))},
                                {Way(7, {1, 2, 99, 3, 1}, Named("Park")), Way(8, {1, 2})});

TEST(Osm, ReadsBareAndQuotedNumbersAndWritesThemBackAsText) {
    Osm osm;
    osm.SetJson(Json::Parse(R"({"version": 0.6, "osm3s": {}, "nodes": [
        {"id": 18446744073709551615, "lat": "48.856613", "lon": 2.352222, "uid": 4, "tags": [{"k": "name", "v": "A"}]}],
        "relations": [{"id": "5", "members": [{"type": "area", "ref": 9007199254740993, "role": "outer"}]}]})"));
    // 2^64 - 1 and 2^53 + 1 would both change if they passed through a double, so they show that
    // identifiers stay integers. Fields such as osm3s and uid are not written back, absent lists
    // come out empty, and the member type "area" comes out as "node".
    EXPECT_EQ(
        osm.GetJson().Dump(),
        R"({"version":"0.6","generator":"","note":"","nodes":[{"id":"18446744073709551615","tags":[{"k":"name","v":"A"}],)"
        R"("lat":"48.856613","lon":"2.352222"}],"ways":[],"relations":[{"id":"5","tags":[],)"
        R"("members":[{"type":"node","ref":"9007199254740993","role":"outer"}]}]})");
}

TEST(Osm, ABadIdentifierFailsTheReadAndKeepsWhatCameBefore) {
    // The last text is 2^64, one more than an unsigned 64-bit identifier can hold.
    for (const char* bad :
         {R"({})", R"({"id": "x"})", R"({"id": -1})", R"({"id": 1.5})", R"({"id": "18446744073709551616"})"}) {
        Osm osm;
        EXPECT_THROW(osm.SetJson(Document({Node(1, 0, 0), Json::Parse(bad)})), JsonError) << bad;
        EXPECT_EQ(osm.nodes.size(), 1U);
    }
}

TEST(Osm, ResolvesEachWayOnceAndStillWritesWhatItDropped) {
    Osm osm = Resolved(kTriangle, Osm::Untagged::Drop);
    // A second linking must not append the nodes to the way again.
    osm.InitRefs();
    ASSERT_EQ(osm.ElementCount(), 2);
    const OsmWay& park = *osm.ways[0];
    // Nodes 1 and 2 are dropped from the list but must stay alive for the park, which holds 1, 2,
    // 3, 1 once the unknown 99 is skipped.
    ASSERT_EQ(park.nodes.size(), 4U);
    EXPECT_EQ(park.nodes.front(), park.nodes.back());
    EXPECT_TRUE(park.IsLooping());
    EXPECT_EQ(park.GetCoordBoundsCenter(), GpsCoord(12, 21));

    const Osm reread = Resolved(osm.GetJson());
    // Three nodes and two ways: the dropped elements are written too, so saving a map loses
    // nothing.
    EXPECT_EQ(reread.ElementCount(), 5);
    EXPECT_EQ(reread.ways[0]->Coords(), park.Coords());
}

TEST(OsmIdIndex, FindsTheFirstOfEachIdentifierInAnyOrderOfListAndOfLookUp) {
    // Runs of neighbours that share slots, runs that land on the same ones, a repeat, ids at both ends of the range.
    std::vector<std::uint64_t> scattered;
    for (std::uint64_t run : {0ULL, 1ULL << 40, 3ULL << 40, 1000ULL})
        for (std::uint64_t i = 0; i < 40; ++i)
            scattered.push_back(run + i * (run == 1000 ? 16 : 1));
    scattered.push_back(std::numeric_limits<std::uint64_t>::max());
    // In the scattered list 5 stands at index 5 and again at index 161; the look-up must give 5.
    scattered.push_back(5);
    std::vector<std::uint64_t> ordered = scattered;
    std::ranges::sort(ordered);

    for (const std::vector<std::uint64_t>* ids : {&ordered, &scattered}) {
        std::vector<std::uint64_t> lookUps = *ids;
        // Forwards, backwards and far apart, then absent ones between, before and after those listed.
        lookUps.insert(lookUps.end(), ids->rbegin(), ids->rend());
        for (std::size_t i = 0; i < ids->size(); i += 7)
            lookUps.push_back((*ids)[(i * 31) % ids->size()]);
        lookUps.insert(lookUps.end(), {40, 1001, (1ULL << 40) + 41, 2, std::numeric_limits<std::uint64_t>::max() - 1});
        const OsmIdIndex index(*ids);
        for (std::uint64_t id : lookUps) {
            const auto first = std::ranges::find(*ids, id);
            // A plain linear search gives the expected answer, so listed and absent identifiers go
            // through the same check.
            const std::optional<std::size_t> expected =
                first == ids->end() ? std::nullopt : std::optional(std::size_t(first - ids->begin()));
            EXPECT_EQ(index.Find(id), expected) << id << (ids == &ordered ? " in order" : " scattered");
        }
    }
    EXPECT_EQ(OsmIdIndex({}).Find(0), std::nullopt);
}

TEST(Osm, DegenerateElementsHaveNoBoundsAndGiveNoNan) {
    const Osm osm = Resolved(
        Document({Node(1, 10, 20), Node(2, 10, 22), Node(3, 16, 23)}, {Way(7, {1, 2}), Way(8, {99})},
                 {Relation(5, {{"node", 99}, {"way", 8}, {"way", 7}, {"node", 3}}), Relation(6, {{"way", 99}})}));
    // Both nodes lie at latitude 10, so the height is zero and dividing by it would give NaN; the
    // y values must be 0 instead.
    EXPECT_THAT(osm.ways[0]->GetNormalisedPointList(true), ElementsAre(Vector2(0, 0), Vector2(1, 0)));
    EXPECT_FALSE(osm.ways[1]->GetBox());
    // Way 7 counts by its centre (10, 21), not by its ends: with node 3 at (16, 23) the middle is
    // (13, 22). The missing node and the empty way add nothing.
    EXPECT_EQ(osm.relations[0]->GetCoordBoundsCenter(), GpsCoord(13, 22));
    EXPECT_FALSE(osm.relations[1]->GetCoordBounds());
}

TEST(Osm, OnlyTheStoredFormHoldsTravelRecords) {
    Osm osm = Resolved(kTriangle);
    osm.nodes[2]->matrixInfo = MatrixInfo{{21, 14}, 480.2f, 125, {{10, 20}, {14, 21}}};
    EXPECT_FALSE(Resolved(osm.GetJson()).nodes[2]->MatrixIsValid());

    const Osm stored = Resolved(Json::Parse(osm.GetStoredJson().Dump()));
    EXPECT_FALSE(stored.nodes[0]->MatrixIsValid());
    ASSERT_TRUE(stored.nodes[2]->MatrixIsValid());
    EXPECT_EQ(stored.nodes[2]->matrixInfo->distance, 480.2f);
    EXPECT_EQ(stored.nodes[2]->matrixInfo->coordPathArray, osm.nodes[2]->matrixInfo->coordPathArray);
}

TEST(OsmRequestBuilder, WritesFiltersApartCombinedOrByHand) {
    const auto framed = [](std::string statements) {
        return "[out:xml][timeout:120];(" + statements + ");out body;>;out skel qt;";
    };
    OsmRequestBuilder builder{.kvList = {{"amenity", "school"}, {"name", "*"}},
                              .minLat = 48.5f,
                              .minLon = 2.25f,
                              .maxLat = 48.75f,
                              .maxLon = 2.5f,
                              .queryRelation = false};
    const std::string box = "(48.5,2.25,48.75,2.5);";
    // A value of "*" asks for the key alone. Each filter yields its own node and way statements,
    // and relations are left out by queryRelation.
    EXPECT_EQ(builder.GetRequest(),
              framed(fmt::format(
                  R"(node["amenity"="school"]{0}way["amenity"="school"]{0}node["name"]{0}way["name"]{0})", box)));

    builder.combineKv = true;
    EXPECT_EQ(builder.GetRequest(),
              framed(fmt::format(R"(node["amenity"="school"]["name"]{0}way["amenity"="school"]["name"]{0})", box)));

    // combineKv is still on, so this also shows that the handwritten list wins over the filters.
    // The placeholder becomes the four numbers without brackets, and 2.35f appears as the float it
    // really is.
    builder.overrideKv = true;
    builder.overrideKvList = "nwr({{bbox}});";
    builder.minLon = 2.35f;
    EXPECT_EQ(builder.GetRequest(), framed("nwr(48.5,2.3499999,48.75,2.5);"));
}

} // namespace
} // namespace Morvana
