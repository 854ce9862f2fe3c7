#pragma once

#include "engine/ui/layout/LayoutComponent.h"

#include <array>
#include <vector>

namespace Engine {

/// The room that a group keeps free inside its edges. In content: one number, or [left, top, right, bottom].
struct Padding {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// On the left or top side.
    float Start(Axis axis) const { return float(axis == Axis::Horizontal ? left : top); }
    float Sum(Axis axis) const {
        return axis == Axis::Horizontal ? float(left) + float(right) : float(top) + float(bottom);
    }
    bool operator==(const Padding&) const = default;

    void ReadFrom(const Json& json, Reader& reader);
    Json WriteTo(Writer& writer) const;
};

/// The base of components that place their object's active children, and ask for the room that these need.
class LayoutGroup : public LayoutComponent, public LayoutSource, public LayoutController, public RectListener {
public:
    const Padding& GetPadding() const { return mPadding; }
    void SetPadding(Padding padding) { Change(mPadding, padding); }
    /// Where the children go when there is more room than they take.
    Alignment Align() const { return mAlign; }
    void SetAlign(Alignment align) { Change(mAlign, align); }

    /// Whether a group on the object's parent sets its rectangle.
    static bool Places(const Object& child);

    void Measure(Axis axis) final;
    LayoutSizes Sizes(Axis axis) const final { return mSizes[IndexOf(axis)]; }
    bool ArrangesChildren() const final { return true; }

    static void Describe(Type<LayoutGroup>& type);

protected:
    /// The room that the children need along an axis, without the padding.
    virtual LayoutSizes MeasureChildren(Axis axis) = 0;

    /// The active children that have a rectangle and do not ask to be ignored.
    std::vector<UiRect*> Children() const;
    /// The group's size less its padding.
    float InnerSize(Axis axis) const { return GetRect().Size(axis) - mPadding.Sum(axis); }
    /// The share of free room that goes before the children: 0, 0.5 or 1.
    float AlignmentShare(Axis axis) const;
    /// How far from the left or top edge something of this size starts.
    float StartOffset(Axis axis, float size) const;

    void OnChildrenChanged() override { MarkDirty(); }
    void OnRectResized() override { Layout::MarkResized(GetObject()); }

private:
    Padding mPadding;
    Alignment mAlign = Alignment::TopLeft;
    std::array<LayoutSizes, 2> mSizes;
};

} // namespace Engine
