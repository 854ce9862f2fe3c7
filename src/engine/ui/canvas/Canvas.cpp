/*
 * Places and sizes canvases so that they fill the screen or a camera's view, and decides their
 * drawing order and which camera shows them. Enabled canvases enter themselves in a shared list,
 * which InDrawOrder sorts and UpdateCanvases fits before it flushes the layout. The outermost
 * canvas decides mode, camera and scale for those inside it, so most questions go through Root.
 * CanvasScaler feeds a scale factor into its canvas whenever the wanted factor changes.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasMesh.h"
#include "engine/ui/canvas/UiRect.h"

#include <algorithm>

namespace Engine {
namespace {

// Fit divides by the scale factor, so it must stay above zero.
constexpr float kMinScaleFactor = 0.01f;

PerRun<std::vector<Ref<Canvas>>> enabledCanvases;

/// Overlays come last; among equals, the farther canvas comes first.
auto DrawRank(const Canvas& canvas) {
    const Camera* camera = canvas.ViewCamera();
    const float distance =
        camera ? camera->WorldToViewport(Canvas::RootOf(canvas.GetObject())->GetObject().Position()).z : 0;
    // Tuples compare from left to right and false sorts before true, which puts overlays last. The
    // distance is negated so that a canvas 10 away (-10) comes before one 3 away (-3).
    return std::tuple(canvas.IsOverlay(), camera ? camera->depth : 0, canvas.sortOrder, -distance);
}

} // namespace

Canvas::Canvas() : mMesh(std::make_unique<CanvasMesh>()) {}

// Defined here because the header only declares CanvasMesh, and unique_ptr needs the complete type
// to delete it.
Canvas::~Canvas() = default;

std::vector<Ref<Canvas>> Canvas::InDrawOrder() {
    std::vector<Ref<Canvas>> drawn;
    for (const Ref<Canvas>& canvas : *enabledCanvases)
        if (canvas->IsRoot() || (canvas->overrideSorting && canvas->Root().IsEnabled()))
            drawn.push_back(canvas);
    std::ranges::stable_sort(drawn, {}, [](const Ref<Canvas>& canvas) { return DrawRank(*canvas); });
    return drawn;
}

// Goes all the way to the top and keeps the last canvas found, enabled or not. The result is null
// if there is none.
Canvas* Canvas::RootOf(const Object& object) {
    Canvas* root = nullptr;
    for (const Object* at = &object; at; at = at->Parent())
        if (Canvas* canvas = at->Get<Canvas>())
            root = canvas;
    return root;
}

void Canvas::SetScaleFactor(float factor) {
    mScaleFactor = std::isfinite(factor) ? std::max(factor, kMinScaleFactor) : 1;
    if (IsActiveAndEnabled())
        Fit();
}

Camera* Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.IsOverlay())
        return nullptr;
    // Falling back to the main camera concerns world mode only, since camera mode without a camera
    // counts as an overlay.
    return (root.camera ? root.camera : Camera::Main()).Get();
}

bool Canvas::IsOverlay() const {
    const Canvas& root = Root();
    return root.mode == CanvasMode::Overlay || (root.mode == CanvasMode::Camera && !root.camera);
}

bool Canvas::IsShownBy(const Camera* viewer) const {
    if (!viewer || IsOverlay())
        return !viewer && IsOverlay();
    const Canvas& root = Root();
    // A world canvas is seen by any camera whose mask has its layer, a camera canvas by its own
    // camera only. The layer is that of this canvas, not of the root.
    return (root.mode == CanvasMode::World || root.camera == viewer) &&
           viewer->cullingMask.Contains(GetObject().GetLayer());
}

Matrix4 Canvas::WorldToPixels() const {
    if (IsOverlay())
        return {};
    const Canvas& root = Root();
    // With a lower-left corner at (-400, -300) and a factor of 2, the shift is (800, 600), which
    // brings that corner to pixel (0, 0).
    const Vector2 corner = UiRect::Of(root.GetObject()).LocalRect().Min() * root.mScaleFactor;
    return Matrix4::Compose(Vector3(-corner), {}, kUnitScale * root.mScaleFactor) *
           root.GetObject().LocalToWorld().Inverse();
}

void Canvas::Fit() {
    if (mode == CanvasMode::World || !IsRoot())
        return;
    Object& object = GetObject();
    const Vector2 pixels = IsOverlay() ? Device::Current().ScreenSize() : camera->PixelRect().Size();
    Vector3 center(pixels / 2);
    Quaternion rotation;
    float unitsPerPixel = 1;
    if (!IsOverlay() && pixels.y > 0) {
        center = camera->ViewportToWorld({0.5f, 0.5f, planeDistance});
        rotation = camera->GetObject().Rotation();
        const float halfHeight = camera->orthographic
                                     ? camera->orthographicSize
                                     : planeDistance * std::tan(camera->fieldOfView / 2 * kDegreesToRadians);
        // For a perspective camera with a 90 degree field of view and a plane distance of 1, half
        // the height is 1, so 1000 pixels give 0.002 units per pixel.
        unitsPerPixel = 2 * halfHeight / pixels.y;
    }

    // Written only when they differ, so that the matrices of an unchanged UI stay cached.
    const Matrix4 placement = Matrix4::Compose(center, rotation, kUnitScale * (unitsPerPixel * mScaleFactor));
    if (object.LocalToWorld() != placement) {
        const Vector3 parentScale = object.Parent() ? object.Parent()->WorldScale() : kUnitScale;
        object.SetPosition(center);
        object.SetRotation(rotation);
        // The parent's scale is divided out because the placement is meant in world units.
        object.SetLocalScale(kUnitScale * (unitsPerPixel * mScaleFactor) / parentScale);
    }
    UiRect& rect = UiRect::Of(object);
    rect.SetPivot({0.5f, 0.5f});
    // At a factor of 2, a screen of 1920 by 1080 pixels becomes 960 by 540 units.
    rect.SetSize(pixels / mScaleFactor);
}

void Canvas::OnEnabled() {
    enabledCanvases->push_back(this);
    Fit();
}

void Canvas::OnDisabled() {
    std::erase(*enabledCanvases, this);
}

void Canvas::Describe(Type<Canvas>& type) {
    type.Unique()
        .Requires<UiRect>()
        .Setting("mode", &Canvas::mode)
        .Setting("camera", &Canvas::camera)
        .Setting("planeDistance", &Canvas::planeDistance)
        .Setting("sortOrder", &Canvas::sortOrder)
        .Setting("overrideSorting", &Canvas::overrideSorting)
        .Setting("receivesPointers", &Canvas::receivesPointers)
        .Setting("scaleFactor", &Canvas::ScaleFactor, &Canvas::SetScaleFactor);
}

float CanvasScaler::ScaleFactor() const {
    return mFixedFactor > 0 ? mFixedFactor : Device::Current().PixelsPerPoint();
}

void CanvasScaler::SetScaleFactor(float factor) {
    mFixedFactor = factor;
    if (IsActiveAndEnabled())
        OnFrame();
}

void CanvasScaler::OnEnabled() {
    // Forgets the last factor so that OnFrame applies the current one again.
    mAppliedFactor = 0;
    OnFrame();
}

void CanvasScaler::OnFrame() {
    if (std::exchange(mAppliedFactor, ScaleFactor()) != ScaleFactor())
        Ref(Get<Canvas>())->SetScaleFactor(mAppliedFactor);
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    // Reads the raw field rather than ScaleFactor(), so 0 stays 0 in a saved scene instead of
    // turning into the density of the current screen.
    type.Requires<Canvas>().Setting("scaleFactor", &CanvasScaler::mFixedFactor, &CanvasScaler::SetScaleFactor);
}

void UpdateCanvases() {
    // Goes through a copy, so the loop holds even if fitting changes the list. The check skips
    // canvases destroyed meanwhile.
    for (const Ref<Canvas>& canvas : std::vector(*enabledCanvases))
        if (canvas)
            canvas->Fit();
    Layout::Flush();
}

} // namespace Engine
