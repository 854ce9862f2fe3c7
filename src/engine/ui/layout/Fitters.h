#pragma once

#include "engine/ui/layout/LayoutComponent.h"

#include <optional>

namespace Engine {

enum class Fit { None, Min, Preferred };

/// Sizes its own rectangle to what the object's content asks for. It gives way to a layout group on the parent.
///
/// Kept within its parent, the rectangle grows no further than the room that the parent leaves on the sides it grows
/// towards, less the margins: the content then gets less than it asks for, and a scrolling list inside gives way.
class ContentFitter : public LayoutComponent, public LayoutController, public RectListener {
public:
    Fit Width() const { return mWidth; }
    Fit Height() const { return mHeight; }
    void SetWidth(Fit fit) { Change(mWidth, fit); }
    void SetHeight(Fit fit) { Change(mHeight, fit); }
    /// Unset, the content has all it asks for.
    std::optional<Margins> Within() const { return mWithin; }
    void SetWithin(std::optional<Margins> margins);

    void Arrange(Axis axis) override;

    static void Describe(Type<ContentFitter>& type);

private:
    void OnRectResized() override { Layout::MarkResized(GetObject()); }
    void OnFrame() override;
    /// The largest size along the axis that keeps the rectangle within the parent's margins, from where its pivot is.
    float RoomInParent(Axis axis) const;

    Fit mWidth = Fit::None;
    Fit mHeight = Fit::None;
    std::optional<Margins> mWithin;
    /// The parent's size at the last arrangement, to follow a parent that resizes without resizing this rectangle.
    Vector2 mParentSize;
};

enum class AspectMode { None, HeightFromWidth, WidthFromHeight, FitInParent, CoverParent };

/// Keeps its rectangle at a ratio of width to height.
class AspectFitter : public LayoutComponent, public LayoutSource, public LayoutController, public RectListener {
public:
    AspectMode Mode() const { return mMode; }
    void SetMode(AspectMode mode) { Change(mMode, mode); }
    float Ratio() const { return mRatio; }
    /// Ignores a ratio that is not a positive number, as that of an empty picture.
    void SetRatio(float ratio);

    LayoutSizes Sizes(Axis axis) const override;
    int LayoutPriority() const override { return 1; }
    void Arrange(Axis axis) override;

    static void Describe(Type<AspectFitter>& type);

private:
    void OnRectResized() override { Layout::MarkResized(GetObject()); }
    void FitParent();

    AspectMode mMode = AspectMode::FitInParent;
    float mRatio = 1;
};

} // namespace Engine
