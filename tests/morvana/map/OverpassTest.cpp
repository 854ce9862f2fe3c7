/*
 * Checks that Overpass replies in XML and in JSON become the same data set, and that unusable
 * replies are refused with a message that says why. Replies go through ReadOverpassReply, and the
 * result is usually written out and resolved again, as a map would load it. Problems that leave
 * the data usable are logged as warnings, which a helper collects; the others throw. The last test
 * covers Osm itself, which must turn down a raw reply.
 */
#include "MapData.h"
#include "engine/base/Log.h"
#include "engine/base/text/Text.h"
#include "morvana/map/osm/OverpassReply.h"

#include <gmock/gmock.h>

namespace Morvana {
namespace {

using namespace Engine;
using namespace MapData;
using testing::ElementsAre;
using testing::HasSubstr;

// One reply in the service's two forms: a school that is also a node of the park's outline (so that the outline lists
// it again, untagged), a park, a route whose members are a way and a node, and what such replies hold besides.
constexpr std::string_view kXmlReply = R"(<?xml version="1.0" encoding="UTF-8"?>
<osm version="0.6" generator="Overpass API 0.7.62">
<note>The data included in this document is from www.openstreetmap.org.</note>
<meta osm_base="2026-12-01T10:00:00Z"/>
  <node id="10" lat="47.2501" lon="2.4912"><tag k="amenity" v="school"/><tag k="name" v="Jules &amp; Jim"/></node>
  <way id="7"><nd ref="10"/><nd ref="11"/><nd ref="12"/><nd ref="10"/><tag k="leisure" v="park"/></way>
  <relation id="18446744073709551615"><member type="way" ref="7" role="outer"/><member type="node" ref="11" role=""/>
    <tag k="route" v="bus"/></relation>
  <area id="3600000001"><tag k="name" v="Town"/></area>
  <node id="10" lat="47.2501" lon="2.4912"/>
  <node id="11" lat="47.251" lon="2.4922"/>
  <node id="12" lat="47.2495" lon="2.493"/>
</osm>
)";

constexpr std::string_view kJsonReply = R"({
  "version": 0.6, "generator": "Overpass API 0.7.62",
  "osm3s": {"timestamp_osm_base": "2026-12-01T10:00:00Z",
            "copyright": "The data included in this document is from www.openstreetmap.org."},
  "elements": [
    {"type": "node", "id": 10, "lat": 47.2501, "lon": 2.4912, "tags": {"amenity": "school", "name": "Jules & Jim"}},
    {"type": "way", "id": 7, "nodes": [10, 11, 12, 10], "tags": {"leisure": "park"}},
    {"type": "relation", "id": 18446744073709551615, "members": [{"type": "way", "ref": 7, "role": "outer"},
      {"type": "node", "ref": 11, "role": ""}], "tags": {"route": "bus"}},
    {"type": "area", "id": 3600000001, "tags": {"name": "Town"}},
    {"type": "node", "id": 10, "lat": 47.2501, "lon": 2.4912},
    {"type": "node", "id": 11, "lat": 47.251, "lon": 2.4922},
    {"type": "node", "id": 12, "lat": 47.2495, "lon": 2.493}]})";

/// Runs `read` and gives the warnings it logged.
std::vector<std::string> Warnings(const std::function<void()>& read) {
    // Info messages are ignored, so callers can compare the whole list. The capture lasts as long
    // as this function, and what read throws passes through to the caller.
    std::vector<std::string> warnings;
    const Log::Capture capture([&](Log::Level level, std::string_view text) {
        if (level != Log::Level::Info)
            warnings.emplace_back(text);
    });
    read();
    return warnings;
}

