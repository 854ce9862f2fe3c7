#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Sets its children in cells of one size, line by line from one of its corners.
class GridLayout : public LayoutGroup {
public:
    /// Where the first child goes.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    /// What fixes the shape of the grid.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return mCellSize; }
    void SetCellSize(Vector2 size) { Change(mCellSize, size); }
    Vector2 Spacing() const { return mSpacing; }
    void SetSpacing(Vector2 spacing) { Change(mSpacing, spacing); }
    Corner StartCorner() const { return mStartCorner; }
    void SetStartCorner(Corner corner) { Change(mStartCorner, corner); }
    /// Horizontal fills rows first, vertical fills columns first.
    Axis StartAxis() const { return mStartAxis; }
    void SetStartAxis(Axis axis) { Change(mStartAxis, axis); }
    Constraint GetConstraint() const { return mConstraint; }
    void SetConstraint(Constraint constraint) { Change(mConstraint, constraint); }
    /// The fixed column or row count; a count below 1 counts as 1.
    int ConstraintCount() const { return mConstraintCount; }
    void SetConstraintCount(int count) { Change(mConstraintCount, std::max(1, count)); }
    /// Whether the cells widen, or narrow, until the columns fill the group exactly.
    bool Stretch() const { return mStretch; }
    void SetStretch(bool stretch) { Change(mStretch, stretch); }

    void Arrange(Axis axis) override;

    static void Describe(Type<GridLayout>& type);

protected:
    /// Puts a child in its cell along an axis; a group that moves its children there over time overrides it.
    virtual void Place(UiRect& child, Axis axis, float inset, float size) { child.SetInsetAndSize(axis, inset, size); }

private:
    LayoutSizes MeasureChildren(Axis axis) override;
    float Span(Axis axis, int cells) const;

    Vector2 mCellSize{100, 100};
    Vector2 mSpacing;
    Corner mStartCorner = Corner::UpperLeft;
    Axis mStartAxis = Axis::Horizontal;
    Constraint mConstraint = Constraint::Flexible;
    int mConstraintCount = 2;
    bool mStretch = false;
};

/// The arithmetic of a grid of equal cells, shared by the groups that lay their children out in one.
namespace Grid {

/// Columns (x) and rows (y).
struct Cells {
    int x = 0;
    int y = 0;
};

/// How many lines `count` cells take at `perLine` a line; a hair under a whole number does not start a new line.
int LinesFor(int count, int perLine);
/// How many cells of `cell` with `spacing` between them fit in `room`: at least 1.
int FitIn(float room, float cell, float spacing);

/// The cells that a grid has under its constraint, for `count` children in `room` (the group's size less padding).
Cells CountsOf(GridLayout::Constraint constraint, int constraintCount, int count, Vector2 room, Vector2 cell,
               Vector2 spacing);

/// A grid's columns and rows as its children fill them, and how many go on a line of the start axis.
struct Shape {
    Cells actual;
    int perLine = 1;
};
Shape ShapeOf(Cells counts, Axis startAxis, int count);

/// The column (x) and row (y) of child `index`, counted from the upper-left corner.
Cells CellOf(int index, const Shape& shape, Axis startAxis, GridLayout::Corner corner);

} // namespace Grid

} // namespace Engine
