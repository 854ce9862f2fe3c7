/*
 * Downloads road tiles around a point and shows them as one mosaic in the scene. OnEnabled
 * computes the point's world pixel and starts DlMapCoroutine, which puts an empty mosaic on show
 * and fills it tile by tile. ProcessTile and ProcessTile2 instead place a single tile as its own
 * sprite, through the same Show.
 */
#include "morvana/map/tiles/TestMorvanaMap.h"

#include "engine/image/Resize.h"
#include "morvana/map/internal/tiles/TileDownload.h"
#include "morvana/map/tiles/TileSystem.h"

namespace Morvana {

using namespace Engine;

namespace {

// A 64-bit type, so that multiplying it by a tile number does not overflow an int, which could
// happen from level 24 on.
constexpr std::int64_t kTileSize = 256;

}

void TestMorvanaMap::OnEnabled() {
    const MapPixel centre = TileSystem::LatLongToPixelXY(latitude, longitude, levelOfDetail);
    // ProcessTile measures from these, so they must be set before it is called.
    centerX = centre.x;
    centerY = centre.y;
    Start(DlMapCoroutine());
}

Routine TestMorvanaMap::DlMapCoroutine() {
    const std::vector<TileInfo> tiles =
        BingMapProvider(BingMapProvider::BingServer::road).GetTiles(latitude, longitude, sizeInMeter, levelOfDetail);
    const TileBounds bounds = TileSystem::GetBounds(latitude, longitude, sizeInMeter, levelOfDetail);
    // The longer side of the tile range decides the size, so that all tiles fit as squares. Nine
    // columns by eight rows give 2048 / 9 = 227 pixels; the top row then starts at 2048 - 227 =
    // 1821, and the remainder of the division stays unfilled at the right edge.
    const int copySize = kMosaicSize / std::max({1, bounds.max.x - bounds.min.x + 1, bounds.max.y - bounds.min.y + 1});
    const Shared<Texture> mosaic = MakeAsset<Texture>(Bitmap(kMosaicSize, kMosaicSize));
    mosaic->filter = TextureFilter::Bilinear;
    // Shown before any tile has arrived, since later edits go to this same texture.
    Show(mosaic, {0, 0, 10}, kMosaicSize);

    for (size_t index = 0; index < tiles.size(); ++index) {
        const TileInfo& tile = tiles[index];
        TileDownload::LogProgress(tiles, index);
        const WebRequest request = TileDownload::Start(tile);
        AWAIT(request);
        // Rows of tiles count downwards, rows of pixels upwards.
        const int bottom = kMosaicSize - copySize * (tile.y - bounds.min.y + 1);
        // Without a picture the tile's square stays as it is, and LogMissing is called here only
        // if the request itself succeeded.
        if (const std::optional<Bitmap> picture = TileDownload::Picture(request, tile))
            CombineTexture(mosaic->EditPixels(), copySize * (tile.x - bounds.min.x), bottom, copySize, *picture);
        else if (request.IsSuccess())
            TileDownload::LogMissing(tile);
    }
}

void TestMorvanaMap::CombineTexture(Bitmap& destination, int x, int y, int size, const Bitmap& source) {
    destination.SetBlock(x, y, ResizeBilinear(source, size, size));
}

void TestMorvanaMap::ProcessTile(const TileInfo& tile, Shared<Texture> texture) {
    // Gives the offset of the tile's centre from the point, with y turned upwards. For centerX
    // 1000, tile column 3 lies at 768 - 1000 + 128 = -104. The subtraction is done in whole
    // numbers before the cast, because large world pixels would lose precision as floats.
    ProcessTile2(float(tile.x * kTileSize - centerX + kTileSize / 2),
                 float(centerY - tile.y * kTileSize - kTileSize / 2), kTileSize, tile, std::move(texture));
}

void TestMorvanaMap::ProcessTile2(float x, float y, float s, const TileInfo&, Shared<Texture> texture) {
    Show(std::move(texture), {x, y, 0}, s);
}

void TestMorvanaMap::Show(Shared<Texture> texture, Vector3 position, float size) {
    MeshRenderer& sprite = spriteBlueprints.Instantiate(&GetObject());
    sprite.GetObject().SetLocalPosition(position);
    sprite.GetObject().SetLocalRotation({});
    // The template is a square of side 1, so the scale is the size itself.
    sprite.GetObject().SetLocalScale({size, size, 1});
    // Clamping keeps the opposite edge from bleeding in at the border. It has to be set before the
    // texture is moved away below.
    texture->wrap = TextureWrap::Clamp;
    sprite.OwnMaterial()->SetMainTexture(std::move(texture));
}

void TestMorvanaMap::Describe(Type<TestMorvanaMap>& type) {
    type.Setting("server", &TestMorvanaMap::server)
        .Setting("latitude", &TestMorvanaMap::latitude)
        .Setting("longitude", &TestMorvanaMap::longitude)
        .Setting("levelOfDetail", &TestMorvanaMap::levelOfDetail)
        .Setting("sizeInMeter", &TestMorvanaMap::sizeInMeter)
        .Setting("spriteBlueprints", &TestMorvanaMap::spriteBlueprints)
        .Property("centerX", &TestMorvanaMap::centerX)
        .Property("centerY", &TestMorvanaMap::centerY);
}

} // namespace Morvana
