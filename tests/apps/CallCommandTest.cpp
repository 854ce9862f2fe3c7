#include "engine/base/Files.h"
#include "engine/device/Device.h"
#include "support/TemporaryFolder.h"
#include "support/TestServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::HasSubstr;

/// Runs the real `morvana-tool call` on a product with a map.
class CallCommand : public testing::Test {
protected:
    CallCommand() {
        product.Write("schools.json", kSchools);
        product.Write("request.json",
                      R"({"type": "OsmRequestBuilderSO", "kvList": [{"key": "shop"}], "queryWay": false})");
        product.Write("data/town.umap", "");
        product.Write("scenes/Map.json", Scene());
    }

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
        const std::string command =
            fmt::format("'{0}/bin/morvana-tool' --home '{1}' call '{1}/scenes/Map.json' {2} >'{1}/output' 2>&1",
                        InstallationFolder(), product.Path(), arguments);
        return std::system(command.c_str()) == 0;
    }

    std::string Read(std::string_view file) const { return Files::ReadText(product / file); }

    static constexpr auto kSchools =
        R"({"type": "OsmSO", "osm": {"nodes": [{"id": 1, "lat": 0.5, "lon": 0.5, "tags": [{"k": "name", "v": "A"}]}]}})";
    Testing::TemporaryFolder product;
    Testing::TestServer server;
};

TEST_F(CallCommand, SavesOnlyWhatChangedAndOnlyWhenAsked) {
    ASSERT_TRUE(Call("/Map UiGpsMapV2.ConvertAndExportMapDataToUmap")) << Read("output");
    EXPECT_EQ(Read("data/town.umap"), "");

    ASSERT_TRUE(Call("/Map UiGpsMapV2.ConvertAndExportMapDataToUmap --write")) << Read("output");
    EXPECT_EQ(Json::Parse(Read("data/town.umap"))["layers"][0]["features"].Size(), 1U);
    EXPECT_EQ(Read("scenes/Map.json"), Scene());
    EXPECT_EQ(Read("schools.json"), kSchools);

    ASSERT_TRUE(Call("/Map UiGpsMapV2.UpdateGpsBounds --write")) << Read("output");
    EXPECT_THAT(Read("scenes/Map.json"), HasSubstr("47.0067"));
}

TEST_F(CallCommand, WaitsForARequestAndSavesNothingAfterAnError) {
    const std::string call = "/Map LocalizeMatrix.RequestLayerTravels Schools --write";
    EXPECT_FALSE(Call(call));
    EXPECT_THAT(Read("output"), HasSubstr("404"));
    EXPECT_EQ(Read("schools.json"), kSchools);

    server.Serve("/foot-walking", R"({"durations": [[60]], "distances": [[75]]})");
    ASSERT_TRUE(Call(call)) << Read("output");
    EXPECT_EQ(Json::Parse(Read("schools.json"))["osm"]["nodes"][0]["matrixInfo"]["distance"].AsInt(), 75);
}

TEST_F(CallCommand, PrintsAMemberAndNamesWhatItCannotFind) {
    ASSERT_TRUE(Call("request.json OsmRequestBuilderSO.request")) << Read("output");
    EXPECT_THAT(Read("output"), HasSubstr(R"((node["shop"](0,0,0,0);relation)"));

    EXPECT_FALSE(Call("/Map UiGpsMapV2.UpdateGpsBound"));
    EXPECT_THAT(Read("output"), HasSubstr("UpdateGpsBounds"));
    EXPECT_FALSE(Call("/Mop UiGpsMapV2.Init"));
    EXPECT_THAT(Read("output"), HasSubstr("/Mop"));
}

} // namespace
