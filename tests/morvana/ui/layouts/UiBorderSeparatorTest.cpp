#include "morvana/ui/layouts/UiBorderSeparator.h"
#include "engine/ui/layout/GridLayout.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

class UiBorderSeparatorTest : public Testing::WidgetTest {
protected:
    /// "/UI/Grid" of `count` 100 × 100 tiles "0", "1"... in three columns, each with borders "L", "T", "R" and "B".
    void LoadGrid(int count, float spacing = 0, bool withTop = true) {
        std::vector<std::string> tiles;
        for (int index = 0; index < count; ++index)
            tiles.push_back(fmt::format(
                R"({{"name": "{}", "components": [{{"type": "UiBorderSeparator", "leftBorder": "L", {}
                      "rightBorder": "R", "bottomBorder": "B"}}],
                    "children": [{{"name": "L"}}, {{"name": "T"}}, {{"name": "R"}}, {{"name": "B"}}]}})",
                index, withTop ? R"("topBorder": "T",)" : ""));
        LoadUi(fmt::format(
            R"([{{"name": "Grid", "components": [{{"type": "UiRect", "size": [400, 400]}},
                  {{"type": "GridLayout", "cellSize": [100, 100], "spacing": [{}, {}], "constraint": "fixedColumnCount",
                   "constraintCount": 3}}], "children": [{}]}}])",
            spacing, spacing, fmt::join(tiles, ",")));
        Step();
    }

    /// The borders that a tile shows.
    static std::string Shown(int tile) {
        std::string shown;
        for (const Object* border : ObjectAt(fmt::format("/UI/Grid/{}", tile)).Children())
            if (border->IsActive())
                shown += border->Name();
        return shown;
    }
};

TEST_F(UiBorderSeparatorTest, TilesShowTheSidesWhereANeighbourTouchesThem) {
    LoadGrid(9);
    EXPECT_EQ(Shown(4), "LTRB");
    EXPECT_EQ(Shown(0), "RB");
    EXPECT_EQ(Shown(8), "LT");
    EXPECT_EQ(Shown(1), "LRB");

    // The lines follow the tiles when the grid is rearranged.
    ComponentAt<GridLayout>("/UI/Grid").SetConstraintCount(1);
    Step(2);
    EXPECT_EQ(Shown(4), "TB");
}

TEST_F(UiBorderSeparatorTest, ATileAloneShowsNothing) {
    LoadGrid(1);
    EXPECT_EQ(Shown(0), "");
}

TEST_F(UiBorderSeparatorTest, NeighboursCountUntilTheGapIsHalfATile) {
    // At a gap of exactly half a tile, a neighbour's centre lies on an edge of the cell next door: the low edges are in
    // the cell and the high ones out, so the tile below still counts while the one to the right does not.
    for (const auto& [spacing, shown] : {std::pair{49.f, "RB"}, {50, "B"}, {51, ""}}) {
        LoadGrid(4, spacing);
        EXPECT_EQ(Shown(0), shown) << spacing;
    }
}

TEST_F(UiBorderSeparatorTest, UnassignedSidesAndFlatTilesHaveNoProbes) {
    LoadGrid(9, 0, false);
    EXPECT_EQ(ComponentAt<UiBorderSeparator>("/UI/Grid/4").ProbeCount(), 3);
    EXPECT_EQ(Shown(4), "LTRB"); // The top border is left as it was.
    ComponentAt<GridLayout>("/UI/Grid").SetCellSize({100, 0});
    Step(2);
    EXPECT_EQ(ComponentAt<UiBorderSeparator>("/UI/Grid/8").ProbeCount(), 0);
    ObjectAt("/UI/Grid/8/L").SetActive(false);
    Step();
    EXPECT_EQ(Shown(8), "T");
}

} // namespace
