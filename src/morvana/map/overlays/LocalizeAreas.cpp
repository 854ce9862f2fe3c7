/*
 * Turns open-data records into one graphic for each ring of their paths. Init gathers the records
 * and then builds the areas; from then on OnFrame redraws every stored area with the map's current
 * corners. Coordinates are filtered once, at creation, and kept in the area for those redraws.
 */
#include "morvana/map/overlays/LocalizeAreas.h"

#include "morvana/map/internal/documents/GeoJson.h"

namespace Morvana {

using namespace Engine;
using namespace OverlayDrawing;

namespace {

// Averages the vertices, not the surface: (0,0), (4,0), (4,4) and (0,4) give (2,2), and a repeated
// closing point would count twice. An empty ring would divide by zero, which the check in
// CreateAreas prevents.
Vector2 MeanPosition(const Coords& coords, const CornerMapping& mapping) {
    Vector2 sum;
    for (Vector2 coord : coords)
        sum += mapping.CoordPositionOnMap(coord);
    return sum / float(coords.size());
}

} // namespace

void LocalizeAreas::Init() {
    openDataSO->AppendNewNames(sortOpenDatas);
    CreateAreas();
}

void LocalizeAreas::CreateAreas() {
    const CornerMapping mapping = map->Corners();
    areas.clear();
    for (const OpenData& record : sortOpenDatas) {
        const Json rings = record.PathCoords();
        for (const Json& ring : rings.Items())
            if (Coords coords = mapping.KeepNear(GeoJson::ReadPositions(ring)); !coords.empty())
                CreateArea(record, std::move(coords), mapping);
    }
}

void LocalizeAreas::CreateArea(const OpenData& record, Coords coords, const CornerMapping& mapping) {
    Object& instance = areaBlueprint.Instantiate(parentTr.Get());
    Area area{
        {}, record.name, record, std::move(coords), instance, instance.GetInChildren<Label>(Search::IncludeInactive)};
    // The parameter coords has been moved from by now, so the steps below read area.coords.
    area.SetUpRing(instance, color.Value());
    area.label->SetText(record.name);
    area.label->GetObject().SetLocalPosition(Vector3(MeanPosition(area.coords, mapping)));
    area.DrawRing(drawLineFunction, area.coords, mapping);
    areas.push_back(std::move(area));
}

void LocalizeAreas::OnFrame() {
    for (const Area& area : areas)
        area.DrawRing(drawLineFunction, area.coords, map->Corners());
}

void LocalizeAreas::Describe(Type<LocalizeAreas>& type) {
    type.Setting("openDataSO", &LocalizeAreas::openDataSO)
        .Setting("color", &LocalizeAreas::color)
        .Setting("parentTr", &LocalizeAreas::parentTr)
        .Setting("areaBlueprint", &LocalizeAreas::areaBlueprint)
        .Setting("map", &LocalizeAreas::map)
        .Operation("Init", &LocalizeAreas::Init)
        .Operation("CreateAreas", &LocalizeAreas::CreateAreas);
}

} // namespace Morvana
