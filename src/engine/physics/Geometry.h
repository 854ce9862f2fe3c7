#pragma once

#include "engine/base/Maths.h"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace Engine {

class TriangleTree;

/// Triangles whose front is the side from which they look clockwise.
struct Triangles {
    std::vector<Vector3> corners;
    std::vector<std::uint32_t> indices;
};

struct BoxGeometry {
    Vector3 center;
    Vector3 size;
};

/// Stands along the Y axis. `height` includes both caps, so anything up to twice the radius is a sphere.
struct CapsuleGeometry {
    Vector3 center;
    float radius;
    float height;
};

/// The form of a collider in its object's own space.
using Geometry = std::variant<BoxGeometry, CapsuleGeometry, std::shared_ptr<TriangleTree>>;

} // namespace Engine
