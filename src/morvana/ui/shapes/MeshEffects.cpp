/*
 * Mesh effects that rewrite a graphic's vertices in place, one their colours and the other their
 * heights. They add no vertices, so how smooth the result looks depends on how finely the graphic
 * is already divided.
 */
#include "morvana/ui/shapes/MeshEffects.h"

using namespace Engine;

namespace Morvana {

void uiGradientCircle::ModifyMesh(UiMesh& mesh) {
    const UiRect* rect = Get<UiRect>();
    const Rect bounds = useVerticesEnvelop || !rect ? mesh.Bounds() : rect->LocalRect();
    // Takes the larger magnitude on both axes: bounds from (-30, -10) to (10, 40) give (30, 40), a
    // reach of 50. The reach ignores scale, so a scale of 2 ends the gradient at half that
    // distance.
    const float reach = Max(Max(bounds.Min(), -bounds.Min()), Max(bounds.Max(), -bounds.Max())).Length();
    for (UiVertex& vertex : mesh.vertices)
        vertex.color = colorGradient.Evaluate(InverseLerp(0, reach, (vertex.position * scale).Length())).ToColor32();
}

void uiGradientCircle::Describe(Type<uiGradientCircle>& type) {
    type.Inherits<MeshEffect>()
        .Setting("useVerticesEnvelop", &uiGradientCircle::useVerticesEnvelop)
        .Setting("scale", &uiGradientCircle::scale)
        .Setting("colorGradient", &uiGradientCircle::colorGradient);
}

void VertBend::ModifyMesh(UiMesh& mesh) {
    for (UiVertex& vertex : mesh.vertices)
        vertex.position.y += amplitude * std::sin(vertex.position.x * scale + phase);
}

void VertBend::Describe(Type<VertBend>& type) {
    type.Inherits<MeshEffect>()
        .Setting("scale", &VertBend::scale)
        .Setting("amplitude", &VertBend::amplitude)
        .Setting("phase", &VertBend::phase);
}

} // namespace Morvana
