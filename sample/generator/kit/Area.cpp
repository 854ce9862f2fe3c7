/*
 * Clamps points to ground rectangles, intersects them and cuts holes in them. Height passes
 * through untouched, and areas that do not meet give an empty one with its sides crossed over,
 * which Without relies on.
 */
#include "kit/Area.h"

#include <algorithm>

using namespace Engine;

namespace Sample {

Vector3 Area::Nearest(Vector3 point) const {
    return {std::clamp(point.x, west, east), point.y, std::clamp(point.z, south, north)};
}

std::array<Vector3, 4> Area::Corners(float y) const {
    return {{{west, y, south}, {east, y, south}, {east, y, north}, {west, y, north}}};
}

Area Area::Within(const Area& bounds) const {
    return {std::max(west, bounds.west), std::max(south, bounds.south), std::min(east, bounds.east),
            std::min(north, bounds.north)};
}

std::vector<Area> Area::Without(const Area& hole) const {
    const Area cut = Within(hole);
    if (cut.IsEmpty())
        return {*this};

    // The south and north strips take the full width, the other two only the depth of the cut, so
    // no corner is covered twice. A hole that reaches the west side leaves a west piece of no
    // width, which is then dropped.
    std::vector<Area> rest{{west, south, east, cut.south},
                           {west, cut.north, east, north},
                           {west, cut.south, cut.west, cut.north},
                           {cut.east, cut.south, east, cut.north}};
    std::erase_if(rest, [](const Area& piece) { return piece.IsEmpty(); });
    return rest;
}

} // namespace Sample
