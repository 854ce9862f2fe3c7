#pragma once

#include "engine/image/Bitmap.h"

namespace Sample {

// Pictures with a transparent surround, for the flat cards that stand on the site and turn to face the viewer. Each
// stands on the middle of its bottom edge.

/// A round-crowned tree, twice as high as its trunk is long; square.
Engine::Bitmap TreeCutout();
/// A passer-by, seen from the front; twice as high as wide.
Engine::Bitmap PersonCutout();

} // namespace Sample
