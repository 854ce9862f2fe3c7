#include "engine/render/CubeRenderTexture.h"

#include "engine/render/gl/Gl.h"

#include <fmt/format.h>

namespace Engine {

CubeRenderTexture::CubeRenderTexture(int side) : mSide(side) {
    if (side < 1)
        throw GraphicsError(fmt::format("A cube render texture cannot measure {} pixels a side", side));
}

CubeRenderTexture::~CubeRenderTexture() {
    if (!mName)
        return;
    glDeleteTextures(1, &mName);
    glDeleteFramebuffers(1, &mFramebuffer);
    glDeleteRenderbuffers(1, &mDepth);
}

Quaternion CubeRenderTexture::FaceRotation(int face) {
    // Looked up at (d.x, -d.y, d.z), the GL faces +Y and -Y hold what lies below and above.
    static const std::array<std::pair<Vector3, Vector3>, kFaces> kLooks{
        {{kRight, kUp}, {-kRight, kUp}, {-kUp, kForward}, {kUp, -kForward}, {kForward, kUp}, {-kForward, kUp}}};
    const auto& [forward, up] = kLooks.at(face);
    return Quaternion::Look(forward, up);
}

void CubeRenderTexture::BeginFace(int face) {
    if (!mName)
        Create();
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, mName, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GraphicsError(fmt::format("The GPU has no room to draw into a cube of {} pixels a side", mSide));
    ++mRevision;
}

void CubeRenderTexture::FinishFaces() {
    if (!mName)
        Create();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, mName);
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
}

Bitmap CubeRenderTexture::Read(int face) {
    BeginFace(face);
    --mRevision; // Reading changes nothing.
    Bitmap picture(mSide, mSide);
    glReadPixels(0, 0, mSide, mSide, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

void CubeRenderTexture::Bind(int unit) {
    if (!mName)
        Create();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_CUBE_MAP, mName);
}

void CubeRenderTexture::Create() {
    Window::RequireContext();
    const int limit = GlLimit(GL_MAX_CUBE_MAP_TEXTURE_SIZE);
    if (mSide > limit)
        throw GraphicsError(
            fmt::format("Cannot draw into a cube of {} pixels a side: the GPU's limit is {}", mSide, limit));
    glGenTextures(1, &mName);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, mName);
    const std::vector<Color32> black(size_t(mSide) * size_t(mSide), Color32{0, 0, 0, 255});
    for (int face = 0; face < kFaces; ++face)
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, mSide, mSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     black.data());
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(GL_TEXTURE_CUBE_MAP, axis, GL_CLAMP_TO_EDGE);

    glGenRenderbuffers(1, &mDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, mSide, mSide);
    glGenFramebuffers(1, &mFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mDepth);
}

void CubeRenderTexture::Describe(Type<CubeRenderTexture>& type) {
    type.Property("side", &CubeRenderTexture::Side);
}

} // namespace Engine
