#pragma once

#include "engine/base/Maths.h"

#include <array>
#include <vector>

namespace Sample {

/// A rectangle on the ground, in metres. X points east and Z north.
struct Area {
    float west = 0;
    float south = 0;
    float east = 0;
    float north = 0;

    float Width() const { return east - west; }
    float Depth() const { return north - south; }
    Engine::Vector3 Centre(float y = 0) const { return {(west + east) / 2, y, (south + north) / 2}; }
    /// Round from the south-west, by way of the south-east.
    std::array<Engine::Vector3, 4> Corners(float y = 0) const;
    bool Contains(Engine::Vector3 p) const { return p.x >= west && p.x <= east && p.z >= south && p.z <= north; }

    Area Grown(float margin) const { return {west - margin, south - margin, east + margin, north + margin}; }
    /// The same area on the other side of x = 0.
    Area Mirrored() const { return {-east, south, -west, north}; }
    /// The point of the area that is closest to `point`, at the same height.
    Engine::Vector3 Nearest(Engine::Vector3 point) const;
    bool IsEmpty() const { return Width() <= 0 || Depth() <= 0; }
    /// The part that lies inside `bounds`, which may be empty.
    Area Within(const Area& bounds) const;
    /// What is left around `hole`: at most four areas, which do not overlap.
    std::vector<Area> Without(const Area& hole) const;
};

} // namespace Sample
