#pragma once

namespace Engine {

struct DrawView;

/// The render pass of the UI: draws the canvases that the view's camera, or the overlay, shows.
void DrawCanvases(const DrawView& view);

} // namespace Engine
