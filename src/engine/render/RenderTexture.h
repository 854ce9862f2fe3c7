#pragma once

#include "engine/render/Texture.h"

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
    /// More than one sample smooths edges. Without depth, it suits only pictures copied or drawn over it flat. Throws
    /// `GraphicsError` for a size below 1.
    explicit RenderTexture(int width = 256, int height = 256, int samples = 1, bool withDepth = true);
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
    std::int64_t BufferBytes() const override;
    void CreateBuffers();

    int mWidth;
    int mHeight;
    int mSamples;
    bool mWithDepth;
    /// Those that the GPU gave, 0 for a single one.
    int mBufferSamples = 0;
    unsigned mResultFramebuffer = 0;
    unsigned mSceneFramebuffer = 0;
    unsigned mColorSamples = 0;
    /// The samples are a texture, which a program resolves, rather than a renderbuffer, which a blit does.
    bool mColorSamplesTexture = false;
    unsigned mDepth = 0;
    bool mUnresolved = false;
};

} // namespace Engine
