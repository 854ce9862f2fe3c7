/*
 * Checks the positions that two grid components write into the LightProbeGroup on the same object,
 * and the plain functions that compute them. Load builds the object from JSON; nothing is
 * generated until a test calls Generate or changes a member through Edit, which sets it by name as
 * the authoring tools do and so also triggers the correction of bad values. Several checks read
 * the group by index, so the order of the probes counts as well as their places.
 */
#include "morvana/render/probes/LightProbeGrids.h"
#include "engine/render/LightProbeGroup.h"
#include "engine/scene/files/ByName.h"
#include "support/EngineTest.h"

#include <cmath>
#include <numbers>

using namespace Engine;
using namespace Morvana;
using testing::Each;
using testing::ElementsAre;

namespace {

// Compares each axis within 1e-5, since the positions come from sines, roots and divisions.
MATCHER_P3(Near, x, y, z, "") {
    return std::abs(arg.x - x) < 1e-5f && std::abs(arg.y - y) < 1e-5f && std::abs(arg.z - z) < 1e-5f;
}

class LightProbeGridsTest : public Testing::EngineTest {
protected:
    /// A grid and a light-probe group on one object, edited as the authoring tools do.
    template <class Grid>
    Grid& Load(std::string_view grid) {
        // Doubled braces become single ones in the formatted text; the lone pair takes the grid's
        // JSON.
        LoadObjects(fmt::format(R"([{{"name": "Probes", "components": [{{"type": "LightProbeGroup"}}, {}]}}])", grid));
        return ComponentAt<Grid>("/Probes");
    }

    static void Edit(std::string_view member, std::string_view value) {
        ByName::Set(ObjectAt("/Probes"), member, Json::Parse(value));
    }

