#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/LiveBytes.h"
#include "engine/base/LiveCount.h"
#include "engine/render/MeshData.h"

#include <optional>

namespace Engine {

/// Which lists of a mesh a rewrite changed.
enum class MeshChange { Vertices, All };

/// Triangles that can be drawn. Most meshes never change, so that their `Id()` with `Revision()` stands for their
/// geometry; a mesh goes to the GPU when it is first drawn. Content names the stock ones "builtin/quad",
/// "builtin/cube", "builtin/cylinder", "builtin/sphere" and "builtin/inward-sphere".
class Mesh : public Asset {
public:
    /// Computes the normals if there are none. Throws `std::invalid_argument` for inconsistent data.
    explicit Mesh(MeshData data);
    Mesh(const Mesh&) = delete;
    ~Mesh() override;

    static Shared<Mesh> Quad();
    static Shared<Mesh> Cube();

    /// Always has a part.
    const MeshData& Data() const { return mData; }
    const Box& Bounds() const { return mBounds; }

    /// For geometry that changes every frame, such as particles: `write` changes the data in place; it is then checked
    /// as by the constructor and sent again at the next draw, into the same GPU buffers while it fits. With
    /// `MeshChange::Vertices`, the indices and parts are those of before. Throws `std::invalid_argument` for
    /// inconsistent data, and the mesh is then left empty.
    template <class Write>
    void Rewrite(Write write, MeshChange change = MeshChange::All) {
        if (change == MeshChange::All && mWholePart)
            mData.parts.clear();
        write(mData);
        Rewritten(change);
    }
    /// Counts the rewrites.
    unsigned Revision() const { return mRevision; }

    /// For code that draws: makes its vertices and indices the current ones.
    void Bind();

    static void Describe(Type<Mesh>&) {}

private:
    void Prepare();
    /// `Prepare` for vertices that moved, with the indices and the vertex count of before.
    void PrepareMoved();
    void Rewritten(MeshChange change);
    void Upload();

    MeshData mData;
    Box mBounds;
    /// The parts were made to hold all the indices, and follow them.
    bool mWholePart = false;
    unsigned mRevision = 0;
    std::size_t mVertexCount = 0;
    /// What the GPU lacks of the data.
    std::optional<MeshChange> mStale;
    unsigned mVertexArray = 0;
    unsigned mBuffers[2] = {};
    /// Bytes allocated in `mBuffers`.
    std::size_t mCapacities[2] = {};
    LiveCount<Mesh> mCount;
    LiveBytes<Mesh> mGpuBytes;
};

} // namespace Engine
