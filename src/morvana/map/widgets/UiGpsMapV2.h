#pragma once

#include "morvana/map/widgets/AUiGpsMap.h"
#include "morvana/map/widgets/UiGpsMapLayer.h"
#include "morvana/map/zoom/UiZoomRect.h"

namespace Morvana {

/// The location map of a project, whose markers are regrouped into clusters as the user zooms.
class UiGpsMapV2 : public AUiGpsMap {
public:
    std::vector<UiGpsMapLayer> layers;
    /// By default the one on this object.
    Engine::Ref<UiZoomRect> zoomHandler;
    /// The number of cells along each side of the cluster grid.
    float currentMapZoom = 0;
    /// The zoom percentage of the last regrouping; far out of range at first, so that the first zoom regroups.
    float currentZoomPercent = -10;

    std::vector<Engine::Ref<AUiGpsMapLayer>> Layers() override { return {layers.begin(), layers.end()}; }

    void Init() override;
    /// Regroups about every tenth of the zoom range.
    void OnZoomChanged(float zoom);
    /// The grid's count of cells for a zoom: it doubles with every 0.2.
    static float CalculateZoom(float zoom);
    void RefreshClusters();

    // For the authors.
    void ClearNodeInstantiates();
    void FillNodeInstantiates();

    static void Describe(Engine::Type<UiGpsMapV2>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLayerPopulating(AUiGpsMapLayer& layer) override;
    void OnLayerPopulated(AUiGpsMapLayer& layer, Population population) override;

    UiZoomRect* FindZoomHandler();
};

} // namespace Morvana
