// A set of OpenStreetMap data in its JSON form, as a map layer keeps it.

#include "fuzz/Fuzzing.h"
#include "morvana/map/documents/LayerItems.h"

using namespace Engine;
using namespace Morvana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Environment::Get();
    const std::optional<Json> json = Json::TryParse(Fuzzing::AsText(data, size));
    if (!json)
        return 0;
    Osm osm;
    try {
        osm.SetStoredJson(*json);
    } catch (const JsonError&) {
    }
    osm.InitRefs();
    for (const auto& way : osm.ways) {
        static_cast<void>(way->GetNormalisedPointList(false));
        static_cast<void>(way->GetCoordBoundsCenter());
    }
    for (const auto& relation : osm.relations)
        static_cast<void>(relation->GetCoordBoundsCenter());

    const GpsBox world(90, -180, -90, 180);
    const LayerRules rules{.displayWayAsPoint = false};
    LayerItemList items(rules, world, Population::OverFrames);
    items.AddOsm(osm);
    static_cast<void>(ExportPoiJson(osm, "layer", world));
    static_cast<void>(ExportPoiCsv(osm, "layer", world, ";", "\n"));

    // What a scene stores of the data reads back as the same data.
    const Json stored = osm.GetStoredJson();
    Osm reread;
    reread.SetStoredJson(stored);
    if (reread.GetStoredJson().Dump() != stored.Dump())
        Fuzzing::Fail("OpenStreetMap data changes when stored and read back:\n" + stored.Dump());
    return 0;
}
