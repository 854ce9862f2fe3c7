#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Sizes its children and sets them one after another along an axis.
///
/// Short of room, they all shrink in step from their preferred size to their minimum; spare room goes to the flexible.
class StackLayout : public LayoutGroup {
public:
    float Spacing() const { return mSpacing; }
    void SetSpacing(float spacing) { Change(mSpacing, spacing); }
    /// Whether every child fills the group across the stacking axis.
    bool Stretch() const { return mStretch; }
    void SetStretch(bool stretch) { Change(mStretch, stretch); }
    /// Whether all children get the same size along the axis, and fill the group.
    bool Equal() const { return mEqual; }
    void SetEqual(bool equal) { Change(mEqual, equal); }
    /// Whether spare room along the axis goes to every child, as though each were flexible.
    bool Expand() const { return mExpand; }
    void SetExpand(bool expand) { Change(mExpand, expand); }
    /// Whether the last child comes first.
    bool Reverse() const { return mReverse; }
    void SetReverse(bool reverse) { Change(mReverse, reverse); }

    void Arrange(Axis axis) override;

    static void Describe(Type<StackLayout>& type);

protected:
    StackLayout(Axis axis, bool stretch, Alignment align);

private:
    LayoutSizes MeasureChildren(Axis axis) override;
    std::vector<LayoutSizes> WishesAlong(const std::vector<UiRect*>& children) const;
    LayoutSizes Total(const std::vector<LayoutSizes>& wishes) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis mAxis;
    float mSpacing = 0;
    bool mStretch;
    bool mEqual = false;
    bool mExpand = false;
    bool mReverse = false;
};

/// A row; its children keep their own height and are centred on it unless told otherwise.
class HorizontalLayout : public StackLayout {
public:
    HorizontalLayout() : StackLayout(Axis::Horizontal, false, Alignment::Left) {}
};

/// A column; its children fill its width unless told otherwise.
class VerticalLayout : public StackLayout {
public:
    VerticalLayout() : StackLayout(Axis::Vertical, true, Alignment::TopLeft) {}
};

} // namespace Engine
