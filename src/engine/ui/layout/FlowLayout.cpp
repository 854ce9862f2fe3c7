/*
 * Breaks the children into rows by the group's inner width and places them row by row. The rows
 * are not kept: measuring heights and both arranging passes work them out afresh, so they follow
 * the width as it stands at that moment. Heights are measured after widths are handed out, which
 * is what lets the height depend on the wrapping.
 */
#include "engine/ui/layout/FlowLayout.h"

namespace Engine {

namespace {

float PreferredHeight(const UiRect& child) {
    return Layout::SizesOf(child.GetObject(), Axis::Vertical).preferred;
}

} // namespace

// A child gives way down to its minimum but no further: with 50 to 200 asked for, an inner width
// of 120 gives 120, and one of 30 gives 50, which sticks out.
float FlowLayout::WidthOf(const UiRect& child) const {
    const LayoutSizes wish = Layout::SizesOf(child.GetObject(), Axis::Horizontal);
    return Clamp(InnerSize(Axis::Horizontal), wish.min, wish.preferred);
}

std::vector<FlowLayout::Row> FlowLayout::Rows() const {
    constexpr float kRoundingSlack = 0.01f;
    std::vector<Row> rows;
    for (UiRect* child : Children()) {
        const float width = WidthOf(*child);
        // A row starts at minus one spacing, which cancels the spacing added before its first
        // child: at spacing 10, widths 40 and 50 make 40, then 100. A row is opened only for a
        // child at hand, so none is empty, and a child that is too wide still gets one.
        if (rows.empty() || rows.back().size.x + mSpacing.x + width > InnerSize(Axis::Horizontal) + kRoundingSlack)
            rows.push_back({{}, {-mSpacing.x, 0}});
        Row& row = rows.back();
        row.children.push_back(child);
        row.size = {row.size.x + mSpacing.x + width, std::max(row.size.y, PreferredHeight(*child))};
    }
    return rows;
}

float FlowLayout::HeightOf(const std::vector<Row>& rows) const {
    float height = rows.empty() ? 0 : -mSpacing.y;
    for (const Row& row : rows)
        height += row.size.y + mSpacing.y;
    return height;
}

LayoutSizes FlowLayout::MeasureChildren(Axis axis) {
    if (axis == Axis::Vertical) {
        const float height = HeightOf(Rows());
        return {height, height, -1};
    }
    // The minimum is that of the most demanding child, since each could have a row to itself; the
    // preferred width has them all in one row.
    LayoutSizes oneRow{0, -mSpacing.x, -1};
    for (const UiRect* child : Children()) {
        const LayoutSizes wish = Layout::SizesOf(child->GetObject(), axis);
        oneRow.min = std::max(oneRow.min, wish.min);
        oneRow.preferred += wish.preferred + mSpacing.x;
    }
    return oneRow;
}

void FlowLayout::Arrange(Axis axis) {
    const std::vector<Row> rows = Rows();
    // Only the vertical pass uses `top`. In the horizontal pass the heights behind it are not
    // measured yet.
    float top = StartOffset(Axis::Vertical, HeightOf(rows));
    for (const Row& row : rows) {
        float left = StartOffset(Axis::Horizontal, row.size.x);
        for (UiRect* child : row.children) {
            if (axis == Axis::Horizontal) {
                child->SetInsetAndSize(axis, left, WidthOf(*child));
                left += WidthOf(*child) + mSpacing.x;
            } else {
                const float height = PreferredHeight(*child);
                // A child lower than its row is shifted by its share of the difference: height 30
                // in a row of 50 at a share of 0.5 starts 10 further down.
                child->SetInsetAndSize(axis, top + (row.size.y - height) * AlignmentShare(axis), height);
            }
        }
        top += row.size.y + mSpacing.y;
    }
}

void FlowLayout::Describe(Type<FlowLayout>& type) {
    type.Inherits<LayoutGroup>().Setting("spacing", &FlowLayout::mSpacing, &FlowLayout::SetSpacing);
}

} // namespace Engine
