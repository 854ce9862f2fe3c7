/*
 * Keeps a picture and draws it again only when the scene's fingerprint has changed or a draft is
 * due to be replaced. Where drafts are in use, they are drawn into a target of their own and
 * filtered into the result.
 */
#include "engine/render/internal/draw/ScreenPicture.h"

#include "engine/render/gl/Gl.h"
#include "engine/render/internal/draw/MeshDrawer.h"

namespace Engine {
namespace {

constexpr std::string_view kSmoothingShader = "Smooth Edges";
/// Longer than the pauses within a gesture.
constexpr int kFramesToSettle = 10;

} // namespace

ScreenPicture::ScreenPicture(int width, int height, int samples)
    : mResult(MakeAsset<RenderTexture>(width, height, samples)) {
    if (samples > 1 && GlIsSoftwareRenderer())
        mDraft = MakeAsset<RenderTexture>(width, height);
}

void ScreenPicture::Update(const Fingerprint& scene, bool allowDraft, const Draw& draw) {
    const bool changed = mScene != scene;
    // A draft drawn at count 0 stands through nine updates without change; the tenth brings the
    // count to 10, where a draft no longer serves, and draws the picture properly.
    mStillFrames = changed ? 0 : std::min(mStillFrames + 1, kFramesToSettle);
    const bool draftWillDo = mDraft && allowDraft && mStillFrames < kFramesToSettle;
    if (!changed && (!mIsDraft || draftWillDo))
        return;

    if (draftWillDo)
        DrawDraft(draw);
    else
        draw(*mResult);
    mIsDraft = draftWillDo;
    mScene = scene;
}

void ScreenPicture::DrawDraft(const Draw& draw) {
    draw(*mDraft);
    mResult->BindResult();
    glViewport(0, 0, mResult->Width(), mResult->Height());
    glDisable(GL_SCISSOR_TEST);

    Material smoothing(kSmoothingShader);
    smoothing.SetMainTexture(mDraft);
    mDraft->wrap = TextureWrap::Clamp;
    const Shared<Mesh> quad = Mesh::Quad();
    const Matrix4 inPlace;
    MeshDrawer([](const ShaderVariant&) {}).Draw({quad.Get(), quad->Parts()[0], &smoothing, &inPlace});
}

} // namespace Engine
