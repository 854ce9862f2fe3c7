#pragma once

#include "engine/base/Color.h"
#include "engine/base/Maths.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Triangles, each seen clockwise from its front. Every vertex list but `positions` may be empty.
struct MeshData {
    /// A run of `indices` that is drawn with one material.
    struct Part {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uvs;
    std::vector<Vector2> lightmapUvs;
    std::vector<Color32> colors; ///< Linear.
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts; ///< None stands for one that holds all.
};

/// Throws `std::invalid_argument`, saying what is wrong, unless the data is safe to draw.
void Validate(const MeshData& data);

/// Gives each vertex the mean direction of the triangles that use it.
void ComputeNormals(MeshData& data);

// Shapes one unit wide, about the origin.

/// In the XY plane, seen from -Z.
MeshData QuadShape();
MeshData CubeShape();
/// Upright, one unit high.
MeshData CylinderShape();
MeshData SphereShape();
/// A sphere seen from within, which shows an equirectangular picture with its centre towards +Z.
MeshData InwardSphereShape();
/// Seen from within: one part per face, upright, in the order of `CubeFaceRotation`.
MeshData InwardCubeShape();

} // namespace Engine
