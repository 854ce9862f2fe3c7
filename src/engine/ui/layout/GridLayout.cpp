#include "engine/ui/layout/GridLayout.h"

namespace Engine {

float GridLayout::Span(Axis axis, int cells) const {
    return cells > 0 ? float(cells) * mCellSize[IndexOf(axis)] + float(cells - 1) * mSpacing[IndexOf(axis)] : 0;
}

int GridLayout::ColumnCount() const {
    if (mColumns > 0)
        return mColumns;
    constexpr float kRoundingSlack = 0.001f;
    const float room = InnerSize(Axis::Horizontal) + mSpacing.x + kRoundingSlack;
    return std::max(1, FloorToInt(room / (mCellSize.x + mSpacing.x)));
}

int GridLayout::RowCount() const {
    return CeilToInt(double(Children().size()) / ColumnCount());
}

LayoutSizes GridLayout::MeasureChildren(Axis axis) {
    if (axis == Axis::Vertical)
        return {Span(axis, RowCount()), Span(axis, RowCount()), -1};
    const int wanted = mColumns > 0 ? mColumns : int(Children().size());
    return {mStretch ? 0 : Span(axis, std::max(1, mColumns)), Span(axis, wanted), -1};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<UiRect*> children = Children();
    const int columns = ColumnCount();
    const bool horizontal = axis == Axis::Horizontal;
    const float spacing = mSpacing[IndexOf(axis)];

    float cell = mCellSize[IndexOf(axis)];
    float start = StartOffset(axis, Span(axis, horizontal ? std::min(columns, int(children.size())) : RowCount()));
    if (horizontal && mStretch) {
        cell = std::max(0.f, (InnerSize(axis) + spacing) / float(columns) - spacing);
        start = GetPadding().Start(axis);
    }
    for (int index = 0; UiRect * child : children) {
        const int place = horizontal ? index % columns : index / columns;
        child->SetInsetAndSize(axis, start + float(place) * (cell + spacing), cell);
        ++index;
    }
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Inherits<LayoutGroup>()
        .Setting("cellSize", &GridLayout::mCellSize, &GridLayout::SetCellSize)
        .Setting("spacing", &GridLayout::mSpacing, &GridLayout::SetSpacing)
        .Setting("columns", &GridLayout::mColumns, &GridLayout::SetColumns)
        .Setting("stretch", &GridLayout::mStretch, &GridLayout::SetStretch);
}

} // namespace Engine
