/*
 * Keeps triangle lists in memory until they are drawn, moves them into two GL buffers, and fetches
 * them back on demand. The constructor and `Rewritten` check the data and derive normals, bounds
 * and counts; `Bind` creates the GL objects and lets `Upload` send what `mStale` names. A mesh
 * never rewritten then drops its lists, and `Data` restores them through `ReadBack`, which finds
 * them by the recorded counts, index size and `mHeld`. Upload, read-back, the bits of `mHeld` and
 * the shaders' locations all depend on the one order in `Attributes`.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Content.h"
#include "engine/render/gl/Gl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

/// Meshes of at most so many vertices have indices of 16 bits on the GPU.
constexpr std::size_t kShortIndexVertices = std::size_t(1) << 16;

/// One vertex list. Its place in `Attributes` is its location in the shaders.
struct Attribute {
    // A view into the `MeshData`, valid only until that list is resized or moved.
    std::span<const std::byte> bytes;
    int components;
    GLenum type;
};

// Reordering these also means changing the places in `ReadBack` and the bits `kLightmapUvs` and
// `kColors`. Tangents are not sent.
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
    // Starts at a real point, as a start at zero would draw the origin into the bounds of a mesh
    // that lies away from it.
    Vector3 min = points.front();
    Vector3 max = min;
    for (Vector3 point : points) {
        min = Min(min, point);
        max = Max(max, point);
    }
    return Box::FromCorners(min, max);
}

/// The bounds of points that moved; throws unless all are finite.
Box FiniteBounds(const std::vector<Vector3>& points) {
    if (points.empty())
        return {};
    Vector3 min = points.front();
    Vector3 max = min;
    // x - x is 0 for a finite x and NaN otherwise: one test for the lot, which the compiler can keep in registers.
    float finite = 0;
    for (const Vector3 point : points) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
        finite += (point.x - point.x) + (point.y - point.y) + (point.z - point.z);
    }
    // One infinite coordinate gives inf - inf = NaN, which survives every later addition, and NaN
    // != 0 is true. This needs strict floating point: under options like -ffast-math the compiler
    // may fold x - x to 0.
    if (finite != 0)
        throw std::invalid_argument("A vertex of a mesh has no finite position");
    return Box::FromCorners(min, max);
}

/// Bits of the lists that the data has, by their places in `Attributes`.
unsigned ListsOf(const MeshData& data) {
    // Positions, normals and texture coordinates alone give binary 00111, which is 7.
    unsigned lists = 0;
    const auto attributes = Attributes(data);
    for (size_t place = 0; place < attributes.size(); ++place)
        lists |= attributes[place].bytes.empty() ? 0 : 1u << place;
    return lists;
}

} // namespace

Mesh::Mesh(MeshData data) : mData(std::move(data)) {
    Prepare();
    mVertexCount = mData.positions.size();
}

void Mesh::Prepare() {
    // Goes first because `ComputeNormals` writes through the indices without checking them.
    Validate(mData);
    if (mData.normals.empty())
        ComputeNormals(mData);
    if (mData.parts.empty()) {
        // Lets `Rewrite` clear this part beforehand, so that it is made anew for the new number of
        // indices.
        mWholePart = true;
        mData.parts.push_back({0, std::uint32_t(mData.indices.size())});
    }
    mBounds = BoundsOf(mData.positions);
    mHeld = ListsOf(mData);
    mIndexCount = mData.indices.size();
}

void Mesh::PrepareMoved() {
    const size_t count = mData.positions.size();
    // A write may have resized any list, so the lengths are checked even though the vertex count
    // is unchanged.
    for (size_t size : {mData.normals.size(), mData.tangents.size(), mData.uvs.size(), mData.lightmapUvs.size(),
                        mData.colors.size()}) {
        if (size != 0 && size != count)
            throw std::invalid_argument("The vertex lists of a mesh differ in length");
    }
    mBounds = FiniteBounds(mData.positions);
    // Normals are computed only if the write emptied them; otherwise those in the list stay, even
    // where positions moved.
    if (mData.normals.empty())
        ComputeNormals(mData);
    mHeld = ListsOf(mData);
}

void Mesh::Rewritten(MeshChange change) {
    // Counted before the check, so that a mesh emptied by a failure also gets a new revision.
    ++mRevision;
    // A pending `All` outlasts a later `Vertices`, or the changed indices would never be sent.
    mStale = mStale == MeshChange::All ? MeshChange::All : change;
    try {
        // With as many vertices and the same indices, those stay in range: only the vertices need checking.
        if (change == MeshChange::Vertices && mData.positions.size() == mVertexCount)
            PrepareMoved();
        else
            Prepare();
        mVertexCount = mData.positions.size();
    } catch (const std::invalid_argument&) {
        // Leaves a valid empty mesh with the one part that `Data` promises, marked as whole so
        // that the next full rewrite can start afresh.
        mData = {};
        mData.parts.push_back({});
        mWholePart = true;
        mBounds = {};
        mHeld = 0;
        mIndexCount = 0;
        mVertexCount = 0;
        mStale = MeshChange::All;
        throw;
    }
}

// Although const, this may fill the mutable lists, and for a released mesh it needs the GL
// context.
const MeshData& Mesh::Data() const {
    if (mReleased)
        ReadBack();
    return mData;
}

Mesh::~Mesh() {
    // A mesh that was never bound owns no GL objects, so it makes no GL call here.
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

// The vertex array records the index buffer and the attribute pointers, so binding it is enough
// for drawing, and `Upload` must run while it is bound.
void Mesh::Bind() {
    if (!mVertexArray) {
        glGenVertexArrays(1, &mVertexArray);
        glBindVertexArray(mVertexArray);
        glGenBuffers(2, mBuffers);
        mStale = MeshChange::All;
    } else {
        glBindVertexArray(mVertexArray);
    }
    // Tests whether the optional holds anything, so `Vertices` counts although its number is 0.
    if (mStale)
        Upload();
}

void Mesh::Upload() {
    // A first upload is static; data that has been rewritten once is taken to change again.
    const GLenum usage = mRevision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    const auto fill = [&](GLenum target, int buffer, std::size_t size, const void* bytes) {
        glBindBuffer(target, mBuffers[buffer]);
        // Storage grows but does not shrink: with 600 bytes allocated, 480 new ones go into the
        // same storage. A capacity of 0 still allocates, so that the buffer gets a data store even
        // for no bytes.
        if (size > mCapacities[buffer] || mCapacities[buffer] == 0) {
            glBufferData(target, GLsizeiptr(size), bytes, usage);
            mCapacities[buffer] = size;
        } else if (size > 0) {
            glBufferSubData(target, 0, GLsizeiptr(size), bytes);
        }
    };
    // With 65,536 vertices the highest index is 65,535, the largest that 16 bits hold.
    if (mStale == MeshChange::All && mData.positions.size() <= kShortIndexVertices) {
        // Half the bytes for the driver to keep and to read.
        std::vector<std::uint16_t> indices(mData.indices.size());
        std::ranges::transform(mData.indices, indices.begin(),
                               [](std::uint32_t index) { return std::uint16_t(index); });
        fill(GL_ELEMENT_ARRAY_BUFFER, 0, std::span(indices).size_bytes(), indices.data());
        mIndexSize = sizeof(std::uint16_t);
    } else if (mStale == MeshChange::All) {
        fill(GL_ELEMENT_ARRAY_BUFFER, 0, std::span(mData.indices).size_bytes(), mData.indices.data());
        mIndexSize = sizeof(std::uint32_t);
    }
    // Reset only once the index branches above have read it. The vertex lists below are sent for
    // either kind of change.
    mStale.reset();

    const auto attributes = Attributes(mData);
    size_t total = 0;
    for (const Attribute& attribute : attributes)
        total += attribute.bytes.size();
    glBindBuffer(GL_ARRAY_BUFFER, mBuffers[1]);
    if (total > mCapacities[1] || mCapacities[1] == 0) {
        // Only reserves the space; the loop below fills it list by list.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(total), nullptr, usage);
        mCapacities[1] = total;
    }

    // The lists lie one after another, not interleaved: for 100 vertices the positions take bytes
    // 0 to 1199, the normals start at 1200 and the texture coordinates at 2400.
    size_t offset = 0;
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const auto& [bytes, components, type] = attributes[location];
        if (bytes.empty()) {
            // An earlier revision may have had this list, and its pointer would still be enabled.
            glDisableVertexAttribArray(location);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, GLintptr(offset), GLsizeiptr(bytes.size()), bytes.data());
        // Stride 0 means tightly packed. Colour bytes are normalized, so 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(location, components, type, type != GL_FLOAT, 0, reinterpret_cast<void*>(offset));
        glEnableVertexAttribArray(location);
        offset += bytes.size();
    }
    mGpuBytes.Set(std::int64_t(mCapacities[0] + mCapacities[1]));
    // A mesh that has been rewritten is taken to change again, and its lists to be needed for that.
    if (mRevision == 0)
        Release();
}

void Mesh::Release() {
    // The GPU has no tangents.
    MeshData kept;
    // The parts stay because `Parts` hands them out without reading back.
    kept.parts = std::move(mData.parts);
    kept.tangents = std::move(mData.tangents);
    mData = std::move(kept);
    mReleased = true;
}

void Mesh::ReadBack() const {
    Window::RequireContext();
    // The copy target is no vertex array's state, as the index buffer's target is.
    const auto read = [](GLuint buffer, std::size_t offset, auto& list, std::size_t count) {
        list.resize(count);
        // Mapping a range of length 0 is a GL error.
        if (count == 0)
            return;
        const std::size_t size = std::span(list).size_bytes();
        glBindBuffer(GL_COPY_READ_BUFFER, buffer);
        const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, GLintptr(offset), GLsizeiptr(size), GL_MAP_READ_BIT);
        if (!mapped)
            throw GraphicsError(fmt::format("Cannot read a mesh back from the GPU (GL error {:#x})", glGetError()));
        std::memcpy(list.data(), mapped, size);
        glUnmapBuffer(GL_COPY_READ_BUFFER);
    };
    std::size_t offset = 0;
    const auto readAttribute = [&](auto& list, unsigned place) {
        // A list that was not uploaded is read with a count of 0, so it ends up empty and the
        // offset does not move.
        read(mBuffers[1], offset, list, mHeld >> place & 1 ? mVertexCount : 0);
        offset += std::span(list).size_bytes();
    };
    if (mIndexSize == sizeof(std::uint16_t)) {
        std::vector<std::uint16_t> indices;
        read(mBuffers[0], 0, indices, mIndexCount);
        mData.indices.assign(indices.begin(), indices.end());
    } else {
        read(mBuffers[0], 0, mData.indices, mIndexCount);
    }
    // These calls must follow the order of the upload, as each one advances the offset for the
    // next.
    readAttribute(mData.positions, 0);
    readAttribute(mData.normals, 1);
    readAttribute(mData.uvs, 2);
    readAttribute(mData.lightmapUvs, 3);
    readAttribute(mData.colors, 4);
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
    // Cleared only after everything was read, so that after an exception the next `Data` tries
    // again.
    mReleased = false;
}

} // namespace Engine
