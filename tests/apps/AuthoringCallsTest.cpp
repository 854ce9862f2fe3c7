#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/device/Device.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace {

using namespace Engine;

/// Runs the real `morvana-tool call` on the authoring aids of a scene.
class AuthoringCalls : public testing::Test {
protected:
    AuthoringCalls() {
        product.Write("scenes/Probes.json", R"({"objects": [{"name": "Probes", "components": [
            {"type": "LightProbeGroup"}, {"type": "LightProbesBoxGrid", "m_Size": [4, 2, 2]}]}]})");
        // A ring of 1 to 2 m on two layers 2 m apart, of unit triangles.
        product.Write("scenes/Ring.json", R"({"objects": [{"name": "Probes", "components": [
            {"type": "LightProbeGroup"}, {"type": "LightProbesTetrahedralGrid", "m_Radius": 2, "m_Levels": 2}]}]})");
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

    Json Group(std::string_view scene = "Probes") const { return Grid(scene, 0)["probePositions"]; }

    Json Grid(std::string_view scene, std::size_t component) const {
        return Json::Parse(Read(fmt::format("scenes/{}.json", scene)))["objects"][0]["components"][component];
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

TEST_F(AuthoringCalls, AnEditedTetrahedralGridSavesItsRingsInTheGroup) {
    ASSERT_TRUE(Call("/Probes LightProbesTetrahedralGrid.m_InnerRadius 1 --write", "Ring")) << Read("output");
    // Steps of 2 asin(1/4) leave 8 points beyond the least 4; two rings of triangles' height fit in the metre, of
    // ceil(8 × 0.9 / 1.9 + 4) = 8 points at 1 m and 12 at 2 m, the odd ring turned by half a step.
    const Json positions = Group("Ring");
    ASSERT_EQ(positions.Size(), 40U) << Read("scenes/Ring.json");
    const auto at = [&](std::size_t index, int axis) { return positions[index][std::size_t(axis)].AsDouble(); };
    EXPECT_NEAR(at(0, 0), 1, 1e-5);
    EXPECT_NEAR(at(7, 2), std::sin(45 * std::numbers::pi / 180), 1e-5);
    EXPECT_NEAR(at(8, 0), 2 * std::cos(15 * std::numbers::pi / 180), 1e-5);
    EXPECT_NEAR(at(8, 2), -2 * std::sin(15 * std::numbers::pi / 180), 1e-5);
    // The upper layer is turned by another half step.
    EXPECT_NEAR(at(20, 1), 2, 1e-5);
    EXPECT_NEAR(at(20, 2), -std::sin(22.5 * std::numbers::pi / 180), 1e-5);
}

TEST_F(AuthoringCalls, ATetrahedralGridCorrectsItsSettingsAndLeavesATooNarrowRingEmpty) {
    // A side longer than the ring's diameter takes no step round it.
    ASSERT_TRUE(Call("/Probes LightProbesTetrahedralGrid.m_InnerRadius 1 --write", "Ring")) << Read("output");
    ASSERT_TRUE(Call("/Probes LightProbesTetrahedralGrid.m_Side 5 --write", "Ring")) << Read("output");
    EXPECT_EQ(Group("Ring").Size(), 0U) << Read("scenes/Ring.json");
    ASSERT_TRUE(Call("/Probes LightProbesTetrahedralGrid.m_Side 0.01 --write", "Ring")) << Read("output");
    EXPECT_FLOAT_EQ(Grid("Ring", 1)["m_Side"].AsFloat(), 0.05f) << Read("scenes/Ring.json");
    EXPECT_GT(Group("Ring").Size(), 0U);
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
