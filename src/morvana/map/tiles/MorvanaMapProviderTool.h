#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "morvana/map/tiles/MapProviders.h"
#include "morvana/map/tiles/TileSystem.h"

#include <deque>

namespace Morvana {

/// For the authors: stitches the tiles of an area into the picture of a map, and writes it as "map.png".
class MorvanaMapProviderTool : public Engine::Component {
public:
    enum class MapProvider {
        osmRoad,
        osmCycle,
        ArcGis,
        bingAreal,
        bingRoad,
        MapBoxLight_v10,
        MapBoxDark_v10,
        MapBoxStreets_v11,
        MapBoxOutdoors_v11,
        MapBoxSatellite_v9,
        MapBoxSatellite_streets_v11
    };

    /// The latest tiles, by their addresses.
    class MapCacheSystem {
    public:
        explicit MapCacheSystem(size_t cacheSize) : mCacheSize(cacheSize) {}

        bool Has(std::string_view url) const { return bool(Get(url)); }
        Engine::Shared<Engine::Texture> Get(std::string_view url) const;
        void Add(std::string url, Engine::Shared<Engine::Texture> texture);

    private:
        struct Entry {
            std::string url;
            Engine::Shared<Engine::Texture> texture;
        };

        size_t mCacheSize;
        std::deque<Entry> mCache;
    };

    // What `DownloadMap` fetches.
    MapProvider provider = MapProvider::osmRoad;
    double latitude = 0;
    double longitude = 0;
    double sizeInMeter = 1500;
    /// Without one, the coarsest level that gives the picture `pictureSize` pixels.
    std::optional<int> levelOfDetail;
    int pictureSize = 2048;

    Engine::Routine DownloadMap();

    /// Also sets `TileSystem::TileResolution` to the provider's. Throws for an unknown value.
    static std::unique_ptr<AMorvanaMapProvider> GetMapProvider(MapProvider mp);

    // These fill the square texture too. A tile that fails is logged and leaves a gap. The cache, if any, is only read.
    static Engine::Routine Download(Engine::Shared<Engine::Texture> tex, MapProvider mp, LatLong centre,
                                    double sizeInMeter, const MapCacheSystem* cache);
    static Engine::Routine Download(Engine::Shared<Engine::Texture> tex, MapProvider mp, LatLong centre,
                                    int levelOfDetail, double sizeInMeter, const MapCacheSystem* cache);

    /// The rectangles count rows upwards, and have the same size.
    static void CopyTexture(Engine::Bitmap& dst, const PixelRect& rDst, const Engine::Bitmap& src,
                            const PixelRect& rScr);
    static void CombineTexture(Engine::Bitmap& destination, int x, int y, int size, const Engine::Bitmap& sText);
    /// Empty, at (0, 0), when they do not overlap.
    static PixelRect IntersectRect(const PixelRect& r1, const PixelRect& r2);

    static void Describe(Engine::Type<MorvanaMapProviderTool>& type);

private:
    static void PasteTile(Engine::Bitmap& map, const PixelRect& mapRect, const TileInfo& tile, Engine::Bitmap picture);
};

} // namespace Morvana
