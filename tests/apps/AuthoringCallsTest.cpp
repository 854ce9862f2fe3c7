#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/device/Device.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using namespace Engine;

/// Runs the real `morvana-tool call` on the authoring aids of a scene.
class AuthoringCalls : public testing::Test {
protected:
    AuthoringCalls() {
        product.Write("scenes/Probes.json", R"({"objects": [{"name": "Probes", "components": [
            {"type": "LightProbeGroup"}, {"type": "LightProbesBoxGrid", "m_Size": [4, 2, 2]}]}]})");
    }

    bool Call(std::string_view arguments) {
        const std::string command =
            fmt::format("'{0}/bin/morvana-tool' --home '{1}' call '{1}/scenes/Probes.json' {2} >'{1}/output' 2>&1",
                        InstallationFolder(), product.Path(), arguments);
        return std::system(command.c_str()) == 0;
    }

    std::string Read(std::string_view file) const { return Files::ReadText(product / file); }

    Json Group() const {
        const Json scene = Json::Parse(Read("scenes/Probes.json"));
        return scene["objects"][0]["components"][0]["probePositions"];
    }

    Testing::TemporaryFolder product;
};

TEST_F(AuthoringCalls, AnEditedProbeGridSavesItsPositionsInTheGroup) {
    ASSERT_TRUE(Call("/Probes LightProbesBoxGrid.m_nb '[3, -1, 2]' --write")) << Read("output");
    const Json positions = Group();
    ASSERT_EQ(positions.Size(), 6U) << Read("scenes/Probes.json");
    EXPECT_EQ(positions[0].Dump(), "[-2,0,-1]");
    EXPECT_EQ(positions[5].Dump(), "[2,0,1]");
}

} // namespace
