#include "engine/render/Rendering.h"

#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/render/draw/SceneDrawer.h"
#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

PerRun<Rendering> rendering;

void RunPasses(const std::vector<Rendering::Pass>& passes, const DrawView& view) {
    for (const Rendering::Pass& pass : passes) {
        glViewport(view.x, view.y, view.width, view.height);
        for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST})
            glDisable(feature);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        pass(view);
    }
}

void ClearToBlack() {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

bool PaintsEverything(const Camera& camera) {
    return camera.viewport == Rect(0, 0, 1, 1) && (camera.clear == ClearMode::Sky || camera.clear == ClearMode::Solid);
}

} // namespace

Rendering::Rendering() = default;
Rendering::~Rendering() = default;

Rendering& Rendering::Get() {
    return *rendering;
}

void Rendering::SetQualityLevel(int level) {
    mQualityLevel = Clamp(level, 0, int(kQualityLevels.size()) - 1);
    shadowDistance = kQualityLevels[mQualityLevel].shadowDistance;
}

void Rendering::CountDraw(std::int64_t triangles) {
    ++mStats.drawCalls;
    mStats.triangles += triangles;
}

void Rendering::DrawFrame() {
    mStats = {};
    RenderTexture* screen = Screen();
    if (!screen)
        return;

    const std::vector<Ref<Camera>> cameras = Camera::AllEnabled();
    const auto first = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return !camera->target; });
    if (first == cameras.end() || !PaintsEverything(**first)) {
        if (first == cameras.end())
            screen->BindResult();
        else
            screen->BeginScene();
        ClearToBlack();
    }
    for (const Ref<Camera>& camera : cameras) {
        if (camera)
            DrawCamera(*camera);
    }

    screen->BindResult();
    const Matrix4 pixelsToClip =
        Matrix4::Orthographic(0, float(screen->Width()), 0, float(screen->Height()), -1e4f, 1e4f);
    RunPasses(mOverlayPasses, {.worldToClip = pixelsToClip, .width = screen->Width(), .height = screen->Height()});
}

void Rendering::DrawCamera(Camera& camera) {
    const Shared<RenderTexture> ownTarget = camera.target;
    RenderTexture* target = ownTarget ? ownTarget.Get() : Screen();
    const Rect pixels = camera.PixelRect();
    if (!target || pixels.width < 1 || pixels.height < 1)
        return;

    Window::RequireContext();
    if (!mSceneDrawer)
        mSceneDrawer = std::make_unique<SceneDrawer>();
    const DrawView view{camera,
                        camera.Projection() * camera.WorldToView(),
                        int(pixels.x),
                        int(pixels.y),
                        int(pixels.width),
                        int(pixels.height)};
    mSceneDrawer->Draw(view, *target, mFrameDraws);
    RunPasses(mCameraPasses, view);
    if (ownTarget)
        ownTarget->BindResult();
}

Bitmap Rendering::ReadScreen() {
    DrawFrame();
    Bitmap picture = mScreen ? mScreen->Read() : Bitmap();
    for (Color32& pixel : picture.Pixels())
        pixel.a = 255;
    return picture;
}

void Rendering::CopyScreenToWindow(int width, int height) {
    if (!mScreen)
        return;
    mScreen->BindResult();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, mScreen->Width(), mScreen->Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

RenderStats Rendering::Stats() const {
    return {mStats.drawCalls, mStats.triangles, LiveCount<Texture>::Get(), LiveCount<Mesh>::Get()};
}

RenderTexture* Rendering::Screen() {
    const int width = Device::Current().screenWidth;
    const int height = Device::Current().screenHeight;
    const int samples = kQualityLevels[mQualityLevel].samples;
    if (width < 1 || height < 1)
        mScreen = {};
    else if (!mScreen || mScreen->Width() != width || mScreen->Height() != height || mScreen->Samples() != samples)
        mScreen = MakeAsset<RenderTexture>(width, height, samples);
    return mScreen.Get();
}

} // namespace Engine
