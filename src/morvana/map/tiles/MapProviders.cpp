/*
 * Builds the addresses of map tiles for several tile services. GetTiles finds the tiles that cover
 * a square and asks the virtual TileUrl for each address; the providers do this by filling the
 * placeholders of a template whose host and token ServiceUrl reads from the configuration.
 * TileInfo carries the address with the tile's position, and masks the token when it is written as
 * text.
 */
#include "morvana/map/tiles/MapProviders.h"

#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "morvana/map/tiles/TileSystem.h"

#include <fmt/format.h>

#include <array>

namespace Morvana {

using namespace Engine;

namespace {

// As many as a square of 256 by 256 tiles. Being a double, it is compared without narrowing the
// product.
constexpr double kMaxTiles = 65536;

/// The template of a service's addresses. A path that ends on "token=" is completed by the service's token.
std::string ServiceUrl(std::string_view service, std::string_view path) {
    const Json& settings = Device::Current().configuration["tileServices"][service];
    std::string url = settings["host"].AsText();
    // The configured host may be given with or without its final slash.
    if (!url.ends_with('/'))
        url += '/';
    // "access_token=" also ends on "token=", so it is completed in the same way.
    return url.append(path).append(path.ends_with("token=") ? settings["token"].AsText() : "");
}

std::string FillTemplate(std::string url, int x, int y, int zoomLevel) {
    url = Text::Replace(url, "{ZOOM_LEVEL}", std::to_string(zoomLevel));
    url = Text::Replace(url, "{COLUMN}", std::to_string(x));
    url = Text::Replace(url, "{ROW}", std::to_string(y));
    // The quad key joins column, row and level in one string: column 1, row 2 at level 2 gives
    // "21".
    return Text::Replace(url, "{QUAD_KEY}", TileSystem::TileXYToQuadKey({x, y}, zoomLevel));
}

} // namespace

std::string TileInfo::MaskedUrl() const {
    // Everything from the token onwards is cut, so the token has to stay the last part of an
    // address, as ServiceUrl places it.
    const size_t token = url.find("token=");
    return token == std::string::npos ? url : url.substr(0, token) + "token=***";
}

std::string TileInfo::ToString() const {
    return fmt::format("(x {}, y {}, zoom {}) {}", x, y, zoom, MaskedUrl());
}

std::vector<TileInfo> AMorvanaMapProvider::GetTiles(double latitude, double longitude, double sizeInMeter,
                                                    int zoomLevel) const {
    const auto [first, last] = TileSystem::GetBounds(latitude, longitude, sizeInMeter, zoomLevel);
    // Checked before any address is built. Both ends are included, so columns 10 to 12 and rows 4
    // to 5 make 3 * 2 = 6 tiles. Adding 1.0 makes the product a double, which cannot overflow as
    // an int would.
    if ((last.x - first.x + 1.0) * (last.y - first.y + 1.0) > kMaxTiles)
        throw std::length_error(
            fmt::format("{} m at level {} are more than {} tiles", sizeInMeter, zoomLevel, kMaxTiles));
    std::vector<TileInfo> tiles;
    for (int x = first.x; x <= last.x; ++x)
        for (int y = first.y; y <= last.y; ++y)
            tiles.push_back({TileUrl(x, y, zoomLevel), x, y, zoomLevel});
    return tiles;
}

std::string ArcGisMapProvider::TileUrl(int x, int y, int zoomLevel) const {
    // The row comes before the column here, unlike in the other services' paths.
    constexpr auto kPath = "ArcGIS/rest/services/World_Topo_Map/MapServer/tile/{ZOOM_LEVEL}/{ROW}/{COLUMN}.png";
    return FillTemplate(ServiceUrl("arcGis", kPath), x, y, zoomLevel);
}

// The configuration is read once, here, and TileUrl only fills in the stored template. The other
// providers read it for each tile.
BingMapProvider::BingMapProvider(BingServer server) {
    if (server == BingServer::areal)
        currentUrl = ServiceUrl("bing", "tiles/a{QUAD_KEY}.jpeg?g=854&mkt=fr-FR&token=");
    else if (server == BingServer::road)
        currentUrl = ServiceUrl("bing", "tiles/r{QUAD_KEY}.jpeg?g=129&mkt=fr-FR&token=");
}

std::string BingMapProvider::TileUrl(int x, int y, int zoomLevel) const {
    return FillTemplate(currentUrl, x, y, zoomLevel);
}

std::string MapBoxProvider::TileUrl(int x, int y, int zoomLevel) const {
    // In the order of MapBoxServer, whose value is the index below. A new server needs its style
    // at the same place; a value past the end makes at() throw.
    constexpr std::array kStyles{"light-v10",    "dark-v10",     "streets-v11",
                                 "outdoors-v11", "satellite-v9", "satellite-streets-v11"};
    const std::string style = kStyles.at(size_t(currentServer));
    return FillTemplate(
        ServiceUrl("mapBox", "styles/v1/mapbox/" + style + "/tiles/{ZOOM_LEVEL}/{COLUMN}/{ROW}?access_token="), x, y,
        zoomLevel);
}

std::string OsmMapProvider::TileUrl(int x, int y, int zoomLevel) const {
    if (currentServer == OsmServer::tileA)
        return FillTemplate(ServiceUrl("osm", "{ZOOM_LEVEL}/{COLUMN}/{ROW}.png"), x, y, zoomLevel);
    if (currentServer == OsmServer::cycleTileA)
        return FillTemplate(ServiceUrl("osmCycle", "cycle/{ZOOM_LEVEL}/{COLUMN}/{ROW}.png"), x, y, zoomLevel);
    // A value outside the enumeration gives an empty address.
    return "";
}

} // namespace Morvana
