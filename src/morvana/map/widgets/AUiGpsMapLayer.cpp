/*
 * Turns a layer's sources into markers, lines and areas under `layerParent`. Each way of
 * populating runs the same course: `StartPopulation` removes the old objects, the sources are read
 * into a list of `LayerItem`, and `Create` makes one object at most from each item. The coroutines
 * spread the creation over frames with a `FrameBudget` and report their end through
 * `populateDone`. `mapGo` holds what was created, which makes it both the object count and the
 * list that `ClearGo` destroys. The export methods read the OSM data directly and need no
 * population.
 */
#include "morvana/map/widgets/AUiGpsMapLayer.h"

#include "engine/base/text/Culture.h"
#include "engine/ui/graphics/LineGraphic.h"
#include "morvana/map/graphics/PolygonGraphics.h"
#include "morvana/map/markers/UiGpsMapOsmLayerItem.h"
#include "morvana/map/overlays/LocalizePaths.h"

namespace Morvana {

using namespace Engine;

namespace {

/// In kilometres, along the southern and the western edge.
Vector2 GroundSize(const CoordBounds& bounds) {
    // Parallels shorten towards the poles, so north of the equator the southern edge is the longer
    // one and sets the width.
    const GpsCoord southWest(bounds.minLat, bounds.minLon);
    return {GPS::HaversineDistance(southWest, {bounds.minLat, bounds.maxLon}),
            GPS::HaversineDistance({bounds.maxLat, bounds.minLon}, southWest)};
}

} // namespace

void AUiGpsMapLayer::Populate(const PopulationSettings& settings) {
    // Returns before `StartPopulation`, so a layer that was switched off keeps the objects it had.
    // The coroutines do not look at `isActive`; the map's loop does that for them.
    if (!isActive)
        return;
    StartPopulation(settings);
    // Without OSM data the custom JSON and CSV are not shown either, and the old objects are
    // already gone.
    if (!ResolveOsmData())
        return;
    for (const LayerItem& item : ReadSources(settings.box, Population::InOneCall))
        Create(settings.placement, item);
}

// `settings` is taken by value because the coroutine outlives the call: a reference to the
// caller's object could dangle after the first wait.
Routine AUiGpsMapLayer::PopulateCoroutine(PopulationSettings settings) {
    const double startTime = Time::Real();
    populateDone = false;
    StartPopulation(settings);
    if (ResolveOsmData()) {
        AWAIT(Wait::NextFrame());
        // Made after the wait and before the reading, so that the time spent on the sources counts
        // against the first frame.
        const FrameBudget budget(settings.frameRate);
        std::vector<LayerItem> items = ReadSources(settings.box, Population::OverFrames);
        AWAIT(CreateOverFrames(std::move(items), settings.placement, budget));
        LogDone(startTime);
    }
    // Reached without OSM data too, so whoever watches the flag is not left waiting.
    populateDone = true;
}

// Unlike the other two ways, this one does not need the layer to have OSM data, as all items come
// from the document. Both JSON arguments are held by value across the waits.
Routine AUiGpsMapLayer::PopulateFromUmapCoroutine(Json layerData, Json parcourLayerData, PopulationSettings settings) {
    const double startTime = Time::Real();
    populateDone = false;
    StartPopulation(settings);
    // Checked after `StartPopulation`, so a layer missing from the document ends up empty instead
    // of keeping its former objects.
    if (layerData.IsNull()) {
        Log::Error("Deserialisation Error. Layer Data is null.");
        populateDone = true;
        co_return;
    }
    AWAIT(Wait::NextFrame());
    const FrameBudget budget(settings.frameRate);
    Log::Info("[Populate] UMAP for layer {}", name);
    LayerItemList list(*this, settings.box, Population::OverFrames);
    list.AddUmap(layerData, parcourLayerData);
    // Has to come before `list.items` is moved away below. The cast gives null for items that are
    // not nodes, such as ways; the nodes kept here are shared with the items, not copied.
    for (const LayerItem& item : list.items)
        if (auto node = std::dynamic_pointer_cast<OsmNode>(item.element))
            UMapNodes.push_back(std::move(node));
    AWAIT(CreateOverFrames(std::move(list.items), settings.placement, budget));

    populateDone = true;
    if (list.NodesWithoutName() > 0)
        Log::Warning("{} where hidden because they don't have a name.", list.NodesWithoutName());
    LogDone(startTime);
}

void AUiGpsMapLayer::StartPopulation(const PopulationSettings& settings) {
    // The hook runs before the clearing, so an override can still see the objects of the previous
    // population.
    OnPopulationStarting(settings);
    ClearGo();
    // Cleared for every kind of population, so points from an earlier document do not survive a
    // change of source.
    UMapNodes.clear();
}

bool AUiGpsMapLayer::ResolveOsmData() {
    Osm* osm = OsmData();
    // The references are resolved before `ReadSources` hands the data to the list.
    if (osm)
        osm->InitRefs();
    else
        Log::Error("Error de deserialisation");
    return osm;
}

std::vector<LayerItem> AUiGpsMapLayer::ReadSources(const GpsBox& box, Population population) {
    LayerItemList list(*this, box, population);
    // Handles one text source; `add` is the list's method for its format. A `JsonError` is logged
    // and the next source is still read, while other exceptions pass on to the caller.
    const auto read = [&](const char* setting, const Shared<TextAsset>& source,
                          void (LayerItemList::*add)(std::string_view)) {
        if (!source) {
            if (LogsMissingSources(population))
                Log::Info("[Populate] {} is NULL", setting);
            return;
        }
        try {
            (list.*add)(source->text);
            Log::Info("[Populate] JSON : {}", source->text);
        } catch (const JsonError& error) {
            Log::Error("[Layer : {}] Cannot read {}: {}", name, source->Address(), error.what());
        }
    };
    // The order of reading is the order of creation, and so the order in `mapGo`: custom JSON,
    // custom CSV, then OSM data.
    read("customGpsNodeText", customGpsNodeText, &LayerItemList::AddPoiJson);
    read("customCsvData", customCsvData, &LayerItemList::AddPoiCsv);
    if (const Osm* osm = OsmData())
        list.AddOsm(*osm);
    // A member of a local object is not moved implicitly on return; without `std::move` the whole
    // list would be copied.
    return std::move(list.items);
}

Routine AUiGpsMapLayer::CreateOverFrames(std::vector<LayerItem> items, MapPlacement placement, FrameBudget budget) {
    // The widget's list of layers may be replaced while this waits.
    const Ref<AUiGpsMapLayer> layer = this;
    for (const LayerItem& item : items) {
        layer->Create(placement, item);
        // The budget is looked at only after an item that allows a pause, so items that must
        // appear together share a frame. As the check follows the creation, each frame makes at
        // least one object, however small the budget.
        if (item.allowsPause && budget.IsSpent()) {
            AWAIT(Wait::NextFrame());
            // Without this the budget would stay spent and every later pause point would cost a
            // frame.
            budget.Renew();
        }
    }
}

void AUiGpsMapLayer::LogDone(double startTime) const {
    Log::Info("[Layer : {}] Populate done in {} -- Instanciated objects : {}", name,
              Culture::Invariant().Format(Time::Real() - startTime, "G5"), mapGo.size());
}

void AUiGpsMapLayer::Create(const MapPlacement& placement, const LayerItem& item) {
    // The colour marks an item as a way. An element that has one but is no `OsmWay` makes the cast
    // throw `std::bad_cast`. The `zOffset` is used for markers only.
    if (item.wayColor)
        InstanciateOsmWay(placement, item.coord, dynamic_cast<const OsmWay&>(*item.element), *item.wayColor);
    else
        InstanciateOsmItem(placement, item.coord, item.element, item.zOffset);
}

void AUiGpsMapLayer::InstanciateOsmItem(const MapPlacement& placement, GpsCoord itemCoord,
                                        std::shared_ptr<OsmResponseObject> responseObj, float zOffset) {
    Object& marker = layerItemBlueprints.Instantiate(&layerParent->GetObject());
    // Recorded before the marker is set up, so that `ClearGo` can still remove it if a later step
    // throws.
    mapGo.emplace_back(marker);
    // A blueprint without this component still gives a marker that is placed and counted, but
    // `layerParent` does not list it.
    if (auto* item = marker.Get<UiGpsMapOsmLayerItem>()) {
        item->Init(responseObj, layerParent, tGroup);
        layerParent->AddItem(*item);
    }
    marker.SetLocalScale(kUnitScale);
    marker.SetLocalPosition(Vector3(placement.PositionOf(itemCoord), -zOffset));
    // Called last, so overrides receive a marker that is initialised, scaled and in place.
    OnMarkerCreated(marker, itemCoord, *responseObj);
}

void AUiGpsMapLayer::InstanciateOsmWay(const MapPlacement& placement, GpsCoord itemCoord, const OsmWay& way,
                                       Color colour) {
    const std::optional<CoordBounds> bounds = way.GetCoordBounds();
    // A way without bounds creates nothing and does not raise the object count.
    if (!bounds)
        return;
    const bool isArea = way.IsLooping() && FillsClosedWays();
    Object& object = Object::Create(isArea ? "WayLoop" : "WayLine", &layerParent->GetObject());
    mapGo.emplace_back(object);
    // Kilometres times map units per kilometre: a way of 0.5 by 0.2 km at a scale of 200 gets a
    // rectangle of 100 by 40. The points below are relative to this rectangle, so its size sets
    // the size of the drawing.
    UiRect::Of(object).SetSize(GroundSize(*bounds) * placement.scale);
    object.SetLocalPosition(Vector3(placement.PositionOf(itemCoord)));

    std::vector<Vector2> points = way.GetNormalisedPointList(true);
    if (isArea) {
        // A closed way repeats its first point at the end, which the outline of an area does not
        // need: a triangle arrives as four points and leaves as three. A closed way drawn as a
        // line keeps the point, or its last side would be missing.
        points.pop_back();
        auto& area = object.Add<UiTriangulator>();
        area.relativeSize = true;
        area.SetPoints(std::move(points));
    } else {
        auto& line = object.Add<LineGraphic>();
        line.SetRelative(true);
        line.SetThickness(lineWidth);
        line.SetPoints(std::move(points));
        OnLineCreated(object);
    }
    // Fetched by the base type, so one piece of code colours both the area and the line.
    Graphic& graphic = *object.Get<Graphic>();
    graphic.SetColor(colour);
    // Lines and areas take no pointer hits, which leaves the markers they overlap within reach.
    graphic.raycastTarget = false;
}

void AUiGpsMapLayer::ClearGo() {
    // Comes first, so that `layerParent` drops its items before their objects are destroyed.
    if (layerParent)
        layerParent->Clear();
    // `std::exchange` empties `mapGo` before the first `Destroy`, so code that runs during the
    // destruction finds no stale entries and cannot disturb the loop. Objects already destroyed
    // elsewhere are passed over.
    for (const Ref<Object>& object : std::exchange(mapGo, {}))
        if (object)
            object->Destroy();
}

LocalizePaths* AUiGpsMapLayer::Paths() const {
    return layerParent ? layerParent->GetObject().GetInChildren<LocalizePaths>(Search::IncludeInactive) : nullptr;
}

void AUiGpsMapLayer::ClearOsmData() {
    if (Osm* osm = OsmData())
        osm->Clear();
}

const Osm& AUiGpsMapLayer::ResolvedOsmData() {
    // Static because a reference to it is returned; all layers without data share it.
    static const Osm kEmpty;
    Osm* osm = OsmData();
    if (osm)
        osm->InitRefs();
    return osm ? *osm : kEmpty;
}

Json AUiGpsMapLayer::GetPoiJson() {
    // A layer without data gives the JSON of an empty data set, so its entry in the map's POI JSON
    // keeps the usual form.
    return OsmData() ? OsmData()->GetJson() : Osm().GetJson();
}

Json AUiGpsMapLayer::ExportOsmData2Json(const GpsBox& box) {
    return ExportPoiJson(ResolvedOsmData(), name, box);
}

std::string AUiGpsMapLayer::ExportOsmData2Csv(const GpsBox& box, std::string_view delimiter, std::string_view newline) {
    return ExportPoiCsv(ResolvedOsmData(), name, box, delimiter, newline);
}

void PopulationSettings::Describe(Type<PopulationSettings>& type) {
    type.Setting("placement", &PopulationSettings::placement)
        .Setting("box", &PopulationSettings::box)
        .Setting("frameRate", &PopulationSettings::frameRate);
}

void AUiGpsMapLayer::Describe(Type<AUiGpsMapLayer>& type) {
    // `UMapNodes` is not registered, and the object count goes through its getter because it is
    // derived from `mapGo`.
    type.Setting("name", &AUiGpsMapLayer::name)
        .Setting("isActive", &AUiGpsMapLayer::isActive)
        .Setting("calculateDistance", &AUiGpsMapLayer::calculateDistance)
        .Setting("calculateTravel", &AUiGpsMapLayer::calculateTravel)
        .Setting("transportMode", &AUiGpsMapLayer::transportMode)
        .Setting("layerParent", &AUiGpsMapLayer::layerParent)
        .Setting("tGroup", &AUiGpsMapLayer::tGroup)
        .Setting("commandBtn", &AUiGpsMapLayer::commandBtn)
        .Setting("layerItemBlueprints", &AUiGpsMapLayer::layerItemBlueprints)
        .Setting("displayWayAsPoint", &AUiGpsMapLayer::displayWayAsPoint)
        .Setting("createCenterPoiForWay", &AUiGpsMapLayer::createCenterPoiForWay)
        .Setting("lineWidth", &AUiGpsMapLayer::lineWidth)
        .Setting("lineColor", &AUiGpsMapLayer::lineColor)
        .Setting("forceLineColor", &AUiGpsMapLayer::forceLineColor)
        .Setting("lineOpacity", &AUiGpsMapLayer::lineOpacity)
        .Setting("forceLineOpacity", &AUiGpsMapLayer::forceLineOpacity)
        .Setting("hidePoiWithoutName", &AUiGpsMapLayer::hidePoiWithoutName)
        .Setting("hideRelationsWithRoles", &AUiGpsMapLayer::hideRelationsWithRoles)
        .Setting("mapGo", &AUiGpsMapLayer::mapGo)
        .Setting("customGpsNodeText", &AUiGpsMapLayer::customGpsNodeText)
        .Setting("customCsvData", &AUiGpsMapLayer::customCsvData)
        .Setting("openDataSO", &AUiGpsMapLayer::openDataSO)
        .Setting("showNodesOfRelation", &AUiGpsMapLayer::showNodesOfRelation)
        .Setting("showCenterOfRelation", &AUiGpsMapLayer::showCenterOfRelation)
        .Setting("showWaysOfRelation", &AUiGpsMapLayer::showWaysOfRelation)
        .Property("populateDone", &AUiGpsMapLayer::populateDone)
        .Property("instanciatedObjectCount", &AUiGpsMapLayer::GetInstanciatedObjectCount);
}

} // namespace Morvana
