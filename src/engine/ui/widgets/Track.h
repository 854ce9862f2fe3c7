#pragma once

#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/widgets/Selectable.h"

#include <optional>

namespace Engine {

/// The way in which a value grows.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What sliders and scrollbars share: a handle that is dragged within its parent's rectangle.
class Track : public Selectable, public DragHandler {
public:
    TrackDirection direction = TrackDirection::LeftToRight;
    Ref<UiRect> handle;

    bool TakesDrag(const PointerEvent& event) const override { return RespondsTo(event); }
    bool DragsAtOnce() const override { return true; }

    static void Describe(Type<Track>& type);

protected:
    /// How far along the parent of `part` the pointer is: 0 at its start, 1 at its end, and beyond them outside.
    std::optional<float> FractionAt(const Ref<UiRect>& part, const PointerEvent& event) const;
    bool IsOnHandle(const PointerEvent& event) const;
    /// Anchors a part between two fractions of its parent.
    void Span(const Ref<UiRect>& part, float from, float to) const;

private:
    int AxisIndex() const;
    bool IsReversed() const;
};

} // namespace Engine
