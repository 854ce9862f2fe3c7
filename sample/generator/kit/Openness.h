#pragma once

#include "kit/LightmapAtlas.h"

namespace Sample {

/// Sets each texel's `openness`, by drawing the opaque occluders into a depth map from many directions of the sky.
/// That is some twenty times faster than casting rays.
void MeasureOpenness(std::span<Texel> texels, const LightmapAtlas::Patches& occluders);

} // namespace Sample
