/*
 * Runs the installed `morvana-tool` as a process of its own and checks its exit status, its output
 * and the files it leaves. Each test starts with a new product folder holding a map scene, its
 * data and the address of a local server. Files persist between the runs of one test, so later
 * steps build on earlier ones, but each run overwrites `output`, which must be read before the
 * next.
 */
#include "engine/base/Files.h"
#include "engine/device/Device.h"
#include "support/TemporaryFolder.h"
#include "support/TestServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Runs the real `morvana-tool call` on a product with a map.
class CallCommand : public testing::Test {
protected:
    // The members are built before this body runs, so `Scene()` can already ask the server for its
    // address.
    CallCommand() {
        product.Write("schools.json", kSchools);
        product.Write("request.json",
                      R"({"type": "OsmRequestBuilderSO", "kvList": [{"key": "shop"}], "queryWay": false})");
        // Starts empty, so that a test can tell whether an export was saved.
        product.Write("data/town.umap", "");
        product.Write("scenes/Map.json", Scene());
    }

    // Must give the same text at each call, as a test compares the saved scene with it to the last
    // character.
    std::string Scene() const {
        return R"({"objects": [{"name": "Map", "components": [{"type": "UiRect", "size": [80, 80]},
            {"type": "UiGpsMapV2", "UmapDataAsset": "data/town.umap", "mapLatitude": 47,
             "origin1": {"originCoord": {"latitude": 1}}, "origin2": {"originCoord": {"longitude": 1}},
             "layers": [{"name": "Schools", "osmDataSO": "schools.json"}]},
            {"type": "LocalizeMatrix", "mapV2": ".",
             "urlOpenRouteService": {"type": "StringVariable", "defaultValue": ")" +
               server.Url("/") + R"("}}]}]})";
    }

    bool Call(std::string_view arguments) {
        return Tool(fmt::format("call '{}/scenes/Map.json' {}", product.Path(), arguments));
    }

    /// Any command, from the product's folder.
    bool Tool(std::string_view arguments) {
        // The folders are quoted, but the arguments are left for the shell to split. Both output
        // streams land in one file, so errors and normal output are read together.
        const std::string command =
            fmt::format("cd '{1}' && '{0}/bin/morvana-tool' --home '{1}' {2} >'{1}/output' 2>&1", InstallationFolder(),
                        product.Path(), arguments);
        // Zero means that the tool ran and reported success; any other exit status counts as a
        // failure.
        return std::system(command.c_str()) == 0;
    }

    std::string Read(std::string_view file) const { return Files::ReadText(product / file); }

    // Has a single node, hence the one exported feature in the first test.
    static constexpr auto kSchools =
        R"({"type": "OsmSO", "osm": {"nodes": [{"id": 1, "lat": 0.5, "lon": 0.5, "tags": [{"k": "name", "v": "A"}]}]}})";
    Testing::TemporaryFolder product;
    // Answers 404 until a test serves the path, which the test of failed requests relies on.
    Testing::TestServer server;
};

TEST_F(CallCommand, SavesOnlyWhatChangedAndOnlyWhenAsked) {
    ASSERT_TRUE(Call("/Map UiGpsMapV2.ConvertAndExportMapDataToUmap")) << Read("output");
    // Without `--write` the command succeeds, but its result stays in memory.
    EXPECT_EQ(Read("data/town.umap"), "");

    ASSERT_TRUE(Call("/Map UiGpsMapV2.ConvertAndExportMapDataToUmap --write")) << Read("output");
    EXPECT_EQ(Json::Parse(Read("data/town.umap"))["layers"][0]["features"].Size(), 1U);
    // The scene and the schools were loaded too, but did not change, so their text must be
    // untouched.
    EXPECT_EQ(Read("scenes/Map.json"), Scene());
    EXPECT_EQ(Read("schools.json"), kSchools);

    ASSERT_TRUE(Call("/Map UiGpsMapV2.UpdateGpsBounds --write")) << Read("output");
    // The scene held only the plain 47 before, so the longer number shows that the new bounds were
    // saved.
    EXPECT_THAT(Read("scenes/Map.json"), HasSubstr("47.0067"));
}

TEST_F(CallCommand, WaitsForARequestAndSavesNothingAfterAnError) {
    const std::string call = "/Map LocalizeMatrix.RequestLayerTravels Schools --write";
    // Nothing is served yet, so the request fails, and `--write` must not save a half-finished
    // result.
    EXPECT_FALSE(Call(call));
    EXPECT_THAT(Read("output"), HasSubstr("404"));
    EXPECT_EQ(Read("schools.json"), kSchools);

    server.Serve("/foot-walking", R"({"durations": [[60]], "distances": [[75]]})");
    ASSERT_TRUE(Call(call)) << Read("output");
    // The 75 comes from the served reply, so the tool must have waited for it before saving.
    EXPECT_EQ(Json::Parse(Read("schools.json"))["osm"]["nodes"][0]["matrixInfo"]["distance"].AsInt(), 75);
}

