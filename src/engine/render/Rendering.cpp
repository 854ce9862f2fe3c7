/*
 * Draws a frame in layers: cameras with a texture of their own, then the others into a picture
 * that is copied to `mScreen`, then the overlay passes on top; `CopyScreenToWindow` shows the
 * outcome. Fingerprints of the scene and the passes decide whether pixels kept from an earlier
 * frame still hold. A camera that does draw goes through the private `DrawCamera`, which picks a
 * plain copy, a chain of effects or `DrawScene`, where passes follow the meshes. `mStats` is
 * swapped out around such drawing, so that a kept picture can report its cost again.
 */
#include "engine/render/Rendering.h"

#include "engine/base/Heap.h"
#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/internal/draw/SceneDrawer.h"
#include "engine/render/internal/draw/SceneFingerprint.h"
#include "engine/render/internal/draw/ScreenPicture.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {
namespace {

// The overlay's projection reaches this far to either side of depth 0; what lies beyond is
// clipped.
constexpr float kOverlayDepth = 1e4f;

PerRun<Rendering> rendering;

// The state is set anew for each pass, since the one before may have changed it. The blending adds
// the source to what the destination keeps: half-transparent white, stored as 0.5 in all channels,
// gives 0.5 over black and 1 over white.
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

// Acts on the framebuffer bound at the time. Alpha is 1, so whatever no camera covers ends up
// opaque black.
void ClearToBlack() {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    GlClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Tells whether a first camera covers every pixel, which makes a black clear before it needless. A
// smaller viewport or another clear mode would let old contents show through.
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
    // With six levels, 9 becomes 5 and -2 becomes 0. A new sample count takes effect later, when
    // `FitScreen` finds that the picture has another.
    mQualityLevel = Clamp(level, 0, int(kQualityLevels.size()) - 1);
    shadowDistance = kQualityLevels[mQualityLevel].shadowDistance;
}

void Rendering::CountDraw(std::int64_t triangles) {
    ++mStats.drawCalls;
    mStats.triangles += triangles;
}

void Rendering::AddCameraPass(Pass pass, PassFingerprint fingerprint) {
    // The two lists are apart because a fingerprint is asked for even in frames where the pass
    // does not run.
    mCameraPasses.push_back(std::move(pass));
    mPassFingerprints.push_back(std::move(fingerprint));
}

void Rendering::DrawCamera(Camera& camera) {
    // Holds the texture for the whole drawing, even if a handler of `beforeCameraDraws` gives the
    // camera another.
    if (const Shared<RenderTexture> target = camera.target) {
        DrawCamera(camera, *target, camera.PixelRect());
        target->BindResult();
    } else if (FitScreen()) {
        DrawCamera(camera, mPicture->Result(), camera.PixelRect());
        // The picture now has this one camera drawn over it, so the next frame must not take it
        // for the kept picture of all cameras.
        mPicture->Invalidate();
    }
}

void Rendering::DrawCameraFace(Camera& camera, CubeRenderTexture& cube, int face) {
    DrawCamera(camera, cube.Face(face), Rect(0, 0, float(cube.Width()), float(cube.Height())));
}

void Rendering::SetGlobalTexture(const std::string& name, Shared<Texture> texture) {
    mGlobalTextures[name] = std::move(texture);
}

void Rendering::SetGlobalFloat(const std::string& name, float value) {
    mGlobalFloats[name] = value;
}

Shared<Texture> Rendering::GlobalTexture(std::string_view name) const {
    const auto found = mGlobalTextures.find(name);
    return found != mGlobalTextures.end() ? found->second : nullptr;
}

float Rendering::GlobalFloat(std::string_view name) const {
    const auto found = mGlobalFloats.find(name);
    return found != mGlobalFloats.end() ? found->second : 0;
}

Bitmap Rendering::ReadScreen() {
    // Refuses a draft, so the pixels are those of the finished picture. Without a screen area
    // there is no `mScreen`, and the result is an empty bitmap.
    Draw(false);
    Bitmap picture = mScreen ? mScreen->Read() : Bitmap();
    for (Color32& pixel : picture.Pixels())
        pixel.a = 255;
    return picture;
}

void Rendering::CopyScreenToWindow(int width, int height) {
    if (mScreen)
        mScreen->CopyTo(nullptr, width, height);
}

RenderStats Rendering::Stats() const {
    return {mStats.drawCalls,
            mStats.triangles,
            LiveCount<Texture>::Get(),
            LiveCount<Mesh>::Get(),
            LiveBytes<Texture>::Total(),
            LiveBytes<Mesh>::Total()};
}

bool Rendering::FitScreen() {
    const int width = Device::Current().screenWidth;
    const int height = Device::Current().screenHeight;
    const int samples = kQualityLevels[mQualityLevel].samples;
    if (width < 1 || height < 1) {
        // Dropping the screen alone is enough: its absence makes both it and the picture anew once
        // there is an area.
        mScreen = {};
        return false;
    }
    // `mPicture` is made together with `mScreen`, so it exists whenever the first test passes. The
    // samples are asked of the picture, as the screen always has one; `Samples` gives the count
    // requested, so a GPU that grants fewer does not cause a new picture every frame.
    if (!mScreen || mScreen->Width() != width || mScreen->Height() != height ||
        mPicture->Result().Samples() != samples) {
        mPicture = std::make_unique<ScreenPicture>(width, height, samples);
        // The cameras' picture is copied into it and the overlay drawn over that, flat: it needs no depth.
        mScreen = MakeAsset<RenderTexture>(width, height, 1, false);
    }
    return true;
}

void Rendering::Draw(bool allowDraft) {
    // Reset even when there is no area to draw, so the statistics then show 0 draws.
    mStats = {};
    if (!FitScreen())
        return;
    std::vector<Ref<Camera>> onScreen;
    KeptTargets kept;
    for (const Ref<Camera>& camera : Camera::AllEnabled()) {
        // Drawn at once, while screen cameras wait for the loop to end, so that these see the
        // textures of this very frame.
        if (camera->target)
            DrawTarget(camera, kept);
        else
            onScreen.push_back(camera);
    }
    // Only the cameras that drew this frame: one that comes back draws anew.
    mKeptTargets = std::move(kept);
    if (onScreen.empty()) {
        // `ClearToBlack` binds nothing itself, so the screen must be bound before it.
        mScreen->BindResult();
        ClearToBlack();
    } else {
        ShowCameras(onScreen, allowDraft);
    }

    const Vector2 size = Device::Current().ScreenSize();
    // Maps pixel (0, 0) to the clip corner (-1, -1) and `size` to (1, 1); on a screen of 800x600,
    // pixel (400, 300) lands in the centre. `RunPasses` binds no framebuffer and relies on the
    // screen's being bound by now.
    const Matrix4 pixelsToClip = Matrix4::Orthographic(0, size.x, 0, size.y, -kOverlayDepth, kOverlayDepth);
    RunPasses(mOverlayPasses, {.worldToClip = pixelsToClip, .width = mScreen->Width(), .height = mScreen->Height()});

    // The first frame of a scene compiles its shaders and sends its pictures and meshes: megabytes that pass, which
    // the allocator is told to keep (`Window::TuneMemory`), and which would stay with the process as long as the scene.
    const std::uint64_t scenes = Scenes::Detail::Activations();
    // True once for each change of the count, however many activations fell between two frames.
    if (std::exchange(mScenesDrawn, scenes) != scenes)
        Heap::GiveBack();
}

void Rendering::DrawTarget(const Ref<Camera>& camera, KeptTargets& kept) {
    // As for the screen's picture: the texture is kept while all that its drawing depends on stays the same.
    Fingerprint scene = FingerprintOfScene(std::span(&camera, 1), mFrameDraws);
    for (const PassFingerprint& addPass : mPassFingerprints)
        addPass(*camera, scene);
    Fingerprint target;
    camera->target->AddTo(target);
    // Both must match: `scene` tells whether the camera would draw the same, `target` whether
    // anything else has drawn into the texture since.
    if (const auto found = mKeptTargets.find(camera);
        found != mKeptTargets.end() && found->second.scene == scene && found->second.target == target) {
        mStats.drawCalls += found->second.stats.drawCalls;
        mStats.triangles += found->second.stats.triangles;
        // Carried over by hand, because `Draw` replaces the old map with this one.
        kept.insert(*found);
        return;
    }

    // Starts the count from zero to learn this camera's own share. After 10 earlier calls, a
    // camera that takes 4 is kept with 4, and the frame goes on with 14.
    const RenderStats before = std::exchange(mStats, {});
    const Shared<RenderTexture> texture = camera->target;
    DrawCamera(*camera);
    const RenderStats drawn = std::exchange(mStats, before);
    mStats.drawCalls += drawn.drawCalls;
    mStats.triangles += drawn.triangles;
    // Taken after the drawing, which itself changes the texture; the fingerprint from before would
    // not match next time.
    Fingerprint after;
    texture->AddTo(after);
    // A camera whose texture was changed while it drew is drawn again the next time.
    if (camera->target == texture)
        kept[camera] = {scene, after, drawn};
}

void Rendering::ShowCameras(const std::vector<Ref<Camera>>& cameras, bool allowDraft) {
    // Pictures that are only stretched over the screen are kept where they were drawn: a copy of them into the kept
    // picture, copied again to the screen, would cost two passes over all the pixels for nothing.
    if (std::ranges::all_of(cameras, [](const Ref<Camera>& camera) { return camera->presented != nullptr; }))
        return PresentCameras(cameras);

    Fingerprint scene = FingerprintOfScene(cameras, mFrameDraws);
    for (const PassFingerprint& addPass : mPassFingerprints) {
        for (const Ref<Camera>& camera : cameras)
            addPass(*camera, scene);
    }

    const RenderStats before = std::exchange(mStats, {});
    // Stays false when the picture still holds and `Update` does not call the function.
    // `mPictureStats` then keeps the numbers of the last real drawing.
    bool drawn = false;
    mPicture->Update(scene, allowDraft, [&](RenderTexture& target) {
        if (!PaintsEverything(*cameras.front())) {
            target.BeginScene();
            ClearToBlack();
        }
        for (const Ref<Camera>& camera : cameras)
            DrawCamera(*camera, target, camera->PixelRect());
        drawn = true;
    });
    // With the smoothing of a draft, which draws once more.
    if (drawn)
        mPictureStats = mStats;
    // If cameras with textures took 12 calls and the picture 30, the frame counts 42, also when
    // the picture was only kept.
    mStats = {before.drawCalls + mPictureStats.drawCalls, before.triangles + mPictureStats.triangles};
    // Besides copying, this leaves the screen bound for drawing, which the overlay passes need.
    mPicture->Result().CopyTo(mScreen.Get(), mScreen->Width(), mScreen->Height());
}

void Rendering::PresentCameras(const std::vector<Ref<Camera>>& cameras) {
    // The screen has no depth buffer, which is enough here, as each of these cameras only shows a
    // finished picture.
    mScreen->BeginScene();
    if (!PaintsEverything(*cameras.front()))
        ClearToBlack();
    for (const Ref<Camera>& camera : cameras)
        DrawCamera(*camera, *mScreen, camera->PixelRect());
}

void Rendering::DrawCubeFace(const CubeView& view, CubeRenderTexture& cube, int face, int slice, int slices) {
    Window::RequireContext();
    if (!mCubeDrawer)
        mCubeDrawer = std::make_unique<SceneDrawer>();
    SceneDrawer::Eye eye{.position = view.position,
                         .rotation = CubeRenderTexture::FaceRotation(face),
                         .projection = Matrix4::Perspective(90, 1, view.nearClip, view.farClip),
                         .cullingMask = view.cullingMask,
                         .width = cube.Side(),
                         .height = cube.Side(),
                         // Two pixels across, about the middle of a face.
                         .smallestSize = 2.f / float(cube.Side())};
    cube.BeginFace(face);
    mCubeDrawer->Draw(eye, {}, slice, slices);
}

void Rendering::DrawCamera(Camera& camera, RenderTarget& target, Rect pixels) {
    // Returns before the event is raised, so handlers hear nothing of a camera without area.
    if (pixels.width < 1 || pixels.height < 1)
        return;
    Window::RequireContext();
    // Comes before `presented` and the effects are looked at, so what a handler changes there
    // counts for this drawing.
    beforeCameraDraws.Raise(camera);
    if (camera.presented) {
        CameraEffect::Copy(*camera.presented, {target, pixels});
        return;
    }
    const std::vector<CameraEffect*> effects = CameraEffect::Of(camera);
    if (effects.empty())
        return DrawScene(camera, target, pixels);

    // The camera draws into a picture of its own, which each effect draws anew into the next.
    const int width = int(pixels.width);
    const int height = int(pixels.height);
    // Only this first picture is kept between calls; cameras of different sizes that draw in turn
    // each replace it.
    if (!mEffectSource || mEffectSource->Width() != width || mEffectSource->Height() != height)
        mEffectSource = MakeAsset<RenderTexture>(width, height);
    Shared<RenderTexture> source = mEffectSource;
    // Starts at 0, 0 because the pictures between effects are just as large as the camera's area.
    // Only the last effect places its output at `pixels`.
    const Rect whole(0, 0, pixels.width, pixels.height);
    DrawScene(camera, *source, whole);
    source->BindResult();
    for (size_t index = 0; index < effects.size(); ++index) {
        // The last effect draws straight into the target, so three effects need two further
        // pictures: source to first, first to second, second to target.
        if (index + 1 == effects.size()) {
            effects[index]->Guarded([&] { effects[index]->DrawEffect(*source, {target, pixels}); });
            break;
        }
        const auto next = MakeAsset<RenderTexture>(width, height);
        effects[index]->Guarded([&] { effects[index]->DrawEffect(*source, {*next, whole}); });
        next->BindResult();
        source = next;
    }
}

void Rendering::DrawScene(Camera& camera, RenderTarget& target, Rect pixels) {
    if (!mSceneDrawer)
        mSceneDrawer = std::make_unique<SceneDrawer>();
    // Fractions of a pixel are cut off, so an area from 10.5 starts at 10. The drawer and the
    // passes share this view, which keeps the passes lined up with the meshes.
    const DrawView view{camera,
                        camera.Projection() * camera.WorldToView(),
                        int(pixels.x),
                        int(pixels.y),
                        int(pixels.width),
                        int(pixels.height)};
    mSceneDrawer->Draw(view, target, mFrameDraws);
    RunPasses(mCameraPasses, view);
}

} // namespace Engine
