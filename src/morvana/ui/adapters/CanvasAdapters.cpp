/*
 * Keeps cameras, canvases, fitters and graphics in step with the UI or screen around them. The
 * components work on their own and share no state. UiRectCamSize reacts to enabling and resizing,
 * SetCanvasWorldCam and UIScaleColor check on every frame, and the aspect fitter is set on
 * enabling; CopyLayoutProperty forwards layout queries to another element.
 */
#include "morvana/ui/adapters/CanvasAdapters.h"

#include "engine/device/Device.h"
#include "morvana/toolbox/Helpers.h"

using namespace Engine;

namespace Morvana {

void UiRectCamSize::OnCreated() {
    rTransform = &UiRect::Of(GetObject());
    if (targetCamera)
        targetCamera->viewport = {0, 0, 1, 1};
}

void UiRectCamSize::OnEnabled() {
    if (targetCamera)
        UpdateCamera();
}

void UiRectCamSize::OnRectResized() {
    // The update runs later, not inside the resize callback, so the component and camera are
    // tested again.
    if (IsActiveAndEnabled() && targetCamera)
        Start(Helpers::InvokeWaitEndFrame(
            [self = Ref(this)] {
                if (self && self->targetCamera)
                    self->UpdateCamera();
            },
            1));
}

void UiRectCamSize::UpdateCamera() {
    Camera& camera = *targetCamera;
    if (!rootCanvas)
        rootCanvas = Canvas::RootOf(GetObject());
    // Without an overlay root the corners are not taken as screen pixels, so the camera gets the
    // whole screen.
    if (!rootCanvas || !rootCanvas->IsOverlay()) {
        camera.viewport = {0, 0, 1, 1};
        return;
    }
    const std::array<Vector3, 4> corners = rTransform->WorldCorners();
    const Vector2 screen = Device::Current().ScreenSize();
    if (screen.x <= 0 || screen.y <= 0)
        return;
    // An overlay's world units are the screen's pixels.
    const Rect pixels(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
    // The viewport is in shares of the screen: corners (480, 270) and (1440, 810) on 1920 by 1080
    // give {0.25, 0.25, 0.5, 0.5}.
    camera.viewport = {pixels.x / screen.x, pixels.y / screen.y, pixels.width / screen.x, pixels.height / screen.y};
}

void UiRectCamSize::OnDisabled() {
    if (targetCamera)
        targetCamera->customAspect.reset();
}

void UiRectCamSize::OnDestroyed() {
    if (targetCamera)
        targetCamera->customAspect.reset();
}

void UiRectCamSize::Describe(Type<UiRectCamSize>& type) {
    type.Requires<UiRect>()
        .Setting("targetCamera", &UiRectCamSize::targetCamera)
        .Operation("UpdateCamera", &UiRectCamSize::UpdateCamera);
}

Camera* SetCanvasWorldCam::TargetCamera() {
    if (cachedCamera && cachedCamera->GetObject().IsActiveInHierarchy())
        return cachedCamera.Get();
    cachedCamera = Camera::FirstSeeing(GetObject().GetLayer());
    return cachedCamera.Get();
}

void SetCanvasWorldCam::OnFrame() {
    Camera* camera = TargetCamera();
    // Writes the canvas only when the camera changes; when none is found, the canvas keeps the
    // last one.
    if (!camera || camera == previousCamera.Get())
        return;
    previousCamera = camera;
    if (Canvas* canvas = Get<Canvas>())
        canvas->camera = camera;
}

void SetCanvasWorldCam::Describe(Type<SetCanvasWorldCam>& type) {
    type.Requires<Canvas>();
}

void AspectRatioFitterBasedOnScreenSize::OnEnabled() {
    const Device& device = Device::Current();
    // The casts keep the fraction: 1920 by 1080 gives 1.78, where integer division would give 1.
    if (AspectFitter* fitter = Get<AspectFitter>(); fitter && device.screenHeight > 0)
        fitter->SetRatio(float(device.screenWidth) / float(device.screenHeight));
}

void AspectRatioFitterBasedOnScreenSize::Describe(Type<AspectRatioFitterBasedOnScreenSize>& type) {
    type.Requires<AspectFitter>();
}

void CopyLayoutProperty::SetTargetLayout(UiRect* target) {
    m_TargetLayout = target;
    // Found before MarkDirty, so that a layout pass it brings about reads the new element.
    FindTargetLayout();
    MarkDirty();
}

void CopyLayoutProperty::FindTargetLayout() {
    // Looked up here and kept: a layout element added to the target later is not seen until the
    // next lookup.
    itargetLayout = m_TargetLayout ? m_TargetLayout->GetObject().Get<LayoutElement>() : nullptr;
}

void CopyLayoutProperty::Measure(Axis axis) {
    if (itargetLayout)
        itargetLayout->Measure(axis);
}

LayoutSizes CopyLayoutProperty::Sizes(Axis axis) const {
    return itargetLayout ? itargetLayout->Sizes(axis) : LayoutSizes{};
}

int CopyLayoutProperty::LayoutPriority() const {
    return itargetLayout ? itargetLayout->LayoutPriority() : -1;
}

void CopyLayoutProperty::Describe(Type<CopyLayoutProperty>& type) {
    // Goes through the setter, so that a changed target also refreshes itargetLayout.
    type.Inherits<LayoutComponent>().Setting(
        "m_TargetLayout", &CopyLayoutProperty::m_TargetLayout,
        [](CopyLayoutProperty& self, const Ref<UiRect>& target) { self.SetTargetLayout(target.Get()); });
}

void UIScaleColor::OnFirstFrame() {
    g = Get<Graphic>();
}

void UIScaleColor::OnFrame() {
    // The scale is the position in the gradient: a vertical scale of 0.5 takes the colour at 0.5.
    if (g)
        g->SetColor(colorGradient.Evaluate(GetObject().LocalScale().y));
}

void UIScaleColor::Describe(Type<UIScaleColor>& type) {
    type.Setting("colorGradient", &UIScaleColor::colorGradient);
}

void TestCompression::Describe(Type<TestCompression>&) {}

} // namespace Morvana
