/*
 * Computes light probe positions as plain lists of points and hands them to a light-probe group.
 * The free functions hold the geometry and know nothing of components. Each component's Generate
 * picks a function, stores the result in mPositions and passes it to the group on the same object.
 * OnEdited first brings the settings into a usable range and then calls Generate. The Generate
 * operation registered in Describe skips that correction, so the geometry functions handle
 * degenerate input themselves.
 */
#include "morvana/render/probes/LightProbeGrids.h"

#include "engine/render/LightProbeGroup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Engine;

namespace Morvana {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// The spacing of `count` points over `size`, or none (0) when a single point sits at the centre.
float BoxStep(float size, int count, int xCount) {
    if (xCount == 1)
        return size / 2;
    // Points sit on both faces, so 3 points over a size of 4 are 2 apart: -2, 0 and 2 once the
    // half size is taken off. The test for 1 avoids dividing by zero.
    return count == 1 ? 0 : size / float(count - 1);
}

float LayerHeight(float height, unsigned level, unsigned levels) {
    // Spreads the layers from 0 up to the full height: 3 levels over 2 lie at 0, 1 and 2. A single
    // layer rests at the base.
    return levels == 1 ? 0 : height * float(level) / float(levels - 1);
}

void HandToGroup(Component& grid, const std::vector<Vector3>& positions) {
    // Replaces whatever positions the group held. Without a group the result stays available
    // through Positions().
    if (auto* group = grid.Get<LightProbeGroup>())
        group->probePositions = positions;
}

} // namespace

std::vector<Vector3> BoxGridPositions(Vector3 size, std::array<int, 3> counts) {
    const auto [nx, ny, nz] = counts;
    std::vector<Vector3> positions;
    // A y or z count of zero or less needs no such test, since its loop then never runs and the
    // list stays empty.
    if (nx <= 0)
        return positions;
    const Vector3 step{BoxStep(size.x, nx, nx), BoxStep(size.y, ny, nx), BoxStep(size.z, nz, nx)};
    // A lone point on an axis (with more along x) sits at the centre rather than at the lower face.
    const Vector3 half{nx == 1 || step.x != 0 ? size.x / 2 : 0, nx == 1 || step.y != 0 ? size.y / 2 : 0,
                       nx == 1 || step.z != 0 ? size.z / 2 : 0};
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            for (int k = 0; k < nz; ++k)
                positions.push_back(
                    {step.x * float(i) - half.x, step.y * float(j) - half.y, step.z * float(k) - half.z});
    return positions;
}

// For a side of 1 the height is 0.866, the inscribed radius 0.289 and the circumscribed radius
// 0.577; the two radii add up to the height.
TriangleProps TriangleProps::Of(float side) {
    TriangleProps triangle;
    triangle.side = side;
    triangle.halfSide = side / 2;
    triangle.height = side * std::sqrt(3.0f) / 2;
    triangle.inscribedCircleRadius = side * std::sqrt(3.0f) / 6;
    triangle.circumscribedCircleRadius = triangle.height * 2 / 3;
    return triangle;
}

std::vector<Vector3> CylinderGridPositions(const TriangleProps& triangle, float radius, float height, unsigned levels) {
    std::vector<Vector3> positions;
    const float th = triangle.height;
    // Enough nested triangles that the edges of the first one left out lie beyond the radius. Side
    // 1 and radius 5 give (0.866 + 5 - 0.289) / 0.866 = 6.44, so 7 triangles per layer.
    const float rings = std::ceil((th + radius - triangle.inscribedCircleRadius) / th);
    // Written as a negated comparison so that NaN is turned away as well as zero and negative
    // values.
    if (!(rings > 0))
        return positions;
    // The cap keeps the conversion defined when a tiny side makes the quotient huge or infinite.
    const int count = int(std::min(rings, 1e6f));
    for (unsigned level = 0; level < levels; ++level) {
        const float y = LayerHeight(height, level, levels);
        // Triangles overshoot the cylinder at their corners, so each point is tested against the
        // radius; one exactly on it is left out.
        const auto add = [&](Vector3 point) {
            if ((point - Vector3{0, y, 0}).SquaredLength() < radius * radius)
                positions.push_back(point);
        };
        const bool odd = level % 2 == 1;
        for (int j = 0; j < count; ++j) {
            // Odd layers grow triangles about the axis; even ones about a point a third of a side away, so that each
            // of their probes sits above the centre of a triangle of the layer below.
            const float m = odd ? 3.0f * float(j) : 3.0f * float(j) + 1;
            // Corners of a triangle whose side is m times the base side, centred on the axis. From
            // one j to the next m grows by 3, which moves each edge outward by one triangle
            // height.
            const Vector3 a{triangle.circumscribedCircleRadius * m, y, 0};
            const Vector3 b{-triangle.inscribedCircleRadius * m, y, -triangle.halfSide * m};
            const Vector3 c{-triangle.inscribedCircleRadius * m, y, triangle.halfSide * m};
            add(a);
            add(b);
            add(c);
            if (j < 1)
                continue;
            // An edge is m sides long, so cutting it into m parts keeps neighbouring probes one
            // side apart. Only the inner points are added here, the corners being in already: for
            // j = 1 an odd layer cuts into 3 and adds 2 per edge, an even one cuts into 4 and adds
            // 3.
            const int parts = odd ? 3 * j : 3 * j + 1;
            const int last = odd ? 3 * j - 1 : 3 * j;
            for (int k = 1; k <= last; ++k) {
                const float t = float(k) / float(parts);
                add(b + (a - b) * t);
                add(a + (c - a) * t);
                add(c + (b - c) * t);
            }
        }
    }
    return positions;
}

