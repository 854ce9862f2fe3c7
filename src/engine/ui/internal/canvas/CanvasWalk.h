#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/UiBatcher.h"

#include <functional>

namespace Engine {

class Canvas;
class Graphic;

/// What the groups, masks and inner canvases above a graphic do to it.
struct Surroundings {
    CanvasGroup::Effect groups;
    std::optional<UiClip> clip;
};

/// Visits the enabled graphics of a canvas from back to front. Inner canvases with an order of their own are left out.
void WalkCanvas(const Canvas& canvas, const std::function<void(Graphic&, const Surroundings&)>& visit);

} // namespace Engine
