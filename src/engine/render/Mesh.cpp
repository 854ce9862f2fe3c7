#include "engine/render/Mesh.h"

#include "engine/assets/Content.h"
#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

/// One vertex list. Its place in `Attributes` is its location in the shaders.
struct Attribute {
    std::span<const std::byte> bytes;
    int components;
    GLenum type;
};

std::array<Attribute, 5> Attributes(const MeshData& data) {
    const auto bytes = [](const auto& list) { return std::as_bytes(std::span(list)); };
    return {{{bytes(data.positions), 3, GL_FLOAT},
             {bytes(data.normals), 3, GL_FLOAT},
             {bytes(data.uvs), 2, GL_FLOAT},
             {bytes(data.lightmapUvs), 2, GL_FLOAT},
             {bytes(data.colors), 4, GL_UNSIGNED_BYTE}}};
}

Box BoundsOf(const std::vector<Vector3>& points) {
    if (points.empty())
        return {};
    Vector3 min = points.front();
    Vector3 max = min;
    for (Vector3 point : points) {
        min = Min(min, point);
        max = Max(max, point);
    }
    return Box::FromCorners(min, max);
}

} // namespace

Mesh::Mesh(MeshData data) : mData(std::move(data)) {
    Validate(mData);
    if (mData.normals.empty())
        ComputeNormals(mData);
    if (mData.parts.empty())
        mData.parts.push_back({0, std::uint32_t(mData.indices.size())});
    mBounds = BoundsOf(mData.positions);
}

Mesh::~Mesh() {
    if (!mVertexArray)
        return;
    glDeleteVertexArrays(1, &mVertexArray);
    glDeleteBuffers(2, mBuffers);
}

Shared<Mesh> Mesh::Quad() {
    return Content::Application().Load<Mesh>("builtin/quad");
}

Shared<Mesh> Mesh::Cube() {
    return Content::Application().Load<Mesh>("builtin/cube");
}

void Mesh::Bind() {
    if (mVertexArray)
        glBindVertexArray(mVertexArray);
    else
        Upload();
}

void Mesh::Upload() {
    glGenVertexArrays(1, &mVertexArray);
    glBindVertexArray(mVertexArray);
    glGenBuffers(2, mBuffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mBuffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mData.indices).size_bytes(), mData.indices.data(), GL_STATIC_DRAW);

    const auto attributes = Attributes(mData);
    size_t total = 0;
    for (const Attribute& attribute : attributes)
        total += attribute.bytes.size();
    glBindBuffer(GL_ARRAY_BUFFER, mBuffers[1]);
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STATIC_DRAW);

    size_t offset = 0;
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const auto& [bytes, components, type] = attributes[location];
        if (bytes.empty())
            continue;
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes.size(), bytes.data());
        glVertexAttribPointer(location, components, type, type != GL_FLOAT, 0, reinterpret_cast<void*>(offset));
        glEnableVertexAttribArray(location);
        offset += bytes.size();
    }
}

} // namespace Engine
