#pragma once

#include "engine/render/Texture.h"

#include <array>

namespace Engine {

/// A cube map that cameras draw into, face by face, with 8-bit RGBA colour, one depth buffer for all faces, and mip
/// maps made once the faces are drawn. It starts black.
///
/// Faces follow the GL order (+X, -X, +Y, -Y, +Z, -Z). A lookup by world direction d reads the cube at
/// (d.x, -d.y, d.z), so that every face holds an upright, unmirrored picture taken along `FaceRotation`.
class CubeRenderTexture : public Asset {
public:
    static constexpr int kFaces = 6;

    /// Throws `GraphicsError` for a side below 1.
    explicit CubeRenderTexture(int side = 128);
    CubeRenderTexture(const CubeRenderTexture&) = delete;
    ~CubeRenderTexture() override;

    int Side() const { return mSide; }
    /// How a camera that draws a face is turned.
    static Quaternion FaceRotation(int face);

    /// Directs drawing to a face; the depth buffer keeps what the last face left. Throws `GraphicsError` when the GPU
    /// has no room.
    void BeginFace(int face);
    /// Makes the mip maps of what the faces hold now.
    void FinishFaces();
    /// What a face holds, rows from the bottom.
    Bitmap Read(int face);
    /// For code that draws.
    void Bind(int unit);
    /// Changes with every face drawn.
    std::uint64_t Revision() const { return mRevision; }

    static void Describe(Type<CubeRenderTexture>& type);

private:
    void Create();

    int mSide;
    unsigned mName = 0;
    unsigned mFramebuffer = 0;
    unsigned mDepth = 0;
    std::uint64_t mRevision = 0;
    LiveCount<Texture> mCount;
};

} // namespace Engine
