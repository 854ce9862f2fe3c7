#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/FrameBudget.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/map/documents/LayerItems.h"
#include "morvana/map/geo/MapProjection.h"
#include "morvana/map/geo/TransportMode.h"
#include "morvana/map/markers/UiGpsMapOsmLayer.h"
#include "morvana/map/opendata/OpenDataSO.h"
#include "morvana/map/osm/OsmRequestBuilder.h"

namespace Morvana {

class LocalizePaths;

/// Where a layer's objects go, and how fast.
struct PopulationSettings {
    MapPlacement placement;
    /// What lies outside is left out.
    GpsBox box;
    /// The frame rate that work over frames keeps up.
    float frameRate = 30;

    static void Describe(Engine::Type<PopulationSettings>& type);
};

/// One group of places on a map, which turns its sources into markers, lines and areas: what the layers of both map
/// widgets share.
class AUiGpsMapLayer : public Engine::Trackable, public LayerRules {
public:
    bool isActive = true;
    // Not used.
    bool calculateDistance = false;
    bool calculateTravel = false;
    TransportMode transportMode = TransportMode::FOOT_WALKING;
    /// Receives every object of the layer.
    Engine::Ref<UiGpsMapOsmLayer> layerParent;
    /// Groups the markers' toggles and receives their info panels.
    Engine::Ref<Engine::ToggleGroup> tGroup;
    /// The toggle that switches the layer; hidden when there is no OSM data to show.
    Engine::Ref<Engine::Object> commandBtn;
    Engine::Prototype<> layerItemBlueprints;
    float lineWidth = 3;
    /// Places as POI JSON.
    Engine::Shared<Engine::TextAsset> customGpsNodeText;
    Engine::Shared<Engine::TextAsset> customCsvData;
    Engine::Shared<OpenDataSO> openDataSO;

    /// Every marker, line and area, in the order of their creation.
    std::vector<Engine::Ref<Engine::Object>> mapGo;
    /// The points read from a uMap document.
    OsmList<OsmNode> UMapNodes;
    /// Set when a population over frames has ended, well or not.
    bool populateDone = false;

    /// Null when the layer has none, and then it shows nothing of its own sources.
    virtual Osm* OsmData() = 0;
    virtual OsmRequestBuilder* Request() = 0;

    // A broken source is logged and passed over.
    void Populate(const PopulationSettings& settings);
    Engine::Routine PopulateCoroutine(PopulationSettings settings);
    /// From the two layers of the document, null when it lacks them.
    Engine::Routine PopulateFromUmapCoroutine(Engine::Json layerData, Engine::Json parcourLayerData,
                                              PopulationSettings settings);

    void InstanciateOsmItem(const MapPlacement& placement, GpsCoord itemCoord,
                            std::shared_ptr<OsmResponseObject> responseObj, float zOffset);
    void InstanciateOsmWay(const MapPlacement& placement, GpsCoord itemCoord, const OsmWay& way, Engine::Color colour);
    void ClearGo();
    int GetInstanciatedObjectCount() const { return int(mapGo.size()); }

    const char* GetTransportModeKey() const { return ProfileOf(transportMode); }
    /// The overlay of open-data paths in the layer's container, active or not.
    LocalizePaths* Paths() const;

    void ClearOsmData();
    Engine::Json GetPoiJson();
    std::string SerializedJson() { return GetPoiJson().Dump(); }
    virtual void SetPoiJson(const Engine::Json& json) = 0;
    /// The data set with its references resolved; an empty one when there is none.
    const Osm& ResolvedOsmData();
    Engine::Json ExportOsmData2Json(const GpsBox& box);
    std::string ExportOsmData2Csv(const GpsBox& box, std::string_view delimiter, std::string_view newline);

    static void Describe(Engine::Type<AUiGpsMapLayer>& type);

protected:
    virtual void OnPopulationStarting(const PopulationSettings&) {}
    virtual void OnMarkerCreated(Engine::Object& /*marker*/, GpsCoord, const OsmResponseObject&) {}
    virtual void OnLineCreated(Engine::Object&) {}
    virtual bool FillsClosedWays() const { return true; }
    virtual bool LogsMissingSources(Population population) const { return population == Population::InOneCall; }

private:
    void StartPopulation(const PopulationSettings& settings);
    bool ResolveOsmData();
    std::vector<LayerItem> ReadSources(const GpsBox& box, Population population);
    void Create(const MapPlacement& placement, const LayerItem& item);
    Engine::Routine CreateOverFrames(std::vector<LayerItem> items, MapPlacement placement, Engine::FrameBudget budget);
    void LogDone(double startTime) const;
};

} // namespace Morvana
