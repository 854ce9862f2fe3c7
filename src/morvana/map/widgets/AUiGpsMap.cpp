/*
 * Fills the layers of a map and moves their data in and out as POI JSON, CSV and uMap documents.
 * `Init` measures `mapScale` from the two set-up points, then populates layer after layer, either
 * in one call or as a coroutine over frames; both ways read that stored scale through
 * `SettingsFor`. `isInit` is set once the last layer is through and blocks a further `Init` until
 * `ResetInitialization`. The authoring methods work on the same set-up points: after
 * `UpdateGpsBounds` has moved their coordinates, the scale and the layers' request boxes are stale
 * until they are measured and updated again.
 */
#include "morvana/map/widgets/AUiGpsMap.h"

#include "engine/base/text/Text.h"
#include "morvana/map/internal/documents/Exports.h"
#include "morvana/map/internal/documents/UmapReader.h"
#include "morvana/map/internal/documents/UmapWriter.h"
#include "morvana/map/overlays/LocalizePaths.h"
#include "morvana/map/tiles/TileSystem.h"

#include <map>

namespace Morvana {

using namespace Engine;

namespace {

// Narrowing to float costs some precision: between 32 and 64 degrees a float moves in steps of
// about 0.0000038 degrees, or 0.4 m of latitude.
GpsCoord CoordOfPixel(MapPixel pixel, int levelOfDetail) {
    const LatLong point = TileSystem::PixelXYToLatLong(pixel, levelOfDetail);
    return {float(point.latitude), float(point.longitude)};
}

// A slash in a layer's name would read as a folder in the path. Names that differ only in what is
// replaced here, such as `A/B` and `A_B`, yield the same file name.
std::string FileNameOf(const AUiGpsMapLayer& layer, const char* ending) {
    return Text::Replace(Umap::RemoveDiacritics(layer.name), "/", "_") + ending;
}

} // namespace

AUiGpsMapLayer& AUiGpsMap::LayerNamed(std::string_view name) {
    std::vector<std::string> known;
    for (const auto& layer : Layers()) {
        if (layer->name == name)
            return *layer;
        // Collected on the way, so that the error can list every name there is. Of two layers with
        // one name, the first is found.
        known.push_back(layer->name);
    }
    throw std::invalid_argument(DescribeUnknown("map layer", name, known));
}

CornerMapping AUiGpsMap::Corners() const {
    return {origin1.originCoord, origin2.originCoord, UiRect::Of(GetObject()).Size()};
}

void AUiGpsMap::Init() {
    if (isInit)
        return;
    // The scale comes first, since both ways of populating use the stored `mapScale` and neither
    // measures it.
    MeasureScale();
    // While a coroutine runs, `isInit` is still false and a second `Init` gets this far. Without
    // the stop, two populations would fill the same layers.
    mPopulation.Stop();
    if (usePopulateCoroutine)
        mPopulation = Start(PopulateCoroutine());
    else
        Populate();
}

std::string AUiGpsMap::SetUpPointsProblem() const {
    // Written as `> 0` so that a distance that is not a number counts as a problem too.
    if (GPS::HaversineDistance(origin1.originCoord, origin2.originCoord) > 0)
        return {};
    return "The two set-up points of a map need different coordinates";
}

void AUiGpsMap::MeasureScale() {
    if (const std::string problem = SetUpPointsProblem(); !problem.empty())
        throw std::runtime_error(problem);
    const float kilometres = GPS::HaversineDistance(origin1.originCoord, origin2.originCoord);
    // Set-up points 500 map units and 2.5 km apart give a scale of 200.
    mapScale = Distance(origin1.PositionIn(GetObject()), origin2.PositionIn(GetObject())) / kilometres;
}

PopulationSettings AUiGpsMap::SettingsFor(const AUiGpsMapLayer& layer) const {
    // The position is taken in the space of `layerParent`, where the layer's objects are placed,
    // and not in the map's own as in `MeasureScale`. The layer therefore needs its `layerParent`.
    return {{origin1.PositionIn(layer.layerParent->GetObject()), origin1.originCoord, mapScale},
            Box(),
            targetPopulateFramerate};
}

void AUiGpsMap::Populate() {
    for (const auto& layer : Layers()) {
        if (!layer->isActive)
            continue;
        // Only `PopulateCoroutine` reads the document, so each active layer is skipped here with
        // an error.
        if (populateWithUmapData) {
            Log::Error("Please use coroutine to load UMap data");
            continue;
        }
        OnLayerPopulating(*layer);
        Guarded([&] { layer->Populate(SettingsFor(*layer)); });
        OnLayerPopulated(*layer, Population::InOneCall);
    }
    // Set even when layers were skipped, so `Init` does not try them again before a reset.
    isInit = true;
}

Routine AUiGpsMap::PopulateCoroutine() {
    const double startTime = Time::Real();
    int objectCount = 0;
    AWAIT(Wait::NextFrame());
    // Without an asset the layers fall back on their own sources. With an asset that cannot be
    // parsed they do not: this stays true, the document is null, and the layers come out empty.
    const bool readsUmap = populateWithUmapData && UmapDataAsset;
    const Json document = readsUmap ? ReadUmapDocument() : Json();
    // `document` lives in the coroutine's frame until the end, so `routes` stays valid across the
    // waits.
    const Json& routes = Umap::FindLayer(document, Umap::kRoutesLayer);

    // `Layers` returns its list by value, so the loop walks a copy taken at the start, even if the
    // map's list changes between frames.
    for (const auto& layer : Layers()) {
        if (!layer->isActive)
            continue;
        // The document holds the open-data paths as lines.
        if (LocalizePaths* paths = layer->Paths())
            paths->GetObject().SetActive(!readsUmap);
        OnLayerPopulating(*layer);
        try {
            const PopulationSettings settings = SettingsFor(*layer);
            if (readsUmap)
                AWAIT(layer->PopulateFromUmapCoroutine(Umap::FindLayer(document, layer->name), routes, settings));
            else
                AWAIT(layer->PopulateCoroutine(settings));
        } catch (const std::exception& error) {
            Log::Error("[Layer : {}] {}", layer->name, error.what());
            // The exception cut the layer's coroutine short after it had reset this flag; left
            // false, the layer would look busy for good. The loop then goes on, so one failed
            // layer does not stop the others.
            layer->populateDone = true;
        }
        OnLayerPopulated(*layer, Population::OverFrames);
        objectCount += layer->GetInstanciatedObjectCount();
    }
    isInit = true;
    Log::Info("[UiGPS] TOTAL Populate done in {} -- Instanciated objects : {}",
              Culture::Invariant().Format(Time::Real() - startTime, "G5"), objectCount);
}

// Needs `UmapDataAsset` to be set, which `PopulateCoroutine` checks first. A parse error is logged
// and gives a null document.
Json AUiGpsMap::ReadUmapDocument() const {
    try {
        return Json::Parse(UmapDataAsset->text);
    } catch (const JsonError& error) {
        Log::Error("[UiGPS] Cannot read {}: {}", UmapDataAsset->Address(), error.what());
        return {};
    }
}

void AUiGpsMap::SetCommandButtons() {
    // Several layers may share a button, so their counts are summed before it is switched: with 0
    // and 7 elements it stays visible. Inactive layers add 0 but still enter the map, so a button
    // with no other layer gets hidden.
    std::map<Ref<Object>, int> elementCounts;
    for (const auto& layer : Layers())
        if (layer->commandBtn)
            elementCounts[layer->commandBtn] +=
                layer->isActive && layer->OsmData() ? layer->OsmData()->ElementCount() : 0;
    for (const auto& [button, count] : elementCounts)
        button->SetActive(count != 0);
}

void AUiGpsMap::UpdateGpsBounds() {
    const PixelRect area = TileSystem::GetPixelRect(levelOfDetail, mapLatitude, mapLongitude, sizeInMeter);
    // Pixel rows grow southwards, so the minimum is the north-west corner.
    origin1.originCoord = CoordOfPixel(area.Min(), levelOfDetail);
    origin2.originCoord = CoordOfPixel(area.Max(), levelOfDetail);
}

void AUiGpsMap::UpdateLayerBox() {
    for (const auto& layer : Layers())
        if (OsmRequestBuilder* request = layer->Request())
            request->SetCorners(origin1.originCoord, origin2.originCoord);
}

void AUiGpsMap::ResetInitialization() {
    // Stopped before the layers are cleared, or the coroutine would go on adding objects to them.
    // This reaches only a population that `Init` started.
    mPopulation.Stop();
    isInit = false;
    for (const auto& layer : Layers())
        layer->ClearGo();
}

void AUiGpsMap::ClearLayerData() {
    for (const auto& layer : Layers())
        layer->ClearOsmData();
}

void AUiGpsMap::SetOverlayPositionsFromCoords() {
    // Throws when the set-up points coincide, before any overlay has moved.
    MeasureScale();
    for (UiGpsMapOverlay& overlay : overlays)
        overlay.SetPositionFromCoord(overlay.OriginPosition(origin1), origin1, mapScale);
}

void AUiGpsMap::SaveOverlayCoordsFromPositions() {
    MeasureScale();
    for (UiGpsMapOverlay& overlay : overlays)
        overlay.SaveCoordFromCurrentPosition(overlay.OriginPosition(origin1), origin1, mapScale);
}

Json AUiGpsMap::GetPoiJson() {
    Json json = Json::Object();
    // The layer's name is the key, and `SetPoiJson` looks it up again: data saved before a layer
    // was renamed is no longer found for it.
    for (const auto& layer : Layers())
        json.Set(layer->name, layer->GetPoiJson());
    return json;
}

void AUiGpsMap::ParsePoiJson(const std::string& text) {
    if (const std::optional<Json> json = Json::TryParse(text))
        SetPoiJson(*json);
    else
        Log::Error("Cannot parse json :\n{}", text);
}

// Goes by the map's layers, so entries in the JSON that match no layer are ignored without a
// message.
void AUiGpsMap::SetPoiJson(const Json& json) {
    for (const auto& layer : Layers()) {
        if (const Json* data = json.Find(layer->name)) {
            layer->SetPoiJson(*data);
        } else {
            Log::Warning("no json poi info for layer : {}", layer->name);
            OnLayerMissingFromPoiJson(*layer);
        }
    }
}

void AUiGpsMap::ExportLayerData2Json() {
    for (const auto& layer : Layers())
        WriteMapExport(FileNameOf(*layer, ".json"), AsBytes(layer->ExportOsmData2Json(Box()).DumpIndented()));
}

void AUiGpsMap::ExportLayerData2Csv() {
    for (const auto& layer : Layers())
        WriteMapExport(FileNameOf(*layer, ".csv"), AsBytes(layer->ExportOsmData2Csv(Box(), ",", "\n")));
}

void AUiGpsMap::ConvertAndExportMapDataToUmap() {
    Log::Info("Converting GPS Map data to Umap.");
    if (!UmapDataAsset) {
        Log::Error("Asset file is null");
        return;
    }
    UmapData = GenerateUmapFromGpsMapData();
    // Replaces the text that `PopulateCoroutine` parses, so the next population from uMap data
    // shows this export.
    UmapDataAsset->text = UmapData.DumpIndented() + "\n";
    Log::Info("UMap convertion done.");
}

Json AUiGpsMap::GenerateUmapFromGpsMapData() {
    Umap::Writer writer({origin1.originCoord, origin2.originCoord});
    for (const auto& layer : Layers()) {
        // Only a view of the asset's records, used up by `AddLayer` below; it stays empty for a
        // layer without a path overlay or without open data.
        std::span<const OpenData> records;
        if (const LocalizePaths* paths = layer->Paths(); paths && paths->openDataSO)
            records = paths->openDataSO->datas;
        writer.AddLayer(*layer, layer->ResolvedOsmData(), records);
    }
    return writer.Document({UmapDataAsset ? UmapDataAsset->Name() : "", mapLatitude, mapLongitude, levelOfDetail});
}

void AUiGpsMap::Describe(Type<AUiGpsMap>& type) {
    // `SetUpPointsProblem` serves twice: registered here as a check, and in `MeasureScale` as the
    // text of the exception.
    type.Setting("UmapDataAsset", &AUiGpsMap::UmapDataAsset)
        .Setting("populateWithUmapData", &AUiGpsMap::populateWithUmapData)
        .Setting("targetPopulateFramerate", &AUiGpsMap::targetPopulateFramerate)
        .Setting("projectIsCenteredOnTheMap", &AUiGpsMap::projectIsCenteredOnTheMap)
        .Setting("customProjectGpsCoord", &AUiGpsMap::customProjectGpsCoord)
        .Setting("drawTravelUnderXSeconds", &AUiGpsMap::drawTravelUnderXSeconds)
        .Setting("drawTravelUnderXMeters", &AUiGpsMap::drawTravelUnderXMeters)
        .Setting("isInit", &AUiGpsMap::isInit)
        .Setting("origin1", &AUiGpsMap::origin1)
        .Setting("origin2", &AUiGpsMap::origin2)
        .Setting("mapScale", &AUiGpsMap::mapScale)
        .Setting("usePopulateCoroutine", &AUiGpsMap::usePopulateCoroutine)
        .Setting("overlays", &AUiGpsMap::overlays)
        .Setting("mapLatitude", &AUiGpsMap::mapLatitude)
        .Setting("mapLongitude", &AUiGpsMap::mapLongitude)
        .Setting("automaticLevelOfDetail", &AUiGpsMap::automaticLevelOfDetail)
        .Setting("levelOfDetail", &AUiGpsMap::levelOfDetail)
        .Setting("sizeInMeter", &AUiGpsMap::sizeInMeter)
        .Property("UmapData", &AUiGpsMap::UmapData)
        .Check(&AUiGpsMap::SetUpPointsProblem)
        .Property("poiJson", &AUiGpsMap::GetPoiJson)
        .Operation("Init", &AUiGpsMap::Init)
        .Operation("Populate", &AUiGpsMap::Populate)
        .Operation("SetCommandButtons", &AUiGpsMap::SetCommandButtons)
        .Operation("UpdateGpsBounds", &AUiGpsMap::UpdateGpsBounds)
        .Operation("UpdateLayerBox", &AUiGpsMap::UpdateLayerBox)
        .Operation("ResetInitialization", &AUiGpsMap::ResetInitialization)
        .Operation("ClearLayerData", &AUiGpsMap::ClearLayerData)
        .Operation("SetOverlayPositionsFromCoords", &AUiGpsMap::SetOverlayPositionsFromCoords)
        .Operation("SaveOverlayCoordsFromPositions", &AUiGpsMap::SaveOverlayCoordsFromPositions)
        .Operation("ParsePoiJson", &AUiGpsMap::ParsePoiJson)
        .Operation("SetPoiJson", &AUiGpsMap::SetPoiJson)
        .Operation("ExportLayerData2Json", &AUiGpsMap::ExportLayerData2Json)
        .Operation("ExportLayerData2Csv", &AUiGpsMap::ExportLayerData2Csv)
        .Operation("ConvertAndExportMapDataToUmap", &AUiGpsMap::ConvertAndExportMapDataToUmap);
}

} // namespace Morvana
