#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace Engine {

enum class Fit { None, Min, Preferred };

/// Sizes its own rectangle to what the object's content asks for. It gives way to a layout group on the parent.
class ContentFitter : public LayoutComponent, public LayoutController, public RectListener {
public:
    Fit Width() const { return mWidth; }
    Fit Height() const { return mHeight; }
    void SetWidth(Fit fit) { Change(mWidth, fit); }
    void SetHeight(Fit fit) { Change(mHeight, fit); }

    void Arrange(Axis axis) override;

    static void Describe(Type<ContentFitter>& type);

private:
    void OnRectResized() override { Layout::MarkResized(GetObject()); }

    Fit mWidth = Fit::None;
    Fit mHeight = Fit::None;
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