TEST(OverpassReply, BothFormsGiveTheSameDataSetWithEachElementOnce) {
    for (const std::string_view reply : {kXmlReply, kJsonReply}) {
        Osm osm;
        const std::vector<std::string> warnings = Warnings([&] { osm = ReadOverpassReply(reply); });
        // The area is the only thing left out with a warning. Listing node 10 twice is normal in a
        // reply and must pass silently.
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("1 element of the kind \"area\"")));
        // Nodes 10, 11 and 12, each once. The later, untagged copy of node 10 must not replace the
        // first, or the school would lose its tags and be dropped below.
        EXPECT_EQ(osm.nodes.size(), 3U);

        // Read back as a map reads it: the school keeps its tags, and only it and the park remain listed.
        const Osm read = Resolved(Json::Parse(osm.GetJson().Dump()), Osm::Untagged::Drop);
        ASSERT_EQ(read.nodes.size(), 1U) << reply;
        EXPECT_EQ(read.nodes[0]->GetTagValue("name"), "Jules & Jim");
        EXPECT_EQ(read.nodes[0]->Coord(), GpsCoord(47.2501f, 2.4912f));
        ASSERT_EQ(read.ways.size(), 1U);
        EXPECT_TRUE(read.ways[0]->IsLooping());
        // Nodes 11 and 12 have no tags and are no longer listed, but the outline still holds them
        // with their positions: 10, 11, 12, 10.
        EXPECT_EQ(read.ways[0]->nodes.size(), 4U);
        EXPECT_EQ(read.ways[0]->nodes[1]->Coord(), GpsCoord(47.251f, 2.4922f));
        ASSERT_EQ(read.relations.size(), 1U);
        EXPECT_EQ(read.relations[0]->id, 18446744073709551615ULL);
        // The member must point at the very object in the list, not at an equal copy.
        EXPECT_EQ(read.relations[0]->members[0].AsWay(), read.ways[0]);
        EXPECT_EQ(read.relations[0]->members[0].role, "outer");
        // Node 11 is dropped from the list, yet the member keeps its identifier.
        EXPECT_EQ(read.relations[0]->members[1].refId, 11U);

        EXPECT_EQ(osm.version, "0.6");
        EXPECT_EQ(osm.generator, "Overpass API 0.7.62");
        EXPECT_THAT(osm.note, HasSubstr("openstreetmap.org"));
    }
    // Covers what the checks above pass over, such as the order of elements and the remaining
    // positions.
    EXPECT_EQ(ReadOverpassReply(kXmlReply).GetJson(), ReadOverpassReply(kJsonReply).GetJson());
}

TEST(OverpassReply, WaysGivenWithTheirGeometryBringTheirNodes) {
    // Node 1 is given only inside the way, twice; node 2 is given there and again on its own. The
    // result must list each of them once.
    const Osm xml = ReadOverpassReply(R"(<osm><way id="7"><nd ref="1" lat="1.5" lon="2"/><nd ref="2" lat="1" lon="2.5"/>
        <nd ref="1" lat="1.5" lon="2"/><tag k="leisure" v="park"/></way><node id="2" lat="1" lon="2.5"/></osm>)");
    const Osm json = ReadOverpassReply(R"({"elements": [{"type": "way", "id": 7, "nodes": [1, 2, 1],
        "geometry": [{"lat": 1.5, "lon": 2}, {"lat": 1, "lon": 2.5}, {"lat": 1.5, "lon": 2}], "tags": {"leisure": "park"}},
        {"type": "node", "id": 2, "lat": 1, "lon": 2.5}]})");
    for (const Osm* osm : {&xml, &json}) {
        const Osm read = Resolved(osm->GetJson());
        ASSERT_EQ(read.nodes.size(), 2U);
        ASSERT_EQ(read.ways[0]->nodes.size(), 3U);
        // Node 1 has no entry of its own, so this position can only come from the way's geometry.
        EXPECT_EQ(read.ways[0]->nodes[0]->Coord(), GpsCoord(1.5f, 2));
    }
}