std::vector<Vector3> RingGridPositions(const TriangleProps& triangle, float radius, float innerRadius, float height,
                                       unsigned levels) {
    std::vector<Vector3> positions;
    // The angle whose chord at the outer radius equals one side: for side 1 and radius 5, 2 *
    // asin(0.1) = 0.2003 radians. A side longer than the diameter makes asin return NaN, and the
    // result is empty.
    const float angle = 2 * std::asin(triangle.side / (2 * radius));
    if (std::isnan(angle))
        return positions;
    // The lower bound limits the outermost ring to 628 probes when the side is very small against
    // the radius.
    const float step = std::clamp(angle, 0.01f, kTau);
    const float rings = std::ceil((radius - innerRadius) / triangle.height);
    // Equal radii give zero rings and thus no probes. From radius 2 to 5 with side 1, 3 / 0.866
    // rounds up to 4 rings, at 2, 3, 4 and 5.
    const int ringCount = rings > 0 ? int(std::min(rings, 1e6f)) : 0;
    const float extra = std::floor(kTau / step) - LightProbesTetrahedralGrid::kMinIterations;
    for (unsigned level = 0; level < levels; ++level) {
        const float y = LayerHeight(height, level, levels);
        const float levelOffset = level % 2 == 1 ? 0.5f : 0;
        for (int j = 0; j < ringCount; ++j) {
            // A lone ring goes to the outer radius, which also avoids dividing by zero.
            const float t = ringCount == 1 ? 1 : float(j) / float(ringCount - 1);
            const float r = (radius - innerRadius) * t + innerRadius;
            // Grows from 0 at a radius of 0.1 to 1 at the outer one, so inner rings get fewer
            // probes and the spacing stays roughly even. With side 1 and radius 5, extra is 31 - 4
            // = 27; the ring at 2 has share 0.388 and 15 probes, the outer one 31. The test on the
            // radius keeps the divisor above zero.
            const float share = radius > LightProbesTetrahedralGrid::kMinInnerRadius
                                    ? std::clamp((r - 0.1f) / (radius - 0.1f), 0.0f, 1.0f)
                                    : 1.0f;
            const int n = int(std::ceil(extra * share + LightProbesTetrahedralGrid::kMinIterations));
            const float ringOffset = j % 2 == 1 ? 0.5f : 0;
            for (int k = 0; k < n; ++k) {
                // On an odd ring of an odd layer the two halves add up to one whole step, which
                // puts the probes back on the places of an unturned ring.
                const float theta = (levelOffset + float(k) + ringOffset) * 360 / float(n) * kDegreesToRadians;
                positions.push_back({r * std::cos(theta), y, -r * std::sin(theta)});
            }
        }
    }
    return positions;
}

void LightProbesBoxGrid::Generate() {
    mPositions = BoxGridPositions(m_Size, m_nb);
    HandToGroup(*this, mPositions);
}

void LightProbesBoxGrid::OnEdited() {
    m_Size = {std::abs(m_Size.x), std::abs(m_Size.y), std::abs(m_Size.z)};
    for (int& count : m_nb)
        count = std::abs(count);
    Generate();
}

void LightProbesBoxGrid::Describe(Type<LightProbesBoxGrid>& type) {
    type.Setting("m_Size", &LightProbesBoxGrid::m_Size)
        .Setting("m_nb", &LightProbesBoxGrid::m_nb)
        .Operation("Generate", &LightProbesBoxGrid::Generate);
}

void LightProbesTetrahedralGrid::Generate() {
    m_TriangleProps = TriangleProps::Of(m_Side);
    // An inner radius of exactly 0.1, the default, already counts as a ring.
    mPositions = m_InnerRadius < kMinInnerRadius
                     ? CylinderGridPositions(m_TriangleProps, m_Radius, m_Height, m_Levels)
                     : RingGridPositions(m_TriangleProps, m_Radius, m_InnerRadius, m_Height, m_Levels);
    HandToGroup(*this, mPositions);
}

void LightProbesTetrahedralGrid::OnEdited() {
    // The side comes first because the smallest radius of a filled cylinder is derived from it
    // below.
    m_Side = std::max(m_Side, kMinSide);
    m_Height = std::max(m_Height, kMinHeight);
    if (m_InnerRadius < kMinInnerRadius) {
        // Leaves room for the corners of the first triangle of an even layer, which lie at the
        // circumscribed radius and must be strictly inside. A side of 1 asks for a radius of at
        // least 0.587.
        m_Radius = std::max(m_Radius, TriangleProps::Of(m_Side).circumscribedCircleRadius + 0.01f);
    } else {
        m_Radius = std::max(m_Radius, 0.1f);
        // Must follow the line above, as it limits against the corrected outer radius.
        m_InnerRadius = std::min(m_InnerRadius, m_Radius);
    }
    Generate();
}

void LightProbesTetrahedralGrid::Describe(Type<LightProbesTetrahedralGrid>& type) {
    type.Setting("m_Side", &LightProbesTetrahedralGrid::m_Side)
        .Setting("m_Radius", &LightProbesTetrahedralGrid::m_Radius)
        .Setting("m_InnerRadius", &LightProbesTetrahedralGrid::m_InnerRadius)
        .Setting("m_Height", &LightProbesTetrahedralGrid::m_Height)
        .Setting("m_Levels", &LightProbesTetrahedralGrid::m_Levels)
        .Operation("Generate", &LightProbesTetrahedralGrid::Generate);
}

} // namespace Morvana
