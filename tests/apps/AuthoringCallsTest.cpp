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
        // Two floors of one box each, and a turn-table of them.
        product.Write("scenes/Turntable.json", R"({"objects": [
            {"name": "Lower", "components": [{"type": "MeshRenderer", "materials": [{"type": "Material"}]}, {"type": "MeshShape", "mesh": "builtin/cube"}]},
            {"name": "Upper", "position": [0, 1, 0], "components": [{"type": "MeshRenderer", "materials": [{"type": "Material"}]},
                {"type": "MeshShape", "mesh": "builtin/cube"}]},
            {"name": "Floors", "components": [{"type": "LayerModel", "enabled": false, "layerNames": ["R0", "R1"],
                "layers": [{"target": "/Lower", "visibilityMask": 3}, {"target": "/Upper", "visibilityMask": 2}]}]},
            {"name": "Turntable", "components": [{"type": "Camera", "enabled": false},
                {"type": "MorvanaCapture360", "m_Camera": ".", "resolution": [32, 24],
                 "config": {"countX": 4, "countY": 2, "basename": "Shot", "layerModel": "/Floors"}}]}]})");
    }

    /// `environment` goes before the command, as the shell takes it.
    bool Call(std::string_view arguments, std::string_view scene = "Probes", std::string_view environment = "") {
        const std::string command =
            fmt::format("{4} '{0}/bin/morvana-tool' --home '{1}' call '{1}/scenes/{3}.json' {2} >'{1}/output' 2>&1",
                        InstallationFolder(), product.Path(), arguments, scene, environment);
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

TEST_F(AuthoringCalls, ATurntableWritesAPictureForEachStateAndGridPoint) {
    const std::string folder = product / "shots/it's here";
    // A tool that draws runs the software renderer's threads, which the leak checker of a sanitized build cannot stop
    // at exit ("LeakSanitizer has encountered a fatal error"); its other checks stay on. The drawing code's leaks are
    // checked in this test program itself.
    const std::string_view noLeakCheck = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"";
    ASSERT_TRUE(Call(fmt::format("/Turntable MorvanaCapture360.CaptureNow \"{}\"", folder), "Turntable", noLeakCheck))
        << Read("output");
    std::vector<std::string> expected;
    for (int state = 0; state <= 2; ++state)
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 4; ++column)
                expected.push_back(fmt::format("Shot_{}_{}_{}.jpg", state, row, column));
    std::ranges::sort(expected);
    EXPECT_EQ(Files::ListFiles(folder), expected);
    EXPECT_EQ(Files::Read(folder + "/Shot_1_1_3.jpg"), Files::Read(folder + "/Shot_2_1_3.jpg"))
        << "the last state repeats the last floor";
    EXPECT_NE(Files::Read(folder + "/Shot_0_1_3.jpg"), Files::Read(folder + "/Shot_1_1_3.jpg"));
}

} // namespace
