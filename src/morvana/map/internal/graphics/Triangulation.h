#pragma once

#include "engine/base/Maths.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Morvana {

/// Cuts a polygon without holes, of either winding, into triangles: three indices into `polygon` for each.
///
/// Repeated and collinear points do no harm. A polygon that crosses itself is covered as far as ears can be found.
std::vector<std::uint32_t> Triangulate(std::span<const Engine::Vector2> polygon);

} // namespace Morvana
