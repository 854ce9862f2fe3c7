#pragma once

#include "engine/base/Maths.h"

#include <vector>

namespace Engine {

inline constexpr int kMaxCascades = 3;

/// The square that one shadow map covers, as seen from the sun.
struct Cascade {
    Vector2 center;
    float side = 0;

    bool operator==(const Cascade&) const = default;
};

/// A square that holds the circle, less whatever lies outside `casters`. It moves in large steps, each a whole number
/// of texels: shadow edges do not crawl with the camera, and a map stays good for many frames.
Cascade FitCascade(Vector2 center, float radius, const Rect& casters);

/// Cascades of growing size ahead of a viewer, out to `distance`; fewer if a small one holds all the casters.
/// Everything is in the sun's frame.
std::vector<Cascade> FitCascades(Vector3 eye, Vector3 forward, float distance, const Rect& casters);

} // namespace Engine
