/*
 * Turns a child count, a cell size and a constraint into columns and rows, and places each child
 * by its index. The work runs in steps: CountsOf finds the cells the constraint allows, ShapeOf
 * cuts them to what the children fill, and CellOf maps an index to a column and row. Arrange
 * repeats these steps for each axis and keeps no result between passes, while MeasureChildren uses
 * only the line arithmetic.
 */
#include "engine/ui/layout/GridLayout.h"

namespace Engine {

namespace Grid {

namespace {

/// Absorbs the rounding of sizes that were themselves worked out from a count of cells.
constexpr float kRoundingSlack = 0.001f;

} // namespace

// Six cells at 3 a line give 2 - 0.001, rounded up to 2; seven give 3. No cells take 0 lines.
int LinesFor(int count, int perLine) {
    return CeilToInt(double(float(count) / float(std::max(1, perLine)) - kRoundingSlack));
}

// The last cell needs no spacing after it, so one spacing is added to the room: 320 with cells of
// 100 and spacing 10 gives 330 / 110 = 3. The slack keeps such an exact fit from rounding down to
// 2.
int FitIn(float room, float cell, float spacing) {
    return std::max(1, FloorToInt(double((room + spacing + kRoundingSlack) / (cell + spacing))));
}

Cells CountsOf(GridLayout::Constraint constraint, int constraintCount, int count, Vector2 room, Vector2 cell,
               Vector2 spacing) {
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
    case GridLayout::Constraint::FixedColumnCount:
        return {fixed, LinesFor(count, fixed)};
    case GridLayout::Constraint::FixedRowCount:
        return {LinesFor(count, fixed), fixed};
    case GridLayout::Constraint::Flexible:
        break;
    }
    // The flexible case looks at the room alone and not at `count`; ShapeOf brings the child count
    // in afterwards.
    return {FitIn(room.x, cell.x, spacing.x), FitIn(room.y, cell.y, spacing.y)};
}

// Five children in 4 by 3 cells, rows first, fill 4 columns and 2 rows. Two children fill 2
// columns and 1 row, yet `perLine` stays 4, as it tells where a line breaks and not how many cells
// are taken.
Shape ShapeOf(Cells counts, Axis startAxis, int count) {
    // The lower bound is tested first, so that an empty grid still has one cell each way.
    const auto clamp = [](int value, int low, int high) { return value < low ? low : std::min(value, high); };
    if (startAxis == Axis::Horizontal) {
        const int per = std::max(1, counts.x);
        return {{clamp(counts.x, 1, count), clamp(counts.y, 1, CeilToInt(double(count) / per))}, per};
    }
    const int per = std::max(1, counts.y);
    return {{clamp(counts.x, 1, CeilToInt(double(count) / per)), clamp(counts.y, 1, count)}, per};
}

Cells CellOf(int index, const Shape& shape, Axis startAxis, GridLayout::Corner corner) {
    Cells cell = startAxis == Axis::Horizontal ? Cells{index % shape.perLine, index / shape.perLine}
                                               : Cells{index / shape.perLine, index % shape.perLine};
    // This relies on the order of the Corner values: odd ones are on the right, and the last two
    // are at the bottom. In a 4 by 2 shape with rows first, index 5 is at column 1, row 1; from
    // UpperRight the column becomes 4 - 1 - 1 = 2.
    if (int(corner) % 2 == 1)
        cell.x = shape.actual.x - 1 - cell.x;
    if (int(corner) / 2 == 1)
        cell.y = shape.actual.y - 1 - cell.y;
    return cell;
}

} // namespace Grid

// Three cells of 100 with spacing 10 span 320. No cells span 0, not minus one spacing.
float GridLayout::Span(Axis axis, int cells) const {
    return cells > 0 ? float(cells) * mCellSize[IndexOf(axis)] + float(cells - 1) * mSpacing[IndexOf(axis)] : 0;
}

LayoutSizes GridLayout::MeasureChildren(Axis axis) {
    const int count = int(Children().size());
    if (axis == Axis::Vertical) {
        int rows = 0;
        if (mConstraint == Constraint::FixedRowCount)
            rows = mConstraintCount;
        else if (mConstraint == Constraint::FixedColumnCount)
            rows = Grid::LinesFor(count, mConstraintCount);
        else
            rows = CeilToInt(double(count) / Grid::FitIn(InnerSize(Axis::Horizontal), mCellSize.x, mSpacing.x));
        return {Span(axis, rows), Span(axis, rows), -1};
    }
    // A flexible grid can shrink to one column and would like all children in one row. Stretched
    // cells may narrow to nothing, hence the minimum of 0.
    if (mConstraint == Constraint::Flexible)
        return {mStretch ? 0 : Span(axis, 1), Span(axis, count), -1};
    const int columns =
        mConstraint == Constraint::FixedColumnCount ? mConstraintCount : Grid::LinesFor(count, mConstraintCount);
    return {mStretch ? 0 : Span(axis, columns), Span(axis, columns), -1};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<UiRect*> children = Children();
    const int count = int(children.size());
    const Vector2 room{InnerSize(Axis::Horizontal), InnerSize(Axis::Vertical)};
    const Grid::Cells counts = Grid::CountsOf(mConstraint, mConstraintCount, count, room, mCellSize, mSpacing);
    const Grid::Shape shape = Grid::ShapeOf(counts, mStartAxis, count);
    const bool horizontal = axis == Axis::Horizontal;
    const float spacing = mSpacing[IndexOf(axis)];

    float cell = mCellSize[IndexOf(axis)];
    float start = StartOffset(axis, Span(axis, horizontal ? shape.actual.x : shape.actual.y));
    if (horizontal && mStretch) {
        // In a room of 350 with 4 columns and spacing 10, a cell is 360 / 4 - 10 = 80 wide. The
        // divisor is the allowed column count and not the filled one, so a few children do not
        // widen to take up empty columns. The columns then fill the room, which leaves nothing to
        // align, and they start at the padding.
        cell = std::max(0.f, (room.x + spacing) / float(std::max(1, counts.x)) - spacing);
        start = GetPadding().Start(axis);
    }
    for (int index = 0; UiRect * child : children) {
        const Grid::Cells place = Grid::CellOf(index, shape, mStartAxis, mStartCorner);
        Place(*child, axis, start + float(horizontal ? place.x : place.y) * (cell + spacing), cell);
        ++index;
    }
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Inherits<LayoutGroup>()
        .Setting("cellSize", &GridLayout::mCellSize, &GridLayout::SetCellSize)
        .Setting("spacing", &GridLayout::mSpacing, &GridLayout::SetSpacing)
        .Setting("startCorner", &GridLayout::mStartCorner, &GridLayout::SetStartCorner)
        .Setting("startAxis", &GridLayout::mStartAxis, &GridLayout::SetStartAxis)
        .Setting("constraint", &GridLayout::mConstraint, &GridLayout::SetConstraint)
        .Setting("constraintCount", &GridLayout::mConstraintCount, &GridLayout::SetConstraintCount)
        .Setting("stretch", &GridLayout::mStretch, &GridLayout::SetStretch);
}

} // namespace Engine
