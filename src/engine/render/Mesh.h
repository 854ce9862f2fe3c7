#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/LiveCount.h"
#include "engine/render/MeshData.h"

namespace Engine {

/// Triangles that can be drawn. A mesh never changes, so its `Id()` stands for its geometry; it goes to the GPU when it
/// is first drawn. Content names the stock ones "builtin/quad", "builtin/cube", "builtin/cylinder", "builtin/sphere"
/// and "builtin/inward-sphere".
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

    /// For code that draws: makes its vertices and indices the current ones.
    void Bind();

    static void Describe(Type<Mesh>&) {}

private:
    void Upload();

    MeshData mData;
    Box mBounds;
    unsigned mVertexArray = 0;
    unsigned mBuffers[2] = {};
    LiveCount<Mesh> mCount;
};

} // namespace Engine
