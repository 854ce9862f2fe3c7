/*
 * Converts between the pointer and fractions of a track, for four directions with one set of
 * formulas. AxisIndex picks x or y, and IsReversed mirrors the fraction; FractionAt and Span both
 * apply them, so a part lands where the pointer was read.
 */
#include "engine/ui/widgets/Track.h"

#include "engine/render/Camera.h"

namespace Engine {

int Track::AxisIndex() const {
    return direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft ? 0 : 1;
}

bool Track::IsReversed() const {
    return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
}

std::optional<float> Track::FractionAt(const Ref<UiRect>& part, const PointerEvent& event) const {
    const UiRect* area = part ? part->ParentRect() : nullptr;
    if (!area)
        area = Get<UiRect>();
    const Rect rect = area->LocalRect();
    const std::optional<Vector2> point = area->ScreenToLocal(event.position, event.pressCamera.Get());
    // A rectangle without length would mean a division by zero.
    if (!point || rect.Size()[AxisIndex()] <= 0)
        return std::nullopt;
    // On a track from -100 to 100, a pointer at -50 gives 50 / 200 = 0.25, or 0.75 when reversed.
    const float fraction = (*point - rect.Min())[AxisIndex()] / rect.Size()[AxisIndex()];
    return IsReversed() ? 1 - fraction : fraction;
}

bool Track::IsOnHandle(const PointerEvent& event) const {
    return handle && handle->ContainsScreenPoint(event.position, event.pressCamera.Get());
}

void Track::Span(const Ref<UiRect>& part, float from, float to) const {
    if (!part)
        return;
    Vector2 min = part->AnchorMin();
    Vector2 max = part->AnchorMax();
    // Mirroring swaps the ends: 0 to 0.3 becomes 0.7 to 1, so the minimum stays below the maximum.
    // The other axis keeps its anchors.
    min[AxisIndex()] = IsReversed() ? 1 - to : from;
    max[AxisIndex()] = IsReversed() ? 1 - from : to;
    part->SetAnchors(min, max);
}

void Track::Describe(Type<Track>& type) {
    type.Inherits<Selectable>().Setting("direction", &Track::direction).Setting("handle", &Track::handle);
}

} // namespace Engine
