#pragma once

#include "engine/base/maths/Vector.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace Morvana {

/// A regular grid of `counts` points spanning a box of `size` centred on the origin, x outermost and z innermost. An
/// x count of 1 steps every axis by half the size; a y or z count of 1 with more along x puts that axis at 0.
std::vector<Engine::Vector3> BoxGridPositions(Engine::Vector3 size, std::array<int, 3> counts);

/// The measures of an equilateral triangle of one side.
struct TriangleProps {
    float side = 0;
    float halfSide = 0;
    float height = 0;
    float inscribedCircleRadius = 0;
    float circumscribedCircleRadius = 0;

    static TriangleProps Of(float side);
};

/// Stacked triangular layers filling a vertical cylinder, odd layers offset so that the probes pack tetrahedrally.
std::vector<Engine::Vector3> CylinderGridPositions(const TriangleProps& triangle, float radius, float height,
                                                   unsigned levels);
/// Stacked rings of probes between two radii, about one triangle side apart, odd layers and odd rings turned by half
/// a step.
std::vector<Engine::Vector3> RingGridPositions(const TriangleProps& triangle, float radius, float innerRadius,
                                               float height, unsigned levels);

/// Authoring aid: fills a box with a regular grid of light probes for the light-probe group of its object.
class LightProbesBoxGrid : public Engine::Component {
public:
    Engine::Vector3 m_Size{1, 1, 1};
    /// Probes along x, y and z.
    std::array<int, 3> m_nb{2, 2, 2};

    /// Computes the positions, in the object's local space, and hands them to its light-probe group if it has one.
    void Generate();
    const std::vector<Engine::Vector3>& Positions() const { return mPositions; }

    static void Describe(Engine::Type<LightProbesBoxGrid>& type);

private:
    void OnEdited() override;

    std::vector<Engine::Vector3> mPositions;
};

/// Authoring aid: fills a vertical cylinder (or, with an inner radius, a ring) with light probes in a staggered,
/// tetrahedral packing, for the light-probe group of its object.
class LightProbesTetrahedralGrid : public Engine::Component {
public:
    static constexpr float kMinSide = 0.05f;
    static constexpr float kMinHeight = 0.05f;
    /// Below it the grid is a filled cylinder.
    static constexpr float kMinInnerRadius = 0.1f;
    /// The fewest probes on a ring.
    static constexpr int kMinIterations = 4;

    /// The side of the triangles.
    float m_Side = 1;
    float m_Radius = 5;
    float m_InnerRadius = 0.1f;
    float m_Height = 2;
    /// The number of layers.
    unsigned m_Levels = 3;

    /// Computes the positions, in the object's local space, and hands them to its light-probe group if it has one.
    void Generate();
    const std::vector<Engine::Vector3>& Positions() const { return mPositions; }
    const TriangleProps& Triangle() const { return m_TriangleProps; }

    static void Describe(Engine::Type<LightProbesTetrahedralGrid>& type);

private:
    void OnEdited() override;

    TriangleProps m_TriangleProps = TriangleProps::Of(1);
    std::vector<Engine::Vector3> mPositions;
};

} // namespace Morvana
