/*
 * Keeps the markers of a layer in order of priority and decides which of them are active each time
 * the zoom changes. ProcessVisibility turns the zoom into a least spacing, then goes through the
 * list and hides each marker too close to one already kept. Moving a marker to the front therefore
 * makes it win.
 */
#include "morvana/map/markers/UiGpsMapOsmLayer.h"

#include "morvana/map/markers/UiGpsMapOsmLayerItem.h"

#include <algorithm>

namespace Morvana {

using namespace Engine;

void UiGpsMapOsmLayer::OnEnabled() {
    if (FindZoomHandler())
        zoomHandler->onZoomChanged.Add(this, &UiGpsMapOsmLayer::ProcessVisibility);
    // Catches up with the zoom at once, since changes are not heard while the layer is disabled.
    ProcessVisibility();
}

void UiGpsMapOsmLayer::OnDisabled() {
    if (zoomHandler)
        zoomHandler->onZoomChanged.Remove(this, &UiGpsMapOsmLayer::ProcessVisibility);
}

UiZoomRect* UiGpsMapOsmLayer::FindZoomHandler() {
    if (!zoomHandler)
        zoomHandler = GetObject().GetInParents<UiZoomRect>();
    return zoomHandler.Get();
}

void UiGpsMapOsmLayer::AddItem(UiGpsMapOsmLayerItem& item) {
    // Content can fill mItems without AddItem, so the set takes those markers over first;
    // otherwise they could be added twice.
    if (mRegistered.empty())
        mRegistered.insert(mItems.begin(), mItems.end());
    if (mRegistered.emplace(item).second)
        mItems.emplace_back(item);
}

void UiGpsMapOsmLayer::Clear() {
    mItems.clear();
    mRegistered.clear();
}

void UiGpsMapOsmLayer::OnItemClick(const UiGpsMapOsmLayerItem& item) {
    // The others keep their order: choosing C in A, B, C gives C, A, B. It takes effect at the
    // next ProcessVisibility.
    if (const auto place = std::find(mItems.begin(), mItems.end(), &item); place != mItems.end())
        std::rotate(mItems.begin(), place, place + 1);
}

void UiGpsMapOsmLayer::ProcessVisibility() {
    if (!FindZoomHandler())
        return;
    const float percent = zoomHandler->ZoomPercent();
    const bool showsAll = percent > minZoomPercentLevel;
    if (!showsAll) {
        // Divided by the zoom because it is compared with local positions. With 60, a zoom of 2, a
        // percentage of 0.9375 and a power of 0.25, it is 60 / 2 * 0.5 = 15.
        const float spacing = itemDistance / zoomHandler->Zoom() * std::pow(1 - percent, powerFactor);
        mCachedSqrDistance = spacing * spacing;
        // Below the threshold, markers are then left to whatever else switches them; above it, all
        // are still shown.
        if (!checkOverlap)
            return;
    }
    // Empty references must go before the loop, which dereferences each item.
    std::erase(mItems, nullptr);
    std::vector<const UiGpsMapOsmLayerItem*> kept;
    // Walks a copy, so a change to mItems while markers are switched does not upset the loop.
    for (const auto& item : std::vector(mItems)) {
        // Only kept markers count, so a hidden one hides no others: at 0, 10 and 20 with a spacing
        // of 15, the first and third are shown.
        const bool isShown =
            showsAll || std::ranges::none_of(kept, [&](const auto* other) { return ItemOverlap(*item, *other); });
        if (isShown)
            kept.push_back(item.Get());
        item->GetObject().SetActive(isShown);
    }
}

bool UiGpsMapOsmLayer::ItemOverlap(const UiGpsMapOsmLayerItem& a, const UiGpsMapOsmLayerItem& b) const {
    // Comparing squares saves a root; markers exactly the spacing apart do not overlap.
    return (a.GetObject().LocalPosition() - b.GetObject().LocalPosition()).SquaredLength() < mCachedSqrDistance;
}

int UiGpsMapOsmLayer::ShownItemCount() const {
    // The list may hold empty references until the next ProcessVisibility. A marker under an
    // inactive parent does not count as shown.
    return int(std::ranges::count_if(mItems,
                                     [](const auto& item) { return item && item->GetObject().IsActiveInHierarchy(); }));
}

void UiGpsMapOsmLayer::Describe(Type<UiGpsMapOsmLayer>& type) {
    type.Setting("itemDistance", &UiGpsMapOsmLayer::itemDistance)
        .Setting("powerFactor", &UiGpsMapOsmLayer::powerFactor)
        .Setting("minZoomPercentLevel", &UiGpsMapOsmLayer::minZoomPercentLevel)
        .Setting("items", &UiGpsMapOsmLayer::mItems)
        .Setting("zoomHandler", &UiGpsMapOsmLayer::zoomHandler)
        .Setting("checkOverlap", &UiGpsMapOsmLayer::checkOverlap)
        .Property("shownItemCount", &UiGpsMapOsmLayer::ShownItemCount)
        .Operation("ProcessVisibility", &UiGpsMapOsmLayer::ProcessVisibility);
}

} // namespace Morvana
