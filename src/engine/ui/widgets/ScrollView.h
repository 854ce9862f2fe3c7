#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/layout/LayoutComponent.h"

#include <optional>

namespace Engine {

class Scrollbar;

/// What happens at the end of the content.
enum class ScrollEdges { Unrestricted, Elastic, Clamped };

/// Moves a content rectangle behind a viewport by dragging, flicking and the wheel. A `Mask` does the clipping.
///
/// When the content is its own child, the view asks a layout for the content's size but can do with less: it scrolls
/// only where there is no room.
class ScrollView : public LayoutComponent,
                   public DragHandler,
                   public ScrollHandler,
                   public LayoutSource,
                   public LayoutController {
public:
    Ref<UiRect> content;
    /// The view's own rectangle when empty.
    Ref<UiRect> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollEdges edges = ScrollEdges::Elastic;
    bool inertia = true;
    /// The share of its speed that a flick keeps after a second.
    float deceleration = 0.135f;
    /// In units of the canvas for each notch.
    float wheelStep = 64;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    /// Deactivates a scrollbar while all of the content is in view, unless another component shows and hides them.
    bool hideScrollbars = true;
    /// Raised with the normalised position, once in each frame in which it or a size changed.
    WiredEvent<Vector2> onValueChanged;

    UiRect& Viewport() const { return viewport ? *viewport : GetRect(); }

    /// (0, 1) shows the content's top left corner, (1, 0) its bottom right one.
    Vector2 NormalizedPosition() const;
    /// Applies at once, after any layout that is due, and stops the movement.
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(Axis axis, float position);
    void ScrollToTop() { SetNormalizedPosition(Axis::Vertical, 1); }
    /// By how much the content is larger than the viewport; negative when it is smaller.
    Vector2 HiddenSize() const;

    /// The content's anchored position that brings a rectangle inside it as near to the middle as the edges allow.
    Vector2 PositionThatCenters(const UiRect& item) const;

    /// Brings the scrollbars' sizes and values up to date now, after any layout that is due, rather than at the end
    /// of the frame.
    void RefreshScrollbars();
    /// Leaves showing and hiding the scrollbars to `owner`, for as long as it lives.
    void HandScrollbarsTo(Component& owner) { mScrollbarOwner = &owner; }

    /// In units of the canvas a second.
    Vector2 Velocity() const { return mVelocity; }
    void StopMovement() { mVelocity = {}; }
    bool IsDragged() const { return mDrag.has_value(); }

    bool TakesDrag(const PointerEvent& event) const override;
    void OnGrabbed(PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    /// Ends the drag under way, whichever pointer made it, when the event is not that of a drag.
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    LayoutSizes Sizes(Axis axis) const override;
    void Arrange(Axis) override {}
    bool ArrangesChildren() const override { return true; }

    static void Describe(Type<ScrollView>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    struct Drag {
        int pointerId;
        Vector2 pointerStart;
        Vector2 contentStart;
    };

    Vector2 AllowedAxes() const { return {horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f}; }
    Rect BoundsOf(const UiRect& rect) const;
    Rect ScrolledBounds() const;
    Vector2 WayBack(Vector2 move = {}) const;
    void MoveContent(Vector2 move);
    void Coast(float seconds);
    void Announce();
    void Update(Scrollbar& bar, Axis axis) const;
    void OnHorizontalBarMoved(float value) { SetNormalizedPosition(Axis::Horizontal, value); }
    void OnVerticalBarMoved(float value) { SetNormalizedPosition(Axis::Vertical, value); }

    std::optional<Drag> mDrag;
    Ref<Component> mScrollbarOwner;
    Vector2 mVelocity;
    Vector2 mLastPosition;
    Rect mAnnouncedBounds;
    Rect mAnnouncedView;
};

/// Glides the scroll view on its object until a rectangle of the content is in the middle.
class ScrollToCenter : public Component {
public:
    float seconds = 0.3f;

    void CenterOn(UiRect& item);

    static void Describe(Type<ScrollToCenter>& type);

private:
    Routine Glide(Ref<ScrollView> view, Ref<UiRect> item);

    RoutineHandle mGlide;
};

} // namespace Engine
