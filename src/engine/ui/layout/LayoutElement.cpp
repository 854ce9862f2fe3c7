/*
 * Gives an object layout wishes that are set by hand. Width and height are shorthands that write
 * the minimum and the preferred size together, while the flexible shares are set apart from them.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

// A width of 120 sets both minimum and preferred to 120, so a parent that respects the minimum has
// no range to shrink it in.
void LayoutElement::SetWidth(float size) {
    SetMinWidth(size);
    SetPreferredWidth(size);
}

void LayoutElement::SetHeight(float size) {
    SetMinHeight(size);
    SetPreferredHeight(size);
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    using Self = LayoutElement;
    // The shorthands are settings beside the single sizes they write, so `width` and `minWidth`
    // reach the same minimum.
    type.Inherits<LayoutComponent>()
        .Unique()
        .Setting("ignoreLayout", &Self::mIgnoreLayout, &Self::SetIgnoreLayout)
        .Setting("width", &Self::Width, &Self::SetWidth)
        .Setting("height", &Self::Height, &Self::SetHeight)
        .Setting("minWidth", &Self::MinWidth, &Self::SetMinWidth)
        .Setting("minHeight", &Self::MinHeight, &Self::SetMinHeight)
        .Setting("preferredWidth", &Self::PreferredWidth, &Self::SetPreferredWidth)
        .Setting("preferredHeight", &Self::PreferredHeight, &Self::SetPreferredHeight)
        .Setting("flexibleWidth", &Self::FlexibleWidth, &Self::SetFlexibleWidth)
        .Setting("flexibleHeight", &Self::FlexibleHeight, &Self::SetFlexibleHeight);
}

} // namespace Engine
