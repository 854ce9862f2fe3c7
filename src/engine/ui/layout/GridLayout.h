#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Sets its children in cells of one size, row by row.
class GridLayout : public LayoutGroup {
public:
    Vector2 CellSize() const { return mCellSize; }
    void SetCellSize(Vector2 size) { Change(mCellSize, size); }
    Vector2 Spacing() const { return mSpacing; }
    void SetSpacing(Vector2 spacing) { Change(mSpacing, spacing); }
    /// 0 for as many as fit.
    int Columns() const { return mColumns; }
    void SetColumns(int columns) { Change(mColumns, columns); }
    /// Whether the cells widen, or narrow, until the columns fill the group exactly.
    bool Stretch() const { return mStretch; }
    void SetStretch(bool stretch) { Change(mStretch, stretch); }

    void Arrange(Axis axis) override;

    static void Describe(Type<GridLayout>& type);

private:
    LayoutSizes MeasureChildren(Axis axis) override;
    int ColumnCount() const;
    int RowCount() const;
    float Span(Axis axis, int cells) const;

    Vector2 mCellSize{100, 100};
    Vector2 mSpacing;
    int mColumns = 0;
    bool mStretch = false;
};

} // namespace Engine
