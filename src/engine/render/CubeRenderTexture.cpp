/*
 * Keeps a cube map that is drawn into through one framebuffer per face, all sharing a single depth
 * buffer. Drawing and reading both go through BindFace, which makes these buffers on first use, so
 * a cube that is only sampled never has them; a nonzero mDepth marks that they exist. Callers draw
 * the faces they need and then call FinishFaces, so that the mip maps match the new pictures.
 */
#include "engine/render/CubeRenderTexture.h"

#include "engine/render/gl/Gl.h"

#include <fmt/format.h>

namespace Engine {

CubeRenderTexture::CubeRenderTexture(int side) : mSide(side) {
    if (side < 1)
        throw GraphicsError(fmt::format("A cube render texture cannot measure {} pixels a side", side));
    filter = TextureFilter::Bilinear;
    wrap = TextureWrap::Clamp;
    // The list is filled here and never grows later, so the references that Face gives out stay
    // valid.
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
    // Looked up at (d.x, -d.y, d.z), the GL faces +Y and -Y hold what lies below and above.
    static const std::array<std::pair<Vector3, Vector3>, kFaces> kLooks{
        {{kRight, kUp}, {-kRight, kUp}, {-kUp, kForward}, {kUp, -kForward}, {kForward, kUp}, {-kForward, kUp}}};
    // For example, looking down is d = (0, -1, 0), which is looked up at (0, 1, 0), GL's +Y: face
    // 2 therefore has to look along -kUp. A number outside 0 to 5 makes at() throw.
    const auto& [forward, up] = kLooks.at(face);
    return Quaternion::Look(forward, up);
}

RenderTarget& CubeRenderTexture::Face(int face) {
    return mFaces.at(face);
}

void CubeRenderTexture::BeginFace(int face) {
    BindFace(face);
    NoteDrawn();
}

void CubeRenderTexture::FinishFaces() {
    NoteChange();
    Bind(0);
}

Bitmap CubeRenderTexture::Read(int face) {
    // The face's framebuffer stays bound afterwards, so later drawing has to bind its own target.
    BindFace(face);
    Bitmap picture(mSide, mSide);
    glReadPixels(0, 0, mSide, mSide, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

void CubeRenderTexture::BindFace(int face) {
    // Checked here because the array access below checks nothing itself.
    if (face < 0 || face >= kFaces)
        throw GraphicsError(fmt::format("A cube has no face {}", face));
    if (!mDepth)
        CreateBuffers();
    GlBindFramebuffer(GL_FRAMEBUFFER, mFramebuffers[face]);
}

void CubeRenderTexture::Upload() {
    // The side must suit both the cube's colour faces and the depth renderbuffer, so the smaller
    // limit counts: 16384 and 8192 would give 8192.
    const int limit = std::min(GlInteger(GL_MAX_CUBE_MAP_TEXTURE_SIZE), GlInteger(GL_MAX_RENDERBUFFER_SIZE));
    if (mSide > limit)
        throw GraphicsError(
            fmt::format("Cannot draw into a cube of {} pixels a side: the GPU's limit is {}", mSide, limit));
    const std::vector<Color32> black(size_t(mSide) * size_t(mSide), Color32{0, 0, 0, 255});
    // GL numbers the six face targets consecutively, so adding the face number picks the right
    // one.
    for (int face = 0; face < kFaces; ++face)
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, mSide, mSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     black.data());
}

unsigned CubeRenderTexture::GlTarget() const {
    return GL_TEXTURE_CUBE_MAP;
}

std::int64_t CubeRenderTexture::BufferBytes() const {
    // One depth buffer of 4 bytes a pixel serves all faces.
    return mDepth ? ImageBytes(mSide, mSide, 4) : 0;
}

void CubeRenderTexture::CreateBuffers() {
    Bind(0);
    glGenRenderbuffers(1, &mDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, mSide, mSide);
    // Comes after mDepth is set, since BufferBytes gives 0 until then.
    CountGpuBytes();
    glGenFramebuffers(kFaces, mFramebuffers.data());
    for (int face = 0; face < kFaces; ++face) {
        GlBindFramebuffer(GL_FRAMEBUFFER, mFramebuffers[face]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, GlName(),
                               0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw GraphicsError(fmt::format("The GPU has no room to draw into a cube of {} pixels a side", mSide));
    }
}

void CubeRenderTexture::Describe(Type<CubeRenderTexture>& type) {
    type.Inherits<Texture>().Setting("side", &CubeRenderTexture::mSide);
}

} // namespace Engine
