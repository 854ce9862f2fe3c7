/*
 * Zooms an object by its local scale, about the point under the pointer. Scroll, pinch and gesture
 * input meet in ZoomBy, which clamps the result and passes it to the SetZoom overload that moves
 * the pivot, scales and raises onZoomChanged. While a gesture acts, the scroll view is disabled
 * and its former state is held in mScrollrectState until the gesture completes or this widget is
 * disabled. UiInverseZoomRectItem listens to the same event to rescale itself.
 */
#include "morvana/map/zoom/UiZoomRect.h"

#include "engine/input/TouchManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/ScrollView.h"

namespace Morvana {

using namespace Engine;

namespace {

constexpr float kAnimatedZoomPerSecond = 0.8f;

}

void UiZoomRect::OnEnabled() {
    ZoomRange();
    if (restoreSizeOnEnable)
        SetZoom(startSize);
    mGesture = Get<TransformGesture>();
    if (!mGesture)
        return;
    mGesture->started.Add(this, &UiZoomRect::OnGestureStarted);
    mGesture->transformed.Add(this, &UiZoomRect::OnGestureTransformed);
    mGesture->completed.Add(this, &UiZoomRect::RestoreScrollView);
}

void UiZoomRect::OnDisabled() {
    StopZoomWithAnimation();
    RestoreScrollView();
    if (!mGesture)
        return;
    mGesture->started.RemoveAll(this);
    mGesture->transformed.RemoveAll(this);
    mGesture->completed.RemoveAll(this);
}

const RangeFloat& UiZoomRect::ZoomRange() const {
    // Built from minSize and maxSize on first use, then reused.
    if (!mZoomRange)
        mZoomRange.emplace(minSize, maxSize);
    return *mZoomRange;
}

void UiZoomRect::SetZoom(float targetSize) {
    // Sets the scale alone: no clamping, no pivot change and no event, so restoring startSize in
    // OnEnabled notifies nobody.
    GetObject().SetLocalScale({targetSize, targetSize, 1});
}

void UiZoomRect::SetZoom(Vector2 position, float targetSize, const Camera* eventCamera) {
    // Scaling happens about the pivot, so the pivot moves first. The event comes last, when
    // listeners can read the new scale.
    UpdatePivot(position, eventCamera);
    SetZoom(targetSize);
    onZoomChanged.Raise(targetSize);
}

void UiZoomRect::ZoomTo(float zoom) {
    const UiRect& rect = UiRect::Of(GetObject());
    // The local origin is the pivot itself, so this zoom leaves the pivot where it is.
    SetZoom(rect.LocalToScreen({}), ZoomRange().Clamp(zoom), rect.ViewCamera());
}

void UiZoomRect::ZoomBy(float factor, Vector2 position, const Camera* eventCamera) {
    SetZoom(position, Clamp(Zoom() * factor, minSize, maxSize), eventCamera);
}

void UiZoomRect::UpdatePivot(Vector2 screenPosition, const Camera* eventCamera) {
    Object& object = GetObject();
    UiRect& rect = UiRect::Of(object);
    const std::optional<Vector2> point = rect.ScreenToLocal(screenPosition, eventCamera);
    // Local points are measured from the pivot. In a rect of 200 by 100 with its pivot at (0.5,
    // 0.5), the point (50, -25) gives a shift of (0.25, -0.25) and a pivot of (0.75, 0.25).
    const Vector2 shift = point.value_or(Vector2()) / rect.Size();
    // A rect with a side of zero makes the division infinite or NaN, which must not reach the
    // pivot.
    if (!point || !IsFinite(shift))
        return;
    // A new pivot alone would make the picture jump. The position moves by the same vector, scaled
    // and rotated into the parent's space: at scale 2, 50 local units are 100 there.
    const Vector3 position = object.LocalPosition() + object.LocalRotation() * (Vector3(*point) * object.LocalScale());
    rect.SetPivot(rect.Pivot() + shift);
    object.SetLocalPosition(position);
}

void UiZoomRect::OnScroll(PointerEvent& event) {
    // With a rate of 3 and a frame of 0.02 s the step is 1.06. Dividing for one direction and
    // multiplying for the other lets equal steps cancel out.
    const float step = zoomRatePC * Time::UnscaledDelta() + 1;
    ZoomBy(event.scroll.y > 0 ? 1 / step : step, event.position, event.camera.Get());
}

void UiZoomRect::OnPinch(PinchRotateEventData& event) {
    ZoomBy(event.delta, event.MeanPosition(), event.camera.Get());
}

void UiZoomRect::StartZoomWithAnimation(float newZoom, Vector2 position) {
    // Two animations would each write their own zoom in every frame.
    StopZoomWithAnimation();
    mAnimation = Start(Animate(newZoom, position));
}

Routine UiZoomRect::Animate(float newZoom, Vector2 position) {
    for (float zoom = Zoom(); zoom <= newZoom;) {
        // Grows by 0.8 a second, so going from 1 to 1.8 takes about one second.
        zoom += Time::Delta() * kAnimatedZoomPerSecond;
        SetZoom(position, zoom, nullptr);
        AWAIT(Wait::NextFrame());
    }
}

bool UiZoomRect::GestureActs() const {
    return mGesture->PointerCount() >= minTouchCount ||
           (allowRightClickToUpdatePivot && TouchManager::Get().IsRightButtonHeld());
}

void UiZoomRect::OnGestureStarted() {
    // A recorded state means that the view is already suspended; recording again would store the
    // disabled state as the one to restore.
    if (!GestureActs() || !scrollrect || mScrollrectState)
        return;
    mScrollrectState = scrollrect->IsEnabled();
    scrollrect->SetEnabled(false);
}

void UiZoomRect::OnGestureTransformed() {
    if (!GestureActs() || mGesture->ActivePointers().empty() || !mGesture->ActivePointers().front().pressHit.onUi)
        return;
    // The finger that makes the gesture act may come after its start, and the scroll view must not fight it.
    OnGestureStarted();
    const UiRect& rect = UiRect::Of(GetObject());
    ZoomBy(mGesture->DeltaScale(), mGesture->ScreenPosition(), rect.ViewCamera());
    // Both points are converted after the zoom, against the same pivot and scale, so their
    // difference is the drag alone.
    const auto now = rect.ScreenToLocal(mGesture->ScreenPosition());
    const auto before = rect.ScreenToLocal(mGesture->PreviousScreenPosition());
    if (now && before)
        GetObject().SetLocalPosition(GetObject().LocalPosition() + Vector3(*now - *before));
}

void UiZoomRect::RestoreScrollView() {
    // Emptying the state makes a second call harmless, as when the widget is disabled after the
    // gesture has completed.
    const std::optional<bool> wasEnabled = std::exchange(mScrollrectState, std::nullopt);
    if (!wasEnabled || !scrollrect)
        return;
    // A view that was disabled before the gesture stays disabled.
    scrollrect->SetEnabled(*wasEnabled);
    PointerEvent endOfDrag;
    // The view may have begun a drag before it was disabled, so it is told that the drag is over.
    scrollrect->OnEndDrag(endOfDrag);
}

void UiZoomRect::Describe(Type<UiZoomRect>& type) {
    type.Setting("restoreSizeOnEnable", &UiZoomRect::restoreSizeOnEnable)
        .Setting("scrollrect", &UiZoomRect::scrollrect)
        .Setting("startSize", &UiZoomRect::startSize)
        .Setting("minSize", &UiZoomRect::minSize)
        .Setting("maxSize", &UiZoomRect::maxSize)
        .Setting("zoomRate", &UiZoomRect::zoomRate)
        .Setting("zoomRatePC", &UiZoomRect::zoomRatePC)
        .Setting("minTouchCount", &UiZoomRect::minTouchCount)
        .Setting("allowRightClickToUpdatePivot", &UiZoomRect::allowRightClickToUpdatePivot)
        .Property("zoom", &UiZoomRect::Zoom, &UiZoomRect::ZoomTo)
        .Property("zoomPercent", &UiZoomRect::ZoomPercent, &UiZoomRect::SetZoomPercent)
        .Property("zoomAnimationState", &UiZoomRect::ZoomAnimationState)
        .Operation("StartZoomWithAnimation", &UiZoomRect::StartZoomWithAnimation)
        .Operation("StopZoomWithAnimation", &UiZoomRect::StopZoomWithAnimation);
}

void UiInverseZoomRectItem::OnEnabled() {
    // A handler set by the author wins over one found among the parents.
    if (!zoomHandler)
        zoomHandler = GetObject().GetInParents<UiZoomRect>();
    if (!zoomHandler)
        return;
    zoomHandler->onZoomChanged.Add(this, &UiInverseZoomRectItem::OnZoomChanged);
    // The event reports only later changes, so the current zoom is applied at once.
    OnZoomChanged(zoomHandler->Zoom());
}

void UiInverseZoomRectItem::OnDisabled() {
    if (zoomHandler)
        zoomHandler->onZoomChanged.Remove(this, &UiInverseZoomRectItem::OnZoomChanged);
}

void UiInverseZoomRectItem::OnZoomChanged(float zoom) {
    GetObject().SetLocalScale(InverseZoomScale(zoom));
}

void UiInverseZoomRectItem::Describe(Type<UiInverseZoomRectItem>& type) {
    type.Setting("zoomHandler", &UiInverseZoomRectItem::zoomHandler);
}

} // namespace Morvana
