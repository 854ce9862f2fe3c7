#pragma once

#include "morvana/map/zoom/UiZoomRect.h"

#include <unordered_set>

namespace Morvana {

class UiGpsMapOsmLayerItem;

/// Holds the markers of one layer, and hides those that would crowd others at a low zoom.
class UiGpsMapOsmLayer : public Engine::Component {
public:
    /// The least spacing on screen, at the lowest zoom.
    float itemDistance = 60;
    /// How fast the spacing shrinks as the zoom grows.
    float powerFactor = 0.25f;
    /// Above this zoom percentage every marker is shown.
    float minZoomPercentLevel = 0.98f;
    /// Clear it on a layer with clusters, which switch the same markers.
    bool checkOverlap = true;
    /// By default the nearest one among the parents.
    Engine::Ref<UiZoomRect> zoomHandler;

    /// Of two markers that overlap, the earlier one stays.
    const std::vector<Engine::Ref<UiGpsMapOsmLayerItem>>& Items() const { return mItems; }
    void AddItem(UiGpsMapOsmLayerItem& item);
    /// Forgets the markers without destroying them.
    void Clear();
    /// Moves a marker to the front, so that it stays visible.
    void OnItemClick(const UiGpsMapOsmLayerItem& item);

    void ProcessVisibility();
    bool ItemOverlap(const UiGpsMapOsmLayerItem& a, const UiGpsMapOsmLayerItem& b) const;
    int ShownItemCount() const;

    static void Describe(Engine::Type<UiGpsMapOsmLayer>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    UiZoomRect* FindZoomHandler();

    std::vector<Engine::Ref<UiGpsMapOsmLayerItem>> mItems;
    /// The same markers, for a quick look-up; caught up with a list that content gave.
    std::unordered_set<Engine::Ref<UiGpsMapOsmLayerItem>> mRegistered;
    float mCachedSqrDistance = 0;
};

} // namespace Morvana
