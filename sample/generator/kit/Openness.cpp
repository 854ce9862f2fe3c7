/*
 * Measures how much sky each texel sees by looking at the scene from 64 directions in turn. For
 * each direction, the opaque triangles are drawn into a height map that faces it, and each texel
 * is then compared with the height at its own pixel. Two sums per texel, the weight that was
 * visible and the weight that could have been, give the openness at the end. One map is reused
 * throughout, so a texel must be tested before the next direction is drawn.
 */
#include "kit/Openness.h"

#include "kit/Sculptor.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Sample {
namespace {

constexpr int kDirections = 64;
constexpr int kMapSize = 640;

using Triangle = std::array<Vector3, 3>;

/// Directions spread evenly over the sky, along a golden spiral.
Vector3 SkyDirection(int index) {
    // Equal steps in height cut a sphere into bands of equal area, so each direction stands for
    // the same share of the sky. The heights run from 0.5 / 64 to 63.5 / 64, and the square root
    // keeps the length at 1.
    const float height = (float(index) + 0.5f) / kDirections;
    return Heading(137.5078f * float(index)) * std::sqrt(1 - height * height) + Up(height);
}

/// How much light from `direction` counts on a surface. Undersides make do with the low sky, which stands in for the
/// light that the ground throws back.
float Weight(Vector3 normal, Vector3 direction) {
    // A surface facing straight down would get a weight of 0 from the whole sky. With the other
    // formula, directions lower than 0.4 count, which are the first 26 of the 64.
    return std::max(0.0f, normal.y < -0.7f ? 0.4f - direction.y : Dot(normal, direction));
}

/// The surfaces nearest to the sky, seen from one direction through a window that just holds a sphere.
class DepthMap {
public:
    DepthMap(Vector3 centre, float radius) : mCentre(centre), mScale(kMapSize / (2 * radius)) {}

    void Draw(Vector3 direction, std::span<const Triangle> triangles) {
        mRight = AnyPerpendicular(direction) * mScale;
        mUp = Cross(direction, mRight);
        // All three axes carry the scale, so depths are in pixels too and the tolerance in
        // `SeesSky` is half a pixel.
        mTowardsSky = direction * mScale;
        // Pixels that no triangle covers keep minus infinity, so a texel there sees the sky.
        mHeights.assign(kMapSize * kMapSize, -kInfinity);
        for (const auto& [a, b, c] : triangles)
            Fill(Project(a), Project(b), Project(c));
    }

    bool SeesSky(const Texel& texel) const {
        // Lifted by more than half of a pixel's diagonal, a surface cannot shade itself.
        const Vector3 point = Project(texel.position + texel.normal * (0.9f / mScale));
        const int x = std::clamp(int(point.x), 0, kMapSize - 1);
        const int y = std::clamp(int(point.y), 0, kMapSize - 1);
        return point.z + 0.5f >= mHeights[y * kMapSize + x];
    }

private:
    Vector3 Project(Vector3 point) const {
        const Vector3 offset = point - mCentre;
        return {Dot(offset, mRight) + kMapSize / 2, Dot(offset, mUp) + kMapSize / 2, Dot(offset, mTowardsSky)};
    }

    // Gives the first pixel whose centre lies beyond the edge: 3.2 gives 3, and 3.6 gives 4. Used
    // for both the start and the excluded end of a span, it lets neighbouring triangles meet
    // without gaps. Clamping comes before the conversion because occluders may reach far outside
    // the map, where the float might not fit an int.
    static int FirstPixel(float edge) { return int(std::clamp(edge + 0.5f, 0.0f, float(kMapSize))); }

    void Fill(Vector3 a, Vector3 b, Vector3 c) {
        // Three swaps sort the corners by y, so that the edge from a to c spans all rows and b
        // splits the other side.
        if (a.y > b.y)
            std::swap(a, b);
        if (b.y > c.y)
            std::swap(b, c);
        if (a.y > b.y)
            std::swap(a, b);
        for (int y = FirstPixel(a.y), end = FirstPixel(c.y); y < end; ++y) {
            const float centre = float(y) + 0.5f;
            const auto crossing = [centre](Vector3 from, Vector3 to) {
                return from + (to - from) * ((centre - from.y) / (to.y - from.y));
            };
            // The chosen edge has a height above zero, since the row's centre lies beyond its
            // lower end and not beyond its upper one. Level edges are thus never divided by.
            FillRow(y, crossing(a, c), centre <= b.y ? crossing(a, b) : crossing(b, c));
        }
    }

    void FillRow(int y, Vector3 left, Vector3 right) {
        if (left.x > right.x)
            std::swap(left, right);
        // Skips spans without width, which would make the slope divide by zero.
        if (!(left.x < right.x))
            return;
        const float slope = (right.z - left.z) / (right.x - left.x);
        float* row = &mHeights[y * kMapSize];
        for (int x = FirstPixel(left.x), end = FirstPixel(right.x); x < end; ++x)
            row[x] = std::max(row[x], left.z + slope * (float(x) + 0.5f - left.x));
    }

    Vector3 mCentre;
    float mScale; ///< Pixels per metre.
    Vector3 mRight{};
    Vector3 mUp{};
    Vector3 mTowardsSky{};
    std::vector<float> mHeights;
};

std::vector<Triangle> OpaqueTriangles(const LightmapAtlas::Patches& patches) {
    std::vector<Triangle> triangles;
    for (const Patch* patch : patches) {
        if (patch->paint.material->opacity < 1)
            continue;
        for (const auto [a, b, c] : patch->Triangles())
            triangles.push_back(
                {patch->vertices[a].position, patch->vertices[b].position, patch->vertices[c].position});
    }
    return triangles;
}

// Needs at least one texel. The extra metre keeps the radius above zero for a single texel: a box
// with a diagonal of 10 gets a radius of 6.
DepthMap MapAround(std::span<const Texel> texels) {
    Vector3 low = texels.front().position;
    Vector3 high = low;
    for (const Texel& texel : texels) {
        low = Min(low, texel.position);
        high = Max(high, texel.position);
    }
    return {(low + high) / 2, (high - low).Length() / 2 + 1};
}

} // namespace

void MeasureOpenness(std::span<Texel> texels, const LightmapAtlas::Patches& occluders) {
    if (texels.empty())
        return;
    // Collected once, as the same triangles are drawn for each direction.
    const std::vector<Triangle> triangles = OpaqueTriangles(occluders);
    DepthMap map = MapAround(texels);
    std::vector<float> seen(texels.size());
    std::vector<float> possible(texels.size());
    for (int index = 0; index < kDirections; ++index) {
        const Vector3 direction = SkyDirection(index);
        map.Draw(direction, triangles);
        for (size_t i = 0; i < texels.size(); ++i) {
            const float weight = Weight(texels[i].normal, direction);
            possible[i] += weight;
            if (weight > 0 && map.SeesSky(texels[i]))
                seen[i] += weight;
        }
    }
    // With weights 0.5 and 0.25, of which only the first is visible, the openness is 0.5 / 0.75,
    // or about 0.67.
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i].openness = possible[i] > 0 ? seen[i] / possible[i] : 0;
}

} // namespace Sample
