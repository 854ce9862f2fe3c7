/*
 * Switches a tile's border objects on where a sibling's centre lies in the adjoining cell, and off
 * elsewhere. A resize builds one probe per assigned border, holding that cell in the tile's local
 * space. UpdateRect then clears the probes, offers them the siblings and applies the results, so
 * it does nothing until a resize has filled the list.
 */
#include "morvana/ui/layouts/UiBorderSeparator.h"

using namespace Engine;

namespace Morvana {

// Goes through world space, so siblings with another pivot, scale or rotation can be compared with
// the tile's own cells.
Vector2 UiBorderSeparator::UiBorderSeparatorCheckDirectionItem::GetCenterPointInLocalSpace(const UiRect& rect) const {
    const Vector3 world = rect.GetObject().TransformPoint(Vector3(rect.LocalRect().Center()));
    return myRectTransform->GetObject().InverseTransformPoint(world).XY();
}

bool UiBorderSeparator::UiBorderSeparatorCheckDirectionItem::CheckDirection(const UiRect& rect) {
    if (hasDirection)
        return false;
    const Vector2 centre = GetCenterPointInLocalSpace(rect);
    // The lower edges belong to the cell and the upper ones do not. For a cell from x = 50 with
    // width 100, a centre at 50 is inside and one at 150 is outside.
    hasDirection = position.x <= centre.x && centre.x < position.x + position.width && position.y <= centre.y &&
                   centre.y < position.y + position.height;
    return hasDirection;
}

void UiBorderSeparator::UiBorderSeparatorCheckDirectionItem::ApplyBorder() const {
    if (targetBorder)
        targetBorder->SetActive(hasDirection);
}

// The cells depend on the tile's size, so they are rebuilt here. An empty tile gets no probes, and
// its borders then keep their last state.
void UiBorderSeparator::OnRectResized() {
    if (!rTransform)
        rTransform = Get<UiRect>();
    if (!rTransform || !GetObject().Parent())
        return;
    borderList.clear();
    const Rect rect = rTransform->LocalRect();
    if (rect.width == 0 || rect.height == 0)
        return;
    const Vector2 centre = rect.Center();
    const std::pair<const Ref<Object>&, Vector2> sides[] = {{leftBorder, {-rect.width, 0}},
                                                            {topBorder, {0, rect.height}},
                                                            {rightBorder, {rect.width, 0}},
                                                            {bottomBorder, {0, -rect.height}}};
    // For a tile of 100 by 60 centred on (0, 0), the right cell starts at (100, 0) - (50, 30) =
    // (50, -30). Unassigned borders get no probe, so they cannot hold up the early exit in
    // UpdateRect.
    for (const auto& [border, offset] : sides)
        if (border)
            borderList.push_back({rTransform, false, Rect{centre + offset - rect.Size() / 2, rect.Size()}, border});
}

void UiBorderSeparator::UpdateRect() {
    if (borderList.empty() || !GetObject().Parent())
        return;
    // Results from the previous pass must go, or a side whose neighbour has left would keep its
    // border.
    for (UiBorderSeparatorCheckDirectionItem& probe : borderList)
        probe.hasDirection = false;
    for (const Object* sibling : GetObject().Parent()->Children()) {
        const UiRect* rect = sibling->Get<UiRect>();
        if (sibling == &GetObject() || !sibling->IsActiveInHierarchy() || !rect)
            continue;
        for (UiBorderSeparatorCheckDirectionItem& probe : borderList)
            if (probe.CheckDirection(*rect))
                break;
        if (std::ranges::all_of(borderList, &UiBorderSeparatorCheckDirectionItem::hasDirection))
            break;
    }
    // Borders are switched only with the final result, so clearing the flags above never shows.
    for (const UiBorderSeparatorCheckDirectionItem& probe : borderList)
        probe.ApplyBorder();
}

void UiBorderSeparator::Describe(Type<UiBorderSeparator>& type) {
    type.Requires<UiRect>()
        .Setting("leftBorder", &UiBorderSeparator::leftBorder)
        .Setting("topBorder", &UiBorderSeparator::topBorder)
        .Setting("rightBorder", &UiBorderSeparator::rightBorder)
        .Setting("bottomBorder", &UiBorderSeparator::bottomBorder)
        .Operation("UpdateRect", &UiBorderSeparator::UpdateRect)
        .Property("probeCount", &UiBorderSeparator::ProbeCount);
}

} // namespace Morvana
