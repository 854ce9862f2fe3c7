#pragma once

#include "engine/physics/Geometry.h"

#include <optional>

namespace Engine {

/// The ground on which a walker of a given size fits, and the shortest ways across it.
class NavigationMesh {
public:
    /// Metres and degrees.
    struct Settings {
        float agentRadius = 0.3f;
        float agentHeight = 1.8f;
        float stepHeight = 0.35f;
        float slopeLimit = 45;
        /// The finest detail that counts. Halving it makes building four times as long.
        float cellSize = 0.1f;
    };

    /// Works out the walkable part of the scenery, within `bounds` when given. Slow, but safe on a worker thread.
    /// Throws when the area is too large for the cell size.
    NavigationMesh(const Triangles& scenery, const Settings& settings, const std::optional<Box>& bounds = {});
    ~NavigationMesh();

    /// The nearest walkable point, if there is one within `reach` along every axis.
    std::optional<Vector3> Nearest(Vector3 point, float reach) const;

    /// The corners of the way, both ends included, to the reachable point that is nearest to `to`.
    /// Empty when `from` is not near the mesh.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;

private:
    struct Detour;

    std::unique_ptr<Detour> mDetour; // Null when nothing is walkable.
};

} // namespace Engine
