/*
 * Tests pointer hits against the object's rectangle, with corners rounded as the mask's setting
 * asks, and registers that setting.
 */
#include "engine/ui/canvas/Mask.h"

#include "engine/ui/canvas/UiRect.h"

namespace Engine {

bool Mask::AcceptsHit(Vector2 screenPoint, const Camera* camera) {
    const UiRect& uiRect = UiRect::Of(GetObject());
    const Rect rect = uiRect.LocalRect();
    const std::optional<Vector2> point = uiRect.ScreenToLocal(screenPoint, camera);
    if (!point || !rect.Contains(*point))
        return false;
    const float corner = Clamp(radius, 0, std::min(rect.width, rect.height) / 2);
    const Vector2 inset{corner, corner};
    // Measures from the nearest point of the rectangle shrunk by the corner; at corner 0 that is
    // the point itself, so 0 <= 0 accepts.
    return Distance(*point, Max(rect.Min() + inset, Min(*point, rect.Max() - inset))) <= corner;
}

void Mask::Describe(Type<Mask>& type) {
    type.Unique().Requires<UiRect>().Setting("radius", &Mask::radius);
}

} // namespace Engine
