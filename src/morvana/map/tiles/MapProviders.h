#pragma once

#include <string>
#include <vector>

namespace Morvana {

struct TileInfo {
    std::string url;
    int x = 0;
    int y = 0;
    int zoom = 0;

    // For the log: without the access token.
    std::string MaskedUrl() const;
    std::string ToString() const;
};

/// Gives the addresses of a service's map tiles.
///
/// Hosts and tokens come from the deployment's configuration, where each service has an entry:
///
///     "tileServices": { "bing": { "host": "https://tiles.example/", "token": "..." } }
///
/// The entries are "osm", "osmCycle", "arcGis", "bing" and "mapBox".
class AMorvanaMapProvider {
public:
    virtual ~AMorvanaMapProvider() = default;

    virtual std::string TileUrl(int x, int y, int zoomLevel) const = 0;
    virtual int TileResolution() const { return 256; }

    /// The tiles of a square around a point, column by column. Throws `std::length_error` for an absurd number.
    std::vector<TileInfo> GetTiles(double latitude, double longitude, double sizeInMeter, int zoomLevel) const;
};

class ArcGisMapProvider : public AMorvanaMapProvider {
public:
    std::string TileUrl(int x, int y, int zoomLevel) const override;
};

class BingMapProvider : public AMorvanaMapProvider {
public:
    enum class BingServer { areal, road };

    std::string currentUrl;

    explicit BingMapProvider(BingServer server);
    std::string TileUrl(int x, int y, int zoomLevel) const override;
};

class MapBoxProvider : public AMorvanaMapProvider {
public:
    enum class MapBoxServer { light_v10, dark_v10, streets_v11, outdoors_v11, satellite_v9, satellite_streets_v11 };

    MapBoxServer currentServer;

    explicit MapBoxProvider(MapBoxServer server) : currentServer(server) {}
    std::string TileUrl(int x, int y, int zoomLevel) const override;
    int TileResolution() const override { return 512; }
};

class OsmMapProvider : public AMorvanaMapProvider {
public:
    enum class OsmServer { tileA, cycleTileA };

    OsmServer currentServer;

    explicit OsmMapProvider(OsmServer server) : currentServer(server) {}
    std::string TileUrl(int x, int y, int zoomLevel) const override;
};

} // namespace Morvana
