#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <vector>

namespace Engine {

/// Where a camera draws.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    /// Directs drawing to its buffers that have the samples and the depth.
    virtual void BeginScene() = 0;
};

/// A texture that cameras draw into, with 8-bit RGBA colour and a 24-bit depth buffer. It starts transparent.
class RenderTexture : public Texture, public RenderTarget {
public:
    /// More than one sample smooths edges. Throws `GraphicsError` for a size below 1.
    explicit RenderTexture(int width = 256, int height = 256, int samples = 1);
    ~RenderTexture() override;

    int Width() const override { return mWidth; }
    int Height() const override { return mHeight; }
    int Samples() const { return mSamples; }

    /// What has been drawn.
    Bitmap Read();

    // For code that draws. These throw `GraphicsError` when the GPU has no room for the texture.

    void BeginScene() override;
    /// Turns those samples into the texture's pixels, and directs drawing and reading to these.
    void BindResult();
    /// Stretches the pixels over another texture or, given none, over the window; and directs drawing there.
    void CopyTo(RenderTexture* destination, int width, int height);

    static void Describe(Type<RenderTexture>& type);

private:
    void Upload() override;
    void CreateBuffers();

    int mWidth;
    int mHeight;
    int mSamples;
    unsigned mResultFramebuffer = 0;
    unsigned mSceneFramebuffer = 0;
    unsigned mColorSamples = 0;
    unsigned mDepth = 0;
    bool mUnresolved = false;
};

/// Six square pictures that a camera draws into face by face, as GL orders them: +X, -X, +Y, -Y, +Z, -Z; with 8-bit
/// RGBA colour and a 24-bit depth buffer, and without mip maps until its filter asks for them. Each face holds the
/// world's view along its axis as `FaceRotation` turns a camera, which stands the cube upside down for GL: a shader
/// finds the world's direction d at (d.x, -d.y, d.z).
class CubeRenderTexture : public Texture {
public:
    static constexpr int kFaces = 6;
    static constexpr int kAllFaces = (1 << kFaces) - 1;

    /// Throws `GraphicsError` for a side below 1.
    explicit CubeRenderTexture(int side = 128);
    ~CubeRenderTexture() override;

    int Width() const override { return mSide; }
    int Height() const override { return mSide; }

    static Quaternion FaceRotation(int face);

    /// What has been drawn on a face, as a camera turned by `FaceRotation` saw it.
    Bitmap ReadFace(int face);
    /// A target that directs drawing to one face; valid while the cube lives.
    RenderTarget& Face(int face);

    static void Describe(Type<CubeRenderTexture>& type);

private:
    class FaceTarget : public RenderTarget {
    public:
        FaceTarget(CubeRenderTexture& cube, int face) : mCube(cube), mFace(face) {}
        void BeginScene() override;

    private:
        CubeRenderTexture& mCube;
        int mFace;
    };

    void Upload() override;
    unsigned GlTarget() const override;
    void CreateBuffers();
    void BindFace(int face);

    int mSide;
    std::array<unsigned, kFaces> mFramebuffers{};
    unsigned mDepth = 0;
    std::vector<FaceTarget> mFaces;
};

} // namespace Engine
