#pragma once

#include "engine/image/Bitmap.h"

namespace Engine {

/// Each new pixel is the average of the part of the source that it covers. Reduces without aliasing; also enlarges.
Bitmap ResizeBox(const Bitmap& source, int width, int height);

/// Each new pixel is blended from the four source pixels around its centre.
Bitmap ResizeBilinear(const Bitmap& source, int width, int height);

/// The colour at (u, v), both from 0 to 1, blended from the four pixels around it; the edges are extended.
Color32 SampleBilinear(const Bitmap& source, float u, float v);

} // namespace Engine
