#pragma once

#include "Plan.h"
#include "kit/Sculptor.h"

#include <span>

namespace Sample {

/// One paint for each side of an area: south, east, north, west.
using SidePaints = std::array<Paint, 4>;

inline SidePaints AllSides(const Paint& paint) {
    return {paint, paint, paint, paint};
}

/// A skin of wall all round `area`, outside it for a positive `thickness` and inside it for a negative one, with holes
/// for the openings that lie on its edge.
void SkinWalls(const Sculptor& sculptor, const SidePaints& paints, const Area& area, float thickness, float height,
               std::span<const Opening> openings);

/// The top of such a skin, which shows when the floors above are taken off.
void CapWalls(const Sculptor& sculptor, const Paint& paint, const Area& area, float thickness, float height);

/// The frame and mullions of an opening in a facade, and the glass if it is a window.
void FitGlazing(const Sculptor& frames, const Sculptor& glass, const Opening& opening);

/// A door that stands open.
void HangDoor(const Sculptor& sculptor, const Opening& opening);

} // namespace Sample
