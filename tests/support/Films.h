#pragma once

#include "engine/base/Files.h"

namespace Testing {

/// An MP4 file of two seconds and 66 × 34 pixels. In the first second its top half is red and it is silent; in the
/// second the top half is green and it hums. The bottom half is blue.
const Engine::Bytes& TwoSecondFilm();

} // namespace Testing