TEST(OverpassReply, ANodeWithoutAPositionIsLeftOutAndOneWithAWrongPositionRefusesTheReply) {
    // "out ids" and "out tags" list nodes without their position; a way still refers to them.
    for (const std::string_view reply :
         {R"(<osm><node id="1" lat="1" lon="2"><tag k="shop" v="bakery"/></node><node id="2"/>
             <way id="5"><nd ref="1"/><nd ref="2"/></way></osm>)",
          R"({"elements": [{"type": "node", "id": 1, "lat": 1, "lon": 2, "tags": {"shop": "bakery"}},
             {"type": "node", "id": 2}, {"type": "way", "id": 5, "nodes": [1, 2]}]})"}) {
        Osm osm;
        // Node 2 has neither latitude nor longitude, which is allowed: it is left out and counted
        // in one warning.
        EXPECT_THAT(Warnings([&] { osm = ReadOverpassReply(reply); }),
                    ElementsAre(HasSubstr("1 node without a position")));
        const Osm read = Resolved(osm.GetJson());
        ASSERT_EQ(read.nodes.size(), 1U) << reply;
        EXPECT_EQ(read.nodes[0]->Coord(), GpsCoord(1, 2));
        // The way refers to nodes 1 and 2, but only node 1 could be linked.
        EXPECT_EQ(read.ways[0]->nodes.size(), 1U);
    }
    // A position that is present but wrong is treated more strictly than an absent one: an empty
    // text, a word, null, or a number outside -90 to 90 or -180 to 180 refuses the whole reply.
    // The message names the node, even when it stands inside a way.
    const struct {
        std::string_view reply, said;
    } broken[] = {
        {R"(<osm><node id="3" lat="" lon="2"/></osm>)", R"(Node 3 has no valid latitude: "")"},
        {R"(<osm><node id="3" lat="1" lon="east"/></osm>)", R"(Node 3 has no valid longitude: "east")"},
        {R"(<osm><way id="7"><nd ref="4" lat="91" lon="2"/></way></osm>)", "Node 4 has no valid latitude"},
        {R"({"elements": [{"type": "node", "id": 3, "lat": 1, "lon": -180.5}]})", "Node 3 has no valid longitude"},
        {R"({"elements": [{"type": "node", "id": 3, "lat": null, "lon": 2}]})", "Node 3 has no valid latitude"},
    };
    for (const auto& [reply, said] : broken)
        EXPECT_THAT([&] { ReadOverpassReply(reply); }, testing::ThrowsMessage<OverpassReplyError>(HasSubstr(said)))
            << reply;
}

TEST(OverpassReply, ARemarkOfAnErrorRefusesTheReplyAndAnyOtherIsAWarning) {
    constexpr const char* kTimedOut = R"(runtime error: Query timed out in "query" at line 1 after 120 seconds.)";
    const std::string xml = fmt::format(R"(<osm><node id="1" lat="1" lon="1"/><remark> {} </remark></osm>)", kTimedOut);
    // The remark contains quotation marks, which must be escaped to stand in a JSON text; XML
    // takes them as they are. The node has no position, but the error must still be about the
    // remark.
    const std::string json = fmt::format(R"({{"elements": [{{"type": "node", "id": 1}}], "remark": "{}"}})",
                                         Text::Replace(kTimedOut, "\"", "\\\""));
    for (const std::string& reply : {xml, json}) {
        try {
            ReadOverpassReply(reply);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test by itself.
            ADD_FAILURE() << "An incomplete reply was read: " << reply;
        } catch (const OverpassReplyError& error) {
            EXPECT_THAT(error.what(), HasSubstr("incomplete"));
            EXPECT_THAT(error.what(), HasSubstr("Query timed out in \"query\""));
        }
    }
    Osm osm;
    // This remark does not report an error, so the reply is kept, and its empty list of elements
    // is a valid result.
    EXPECT_THAT(Warnings([&] { osm = ReadOverpassReply(R"({"elements": [], "remark": "runtime remark: slow"})"); }),
                ElementsAre("The Overpass reply remarks: runtime remark: slow"));
    EXPECT_EQ(osm.ElementCount(), 0);
}

