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
/// geometry; a mesh goes to the GPU when it is first drawn, and one that has never been rewritten then keeps its lists
/// there only, until something reads or rewrites them. Content names the stock ones "builtin/quad", "builtin/cube",
/// "builtin/cylinder", "builtin/sphere" and "builtin/inward-sphere".
class Mesh : public Asset {
public:
    /// Computes the normals if there are none. Throws `std::invalid_argument` for inconsistent data.
    explicit Mesh(MeshData data);
    Mesh(const Mesh&) = delete;
    ~Mesh() override;

    static Shared<Mesh> Quad();
    static Shared<Mesh> Cube();

    /// Always has a part. Reads the lists back from the GPU if they are there only.
    const MeshData& Data() const;
    const Box& Bounds() const { return mBounds; }
    // What drawing asks, without the lists.
    const std::vector<MeshData::Part>& Parts() const { return mData.parts; }
    std::size_t IndexCount() const { return mIndexCount; }
    /// Bytes of each index on the GPU, as `Bind` left them: 2 for a mesh of at most 65,536 vertices, else 4.
    std::size_t IndexSize() const { return mIndexSize; }
    bool HasColors() const { return mHeld & kColors; }
    bool HasLightmapUvs() const { return mHeld & kLightmapUvs; }

    /// For geometry that changes every frame, such as particles: `write` changes the data in place; it is then checked
    /// as by the constructor and sent again at the next draw, into the same GPU buffers while it fits. With
    /// `MeshChange::Vertices`, the indices and parts are those of before. Throws `std::invalid_argument` for
    /// inconsistent data, and the mesh is then left empty.
    template <class Write>
    void Rewrite(Write write, MeshChange change = MeshChange::All) {
        Data();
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
    /// Which lists the data has, as bits in the order of their places in the shaders.
    static constexpr unsigned kColors = 1 << 4;
    static constexpr unsigned kLightmapUvs = 1 << 3;

    void Prepare();
    /// `Prepare` for vertices that moved, with the indices and the vertex count of before.
    void PrepareMoved();
    void Rewritten(MeshChange change);
    void Upload();
    /// Leaves the lists to the GPU, which holds all of them.
    void Release();
    void ReadBack() const;

    mutable MeshData mData;
    /// The lists are on the GPU only.
    mutable bool mReleased = false;
    unsigned mHeld = 0;
    std::size_t mIndexCount = 0;
    std::size_t mIndexSize = sizeof(std::uint32_t);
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
