/*
 * Turns the triangle primitives of a glTF mesh into one MeshData in the engine's space.
 * ReadPrimitive reads the attributes, reduces strips and fans to separate triangles, validates,
 * converts the space and adds flat normals where none are given, in that order. AppendPart then
 * joins the results into shared vertex and index lists and records the index range of each.
 */
#include "engine/render/internal/gltf/GltfMesh.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

/// Calls `visit` with each vertex list that a model fills, and the value for a vertex that lacks it.
template <class Visit>
void ForEachList(Visit visit) {
    visit(&MeshData::normals, kUp);
    visit(&MeshData::uvs, Vector2());
    visit(&MeshData::lightmapUvs, Vector2());
    visit(&MeshData::colors, Color32{255, 255, 255, 255});
    visit(&MeshData::positions, Vector3());
}

std::vector<std::uint32_t> Sequence(size_t count) {
    std::vector<std::uint32_t> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

// A strip swaps the last two corners of every second triangle to keep all facing the same way:
// indices 0, 1, 2, 3 give 0, 1, 2 and 1, 3, 2. As a fan they give 0, 1, 2 and 0, 2, 3.
std::vector<std::uint32_t> SeparateTriangles(std::vector<std::uint32_t> indices, int mode) {
    if (mode == TINYGLTF_MODE_TRIANGLES)
        return indices;
    std::vector<std::uint32_t> triangles;
    // The max keeps the subtraction from wrapping for fewer than two indices; fewer than three
    // give no triangle.
    triangles.reserve(3 * (std::max(indices.size(), size_t(2)) - 2));
    for (size_t last = 2; last < indices.size(); ++last) {
        if (mode == TINYGLTF_MODE_TRIANGLE_FAN)
            triangles.insert(triangles.end(), {indices[0], indices[last - 1], indices[last]});
        else
            triangles.insert(triangles.end(),
                             {indices[last - 2], indices[last - 1 + last % 2], indices[last - last % 2]});
    }
    return triangles;
}

/// glTF is right-handed, with anticlockwise fronts and v counted downwards.
void ToEngineSpace(MeshData& data) {
    for (auto* vectors : {&data.positions, &data.normals}) {
        for (Vector3& vector : *vectors)
            vector.x = -vector.x;
    }
    for (auto* uvs : {&data.uvs, &data.lightmapUvs}) {
        for (Vector2& uv : *uvs)
            uv.y = 1 - uv.y;
    }
    // Reverses the winding, so 0, 1, 2 becomes 0, 2, 1.
    for (size_t first = 0; first + 2 < data.indices.size(); first += 3)
        std::swap(data.indices[first + 1], data.indices[first + 2]);
}

/// Gives each triangle vertices of its own, as a primitive without normals is to be drawn.
void ShadeFlat(MeshData& data) {
    ForEachList([&](auto list, auto) {
        // Lists that are absent stay empty. The others are rebuilt from the old copy, one entry
        // for each index, so a quad of 4 vertices and 6 indices ends with 6 vertices.
        const auto shared = std::exchange(data.*list, {});
        if (shared.empty())
            return;
        (data.*list).reserve(data.indices.size());
        for (std::uint32_t index : data.indices)
            (data.*list).push_back(shared[index]);
    });
    // Replaced only now, since each list above was looked up through the old indices.
    data.indices = Sequence(data.indices.size());
    ComputeNormals(data);
}

MeshData ReadPrimitive(GltfDocument& document, const tinygltf::Primitive& primitive) {
    const auto read = [&]<class Vector>(const char* attribute, Vector fill) {
        const auto found = primitive.attributes.find(attribute);
        return found == primitive.attributes.end() ? std::vector<Vector>() : document.Vectors(found->second, fill);
    };
    MeshData data;
    data.positions = read("POSITION", Vector3());
    data.normals = read("NORMAL", Vector3());
    data.uvs = read("TEXCOORD_0", Vector2());
    data.lightmapUvs = read("TEXCOORD_1", Vector2());
    // Colours with three components take their alpha from the fill.
    const std::vector<Color> colors = read("COLOR_0", Colors::kWhite);
    data.colors.reserve(colors.size());
    for (const Color color : colors)
        data.colors.push_back(color.ToColor32());
    // A primitive without indices uses its vertices in order.
    data.indices = SeparateTriangles(
        primitive.indices < 0 ? Sequence(data.positions.size()) : document.Indices(primitive.indices), primitive.mode);

    // Goes before ShadeFlat, which looks up vertices by index without a check.
    try {
        Validate(data);
    } catch (const std::invalid_argument& error) {
        // What the file says is wrong, not the code that makes meshes.
        throw std::runtime_error(error.what());
    }
    ToEngineSpace(data);
    // Follows the change of space, so that the normals are computed from the final positions and
    // winding and are not mirrored again.
    if (data.normals.empty())
        ShadeFlat(data);
    return data;
}

void AppendPart(MeshData& whole, MeshData part) {
    // Taken before anything is appended, while the size of the whole is still the start of the new
    // range.
    const MeshData::Part range{std::uint32_t(whole.indices.size()), std::uint32_t(part.indices.size())};
    if (whole.parts.empty()) {
        whole = std::move(part);
    } else {
        const size_t before = whole.positions.size();
        // Indices count from the part's own first vertex: after 4 earlier vertices, index 2
        // becomes 6.
        for (std::uint32_t index : part.indices)
            whole.indices.push_back(std::uint32_t(before + index));
        // Keeps each list either empty or as long as the positions. If 4 vertices without colours
        // meet 3 with them, the first 4 become white; the other way round, the last 3 do.
        ForEachList([&](auto list, auto fill) {
            if ((whole.*list).empty() && (part.*list).empty())
                return;
            (whole.*list).resize(before, fill);
            (whole.*list).insert((whole.*list).end(), (part.*list).begin(), (part.*list).end());
            (whole.*list).resize(before + part.positions.size(), fill);
        });
    }
    whole.parts.push_back(range);
}

} // namespace

bool HasTriangles(const tinygltf::Primitive& primitive) {
    // Relies on triangles, strips and fans having consecutive mode numbers, 4 to 6.
    return primitive.mode >= TINYGLTF_MODE_TRIANGLES && primitive.mode <= TINYGLTF_MODE_TRIANGLE_FAN &&
           primitive.attributes.contains("POSITION");
}

MeshData ReadGltfMesh(GltfDocument& document, const tinygltf::Mesh& mesh) {
    MeshData whole;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        // A skipped primitive leaves no part, so part numbers can differ from primitive numbers.
        if (HasTriangles(primitive))
            AppendPart(whole, ReadPrimitive(document, primitive));
    }
    return whole;
}

} // namespace Engine
