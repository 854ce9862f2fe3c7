/*
 * Checks mesh data, computes normals and builds the stock shapes. Each shape is made of sheets of
 * quads from `AddSheet`, which bends a grid over u and v by the function it is given and appends
 * to what the data already holds. `ComputeNormals` relies on indices in range, so data from
 * elsewhere has to pass `Validate` first.
 */
#include "engine/render/MeshData.h"

#include "engine/image/Panorama.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int kSegments = 64;

struct Vertex {
    Vector3 position;
    Vector3 normal;
};

/// Adds a sheet of quads. Seen from its front, `vertexAt(u, v)` goes right with u and up with v.
template <class VertexAt>
void AddSheet(MeshData& data, int columns, int rows, VertexAt vertexAt) {
    // Both loops include the end, so a sheet has one more vertex than quads each way: 1 by 1 gives
    // four vertices.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vector2 uv(float(column) / columns, float(row) / rows);
            const Vertex vertex = vertexAt(uv.x, uv.y);
            const auto corner = std::uint32_t(data.positions.size());
            data.positions.push_back(vertex.position);
            data.normals.push_back(vertex.normal);
            data.uvs.push_back(uv);
            // The vertex one row down. In the first row of a mesh this wraps around, but it is
            // used only from the second row on. In a 1 by 1 sheet corner 3 has 1 below it, giving
            // triangles 0, 2, 3 and 0, 3, 1, clockwise from the front.
            const std::uint32_t below = corner - (columns + 1);
            if (row > 0 && column > 0)
                data.indices.insert(data.indices.end(), {below - 1, corner - 1, corner, below - 1, corner, below});
        }
    }
}

void AddSquare(MeshData& data, Quaternion rotation, float depth) {
    AddSheet(data, 1, 1, [&](float u, float v) {
        return Vertex{rotation * Vector3(u - 0.5f, v - 0.5f, depth), rotation * -kForward};
    });
}

} // namespace

void Validate(const MeshData& data) {
    const size_t count = data.positions.size();
    for (size_t size :
         {data.normals.size(), data.tangents.size(), data.uvs.size(), data.lightmapUvs.size(), data.colors.size()}) {
        // An empty list means that the mesh does without it.
        if (size != 0 && size != count)
            throw std::invalid_argument("The vertex lists of a mesh differ in length");
    }
    if (!std::ranges::all_of(data.positions, [](Vector3 position) { return IsFinite(position); }))
        throw std::invalid_argument("A vertex of a mesh has no finite position");
    if (data.indices.size() % 3 != 0)
        throw std::invalid_argument("The indices of a mesh do not make whole triangles");
    // `std::ranges::max` must not be given an empty range.
    if (!data.indices.empty() && std::ranges::max(data.indices) >= count)
        throw std::invalid_argument("An index of a mesh is out of range");
    for (const MeshData::Part& part : data.parts) {
        // Added in 64 bits, as 4,294,967,295 + 1 would wrap to 0 in 32 bits and pass.
        if (std::uint64_t(part.first) + part.count > data.indices.size())
            throw std::invalid_argument("A part of a mesh is out of range");
    }
}

void ComputeNormals(MeshData& data) {
    data.normals.assign(data.positions.size(), {});
    // Written as a sum because size - 2 would wrap for an empty list.
    for (size_t first = 0; first + 2 < data.indices.size(); first += 3) {
        const auto corner = [&](size_t which) { return data.positions.at(data.indices[first + which]); };
        // Left unnormalized: its length is twice the triangle's area, so larger triangles weigh
        // more at shared vertices.
        const Vector3 normal = Cross(corner(1) - corner(0), corner(2) - corner(0));
        for (size_t which = 0; which < 3; ++which)
            data.normals[data.indices[first + which]] += normal;
    }
    // Sums over tiny triangles are far shorter than what `Normalized` accepts.
    for (Vector3& normal : data.normals) {
        const float length = normal.Length();
        // A vertex in no triangle, or only in ones without area, has a zero sum and gets `kUp`
        // instead of a division by zero.
        normal = length > 0 ? normal / length : kUp;
    }
}

MeshData QuadShape() {
    MeshData data;
    AddSquare(data, {}, 0);
    return data;
}

MeshData CubeShape() {
    MeshData data;
    for (size_t face = 0; face < std::tuple_size_v<CubeMap>; ++face)
        AddSquare(data, CubeFaceRotation(face), -0.5f);
    return data;
}

MeshData CylinderShape() {
    MeshData data;
    // Going round with 1 - u turns the front of the sheet outwards; `InwardSphereShape` passes u
    // as it is.
    const auto outward = [](float u) { return EquirectangularDirection(1 - u, 0.5f); };
    AddSheet(data, kSegments, 1, [&](float u, float v) {
        return Vertex{outward(u) / 2 + kUp * (v - 0.5f), outward(u)};
    });
    // The caps are sheets of their own, so the rim has separate vertices with separate normals.
    // Here v runs from the rim to the centre; the bottom cap runs from the centre to the rim,
    // which makes its front face down.
    AddSheet(data, kSegments, 1, [&](float u, float v) { return Vertex{(outward(u) * (1 - v) + kUp) / 2, kUp}; });
    AddSheet(data, kSegments, 1, [&](float u, float v) { return Vertex{(outward(u) * v - kUp) / 2, -kUp}; });
    return data;
}

MeshData SphereShape() {
    MeshData data;
    // 32 by 16 quads, so 33 by 17 vertices: the seam is doubled, with u of 0 on one side and 1 on
    // the other.
    AddSheet(data, kSegments / 2, kSegments / 4, [](float u, float v) {
        const Vector3 direction = EquirectangularDirection(1 - u, v);
        return Vertex{direction / 2, direction};
    });
    return data;
}

MeshData InwardSphereShape() {
    MeshData data;
    AddSheet(data, 2 * kSegments, kSegments, [](float u, float v) {
        const Vector3 direction = EquirectangularDirection(u, v);
        return Vertex{direction / 2, -direction};
    });
    return data;
}

MeshData InwardCubeShape() {
    MeshData data;
    for (size_t face = 0; face < std::tuple_size_v<CubeMap>; ++face) {
        const auto first = std::uint32_t(data.indices.size());
        // The opposite depth to that in `CubeShape` with the same normals, so the faces are seen
        // from inside.
        AddSquare(data, CubeFaceRotation(face), 0.5f);
        // One part for each face, in the order of the faces: (0, 6), (6, 6), (12, 6) and so on.
        data.parts.push_back({first, std::uint32_t(data.indices.size()) - first});
    }
    return data;
}

} // namespace Engine
