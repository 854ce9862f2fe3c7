#pragma once

#include "engine/input/Gesture.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/events/Handlers.h"
#include "morvana/toolbox/maths/Ranges.h"

namespace Engine {
class ScrollView;
}

namespace Morvana {

/// Zooms its rectangle about the pointer by wheel and pinch, and moves it with the transform gesture on its object.
class UiZoomRect : public Engine::Component, public Engine::ScrollHandler, public Engine::PinchHandler {
public:
    bool restoreSizeOnEnable = true;
    /// Switched off while the gesture acts.
    Engine::Ref<Engine::ScrollView> scrollrect;
    float startSize = 1;
    float minSize = 0.5f;
    float maxSize = 1;
    /// Not used.
    float zoomRate = 5;
    /// A notch of the wheel scales by 1 + this * the frame's duration.
    float zoomRatePC = 25;
    /// How many pointers the gesture needs.
    int minTouchCount = 1;
    /// Lets the gesture act with the right button, whatever `minTouchCount` says.
    bool allowRightClickToUpdatePivot = false;

    /// Raised by every zoom but the reset on enabling, also when a limit leaves the value as it was.
    Engine::Event<float> onZoomChanged;

    float Zoom() const { return GetObject().LocalScale().y; }
    float ZoomMin() const { return minSize; }
    float ZoomMax() const { return maxSize; }
    /// From 0 to 1 between the limits.
    float ZoomPercent() const { return ZoomRange().InverseLerp(Zoom()); }
    // These two zoom about the pivot, within the limits that the component started with.
    void ZoomTo(float zoom);
    void SetZoomPercent(float percent) { ZoomTo(ZoomRange().Lerp(percent)); }

    /// Sets the scale, without an event.
    void SetZoom(float targetSize);
    /// Zooms so that what is at the screen position stays there.
    void SetZoom(Engine::Vector2 position, float targetSize, const Engine::Camera* eventCamera);

    /// Only zooms in, and may pass `newZoom` by one frame's step.
    void StartZoomWithAnimation(float newZoom, Engine::Vector2 position);
    void StopZoomWithAnimation() { mAnimation.Stop(); }
    bool ZoomAnimationState() const { return mAnimation.IsRunning(); }
    /// The latest animation, to tell it from later ones.
    Engine::RoutineHandle Animation() const { return mAnimation; }

    void OnScroll(Engine::PointerEvent& event) override;
    void OnPinch(Engine::PinchRotateEventData& event) override;

    static void Describe(Engine::Type<UiZoomRect>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    const RangeFloat& ZoomRange() const;
    void ZoomBy(float factor, Engine::Vector2 position, const Engine::Camera* eventCamera);
    void UpdatePivot(Engine::Vector2 screenPosition, const Engine::Camera* eventCamera);
    Engine::Routine Animate(float newZoom, Engine::Vector2 position);

    bool GestureActs() const;
    void OnGestureStarted();
    void OnGestureTransformed();
    void RestoreScrollView();

    Engine::Ref<Engine::TransformGesture> mGesture;
    mutable std::optional<RangeFloat> mZoomRange;
    /// Whether the scroll view was enabled, while a gesture keeps it off.
    std::optional<bool> mScrollrectState;
    Engine::RoutineHandle mAnimation;
};

/// Keeps its object the same size on screen while a zoom rectangle above it zooms.
class UiInverseZoomRectItem : public Engine::Component {
public:
    /// By default the nearest one among the parents.
    Engine::Ref<UiZoomRect> zoomHandler;

    static void Describe(Engine::Type<UiInverseZoomRectItem>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnZoomChanged(float zoom);
};

/// The scale that undoes a zoom.
inline Engine::Vector3 InverseZoomScale(float zoom) {
    return {1 / zoom, 1 / zoom, 1};
}

} // namespace Morvana