    static const std::vector<Vector3>& Group() { return ComponentAt<LightProbeGroup>("/Probes").probePositions; }
};

TEST_F(LightProbeGridsTest, TheDefaultBoxGridIsTheEightCornersXOutermost) {
    LightProbesBoxGrid& grid = Load<LightProbesBoxGrid>(R"({"type": "LightProbesBoxGrid"})");
    EXPECT_TRUE(Group().empty()) << "nothing runs before an edit";
    grid.Generate();
    // Two probes per axis on a box of side 1 lie at -0.5 and 0.5. The z coordinate changes fastest
    // and x slowest.
    EXPECT_THAT(Group(), ElementsAre(Near(-0.5f, -0.5f, -0.5f), Near(-0.5f, -0.5f, 0.5f), Near(-0.5f, 0.5f, -0.5f),
                                     Near(-0.5f, 0.5f, 0.5f), Near(0.5f, -0.5f, -0.5f), Near(0.5f, -0.5f, 0.5f),
                                     Near(0.5f, 0.5f, -0.5f), Near(0.5f, 0.5f, 0.5f)));
}

TEST_F(LightProbeGridsTest, AnEditedBoxGridTakesAbsoluteValuesAndRegenerates) {
    LightProbesBoxGrid& grid = Load<LightProbesBoxGrid>(R"({"type": "LightProbesBoxGrid"})");
    // A negative size is turned positive, and the edit alone regenerates the probes: the first
    // corner moves to x = -1.
    Edit("LightProbesBoxGrid.m_Size", "[-2, 1, 1]");
    EXPECT_EQ(grid.m_Size, (Vector3{2, 1, 1}));
    EXPECT_THAT(Group().front(), Near(-1, -0.5f, -0.5f));
    Edit("LightProbesBoxGrid.m_nb", "[-3, 2, 2]");
    EXPECT_THAT(grid.m_nb, ElementsAre(3, 2, 2));
    ASSERT_EQ(Group().size(), 12U);
    // One x plane holds 2 * 2 probes, so index 4 starts the second plane, at x = 0 between -1 and
    // 1.
    EXPECT_THAT(Group()[4], Near(0, -0.5f, -0.5f));
    EXPECT_THAT(Group().back(), Near(1, 0.5f, 0.5f));
}

TEST_F(LightProbeGridsTest, BoxGridsWithAnAxisOfOneOrNone) {
    struct Case {
        std::array<int, 3> counts;
        std::vector<Vector3> expected;
    };
    const Case cases[] = {
        // One flat layer: the single y sits at the centre, not a division by zero.
        {{2, 1, 2}, {{-1, 0, -2}, {-1, 0, 2}, {1, 0, -2}, {1, 0, 2}}},
        {{3, 2, 1}, {{-1, -1.5f, 0}, {-1, 1.5f, 0}, {0, -1.5f, 0}, {0, 1.5f, 0}, {1, -1.5f, 0}, {1, 1.5f, 0}}},
        // An x count of 1 steps every axis by half the size.
        {{1, 3, 1}, {{-1, -1.5f, -2}, {-1, 0, -2}, {-1, 1.5f, -2}}},
        {{0, 2, 2}, {}},
        {{2, 0, 2}, {}},
    };
    for (const Case& each : cases) {
        // The size of 2, 3 and 4 puts the outer probes at 1, 1.5 and 2 from the centre. A count of
        // zero on an axis gives an empty list.
        const std::vector<Vector3> positions = BoxGridPositions({2, 3, 4}, each.counts);
        ASSERT_EQ(positions.size(), each.expected.size()) << each.counts[0] << each.counts[1] << each.counts[2];
        for (std::size_t i = 0; i < positions.size(); ++i)
            EXPECT_THAT(positions[i], Near(each.expected[i].x, each.expected[i].y, each.expected[i].z)) << i;
    }
}

TEST_F(LightProbeGridsTest, TriangleMeasures) {
    const TriangleProps triangle = TriangleProps::Of(2);
    EXPECT_FLOAT_EQ(triangle.halfSide, 1);
    EXPECT_FLOAT_EQ(triangle.height, std::sqrt(3.0f));
    // The centre divides the height one to two: the inscribed radius is a third of it and the
    // circumscribed radius two thirds.
    EXPECT_FLOAT_EQ(triangle.inscribedCircleRadius, std::sqrt(3.0f) / 3);
    EXPECT_FLOAT_EQ(triangle.circumscribedCircleRadius, 2 * std::sqrt(3.0f) / 3);
}

TEST_F(LightProbeGridsTest, TheDefaultTetrahedralGridIsARingOfStaggeredCircles) {
    LightProbesTetrahedralGrid& grid = Load<LightProbesTetrahedralGrid>(R"({"type": "LightProbesTetrahedralGrid"})");
    grid.Generate();
    // Six circles a layer from radius 0.1 to 5, holding 4, 10, 15, 21, 26 and 31 probes, on three layers.
    ASSERT_EQ(Group().size(), 3U * 107);
    EXPECT_THAT(Group()[0], Near(0.1f, 0, 0));
    EXPECT_THAT(Group()[1], Near(0, 0, -0.1f));
    // Circles are (5 - 0.1) / 5 = 0.98 apart, so the second has radius 1.08. Its 10 probes start
    // at index 4, after the 4 of the first circle, and are turned by half of a tenth of a circle.
    const float turn = 0.5f * 2 * std::numbers::pi_v<float> / 10;
    EXPECT_THAT(Group()[4], Near(1.08f * std::cos(turn), 0, -1.08f * std::sin(turn))) << "odd circles turn a half step";
    // Index 107 is the first probe of the second layer, at y = 1. Its circle holds 4 probes, so
    // half a step is an eighth of a turn, or pi / 4.
    EXPECT_THAT(Group()[107], Near(0.1f * std::cos(std::numbers::pi_v<float> / 4), 1,
                                   -0.1f * std::sin(std::numbers::pi_v<float> / 4)))
        << "odd layers turn a half step";
    EXPECT_THAT(Group().back().y, testing::FloatEq(2));
}

TEST_F(LightProbeGridsTest, AFilledCylinderStaysWithinItsRadius) {
    // An inner radius of zero selects the filled form. With two layers the upper one lies at y =
    // 2.
    LightProbesTetrahedralGrid& grid = Load<LightProbesTetrahedralGrid>(
        R"({"type": "LightProbesTetrahedralGrid", "m_InnerRadius": 0, "m_Radius": 2, "m_Levels": 2})");
    grid.Generate();
    ASSERT_FALSE(Group().empty());
    std::vector<float> distances;
    int centres = 0;
    for (const Vector3& point : Group()) {
        distances.push_back(Vector3{point.x, 0, point.z}.Length());
        centres += point == Vector3{0, 2, 0};
    }
    EXPECT_THAT(distances, Each(testing::Lt(2.0f)));
    EXPECT_EQ(centres, 3) << "the odd layer's first triangle has its three corners on the axis";
    EXPECT_EQ(std::ranges::count(Group(), Vector3{0, 0, 0}), 0) << "the even layer is offset from the axis";
    // Probes are counted per triangle corner, so a point shared by several triangles appears more
    // than once, as the three on the axis do.
    EXPECT_EQ(std::ranges::count_if(Group(), [](Vector3 point) { return point.y == 0; }), 3 + 9);
}

TEST_F(LightProbeGridsTest, EditedTetrahedralSettingsAreRaisedToTheirLeast) {
    LightProbesTetrahedralGrid& grid = Load<LightProbesTetrahedralGrid>(
        R"({"type": "LightProbesTetrahedralGrid", "m_InnerRadius": 0, "m_Radius": 0})");
    Edit("LightProbesTetrahedralGrid.m_Side", "0.01");
    EXPECT_FLOAT_EQ(grid.m_Side, 0.05f);
    // The least radius is the circumscribed radius of the triangle, 0.05 * sqrt(3) / 3 = 0.0289,
    // plus 0.01.
    EXPECT_FLOAT_EQ(grid.m_Radius, 0.05f * std::sqrt(3.0f) / 3 + 0.01f);
    EXPECT_FLOAT_EQ(grid.Triangle().side, 0.05f);

    Edit("LightProbesTetrahedralGrid.m_InnerRadius", "9");
    // An inner radius above zero makes it a ring, whose radius is at least 0.1. The inner radius
    // of 9 is then lowered to that radius.
    EXPECT_FLOAT_EQ(grid.m_Radius, 0.1f);
    EXPECT_FLOAT_EQ(grid.m_InnerRadius, 0.1f);
    Edit("LightProbesTetrahedralGrid.m_Height", "-1");
    // A negative height is raised to the minimum; it does not become 1, as a negative size would
    // in the box grid.
    EXPECT_FLOAT_EQ(grid.m_Height, 0.05f);
}

TEST_F(LightProbeGridsTest, ARingNarrowerThanItsTriangleHasNoProbes) {
    // Only the triangle's side differs between the first two calls, so side 3 is too large for
    // this ring and side 2 still fits. The third call passes 0 last and gets an empty list as
    // well.
    EXPECT_TRUE(RingGridPositions(TriangleProps::Of(3), 1, 0.5f, 2, 3).empty());
    EXPECT_FALSE(RingGridPositions(TriangleProps::Of(2), 1, 0.5f, 2, 3).empty());
    EXPECT_TRUE(RingGridPositions(TriangleProps::Of(1), 5, 1, 2, 0).empty());
}

} // namespace
