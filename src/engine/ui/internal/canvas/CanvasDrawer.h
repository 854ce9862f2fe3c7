#pragma once

namespace Engine {

class Camera;
class Fingerprint;
struct DrawView;

/// The render pass of the UI: draws the canvases that the view's camera, or the overlay, shows.
void DrawCanvases(const DrawView& view);

/// Adds all that the canvases shown by a camera look like.
void FingerprintCanvases(const Camera& camera, Fingerprint& print);

} // namespace Engine
