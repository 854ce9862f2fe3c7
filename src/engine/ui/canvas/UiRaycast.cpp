/*
 * Collects the graphics under a screen point by walking each reachable canvas in draw order and
 * testing the rectangle first, then the filters above it. The list is built back to front and
 * turned round at the end.
 */
#include "engine/ui/canvas/UiRaycast.h"

#include "engine/render/Camera.h"
#include "engine/scene/ForEachEnabled.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/internal/canvas/CanvasWalk.h"

#include <algorithm>

namespace Engine {
namespace {

bool PassesFilters(const UiHit& hit, const Canvas& canvas, Vector2 screenPoint) {
    bool accepted = true;
    // Climbs from the graphic's object to the canvas's own, both included, and stops after the
    // first object with a refusal.
    for (Object* at = hit.object.Get(); at && accepted; at = at == &canvas.GetObject() ? nullptr : at->Parent())
        ForEachEnabled<RaycastFilter>(*at, [&](RaycastFilter& filter) {
            accepted = accepted && filter.AcceptsHit(screenPoint, hit.camera.Get());
        });
    return accepted;
}

bool IsReachable(const Canvas& canvas, const Camera* camera, Vector2 screenPoint) {
    if (!canvas.receivesPointers || !canvas.IsShownBy(camera))
        return false;
    // Without a camera there is no viewport to test. A camera that has a target set is passed
    // over.
    return !camera || (camera->IsActiveAndEnabled() && !camera->target && camera->PixelRect().Contains(screenPoint));
}

} // namespace

std::vector<UiHit> RaycastUi(Vector2 screenPoint) {
    std::vector<UiHit> hits;
    for (const Ref<Canvas>& canvas : Canvas::InDrawOrder()) {
        Camera* camera = canvas->ViewCamera();
        if (!IsReachable(*canvas, camera, screenPoint))
            continue;
        WalkCanvas(*canvas, [&](Graphic& graphic, const Surroundings& around) {
            if (!graphic.raycastTarget || !around.groups.blocksRaycasts ||
                !graphic.GetRect().ContainsScreenPoint(screenPoint, camera))
                return;
            if (const UiHit hit{graphic.GetObject(), graphic, camera}; PassesFilters(hit, *canvas, screenPoint))
                hits.push_back(hit);
        });
    }
    // Reversing the whole list puts both the last canvas and the last graphic within it first.
    std::ranges::reverse(hits);
    return hits;
}

} // namespace Engine
