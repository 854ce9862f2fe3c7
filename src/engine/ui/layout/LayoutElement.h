#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace Engine {

/// States the room that its object wants in a layout, overruling what its content asks for. -1 leaves a size unset.
class LayoutElement : public LayoutComponent, public LayoutSource {
public:
    /// Keeps the object out of its parent's layout group.
    bool IgnoreLayout() const { return mIgnoreLayout; }
    void SetIgnoreLayout(bool ignore) { Change(mIgnoreLayout, ignore); }

    /// The minimum and the preferred size at once; -1 while the two differ.
    float Width() const { return mWidth.min == mWidth.preferred ? mWidth.min : -1; }
    float Height() const { return mHeight.min == mHeight.preferred ? mHeight.min : -1; }
    void SetWidth(float size);
    void SetHeight(float size);

    float MinWidth() const { return mWidth.min; }
    float MinHeight() const { return mHeight.min; }
    float PreferredWidth() const { return mWidth.preferred; }
    float PreferredHeight() const { return mHeight.preferred; }
    float FlexibleWidth() const { return mWidth.flexible; }
    float FlexibleHeight() const { return mHeight.flexible; }
    void SetMinWidth(float size) { Change(mWidth.min, size); }
    void SetMinHeight(float size) { Change(mHeight.min, size); }
    void SetPreferredWidth(float size) { Change(mWidth.preferred, size); }
    void SetPreferredHeight(float size) { Change(mHeight.preferred, size); }
    void SetFlexibleWidth(float share) { Change(mWidth.flexible, share); }
    void SetFlexibleHeight(float share) { Change(mHeight.flexible, share); }

    LayoutSizes Sizes(Axis axis) const override { return axis == Axis::Horizontal ? mWidth : mHeight; }
    int LayoutPriority() const override { return 1; }

    static void Describe(Type<LayoutElement>& type);

private:
    LayoutSizes mWidth;
    LayoutSizes mHeight;
    bool mIgnoreLayout = false;
};

} // namespace Engine
