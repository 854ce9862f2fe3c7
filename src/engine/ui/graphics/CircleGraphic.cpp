/*
 * Builds a disc, ring, pie or arc from one run of points on a circle, stroked when there is a
 * thickness and filled otherwise.
 */
#include "engine/ui/graphics/CircleGraphic.h"

#include "engine/ui/graphics/Shapes.h"

namespace Engine {

void CircleGraphic::BuildMesh(UiMesh& mesh) {
    const Rect rect = GetRect().LocalRect();
    const float radius = std::min(rect.width, rect.height) / 2;
    if (mFillPercent == 0 || radius <= 0)
        return;
    const bool whole = mFillPercent == 100;
    const float thickness = Clamp(mThickness, 0, radius);
    const float sweep = 2 * kPi * float(mFillPercent) / 100;
    // The arc runs clockwise either way, so an anticlockwise share begins at its far end: a
    // quarter from 90 degrees runs from 180 back to 90.
    const float from = mStartAngle * kDegreesToRadians + (mClockwise ? 0 : sweep);
    Shapes::Outline arc = Shapes::Arc(rect.Center(), radius - thickness / 2, from, from - sweep, mesh.pixelSize);
    if (whole)
        arc.pop_back();
    if (thickness > 0)
        return Shapes::Stroke(mesh, arc, whole, thickness, GetColor().ToColor32());
    // Fill fans out from the first point, and in a share over half only the centre sees the entire
    // outline.
    if (!whole)
        arc.insert(arc.begin(), rect.Center());
    Shapes::Fill(mesh, arc, GetColor().ToColor32());
}

void CircleGraphic::Describe(Type<CircleGraphic>& type) {
    type.Inherits<Graphic>()
        .Setting("fillPercent", &CircleGraphic::FillPercent, &CircleGraphic::SetFillPercent)
        .Setting("thickness", &CircleGraphic::Thickness, &CircleGraphic::SetThickness)
        .Setting("startAngle", &CircleGraphic::StartAngle, &CircleGraphic::SetStartAngle)
        .Setting("clockwise", &CircleGraphic::IsClockwise, &CircleGraphic::SetClockwise);
}

} // namespace Engine
