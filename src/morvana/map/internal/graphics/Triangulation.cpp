/*
 * Triangulates by cutting off ears: corners that turn left and whose triangle holds no other
 * vertex. It works on a ring of indices, so the polygon itself is never changed, and the triangles
 * come out anticlockwise for either winding.
 */
#include "morvana/map/internal/graphics/Triangulation.h"

#include <algorithm>
#include <numeric>

namespace Morvana {

using namespace Engine;

namespace {

/// Twice the triangle's area, positive when it runs anticlockwise.
double Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}

bool IsClockwise(std::span<const Vector2> polygon) {
    double area = 0;
    // Signed areas of a fan from the first point cancel out where they overlap, so the sum is
    // right for concave polygons too.
    for (size_t i = 2; i < polygon.size(); ++i)
        area += Turn(polygon[0], polygon[i - 1], polygon[i]);
    return area < 0;
}

/// Whether the point lies in or on the anticlockwise triangle without being one of its corners.
bool Intrudes(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
    return point != a && point != b && point != c && Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 &&
           Turn(c, a, point) >= 0;
}

} // namespace

std::vector<std::uint32_t> Triangulate(std::span<const Vector2> polygon) {
    std::vector<std::uint32_t> ring(polygon.size());
    std::iota(ring.begin(), ring.end(), 0);
    if (IsClockwise(polygon))
        std::ranges::reverse(ring);

    std::vector<std::uint32_t> triangles;
    // `misses` counts the corners passed since the last removal; a full round without one ends the
    // loop. The unit square from (0,0), anticlockwise, gives {3,0,1} and {3,1,2}.
    for (size_t corner = 0, misses = 0; ring.size() >= 3 && misses < ring.size(); corner %= ring.size()) {
        const std::uint32_t before = ring[(corner + ring.size() - 1) % ring.size()];
        const std::uint32_t after = ring[(corner + 1) % ring.size()];
        const Vector2 a = polygon[before], b = polygon[ring[corner]], c = polygon[after];
        const double turn = Turn(a, b, c);
        const bool isEar = turn > 0 && std::ranges::none_of(ring, [&](std::uint32_t other) {
                               return Intrudes(polygon[other], a, b, c);
                           });
        if (isEar)
            triangles.insert(triangles.end(), {before, ring[corner], after});
        // A corner with no turn covers no area, so it leaves the ring without a triangle.
        if (isEar || turn == 0) {
            ring.erase(ring.begin() + std::ptrdiff_t(corner));
            misses = 0;
        } else {
            ++corner;
            ++misses;
        }
    }
    return triangles;
}

} // namespace Morvana