TEST_F(CallCommand, PrintsAMemberAndNamesWhatItCannotFind) {
    ASSERT_TRUE(Call("request.json OsmRequestBuilderSO.request")) << Read("output");
    // With `queryWay` false, the relation part follows directly after the node part.
    EXPECT_THAT(Read("output"), HasSubstr(R"((node["shop"](0,0,0,0);relation)"));

    // The name lacks its last letter. The full one is not in the command, so the tool must have
    // suggested it.
    EXPECT_FALSE(Call("/Map UiGpsMapV2.UpdateGpsBound"));
    EXPECT_THAT(Read("output"), HasSubstr("UpdateGpsBounds"));
    EXPECT_FALSE(Call("/Mop UiGpsMapV2.Init"));
    EXPECT_THAT(Read("output"), HasSubstr("/Mop"));
}

TEST_F(CallCommand, QuietShowsOnlyWarningsAndErrors) {
    // Shows first that the info line appears by default; otherwise its absence below would prove
    // nothing.
    ASSERT_TRUE(Call("/Map UiGpsMapV2.ConvertAndExportMapDataToUmap --write")) << Read("output");
    EXPECT_THAT(Read("output"), HasSubstr("info: Saved data/town.umap"));

    // Goes through `Tool` because here the option stands before `call`, where `Call` cannot put
    // it.
    ASSERT_TRUE(Tool(fmt::format(
        "--quiet call '{}/scenes/Map.json' /Map UiGpsMapV2.ConvertAndExportMapDataToUmap --write", product.Path())))
        << Read("output");
    EXPECT_THAT(Read("output"), Not(HasSubstr("info:")));
    // After the command too, as the help shows it.
    EXPECT_FALSE(Call("/Map UiGpsMapV2.UpdateGpsBound --quiet"));
    EXPECT_THAT(Read("output"), AllOf(HasSubstr("error:"), HasSubstr("UpdateGpsBounds"), Not(HasSubstr("info:"))));
}

TEST_F(CallCommand, AnOverpassReplyBecomesTheDataOfALayer) {
    // The two nodes are what the layer takes; the reply also holds an element that is left out
    // with a warning.
    product.Write("reply.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<osm version="0.6" generator="Overpass API"><note>From OpenStreetMap.</note>
  <node id="21" lat="0.4" lon="0.6"><tag k="amenity" v="school"/><tag k="name" v="North"/></node>
  <node id="22" lat="0.6" lon="0.4"><tag k="amenity" v="school"/><tag k="name" v="South"/></node>
  <area id="3600000001"/>
</osm>)");
    ASSERT_TRUE(Tool("--quiet overpass reply.xml schools.json")) << Read("output");
    // The count and the warning are both expected in spite of `--quiet`.
    EXPECT_THAT(Read("output"), HasSubstr("schools.json: 2 nodes, 0 ways and 0 relations"));
    EXPECT_THAT(Read("output"), HasSubstr("warning: Left out of the Overpass reply"));

    // The map reads it as it reads any layer's data, and exports both schools.
    ASSERT_TRUE(Call("/Map UiGpsMapV2.ConvertAndExportMapDataToUmap --write")) << Read("output");
    const Json features = Json::Parse(Read("data/town.umap"))["layers"][0]["features"];
    ASSERT_EQ(features.Size(), 2U);
    // The second feature is the second node of the reply, so the order is kept as well.
    EXPECT_EQ(features[1]["properties"]["name"].AsText(), "South");

    // A reply that the service cut short, and one that was never converted, change nothing.
    const std::string converted = Read("schools.json");
    // Still holds a usable node, so only the remark tells that the reply is incomplete.
    product.Write("reply.xml", R"(<osm><node id="23" lat="0.5" lon="0.5"/>
        <remark>runtime error: Query timed out in "query" at line 1 after 120 seconds.</remark></osm>)");
    EXPECT_FALSE(Tool("overpass reply.xml schools.json"));
    EXPECT_THAT(Read("output"), HasSubstr("Query timed out"));
    EXPECT_EQ(Read("schools.json"), converted);

    // A reply pasted in as the layer's data; the error must name the file and the command that
    // converts it.
    product.Write("schools.json", R"({"type": "OsmSO", "osm": {"version": 0.6, "elements": []}})");
    EXPECT_FALSE(Call("/Map UiGpsMapV2.ConvertAndExportMapDataToUmap"));
    EXPECT_THAT(Read("output"), HasSubstr("schools.json: osm: OSM data: this is an Overpass reply"));
    EXPECT_THAT(Read("output"), HasSubstr("convert it with `morvana-tool overpass`"));
}

} // namespace
