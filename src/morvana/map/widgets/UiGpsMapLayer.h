#pragma once

#include "morvana/map/osm/OsmAssets.h"
#include "morvana/map/widgets/AUiGpsMapLayer.h"

namespace Morvana {

/// A marker, and the place that it stands for.
struct NodeInstantiate {
    Engine::Ref<Engine::Object> nodeGo;
    GpsCoord nodeGpsCoord;

    static void Describe(Engine::Type<NodeInstantiate>& type);
};

/// The markers in one cell of the cluster grid.
struct ClusterData {
    int latID = 0;
    int lonID = 0;
    std::vector<NodeInstantiate> clusterInstantiates;
};

/// A layer of `UiGpsMapV2`: its data lies in assets, and the markers that share a cell of a grid become one cluster.
class UiGpsMapLayer : public AUiGpsMapLayer {
public:
    /// Its box is the extent of the grid; without it, the map's is.
    Engine::Shared<OsmRequestBuilderSO> request;
    Engine::Shared<OsmSO> osmDataSO;
    /// Without it the markers are never grouped.
    Engine::Prototype<> layerClusterBlueprints;

    std::vector<NodeInstantiate> nodeInstantiates;
    std::vector<ClusterData> clusters;
    /// The number of cells along each side of the grid.
    float mapZoom = 0;
    /// Whether the last regrouping was to show every marker.
    bool isMaximumZoom = false;
    std::vector<Engine::Ref<Engine::Object>> clustersInScene;
    /// Hidden, and kept for the next regrouping.
    std::vector<Engine::Ref<Engine::Object>> clustersFree;

    Osm* OsmData() override { return osmDataSO ? &osmDataSO->osm : nullptr; }
    OsmRequestBuilder* Request() override { return request.Get(); }
    void SetPoiJson(const Engine::Json& json) override { osmDataSO->osm.SetJson(json); }

    /// Starts or stops listening to the command button's toggle.
    void SetEvents(bool state);
    void RefreshCluster(bool isOn);
    /// Regroups over frames; unless forced, only a layer that is switched on.
    void CreateClusters(bool forceCreation, bool maximumZoom);
    int ClusterCount() const { return int(clustersInScene.size()); }
    /// The cell's row and column, in a grid of `zoom` by `zoom`.
    std::pair<int, int> GetClustedID(GpsCoord coord, float zoom) const;
    void InstanciateCluster(const MapPlacement& placement, GpsCoord itemCoord,
                            std::vector<Engine::Ref<Engine::Object>> sceneObjects, float zOffset);
    static bool IsInsideScrollView(const Engine::UiRect& item, const Engine::UiRect& viewport);

    /// Destroys the recorded markers at once.
    void ClearNodeInstantiates();
    /// Makes the records anew from the markers in the container.
    void FillNodeInstantiates();

    static void Describe(Engine::Type<UiGpsMapLayer>& type);

private:
    void OnPopulationStarting(const PopulationSettings& settings) override;
    void OnMarkerCreated(Engine::Object& marker, GpsCoord coord, const OsmResponseObject& element) override;
    void OnLineCreated(Engine::Object& line) override { line.SetSiblingIndex(0); }

    bool IsSwitchedOn() const;
    Engine::Routine CreateClustersCoroutine();
    void ReleaseClusters();
    void SortIntoCells();
    /// True when the cell became a cluster.
    bool ShowCell(const ClusterData& cell);

    /// Those of the last population.
    PopulationSettings mSettings;
    Engine::RoutineHandle mRegrouping;
};

} // namespace Morvana
