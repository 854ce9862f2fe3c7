/*
 * Registers the settings of the OSM data asset and of the Overpass query asset, where the query's
 * request is a property read through a getter and not a setting.
 */
#include "morvana/map/osm/OsmAssets.h"

namespace Morvana {

using namespace Engine;

// The whole set is a single setting, which Osm reads and writes itself in its stored form.
void OsmSO::Describe(Type<OsmSO>& type) {
    type.Setting("osm", &OsmSO::osm);
}

void OsmRequestBuilderSO::Describe(Type<OsmRequestBuilderSO>& type) {
    type.Setting("kvList", &OsmRequestBuilderSO::kvList)
        .Setting("overrideKv", &OsmRequestBuilderSO::overrideKv)
        .Setting("overrideKvList", &OsmRequestBuilderSO::overrideKvList)
        .Setting("minLat", &OsmRequestBuilderSO::minLat)
        .Setting("minLon", &OsmRequestBuilderSO::minLon)
        .Setting("maxLat", &OsmRequestBuilderSO::maxLat)
        .Setting("maxLon", &OsmRequestBuilderSO::maxLon)
        .Setting("combineKv", &OsmRequestBuilderSO::combineKv)
        .Setting("queryNode", &OsmRequestBuilderSO::queryNode)
        .Setting("queryWay", &OsmRequestBuilderSO::queryWay)
        .Setting("queryRelation", &OsmRequestBuilderSO::queryRelation)
        .Property("request", &OsmRequestBuilderSO::GetRequest);
}

} // namespace Morvana
