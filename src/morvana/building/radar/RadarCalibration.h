#pragma once

#include "engine/base/Maths.h"

#include <optional>

namespace Morvana {

/// The scale and the turn that lead from the world's ground plane (x, z) to a map's plane.
struct RadarCalibration {
    float scale = 1; ///< Map units per world unit.
    float angle = 0; ///< Anticlockwise.

    /// From the same step seen on the map and in the world; nothing when either has no length.
    static std::optional<RadarCalibration> Matching(Engine::Vector2 onMap, Engine::Vector3 inWorld);

    /// These two turn steps, not places. Height plays no part.
    Engine::Vector2 ToMap(Engine::Vector3 inWorld) const;
    Engine::Vector3 ToWorld(Engine::Vector2 onMap) const;

    /// Of a direction on the map, anticlockwise from the left.
    float HeadingOnMap(Engine::Vector3 inWorld) const;
};

} // namespace Morvana
