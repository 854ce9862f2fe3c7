/*
 * Downloads the tiles around a point and stitches them into one picture. DownloadMap starts a
 * Download, which takes the tile list from the chosen provider, gets each tile from the cache or
 * the network, and has PasteTile copy the part inside the map's rectangle. The result is exported
 * at its stitched size and then resized into the caller's texture. Rectangles on the world map
 * count rows downwards and bitmaps count them upwards, so Within converts between the two.
 */
#include "morvana/map/tiles/MorvanaMapProviderTool.h"

#include "engine/base/text/Culture.h"
#include "engine/image/Codecs.h"
#include "engine/image/Resize.h"
#include "morvana/map/internal/documents/Exports.h"
#include "morvana/map/internal/tiles/TileDownload.h"

#include <algorithm>

namespace Morvana {

using namespace Engine;
using Tool = MorvanaMapProviderTool;

namespace {

std::string ToText(const PixelRect& rect) {
    return Culture::Invariant().Compose("(x:{0:G5}, y:{1:G5}, width:{2:G5}, height:{3:G5})", double(rect.x),
                                        double(rect.y), double(rect.width), double(rect.height));
}

/// A part of a picture that covers `whole`, in that picture's own pixels, whose rows count upwards.
PixelRect Within(const PixelRect& whole, const PixelRect& part) {
    // The part's lower edge on the world map becomes its first row. With a whole from y 100 to 150
    // and a part from 110 to 130, the result starts at row 150 - 130 = 20.
    return {part.x - whole.x, whole.Max().y - part.Max().y, part.width, part.height};
}

// The subtractions rely on each provider's values standing together, in the order of that
// provider's own server enumeration. For example, bingRoad - bingAreal = 1, which is
// BingServer::road. Inserting or reordering values in one enumeration alone would select the wrong
// server.
std::unique_ptr<AMorvanaMapProvider> MakeProvider(Tool::MapProvider mp) {
    using enum Tool::MapProvider;
    if (mp == osmRoad || mp == osmCycle)
        return std::make_unique<OsmMapProvider>(OsmMapProvider::OsmServer(int(mp) - int(osmRoad)));
    if (mp == ArcGis)
        return std::make_unique<ArcGisMapProvider>();
    if (mp == bingAreal || mp == bingRoad)
        return std::make_unique<BingMapProvider>(BingMapProvider::BingServer(int(mp) - int(bingAreal)));
    if (mp >= MapBoxLight_v10 && mp <= MapBoxSatellite_streets_v11)
        return std::make_unique<MapBoxProvider>(MapBoxProvider::MapBoxServer(int(mp) - int(MapBoxLight_v10)));
    throw std::invalid_argument(fmt::format("There is no map provider {}", int(mp)));
}

} // namespace

Shared<Texture> Tool::MapCacheSystem::Get(std::string_view url) const {
    const auto entry = std::ranges::find(mCache, url, &Entry::url);
    // An entry that holds a null texture looks the same as a missing one, and Has reports false
    // for both.
    return entry == mCache.end() ? nullptr : entry->texture;
}

void Tool::MapCacheSystem::Add(std::string url, Shared<Texture> texture) {
    // A known address keeps its place in the queue when its texture is replaced, and reading does
    // not move it either. With room for two, adding a, b, a, c therefore drops a.
    if (const auto entry = std::ranges::find(mCache, url, &Entry::url); entry != mCache.end())
        entry->texture = std::move(texture);
    else
        mCache.push_back({std::move(url), std::move(texture)});
    while (mCache.size() > mCacheSize)
        mCache.pop_front();
}

std::unique_ptr<AMorvanaMapProvider> Tool::GetMapProvider(MapProvider mp) {
    auto made = MakeProvider(mp);
    // This setting is shared by the whole program, so making another provider changes it for every
    // later calculation with tiles.
    TileSystem::TileResolution() = made->TileResolution();
    return made;
}

Routine Tool::DownloadMap() {
    const Shared<Texture> picture = MakeAsset<Texture>(Bitmap(pictureSize, pictureSize));
    if (levelOfDetail)
        return Download(picture, provider, {latitude, longitude}, *levelOfDetail, sizeInMeter, nullptr);
    return Download(picture, provider, {latitude, longitude}, sizeInMeter, nullptr);
}

Routine Tool::Download(Shared<Texture> tex, MapProvider mp, LatLong centre, double sizeInMeter,
                       const MapCacheSystem* cache) {
    // The second argument is the ground size of one pixel of the texture: 1500 m over 2048 pixels
    // is about 0.73 m.
    const int level = TileSystem::GetLevelOfDetail(centre.latitude, sizeInMeter / tex->Width());
    return Download(tex, mp, centre, level, sizeInMeter, cache);
}

Routine Tool::Download(Shared<Texture> tex, MapProvider mp, LatLong centre, int levelOfDetail, double sizeInMeter,
                       const MapCacheSystem* cache) {
    // GetMapProvider comes first because it sets the tile resolution, which has to be in place for
    // the TileSystem calls here and in PasteTile.
    const std::vector<TileInfo> tiles =
        GetMapProvider(mp)->GetTiles(centre.latitude, centre.longitude, sizeInMeter, levelOfDetail);
    const PixelRect mapRect = TileSystem::GetPixelRect(levelOfDetail, centre.latitude, centre.longitude, sizeInMeter);
    Log::Info("MapRect : {}", ToText(mapRect));
    Bitmap map(int(mapRect.width), int(mapRect.height));

    for (size_t index = 0; index < tiles.size(); ++index) {
        const TileInfo& tile = tiles[index];
        TileDownload::LogProgress(tiles, index);
        std::optional<Bitmap> picture;
        if (cache && cache->Has(tile.url)) {
            picture = cache->Get(tile.url)->Pixels();
        } else {
            const WebRequest request = TileDownload::Start(tile);
            // Each download is awaited before the next one starts, so tiles arrive in the order of
            // the list.
            AWAIT(request);
            picture = TileDownload::Picture(request, tile);
        }
        if (picture)
            PasteTile(map, mapRect, tile, std::move(*picture));
        else
            TileDownload::LogMissing(tile);
    }
    // The export keeps the full stitched size; only the texture gets the picture resized to its
    // width.
    WriteMapExport("map.png", EncodePng(map));
    CombineTexture(tex->EditPixels(), 0, 0, tex->Width(), map);
}

// Takes the picture by value because it may be replaced by a resized copy. If the map starts at x
// 300 and the tile covers 256 to 512, the overlap starts at 300 and is 212 wide: column 0 of the
// map and column 44 of the tile.
void Tool::PasteTile(Bitmap& map, const PixelRect& mapRect, const TileInfo& tile, Bitmap picture) {
    const PixelRect tileRect = TileSystem::GetTileRect({tile.x, tile.y});
    const PixelRect overlap = IntersectRect(tileRect, mapRect);
    Log::Info("{}", ToText(overlap));
    Log::Info("Map offset ({}, {})", mapRect.x, mapRect.y);
    Log::Info("Map {} x {}", map.Width(), map.Height());
    // IntersectRect returns an empty rectangle with both sides zero, so testing the width is
    // enough.
    if (overlap.width == 0)
        return;
    // The overlap is measured in pixels of tileRect, so a picture of another size must be resized
    // before a block is cut from it.
    if (picture.Width() != tileRect.width || picture.Height() != tileRect.height)
        picture = ResizeBox(picture, int(tileRect.width), int(tileRect.height));
    CopyTexture(map, Within(mapRect, overlap), picture, Within(tileRect, overlap));
}

void Tool::CopyTexture(Bitmap& dst, const PixelRect& rDst, const Bitmap& src, const PixelRect& rScr) {
    dst.SetBlock(int(rDst.x), int(rDst.y), src.Block(int(rScr.x), int(rScr.y), int(rScr.width), int(rScr.height)));
}

void Tool::CombineTexture(Bitmap& destination, int x, int y, int size, const Bitmap& sText) {
    destination.SetBlock(x, y, ResizeBox(sText, size, size));
}

PixelRect Tool::IntersectRect(const PixelRect& r1, const PixelRect& r2) {
    const MapPixel low{std::max(r1.x, r2.x), std::max(r1.y, r2.y)};
    const MapPixel high{std::min(r1.Max().x, r2.Max().x), std::min(r1.Max().y, r2.Max().y)};
    // Rectangles that merely touch count as apart: 0 to 10 and 10 to 20 share no pixel.
    return low.x < high.x && low.y < high.y ? PixelRect{low.x, low.y, high.x - low.x, high.y - low.y} : PixelRect();
}

void Tool::Describe(Type<Tool>& type) {
    type.Setting("provider", &Tool::provider)
        .Setting("latitude", &Tool::latitude)
        .Setting("longitude", &Tool::longitude)
        .Setting("sizeInMeter", &Tool::sizeInMeter)
        .Setting("levelOfDetail", &Tool::levelOfDetail)
        .Setting("pictureSize", &Tool::pictureSize)
        .Operation("DownloadMap", &Tool::DownloadMap);
}

} // namespace Morvana
