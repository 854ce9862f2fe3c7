/*
 * Keeps an info panel on the side of its point where there is room. At each physics step it finds
 * the grid cell of the object's corner, turns the cell into one of nine sides, and moves the
 * panel's parts under the parent listed for that side.
 */
#include "morvana/map/markers/UiGpsDisplay.h"

#include "engine/input/TouchManager.h"

namespace Morvana {

using namespace Engine;

namespace {

/// Fixed, whatever the number of columns.
constexpr int kFirstRightHandColumn = 4;

// At the far edge the result equals cellCount: 1000 of 1000 with 5 cells gives 5. The caller's >=
// tests count that as the last cell.
int CellOf(float position, float screenSize, int cellCount) {
    return FloorToInt(Clamp(position, 0, screenSize) / (screenSize / float(cellCount)));
}

} // namespace

void UiGpsDisplay::DisplayWithGrid() {
    const Vector2 screen = TouchManager::Get().ScreenSize();
    const Vector3 corner = UiRect::Of(GetObject()).WorldCorners()[0];
    indexH = CellOf(corner.x, screen.x, DivideWidthBy);
    indexV = CellOf(corner.y, screen.y, DivideHeightBy);

    // The enumeration runs row by row, from the top left.
    const int row = indexV == 0 ? 0 : indexV >= DivideHeightBy - 1 ? 2 : 1;
    // The sides are swapped: a point at the left edge gets the right-hand column. Cell 0 gives 2,
    // cells 1 to 3 give 1, and from 4 on it is 0.
    const int column = indexH == 0 ? 2 : indexH >= kFirstRightHandColumn ? 0 : 1;
    // Relies on the order of the enumeration: row 1 and column 2 give 5, MIDDLE_RIGHT.
    bestPositionDisplay = PositionDisplay(row * 3 + column);

    for (const PoiPosition& position : poiPositions)
        if (position.positionDisplay == bestPositionDisplay)
            MovePartsUnder(*position.poiInfoParent);
}

void UiGpsDisplay::MovePartsUnder(Object& parent) {
    const auto move = [&](const Ref<Object>& part) {
        // Parts already in place are skipped, so the repeated calls do not attach them again.
        if (part && part->Parent() != &parent)
            part->SetParent(&parent);
    };
    move(infoNameTr);
    std::ranges::for_each(infoExtraTr, move);
}

void UiGpsDisplay::PoiPosition::Describe(Type<PoiPosition>& type) {
    type.Setting("image", &PoiPosition::image)
        .Setting("positionDisplay", &PoiPosition::positionDisplay)
        .Setting("poiInfoParent", &PoiPosition::poiInfoParent);
}

void UiGpsDisplay::Describe(Type<UiGpsDisplay>& type) {
    type.Setting("infoNameTr", &UiGpsDisplay::infoNameTr)
        .Setting("infoExtraTr", &UiGpsDisplay::infoExtraTr)
        .Setting("poiPositions", &UiGpsDisplay::poiPositions)
        .Setting("DivideWidthBy", &UiGpsDisplay::DivideWidthBy)
        .Setting("DivideHeightBy", &UiGpsDisplay::DivideHeightBy)
        .Property("bestPositionDisplay", &UiGpsDisplay::bestPositionDisplay)
        .Operation("Check", &UiGpsDisplay::Check);
}

} // namespace Morvana
