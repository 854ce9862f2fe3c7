#pragma once

namespace Engine {

/// Smooth gradient noise over the plane, from 0 to 1, and 0.5 at every point of whole coordinates. The same
/// everywhere for the same point; it repeats every 256 units.
float PerlinNoise(float x, float y);

} // namespace Engine
