#include "engine/render/RenderTexture.h"

#include "engine/render/gl/Gl.h"

#include <fmt/format.h>

namespace Engine {
namespace {

void Clear() {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int samples) : mWidth(width), mHeight(height), mSamples(samples) {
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
    glBindFramebuffer(GL_FRAMEBUFFER, mSamples > 1 ? mSceneFramebuffer : mResultFramebuffer);
    mUnresolved = mSamples > 1;
    NoteChange();
}

void RenderTexture::BindResult() {
    if (!mResultFramebuffer)
        CreateBuffers();
    if (std::exchange(mUnresolved, false)) {
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, mSceneFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mResultFramebuffer);
        glBlitFramebuffer(0, 0, mWidth, mHeight, 0, 0, mWidth, mHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, mResultFramebuffer);
}

void RenderTexture::CopyTo(RenderTexture* destination, int width, int height) {
    if (destination)
        destination->BindResult();
    BindResult();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination ? destination->mResultFramebuffer : 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, mWidth, mHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTexture::Upload() {
    const int limit = std::min(GlLimit(GL_MAX_TEXTURE_SIZE), GlLimit(GL_MAX_RENDERBUFFER_SIZE));
    if (mWidth > limit || mHeight > limit)
        throw GraphicsError(
            fmt::format("Cannot draw into {}x{} pixels: the GPU's limit is {} a side", mWidth, mHeight, limit));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, mWidth, mHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void RenderTexture::CreateBuffers() {
    Bind(0);
    const int samples = mSamples > 1 ? std::min(mSamples, GlLimit(GL_MAX_SAMPLES)) : 0;
    const auto attach = [&](GLuint& buffer, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, mWidth, mHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };

    glGenFramebuffers(1, &mResultFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, mResultFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlName(), 0);
    if (mSamples > 1) {
        Clear();
        glGenFramebuffers(1, &mSceneFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, mSceneFramebuffer);
        attach(mColorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    attach(mDepth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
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

CubeRenderTexture::CubeRenderTexture(int side) : mSide(side) {
    if (side < 1)
        throw GraphicsError(fmt::format("A cube render texture cannot measure {} pixels a side", side));
    filter = TextureFilter::Bilinear;
    wrap = TextureWrap::Clamp;
    for (int face = 0; face < kFaces; ++face)
        mFaces.emplace_back(*this, face);
}

CubeRenderTexture::~CubeRenderTexture() {
    if (!mDepth)
        return;
    glDeleteFramebuffers(kFaces, mFramebuffers.data());
    glDeleteRenderbuffers(1, &mDepth);
}

Quaternion CubeRenderTexture::FaceRotation(int face) {
    // Up and down trade places, and the sides are seen upright: GL's faces hold the world upside down.
    static constexpr std::array<Vector3, kFaces> kAngles{
        {{0, 90, 0}, {0, -90, 0}, {90, 0, 0}, {-90, 0, 0}, {0, 0, 0}, {0, 180, 0}}};
    return Quaternion::Euler(kAngles.at(face));
}

Bitmap CubeRenderTexture::ReadFace(int face) {
    BindFace(face);
    Bitmap picture(mSide, mSide);
    glReadPixels(0, 0, mSide, mSide, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

RenderTarget& CubeRenderTexture::Face(int face) {
    return mFaces.at(face);
}

void CubeRenderTexture::FaceTarget::BeginScene() {
    mCube.BindFace(mFace);
    mCube.NoteChange();
}

void CubeRenderTexture::BindFace(int face) {
    if (!mDepth)
        CreateBuffers();
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffers.at(face));
}

void CubeRenderTexture::Upload() {
    const int limit = std::min(GlLimit(GL_MAX_CUBE_MAP_TEXTURE_SIZE), GlLimit(GL_MAX_RENDERBUFFER_SIZE));
    if (mSide > limit)
        throw GraphicsError(
            fmt::format("Cannot draw into a cube of {} pixels a side: the GPU's limit is {}", mSide, limit));
    for (int face = 0; face < kFaces; ++face)
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, mSide, mSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
}

unsigned CubeRenderTexture::GlTarget() const {
    return GL_TEXTURE_CUBE_MAP;
}

void CubeRenderTexture::CreateBuffers() {
    Bind(0);
    glGenRenderbuffers(1, &mDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, mSide, mSide);
    glGenFramebuffers(kFaces, mFramebuffers.data());
    for (int face = 0; face < kFaces; ++face) {
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffers[face]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, GlName(),
                               0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw GraphicsError(fmt::format("The GPU has no room to draw into a cube of {} pixels a side", mSide));
        Clear();
    }
}

void CubeRenderTexture::Describe(Type<CubeRenderTexture>& type) {
    type.Inherits<Texture>().Setting("side", &CubeRenderTexture::mSide);
}

} // namespace Engine
