#pragma once

#include "engine/assets/Asset.h"
#include "morvana/map/osm/Osm.h"
#include "morvana/map/osm/OsmRequestBuilder.h"

namespace Morvana {

/// A set of OSM data as an asset, with the travel records of its nodes.
class OsmSO : public Engine::Asset {
public:
    Osm osm{Osm::Untagged::Keep};

    static void Describe(Engine::Type<OsmSO>& type);
};

/// The settings of an Overpass query as an asset.
class OsmRequestBuilderSO : public Engine::Asset, public OsmRequestBuilder {
public:
    static void Describe(Engine::Type<OsmRequestBuilderSO>& type);
};

} // namespace Morvana
