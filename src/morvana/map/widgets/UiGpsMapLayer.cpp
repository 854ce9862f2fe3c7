/*
 * Records the markers that a population creates and regroups them over frames into clusters, one
 * for each crowded cell of a latitude and longitude grid. OnPopulationStarting resets the records,
 * OnMarkerCreated fills them, and CreateClusters starts a routine that sorts them into cells and
 * shows each cell as its markers or as one cluster object. Cluster objects are pooled: they move
 * between clustersInScene and clustersFree. mapZoom sets how fine the grid is, so it must be up to
 * date before a regrouping starts.
 */
#include "morvana/map/widgets/UiGpsMapLayer.h"

#include "morvana/bindings/widgets/ToggleBindings.h"
#include "morvana/map/markers/UiGpsMapOsmLayerCluster.h"
#include "morvana/map/markers/UiGpsMapOsmLayerItem.h"

#include <map>

namespace Morvana {

using namespace Engine;

namespace {

// With 4 cells from 0 to 10, a value of 3 gives 3 * 0.4 = 1.2, so cell 1. A count of 0 makes the
// cell infinitely wide and puts every value in cell 0. The result is not clamped: a value at high
// gets the index cellCount, and one below low a negative index. high must differ from low.
int CellOf(float value, float low, float high, float cellCount) {
    return FloorToInt((value - low) * (1 / ((high - low) / cellCount)));
}

// Two diagonal corners describe the rect only while it is not rotated.
Rect WorldRect(const UiRect& rect) {
    const auto corners = rect.WorldCorners();
    return Rect::FromCorners(corners[0].XY(), corners[2].XY());
}

} // namespace

void UiGpsMapLayer::OnPopulationStarting(const PopulationSettings& settings) {
    mSettings = settings;
    // A regrouping still under way would go on showing cells of the previous population, so it
    // ends before the records are cleared.
    mRegrouping.Stop();
    ReleaseClusters();
    nodeInstantiates.clear();
}

void UiGpsMapLayer::OnMarkerCreated(Object& marker, GpsCoord coord, const OsmResponseObject& element) {
    marker.SetName(fmt::format("{}_{}", name, element.id));
    nodeInstantiates.push_back({marker, coord});
}

void UiGpsMapLayer::SetEvents(bool state) {
    Toggle* toggle = commandBtn ? commandBtn->Get<Toggle>() : nullptr;
    if (!toggle)
        return;
    // Removing first keeps repeated calls with true from adding the handler twice;
    // UiGpsMapV2::Init makes such a call each time it runs.
    toggle->onValueChanged.Remove(this, &UiGpsMapLayer::RefreshCluster);
    if (state)
        toggle->onValueChanged.Add(this, &UiGpsMapLayer::RefreshCluster);
}

void UiGpsMapLayer::RefreshCluster(bool isOn) {
    // Forced, so the result does not depend on whether the bound set already holds the toggle's
    // new state.
    if (isOn)
        CreateClusters(true, false);
}

bool UiGpsMapLayer::IsSwitchedOn() const {
    // A layer without a button counts as on, but one whose button has no bound value counts as
    // off.
    if (!commandBtn)
        return true;
    const auto* binding = commandBtn->Get<ToggleStringSetBinding>();
    return binding && binding->bindedValue && binding->bindedValue->Contain(binding->reference.Text());
}

void UiGpsMapLayer::CreateClusters(bool forceCreation, bool maximumZoom) {
    if (!forceCreation && !IsSwitchedOn())
        return;
    // Two routines at once would fight over the same cells and the same pool, so the new one
    // replaces the old.
    mRegrouping.Stop();
    isMaximumZoom = maximumZoom;
    if (const Ref<Component> host = tGroup ? Ref<Component>(tGroup) : Ref<Component>(layerParent))
        mRegrouping = host->Start(CreateClustersCoroutine());
}

Routine UiGpsMapLayer::CreateClustersCoroutine() {
    // The routine's host may outlive the widget.
    const Ref<UiGpsMapLayer> layer = this;
    FrameBudget budget(mSettings.frameRate);
    // The old clusters return to the pool first, so that ShowCell can use them again. All cells
    // are sorted before the first wait.
    ReleaseClusters();
    SortIntoCells();
    // The layer is tested before its cells are touched, because it may have gone during the wait.
    for (size_t cell = 0; layer && cell < clusters.size(); ++cell) {
        // The budget is looked at only after a cell that became a cluster; cells that merely show
        // their markers never cause a wait.
        if (ShowCell(clusters[cell]) && budget.IsSpent()) {
            AWAIT(Wait::NextFrame());
            budget.Renew();
        }
    }
}

void UiGpsMapLayer::ReleaseClusters() {
    clustersFree.insert(clustersFree.end(), clustersInScene.begin(), clustersInScene.end());
    clustersInScene.clear();
    // Null references must go before the loop below dereferences what is left.
    std::erase(clustersFree, nullptr);
    for (const Ref<Object>& cluster : clustersFree)
        cluster->SetActive(false);
}

std::pair<int, int> UiGpsMapLayer::GetClustedID(GpsCoord coord, float zoom) const {
    const GpsBox& box = mSettings.box;
    const CoordBounds grid = request ? CoordBounds{request->minLat, request->maxLat, request->minLon, request->maxLon}
                                     : CoordBounds{box.South(), box.North(), box.West(), box.East()};
    // Latitude gives the first index and longitude the second. In a box from 40 to 44 degrees
    // north with a zoom of 4, latitude 41.5 falls in row 1.
    return {CellOf(coord.latitude, grid.minLat, grid.maxLat, zoom),
            CellOf(coord.longitude, grid.minLon, grid.maxLon, zoom)};
}

void UiGpsMapLayer::SortIntoCells() {
    clusters.clear();
    // Maps a cell to its index in clusters, which stays valid when that vector grows, as a pointer
    // would not. Markers in cells A, B, A give two entries, with two markers and one.
    std::map<std::pair<int, int>, size_t> places;
    for (const NodeInstantiate& node : nodeInstantiates) {
        if (!node.nodeGo)
            continue;
        const std::pair<int, int> cell = GetClustedID(node.nodeGpsCoord, mapZoom);
        const auto [place, isNew] = places.try_emplace(cell, clusters.size());
        if (isNew)
            clusters.push_back({cell.first, cell.second});
        clusters[place->second].clusterInstantiates.push_back(node);
    }
}

bool UiGpsMapLayer::ShowCell(const ClusterData& cell) {
    // A lone marker stays itself, and at maximum zoom even a shared cell shows its markers.
    const bool isCluster = cell.clusterInstantiates.size() >= 2 && layerClusterBlueprints && !isMaximumZoom;
    std::vector<Ref<Object>> members;
    double latitudes = 0, longitudes = 0;
    for (const auto& [marker, coord] : cell.clusterInstantiates) {
        // A marker may have been destroyed while the routine waited for a frame.
        if (marker)
            marker->SetActive(!isCluster);
        members.push_back(marker);
        latitudes += coord.latitude;
        longitudes += coord.longitude;
    }
    // Taken before the members are moved into the cluster, which stands at their mean: latitudes
    // 48.0 and 48.2 place it at 48.1.
    const double count = double(members.size());
    if (isCluster)
        InstanciateCluster(mSettings.placement, {float(latitudes / count), float(longitudes / count)},
                           std::move(members), 0);
    return isCluster;
}

void UiGpsMapLayer::InstanciateCluster(const MapPlacement& placement, GpsCoord itemCoord,
                                       std::vector<Ref<Object>> sceneObjects, float zOffset) {
    // A new object also passes through the pool, so the code below has one source to take from.
    if (clustersFree.empty())
        clustersFree.emplace_back(
            layerClusterBlueprints.Instantiate(&layerParent->GetObject(), [](Object& copy) { copy.SetActive(false); }));
    // From the back: taking the front would move the whole pool along for each cluster of a regrouping.
    Object& cluster = *clustersInScene.emplace_back(std::move(clustersFree.back()));
    // Drops the slot emptied by the move. The reference above is to the object itself and not to a
    // vector element, so it stays valid.
    clustersFree.pop_back();
    if (auto* marker = cluster.Get<UiGpsMapOsmLayerCluster>())
        marker->Init(std::move(sceneObjects));
    cluster.SetLocalScale(kUnitScale);
    cluster.SetLocalPosition(Vector3(placement.PositionOf(itemCoord), -zOffset));
    // Activated last, when its members, scale and position are set.
    cluster.SetActive(true);
}

bool UiGpsMapLayer::IsInsideScrollView(const UiRect& item, const UiRect& viewport) {
    return WorldRect(item).Overlaps(WorldRect(viewport));
}

void UiGpsMapLayer::ClearNodeInstantiates() {
    // The member is emptied before the first marker is destroyed, so code that runs during the
    // destruction finds no half-destroyed list.
    for (const NodeInstantiate& node : std::exchange(nodeInstantiates, {}))
        if (node.nodeGo)
            node.nodeGo->DestroyNow();
}

void UiGpsMapLayer::FillNodeInstantiates() {
    // Without data the existing records stay as they are.
    if (!osmDataSO) {
        Log::Info("{} n'a pas de data ou de nodes", name);
        return;
    }
    nodeInstantiates.clear();
    for (Object* child : layerParent->GetObject().Children()) {
        const auto* marker = child->Get<UiGpsMapOsmLayerItem>();
        if (!marker)
            continue;
        // The coordinate comes from the data, not from the marker's position. A marker with an
        // unknown ID is logged and takes no part in the grouping.
        if (const auto node = osmDataSO->osm.FindNode(marker->ID()))
            nodeInstantiates.push_back({child, node->Coord()});
        else
            Log::Info("{} n'a pas l'ID {} de data", name, marker->ID());
    }
}

void NodeInstantiate::Describe(Type<NodeInstantiate>& type) {
    type.Setting("nodeGo", &NodeInstantiate::nodeGo).Setting("nodeGpsCoord", &NodeInstantiate::nodeGpsCoord);
}

void UiGpsMapLayer::Describe(Type<UiGpsMapLayer>& type) {
    type.Inherits<AUiGpsMapLayer>()
        .Setting("request", &UiGpsMapLayer::request)
        .Setting("osmDataSO", &UiGpsMapLayer::osmDataSO)
        .Setting("layerClusterBlueprints", &UiGpsMapLayer::layerClusterBlueprints)
        .Setting("nodeInstantiates", &UiGpsMapLayer::nodeInstantiates)
        .Setting("lastPopulation", &UiGpsMapLayer::mSettings)
        .Setting("mapZoom", &UiGpsMapLayer::mapZoom)
        .Setting("clustersInScene", &UiGpsMapLayer::clustersInScene)
        .Setting("clustersFree", &UiGpsMapLayer::clustersFree)
        .Property("isMaximumZoom", &UiGpsMapLayer::isMaximumZoom)
        .Property("clusterCount", &UiGpsMapLayer::ClusterCount);
}

} // namespace Morvana
