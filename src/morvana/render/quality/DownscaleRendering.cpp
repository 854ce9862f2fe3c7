/*
 * Renders a camera into a texture of a chosen scale and shows that texture through a second
 * camera. DownscaleRenderingImageEffect sits beside the scene camera and creates a child object,
 * the presenter, whose DownscaleRenderer and camera only display the texture. SetStateOn and
 * SetStateOff switch the target, the presenter and the tag together, with mState telling which
 * side is active. Each frame OnFrame looks for a changed screen or viewport and ProcessScaleFactor
 * works out the scale, which may rebuild the texture or switch the effect on or off.
 */
#include "morvana/render/quality/DownscaleRendering.h"

#include "engine/device/Device.h"

#include <cmath>

using namespace Engine;

namespace Morvana {

namespace {

constexpr std::string_view kUntagged = "Untagged";

std::string Describe5(const Rect& rect) {
    return fmt::format("(x:{:.5g}, y:{:.5g}, width:{:.5g}, height:{:.5g})", rect.x, rect.y, rect.width, rect.height);
}

Vector2 ScreenPixels() {
    return Device::Current().ScreenSize();
}

} // namespace

// Returns the factor that gives current the pixel count of target. From 3840x2160 to 1920x1080
// both logarithms are 1 and the result is 0.5; from 2000x1000 to 1000x1000 they are 1 and 0,
// giving 0.707. A current side of zero would make the scale infinite, which OnFrame prevents by
// returning early.
float GetScaleForMatch(Vector2 current, Vector2 target) {
    // The mean of the two axes' logarithms: the area's ratio, whatever the shapes.
    const float a = std::log2(current.x / target.x);
    const float b = std::log2(current.y / target.y);
    return std::pow(2.f, -(a + (b - a) * 0.5f));
}

void DownscaleRenderer::Show(Shared<RenderTexture> texture) {
    // Kept as a field as well, so that OnEnabled can hand it to the camera when the presenter
    // becomes active later.
    rt = std::move(texture);
    if (Camera* camera = Get<Camera>())
        camera->presented = rt;
}

void DownscaleRenderer::OnEnabled() {
    if (Camera* camera = Get<Camera>()) {
        // The camera was copied from the scene camera; an empty mask stops it from drawing the
        // scene a second time.
        camera->cullingMask = {};
        camera->presented = rt;
    }
}

void DownscaleRenderer::Describe(Type<DownscaleRenderer>& type) {
    type.Setting("rt", &DownscaleRenderer::rt);
}

Object* DownscaleRenderingImageEffect::Presenter() const {
    // Null until Initialise has run.
    return mRenderer ? &mRenderer->GetObject() : nullptr;
}

void DownscaleRenderingImageEffect::SetState(bool on) {
    // Switching on twice would store the placeholder tag as the one to restore, so an unchanged
    // state must do nothing.
    if (on == mState)
        return;
    if (on)
        SetStateOn();
    else
        SetStateOff();
}

void DownscaleRenderingImageEffect::OnEnabled() {
    // Has to come first: SetStateOn uses the presenter and the camera reference that it sets up.
    Initialise();
    if (!mState)
        SetStateOn();
}

void DownscaleRenderingImageEffect::OnDisabled() {
    if (mState)
        SetStateOff();
}

void DownscaleRenderingImageEffect::Initialise() {
    // The presenter outlives a disable, so enabling again reuses it.
    if (mCamera)
        return;
    mCamera = Ref(Get<Camera>());
    // Inactive until switched on, so that its camera never draws the scene at full size.
    Object& presenter = Object::Create("DownscaleRenderer", &GetObject());
    presenter.SetActive(false);
    Camera& camera = presenter.Add<Camera>();
    camera.CopyFrom(*mCamera);
    // Clears any target that came with the copy, since the presenter draws to the screen and not
    // into a texture.
    camera.target = {};
    presenter.SetLocalPosition({});
    presenter.SetLocalRotation({});
    camera.customProjection = mCamera->Projection();
    mRenderer = Ref(&presenter.Add<DownscaleRenderer>());
}

void DownscaleRenderingImageEffect::SetStateOn() {
    Log::Info("Renderscale ON");
    mState = true;
    // The texture is in place before the presenter goes active, so its first frame has something
    // to show.
    InitRenderTexture();
    // The tag moves to the presenter while the effect is on, so a lookup by tag finds the camera
    // that reaches the screen. It must be read before the next lines overwrite it.
    currentTag = GetObject().Tag();
    Object& presenter = mRenderer->GetObject();
    presenter.SetTag(currentTag);
    GetObject().SetTag(std::string(kUntagged));
    presenter.SetActive(true);
    mCamera->presentedBy = Ref(presenter.Get<Camera>());
}

void DownscaleRenderingImageEffect::SetStateOff() {
    Log::Info("Renderscale OFF");
    mState = false;
    mRenderer->GetObject().SetActive(false);
    // Without a target the camera draws straight to the screen again.
    mCamera->target = {};
    mCamera->presentedBy = {};
    GetObject().SetTag(currentTag);
    // The presenter's reference is dropped along with the effect's own, so that neither keeps the
    // texture alive while switched off.
    mRenderer->Show({});
    mTexture = {};
}

Vector2 DownscaleRenderingImageEffect::ViewSize() const {
    const Vector2 screen = ScreenPixels();
    // The viewport is a fraction of the screen: a half-width one on 1920x1080 gives 960x1080.
    return {mCamera->viewport.width * screen.x, mCamera->viewport.height * screen.y};
}

void DownscaleRenderingImageEffect::InitRenderTexture() {
    const Vector2 screen = ScreenPixels();
    const Rect& viewport = mCamera->viewport;
    Log::Info("Camera res is {}", Describe5(viewport));
    Log::Info("Scale is {:.5g} - currentScale is : {}", scale, currentScale);
    Log::Info("Screen res is {}*{}", int(screen.x), int(screen.y));
    const Vector2 view = ViewSize();
    // At least one pixel, so that a screen without area leaves a texture to draw into.
    const int width = std::max(1, RoundToInt(currentScale * view.x));
    const int height = std::max(1, RoundToInt(currentScale * view.y));
    // Remembered so that OnFrame does not take the size just used for a new change.
    mScreen = screen;
    mViewport = viewport;

    mTexture = {};
    mTexture = MakeAsset<RenderTexture>(width, height);
    mTexture->filter = filtermode;
    mTexture->wrap = TextureWrap::Clamp;
    Log::Info("RTEX res is {}*{}", width, height);
    mCamera->target = mTexture;
    mRenderer->Show(mTexture);
    if (Camera* presenting = mRenderer->Get<Camera>())
        presenting->customProjection = mCamera->Projection();
}

void DownscaleRenderingImageEffect::OnFrame() {
    const Vector2 view = ViewSize();
    // A minimised window has no area to scale to; the size seen when it comes back counts as a change.
    if (view.x < 1 || view.y < 1)
        return;
    const Vector2 screen = ScreenPixels();
    if (screen != mScreen || mCamera->viewport != mViewport) {
        // Not a real scale but a way to make the next comparison fail. At a constant scale of 0.5
        // a resize turns it into 1, ProcessScaleFactor computes 0.5 again, sees a difference and
        // rebuilds the texture for the new size.
        currentScale += 0.5f;
        mScreen = screen;
        mViewport = mCamera->viewport;
    }
    ProcessScaleFactor();
    // Tested after ProcessScaleFactor, which may just have switched the effect off.
    if (!mState)
        return;
    // It shows what the camera draws: nothing, while the camera is switched off.
    if (Camera* presenting = mRenderer->Get<Camera>()) {
        // Repeated each frame so that changes to the scene camera's projection reach the
        // presenter.
        presenting->customProjection = mCamera->Projection();
        presenting->SetEnabled(mCamera->IsEnabled());
    }
}

void DownscaleRenderingImageEffect::ProcessScaleFactor() {
    // Stays at 1 for a mode other than the two below.
    float s = 1;
    if (mode == Mode::ReferenceResolution)
        s = ReferenceScale();
    else if (mode == Mode::ConstantScale)
        s = ConstantScale();
    const bool unchanged = s == currentScale;
    // Stored before the branches because InitRenderTexture sizes the texture from it.
    currentScale = s;
    // Also when unchanged: switched on again at a kept scale of 1 or more, it must not stay larger than the screen.
    if (s >= 1 && onlyDoScaleDown) {
        if (unchanged && !mState)
            return;
        Log::Info("onlyDoScaleDown detected, current scale was : {:.5g}", s);
        if (mState)
            SetStateOff();
    } else if (!unchanged) {
        if (mState)
            InitRenderTexture();
        else
            SetStateOn();
    }
}

float DownscaleRenderingImageEffect::ReferenceScale() const {
    // Matches the pixel count of the reference, not its shape: a 1280x720 view against 1920x1080
    // gives 1.5.
    return GetScaleForMatch(ViewSize(), Vector2(referenceResolution));
}

float DownscaleRenderingImageEffect::ConstantScale() const {
    float s = scale;
    // The minimum raises the scale: 0.25 on 3840x2160 with a minimum of 1920x1080 becomes 0.5. The
    // maximum is applied last and so wins when the two conflict.
    if (checkMinResolution)
        s = std::max(s, GetScaleForMatch(ViewSize(), Vector2(minScaleReferenceResolution)));
    if (checkMaxResolution)
        s = std::min(s, GetScaleForMatch(ViewSize(), Vector2(maxScaleReferenceResolution)));
    return s;
}

// State is written through SetState, so setting it by reflection runs the full switch;
// currentScale is exposed with a getter alone.
void DownscaleRenderingImageEffect::Describe(Type<DownscaleRenderingImageEffect>& type) {
    type.Setting("mode", &DownscaleRenderingImageEffect::mode)
        .Setting("filtermode", &DownscaleRenderingImageEffect::filtermode)
        .Setting("scale", &DownscaleRenderingImageEffect::scale)
        .Setting("checkMinResolution", &DownscaleRenderingImageEffect::checkMinResolution)
        .Setting("minScaleReferenceResolution", &DownscaleRenderingImageEffect::minScaleReferenceResolution)
        .Setting("checkMaxResolution", &DownscaleRenderingImageEffect::checkMaxResolution)
        .Setting("maxScaleReferenceResolution", &DownscaleRenderingImageEffect::maxScaleReferenceResolution)
        .Setting("referenceResolution", &DownscaleRenderingImageEffect::referenceResolution)
        .Setting("onlyDoScaleDown", &DownscaleRenderingImageEffect::onlyDoScaleDown)
        .Property("State", &DownscaleRenderingImageEffect::State, &DownscaleRenderingImageEffect::SetState)
        .Property("currentScale", &DownscaleRenderingImageEffect::CurrentScale);
}

} // namespace Morvana
