#pragma once

#include "morvana/map/widgets/AUiGpsMapLayer.h"
#include "morvana/map/widgets/SetupPoint.h"

namespace Morvana {

/// Ties a north-up map picture to the globe by two set-up points, and fills its layers: what both map widgets share.
class AUiGpsMap : public Engine::Component {
public:
    /// Read by `populateWithUmapData`, written by the export.
    Engine::Shared<Engine::TextAsset> UmapDataAsset;
    /// Fills the layers from the document in place of their own sources. Needs `usePopulateCoroutine`.
    bool populateWithUmapData = false;
    /// What the last export built.
    Engine::Json UmapData;
    float targetPopulateFramerate = 30;
    bool projectIsCenteredOnTheMap = true;
    /// (latitude, longitude), for a project that is not in the centre.
    Engine::Vector2 customProjectGpsCoord;
    // Not used.
    float drawTravelUnderXSeconds = 300;
    float drawTravelUnderXMeters = 500;
    bool isInit = false;
    /// The picture's north-west and south-east corners.
    UiGpsMapSetupPoint origin1;
    UiGpsMapSetupPoint origin2;
    /// Map units per kilometre.
    float mapScale = 0;
    bool usePopulateCoroutine = false;
    std::vector<UiGpsMapOverlay> overlays;
    // The centre and the side of the picture, from which `UpdateGpsBounds` finds its corners.
    double mapLatitude = 0;
    double mapLongitude = 0;
    /// Not used.
    bool automaticLevelOfDetail = true;
    int levelOfDetail = 17;
    double sizeInMeter = 1500;

    virtual std::vector<Engine::Ref<AUiGpsMapLayer>> Layers() = 0;
    /// Throws when there is none of that name.
    AUiGpsMapLayer& LayerNamed(std::string_view name);

    GpsBox Box() const { return {origin1.originCoord, origin2.originCoord}; }
    CornerMapping Corners() const;

    /// Measures the scale and populates, unless that was done.
    virtual void Init();
    void Populate();
    Engine::Routine PopulateCoroutine();
    void SetCommandButtons();

    // For the authors.
    void UpdateGpsBounds();
    void UpdateLayerBox();
    void ResetInitialization();
    void ClearLayerData();
    void SetOverlayPositionsFromCoords();
    void SaveOverlayCoordsFromPositions();
    /// The OSM data of every layer, under the layer's name.
    Engine::Json GetPoiJson();
    std::string PrintPoiJson() { return GetPoiJson().Dump(); }
    void ParsePoiJson(const std::string& text);
    void SetPoiJson(const Engine::Json& json);
    // These write one file for each layer into the folder of map exports.
    void ExportLayerData2Json();
    void ExportLayerData2Csv();
    void ConvertAndExportMapDataToUmap();
    Engine::Json GenerateUmapFromGpsMapData();

    static void Describe(Engine::Type<AUiGpsMap>& type);

protected:
    virtual void OnLayerPopulating(AUiGpsMapLayer&) {}
    virtual void OnLayerPopulated(AUiGpsMapLayer&, Population) {}
    virtual void OnLayerMissingFromPoiJson(AUiGpsMapLayer&) {}

private:
    /// Empty unless the two set-up points have one coordinate, which leaves no scale.
    std::string SetUpPointsProblem() const;
    void MeasureScale();
    PopulationSettings SettingsFor(const AUiGpsMapLayer& layer) const;
    Engine::Json ReadUmapDocument() const;

    Engine::RoutineHandle mPopulation;
};

} // namespace Morvana
