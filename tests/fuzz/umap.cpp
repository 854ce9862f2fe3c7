// A map document of the web editor: layers of points and lines, and a layer of routes to the points.

#include "fuzz/Fuzzing.h"
#include "morvana/map/documents/LayerItems.h"
#include "morvana/map/internal/documents/UmapReader.h"

using namespace Engine;
using namespace Morvana;

// Input that is not JSON is dropped early, since the reader works on a parsed document.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Environment::Get();
    const std::optional<Json> document = Json::TryParse(Fuzzing::AsText(data, size));
    if (!document)
        return 0;
    const Json& routes = Umap::FindLayer(*document, Umap::kRoutesLayer);
    for (const Json& layer : (*document)["layers"].Items()) {
        const std::string name = layer["_umap_options"]["name"].AsText();
        // Each layer is read under both settings of the rules, each tied to its own way of
        // populating.
        for (const bool asPoints : {true, false}) {
            const LayerRules rules{.name = name, .displayWayAsPoint = asPoints, .hidePoiWithoutName = asPoints};
            LayerItemList items(rules, GpsBox(90, -180, -90, 180),
                                asPoints ? Population::InOneCall : Population::OverFrames);
            // The layer is looked up again by its name instead of being passed on from the loop,
            // so the lookup also meets whatever names the input holds.
            items.AddUmap(Umap::FindLayer(*document, name), routes);
        }
    }
    return 0;
}
