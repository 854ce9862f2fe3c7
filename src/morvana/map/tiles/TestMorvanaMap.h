#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "morvana/map/tiles/MapProviders.h"

namespace Morvana {

/// For developers: downloads the road tiles around a point into one mosaic, to check the tile maths by eye.
class TestMorvanaMap : public Engine::Component {
public:
    static constexpr int kMosaicSize = 2048;

    /// Not used: the tiles are always those of the road server.
    BingMapProvider::BingServer server = BingMapProvider::BingServer::areal;
    double latitude = 0;
    double longitude = 0;
    int levelOfDetail = 17;
    double sizeInMeter = 2000;
    /// A square of side 1 that shows its material's texture.
    Engine::Prototype<Engine::MeshRenderer> spriteBlueprints;
    /// The point's pixel on the world map.
    std::int64_t centerX = 0;
    std::int64_t centerY = 0;

    Engine::Routine DlMapCoroutine();
    static void CombineTexture(Engine::Bitmap& destination, int x, int y, int size, const Engine::Bitmap& source);

    // These show one tile on its own: at its place around the point, or at (x, y) with the side s.
    void ProcessTile(const TileInfo& tile, Engine::Shared<Engine::Texture> texture);
    void ProcessTile2(float x, float y, float s, const TileInfo& tile, Engine::Shared<Engine::Texture> texture);

    static void Describe(Engine::Type<TestMorvanaMap>& type);

private:
    void OnEnabled() override;
    void Show(Engine::Shared<Engine::Texture> texture, Engine::Vector3 position, float size);
};

} // namespace Morvana
