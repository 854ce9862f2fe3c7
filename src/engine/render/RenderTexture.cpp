#include "engine/render/RenderTexture.h"

#include "engine/render/gl/Gl.h"

#include <fmt/format.h>

namespace Engine {
namespace {

void Clear() {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    GlClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int samples, bool withDepth)
    : mWidth(width), mHeight(height), mSamples(samples), mWithDepth(withDepth) {
    if (width < 1 || height < 1)
        throw GraphicsError(fmt::format("A render texture cannot measure {}x{} pixels", width, height));
    filter = TextureFilter::Bilinear;
}

RenderTexture::~RenderTexture() {
    if (!mResultFramebuffer)
        return;
    glDeleteFramebuffers(1, &mResultFramebuffer);
    glDeleteFramebuffers(1, &mSceneFramebuffer);
    glDeleteRenderbuffers(1, &mColorSamples);
    glDeleteRenderbuffers(1, &mDepth);
}

Bitmap RenderTexture::Read() {
    BindResult();
    Bitmap picture(mWidth, mHeight);
    glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

void RenderTexture::BeginScene() {
    if (!mResultFramebuffer)
        CreateBuffers();
    GlBindFramebuffer(GL_FRAMEBUFFER, mSamples > 1 ? mSceneFramebuffer : mResultFramebuffer);
    mUnresolved = mSamples > 1;
    NoteChange();
}

void RenderTexture::BindResult() {
    if (!mResultFramebuffer)
        CreateBuffers();
    if (std::exchange(mUnresolved, false)) {
        glDisable(GL_SCISSOR_TEST);
        GlBindFramebuffer(GL_READ_FRAMEBUFFER, mSceneFramebuffer);
        GlBindFramebuffer(GL_DRAW_FRAMEBUFFER, mResultFramebuffer);
        GlBlitFramebuffer(0, 0, mWidth, mHeight, 0, 0, mWidth, mHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    GlBindFramebuffer(GL_FRAMEBUFFER, mResultFramebuffer);
}

void RenderTexture::CopyTo(RenderTexture* destination, int width, int height) {
    if (destination)
        destination->BindResult();
    BindResult();
    GlBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination ? destination->mResultFramebuffer : 0);
    glDisable(GL_SCISSOR_TEST);
    GlBlitFramebuffer(0, 0, mWidth, mHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTexture::Upload() {
    const int limit = std::min(GlInteger(GL_MAX_TEXTURE_SIZE), GlInteger(GL_MAX_RENDERBUFFER_SIZE));
    if (mWidth > limit || mHeight > limit)
        throw GraphicsError(
            fmt::format("Cannot draw into {}x{} pixels: the GPU's limit is {} a side", mWidth, mHeight, limit));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, mWidth, mHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

std::int64_t RenderTexture::BufferBytes() const {
    // Both buffers have 4 bytes a sample.
    const std::int64_t sample = ImageBytes(mWidth, mHeight, 4);
    const int samples = std::max(mBufferSamples, 1);
    return (mColorSamples ? samples * sample : 0) + (mDepth ? samples * sample : 0);
}

void RenderTexture::CreateBuffers() {
    Bind(0);
    mBufferSamples = mSamples > 1 ? std::min(mSamples, GlInteger(GL_MAX_SAMPLES)) : 0;
    const auto attach = [&](GLuint& buffer, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, mBufferSamples, format, mWidth, mHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };

    glGenFramebuffers(1, &mResultFramebuffer);
    GlBindFramebuffer(GL_FRAMEBUFFER, mResultFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlName(), 0);
    if (mSamples > 1) {
        Clear();
        glGenFramebuffers(1, &mSceneFramebuffer);
        GlBindFramebuffer(GL_FRAMEBUFFER, mSceneFramebuffer);
        attach(mColorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    if (mWithDepth)
        attach(mDepth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    CountGpuBytes();
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GraphicsError(fmt::format("The GPU has no room to draw into {}x{} pixels", mWidth, mHeight));
    Clear();
}

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Inherits<Texture>()
        .Setting("width", &RenderTexture::mWidth)
        .Setting("height", &RenderTexture::mHeight)
        .Setting("samples", &RenderTexture::mSamples);
}

} // namespace Engine