TEST(OverpassReply, WhatIsNoReplyNorDataSetIsRefusedWithWhatItIs) {
    struct Case {
        std::string_view text;
        std::string_view said;
    };
    // Each text fails at a different stage: empty input, a web page instead of data, broken XML,
    // JSON of another shape, cut-off JSON, and a tag that is not UTF-8. For the web page, the
    // message quotes the text of its body without markup or title. Column 15 is just past the 14
    // characters of the cut-off JSON. The wrong byte is shown as U+FFFD, which keeps the message
    // itself valid UTF-8.
    const Case cases[] = {
        {" \n", "The reply is empty"},
        {R"(<?xml version="1.0"?><!DOCTYPE html><html><head><title>OSM3S Response</title></head><body>
            <p><strong style="color:#FF0000">Error</strong>: line 1: parse error: ';' expected - ')' found. </p>
            </body></html>)",
         R"(no OSM data but <html>: "Error : line 1: parse error: ';' expected - ')' found.")"},
        {"<osm><node id='1'></osm>", "no well-formed XML"},
        {R"({"type": "FeatureCollection", "features": []})",
         R"(no list of "nodes", "ways" or "relations" here, only "type", "features")"},
        {R"([{"type": "node", "id": 1}])", "must be an object"},
        {R"({"nodes": {"id": 1}})", R"("nodes" must be a list)"},
        {R"({"elements": [)", "The reply cannot be read: parse error at line 1, column 15"},
        // A converted data set could not be read again.
        {"<osm><node id='1' lat='1' lon='2'><tag k='name\xFF' v='School'/></node></osm>",
         "holds a text that is not UTF-8: \"name\uFFFD\""},
    };
    for (const auto& [text, said] : cases) {
        try {
            ReadOverpassReply(text);
            ADD_FAILURE() << "Read: " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(said)) << text;
        }
    }
    // A missing identifier and a negative reference are faults of the data rather than of the
    // reply, so they surface as JsonError.
    EXPECT_THROW(ReadOverpassReply(R"(<osm><node lat="1" lon="1"/></osm>)"), JsonError);
    EXPECT_THROW(ReadOverpassReply(R"({"elements": [{"type": "way", "id": 1, "nodes": [-3]}]})"), JsonError);
}

TEST(OverpassReply, ADataSetPassesUnchanged) {
    const Json document = Document({Node(1, 10, 20, Named("A")), Node(2, 10, 22)}, {Way(7, {1, 2})},
                                   {Relation(5, {{"way", 7, "outer"}})});
    Osm osm;
    osm.SetJson(document);
    // The comparison is with the document read and written once, not with the document itself,
    // since writing turns numbers into text.
    EXPECT_EQ(ReadOverpassReply(document.DumpIndented()).GetJson(), osm.GetJson());
}

TEST(Osm, RefusesWhatIsNotADataSetAndKeepsWhatItHad) {
    Osm osm;
    osm.SetJson(Document({Node(1, 10, 20)}));
    // The reply's literal ends in a null character, so its data() can stand among the C strings.
    for (const char* text : {kJsonReply.data(), R"({})", R"({"type": "FeatureCollection", "features": []})",
                             R"({"ways": null})", R"("nodes")"}) {
        EXPECT_THROW(osm.SetJson(Json::Parse(text)), JsonError) << text;
        // The old node must survive every refusal, so the shape has to be checked before anything
        // is replaced.
        EXPECT_EQ(osm.nodes.size(), 1U) << text;
    }
    // The loop has already shown that this throws; here only the words matter, which must name the
    // tool that converts a reply.
    try {
        osm.SetJson(Json::Parse(kJsonReply));
    } catch (const JsonError& error) {
        EXPECT_THAT(error.what(), HasSubstr("morvana-tool overpass"));
    }
    // Each list may be left out, as people write them by hand.
    osm.SetJson(Json::Parse(R"({"ways": []})"));
    // An empty list is accepted where null is not, and the node read before is gone: a successful
    // read replaces everything.
    EXPECT_EQ(osm.ElementCount(), 0);
}

} // namespace
} // namespace Morvana
