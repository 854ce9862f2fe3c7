// A set of OpenStreetMap data in its JSON form, as a map layer keeps it: refused, or read and used.

#include "fuzz/Fuzzing.h"
#include "morvana/map/documents/LayerItems.h"

using namespace Engine;
using namespace Morvana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Environment::Get();
    const std::optional<Json> json = Json::TryParse(Fuzzing::AsText(data, size));
    if (!json)
        return 0;
    // A text without the form of a data set is refused, and the data set held before stays as it was; a bad identifier
    // costs the elements from it on.
    Osm osm;
    osm.SetStoredJson(
        Json::Parse(R"({"nodes": [{"id": "7", "lat": 48.85, "lon": 2.35, "tags": [{"k": "name", "v": "Gare"}]}]})"));
    const std::string held = osm.GetStoredJson().Dump();
    bool hasForm = true;
    try {
        Osm::CheckForm(*json);
    } catch (const JsonError&) {
        hasForm = false;
    }
    try {
        osm.SetStoredJson(*json);
        if (!hasForm)
            Fuzzing::Fail("OpenStreetMap data without the form of a data set is read:\n" + json->Dump());
    } catch (const JsonError&) {
        if (!hasForm && osm.GetStoredJson().Dump() != held)
            Fuzzing::Fail("Refused OpenStreetMap data changes the data set held before:\n" + json->Dump());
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
