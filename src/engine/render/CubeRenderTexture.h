#pragma once

#include "engine/render/RenderTexture.h"

#include <array>
#include <vector>

namespace Engine {

/// Six square pictures that cameras draw into face by face, with 8-bit RGBA colour and one 24-bit depth buffer for all
/// faces. It starts black, and has mip maps only when its filter asks for them, made by `FinishFaces`.
///
/// Faces follow the GL order (+X, -X, +Y, -Y, +Z, -Z). Each holds the world's view along its axis as `FaceRotation`
/// turns a camera, which stands the cube upside down for GL: a lookup by world direction d reads the cube at
/// (d.x, -d.y, d.z), so that every face holds an upright, unmirrored picture.
class CubeRenderTexture : public Texture {
public:
    static constexpr int kFaces = 6;
    static constexpr int kAllFaces = (1 << kFaces) - 1;

    /// Throws `GraphicsError` for a side below 1.
    explicit CubeRenderTexture(int side = 128);
    ~CubeRenderTexture() override;

    int Side() const { return mSide; }
    int Width() const override { return mSide; }
    int Height() const override { return mSide; }

    /// How a camera that draws a face is turned.
    static Quaternion FaceRotation(int face);

    /// A target that directs drawing to one face; valid while the cube lives.
    RenderTarget& Face(int face);
    /// Directs drawing to a face; the depth buffer keeps what the last face left, and the mip maps what they held.
    /// Throws `GraphicsError` when the GPU has no room.
    void BeginFace(int face);
    /// Makes the mip maps of what the faces hold now, when the filter uses them.
    void FinishFaces();
    /// What a face holds, as a camera turned by `FaceRotation` saw it; rows from the bottom.
    Bitmap Read(int face);

    static void Describe(Type<CubeRenderTexture>& type);

private:
    class FaceTarget : public RenderTarget {
    public:
        FaceTarget(CubeRenderTexture& cube, int face) : mCube(cube), mFace(face) {}
        void BeginScene() override { mCube.BeginFace(mFace); }

    private:
        CubeRenderTexture& mCube;
        int mFace;
    };

    void Upload() override;
    unsigned GlTarget() const override;
    std::int64_t BufferBytes() const override;
    void CreateBuffers();
    void BindFace(int face);

    int mSide;
    std::array<unsigned, kFaces> mFramebuffers{};
    unsigned mDepth = 0;
    std::vector<FaceTarget> mFaces;
};

} // namespace Engine
