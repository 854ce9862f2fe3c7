#pragma once

#include "morvana/map/osm/OsmElements.h"

#include <map>

/// The documents of the uMap web editor: GeoJSON in layers, with one more layer for the routes to the points.
namespace Morvana::Umap {

inline constexpr const char* kRoutesLayer = "parcours";
inline constexpr const char* kRouteSuffix = "_parcour";

/// A name as documents hold it: "Église l’Abbaye - Nord" becomes "Eglise_l_Abbaye-Nord".
std::string RemoveDiacritics(std::string_view text);

/// The first layer of that name, or else of its normalised form; null when there is none.
const Engine::Json& FindLayer(const Engine::Json& document, std::string_view name);

// The properties that are texts become tags, and "displayName" gives the name.
std::shared_ptr<OsmNode> ReadPoint(const Engine::Json& feature);
std::shared_ptr<OsmWay> ReadLine(const Engine::Json& feature);

/// The layer of routes, by the point that each leads to. The document must outlive it.
class Routes {
public:
    explicit Routes(const Engine::Json& layer);

    std::optional<MatrixInfo> Find(const Engine::Json& point) const;

private:
    std::multimap<std::string, const Engine::Json*> mByTarget;
};

} // namespace Morvana::Umap
