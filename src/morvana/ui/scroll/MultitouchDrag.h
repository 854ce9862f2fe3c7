#pragma once

#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Selectable.h"

namespace Morvana {

/// Which drags count: those made with an allowed number of fingers, or with an allowed mouse button.
struct DragFilter {
    int minimumTouchCount = 1;
    int maximumTouchCount = 2;
    bool allowLeftClick = true;
    bool allowRightClick = true;
    bool allowMiddleClick = true;

    bool IsTouchDrag() const;
    bool IsMouseDrag(const Engine::PointerEvent& event) const;
    bool MayBegin(const Engine::PointerEvent& event) const { return IsTouchDrag() || IsMouseDrag(event); }
    /// The middle of the fingers that count, or the pointer itself.
    Engine::Vector2 ActionPosition(const Engine::PointerEvent& event) const;

    /// The fingers and pens on the screen now.
    static std::vector<Engine::Vector2> Touches();

    template <class T>
    static void DescribeFilter(Engine::Type<T>& type) {
        type.Setting("minimumTouchCount", static_cast<int T::*>(&DragFilter::minimumTouchCount))
            .Setting("maximumTouchCount", static_cast<int T::*>(&DragFilter::maximumTouchCount))
            .Setting("allowLeftClick", static_cast<bool T::*>(&DragFilter::allowLeftClick))
            .Setting("allowRightClick", static_cast<bool T::*>(&DragFilter::allowRightClick))
            .Setting("allowMiddleClick", static_cast<bool T::*>(&DragFilter::allowMiddleClick));
    }

protected:
    static constexpr int kNoPointer = -100;
    /// The pointer whose drag is under way.
    int pointerId = kNoPointer;
};

/// Passes the drags that its filter allows on to the drag handlers of another object, and tells while it does.
///
/// A drag that the filter refuses is left to the objects above, so that one finger can scroll a list around it while
/// two turn the view behind.
class MultitouchForwardDragEvents : public Engine::Component, public Engine::DragHandler, public DragFilter {
public:
    Engine::Ref<Engine::Object> forwardTarget;
    Engine::WiredEvent<bool> onForwardState;
    Engine::WiredEvent<bool> onForwardStateInverted;

    bool TakesDrag(const Engine::PointerEvent& event) const override { return MayBegin(event); }
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

    static void Describe(Engine::Type<MultitouchForwardDragEvents>& type);

private:
    void OnEnabled() override;

    void Forward(void (Engine::DragHandler::*method)(Engine::PointerEvent&), Engine::PointerEvent& event);

    /// The target's components that hear drags; they hear all three of its events.
    std::vector<Engine::Ref<Engine::Component>> dragHandlers;
};

/// A scroll view that also scrolls with the right and middle buttons, follows the middle of several fingers, and
/// leaves the drags that its filter refuses to the objects above.
class MorvanaMultiTouchScrollRect : public Engine::ScrollView, public DragFilter {
public:
    bool TakesDrag(const Engine::PointerEvent& event) const override;
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

    static void Describe(Engine::Type<MorvanaMultiTouchScrollRect>& type);
};

/// Turns drags on its element into values: a 2D step and its two components, in pixels or in shares of its size.
class UiDragControl : public Engine::Selectable, public Engine::DragHandler, public Engine::RectListener {
public:
    enum class ScaleType { Pixel, Normalize };

    Engine::Vector2 speedScale{1, 1};
    Engine::WiredEvent<Engine::Vector2> onDragChanged;
    Engine::WiredEvent<float> onDragXChanged;
    Engine::WiredEvent<float> onDragYChanged;
    Engine::WiredEvent<> onDragEndChanged;

    ScaleType ScaleTypeSetting() const { return mScaleType; }
    void SetScaleTypeSetting(ScaleType type);

    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent&) override { onDragEndChanged.Raise(); }
    void OnRectResized() override { UpdateScale(); }

    static void Describe(Engine::Type<UiDragControl>& type);

private:
    void UpdateScale();

    ScaleType mScaleType = ScaleType::Normalize;
    Engine::Vector2 scaleTypeValue{1, 1};
};

} // namespace Morvana
