/*
 * Maps the finite points into the graphic's own space and strokes them as one path.
 */
#include "engine/ui/graphics/LineGraphic.h"

#include "engine/ui/graphics/Shapes.h"

namespace Engine {

void LineGraphic::BuildMesh(UiMesh& mesh) {
    const Rect rect = GetRect().LocalRect();
    Shapes::Outline path;
    for (Vector2 point : mPoints)
        if (IsFinite(point))
            path.push_back(mRelative ? rect.Min() + point * rect.Size() : rect.Center() + point);
    // A triangle is the least that closes: three corners and the first again. A path from A to B
    // and back to A stays open. The repeated point is dropped later, in Stroke.
    const bool closed = path.size() > 3 && path.front() == path.back();
    Shapes::Stroke(mesh, path, closed, mThickness, GetColor().ToColor32());
}

void LineGraphic::Describe(Type<LineGraphic>& type) {
    type.Inherits<Graphic>()
        .Setting("points", &LineGraphic::Points, &LineGraphic::SetPoints)
        .Setting("relative", &LineGraphic::IsRelative, &LineGraphic::SetRelative)
        .Setting("thickness", &LineGraphic::Thickness, &LineGraphic::SetThickness);
}

} // namespace Engine
