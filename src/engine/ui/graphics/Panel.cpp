/*
 * Draws shadow, fill and border in that order, each over the one before, along rounded outlines
 * derived from the snapped rectangle.
 */
#include "engine/ui/graphics/Panel.h"

#include "engine/ui/graphics/Shapes.h"

namespace Engine {

void Panel::BuildMesh(UiMesh& mesh) {
    const Rect rect = SnappedRect(mesh);
    if (rect.width == 0 || rect.height == 0)
        return;
    const Shapes::Outline outline = Shapes::RoundedRect(rect, mRadius, mesh.pixelSize);
    if (mShadow > 0)
        Shapes::Shadow(mesh, outline, mShadow, mShadowColor.ToColor32());
    if (GetColor().a > 0)
        Shapes::Fill(mesh, outline, GetColor().ToColor32());
    if (mBorderWidth > 0) {
        // At least one pixel, but at most half a side, beyond which the middle rectangle would
        // turn inside out.
        const float width =
            std::min({std::max(mesh.Snap(mBorderWidth), mesh.pixelSize), rect.width / 2, rect.height / 2});
        const Vector2 inset{width / 2, width / 2};
        // A stroke spreads to both sides of its path, so the path lies half a width inside. The
        // radius shrinks equally to keep the corners concentric: radius 12 with width 4 gives 10.
        const Rect middle = Rect::FromCorners(rect.Min() + inset, rect.Max() - inset);
        Shapes::Stroke(mesh, Shapes::RoundedRect(middle, mRadius - inset.x, mesh.pixelSize), true, width,
                       mBorderColor.ToColor32());
    }
}

void Panel::Describe(Type<Panel>& type) {
    type.Inherits<Graphic>()
        .Setting("radius", &Panel::Radius, &Panel::SetRadius)
        .Setting("borderWidth", &Panel::BorderWidth, &Panel::SetBorderWidth)
        .Setting("borderColor", &Panel::BorderColor, &Panel::SetBorderColor)
        .Setting("shadow", &Panel::Shadow, &Panel::SetShadow)
        .Setting("shadowColor", &Panel::ShadowColor, &Panel::SetShadowColor);
}

} // namespace Engine
