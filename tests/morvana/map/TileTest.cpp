/*
 * Checks the tile arithmetic, the addresses the providers build, and the two users of both: the
 * tool that stitches a map picture and the component that paints a mosaic. The services are all
 * pointed at one local server, which answers with tiles coloured by their position, so a pixel of
 * the result tells which tile was put there. A test that downloads calls ServeRoadTiles first and
 * then steps frames until the pictures have come.
 */
#include "engine/image/Codecs.h"
#include "morvana/map/tiles/MorvanaMapProviderTool.h"
#include "morvana/map/tiles/TestMorvanaMap.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

namespace Morvana {
namespace {

using namespace Engine;
using namespace TileSystem;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using Tool = MorvanaMapProviderTool;

class MapTiles : public Testing::EngineTest {
protected:
    MapTiles() {
        const Json service = Json::Object{{"host", server.Url()}, {"token", "s3cret"}};
        Device::Current().configuration.Set(
            "tileServices",
            Json::Object{
                {"osm", service}, {"osmCycle", service}, {"arcGis", service}, {"bing", service}, {"mapBox", service}});
    }

    /// A tile whose red and green tell its column and its row. They are too small, as from a careless server.
    void ServeRoadTiles(TileXY failing) {
        server.Handle("", [=](const Testing::TestServer::Request& request) -> Testing::TestServer::Reply {
            // The stem is one letter and a quadkey, as in a213, so dropping the first character
            // leaves 213: column 3, row 5 at level 3.
            const TileXY tile = QuadKeyToTileXY(Paths::Stem(request.path).substr(1));
            const Bytes picture = EncodePng(Bitmap(8, 8, ColorOf(tile)));
            return {tile == failing ? 500 : 200, std::string(AsText(picture))};
        });
    }

    static Color32 ColorOf(TileXY tile) { return {std::uint8_t(tile.x), std::uint8_t(tile.y), 0, 255}; }

    Testing::TestServer server;
};

TEST_F(MapTiles, PixelsTilesAndQuadKeysAgree) {
    // Each digit is a bit of the column plus twice the same bit of the row, highest first: 011 and
    // 101 give 2, 1, 3.
    EXPECT_EQ(TileXYToQuadKey({3, 5}, 3), "213");
    EXPECT_EQ(QuadKeyToTileXY("213"), (TileXY{3, 5}));
    EXPECT_THROW(QuadKeyToTileXY("24"), std::invalid_argument);
    // At the equator level 17 gives about 1.19 metres a pixel and level 18 about 0.6, so 18 is the
    // first level fine enough for 1 metre.
    EXPECT_EQ(GetLevelOfDetail(0, 1), 18);
    EXPECT_EQ(LatLongToPixelXY(90, 180, 1), (MapPixel{511, 0}));
    EXPECT_EQ(PixelXYToTileXY(LatLongToPixelXY(48.8584, 2.2945, 17)), (TileXY{66371, 45091}));

    TileResolution() = 512;
    // 512 << 23 is 4294967296, one more than 32 unsigned bits can hold, so the size has to be a
    // 64-bit number.
    EXPECT_EQ(MapSize(23), 1LL << 32);
    const LatLong back = PixelXYToLatLong(LatLongToPixelXY(-33.9, 151.2, 23), 23);
    EXPECT_NEAR(back.latitude, -33.9, 1e-7);
    EXPECT_NEAR(back.longitude, 151.2, 1e-7);
}

TEST_F(MapTiles, ProvidersWriteTheirServicesAddresses) {
    using enum Tool::MapProvider;
    const std::pair<Tool::MapProvider, const char*> cases[] = {
        {osmRoad, "/3/3/5.png"},
        {osmCycle, "/cycle/3/3/5.png"},
        {ArcGis, "/ArcGIS/rest/services/World_Topo_Map/MapServer/tile/3/5/3.png"},
        {bingAreal, "/tiles/a213.jpeg?g=854&mkt=fr-FR&token=s3cret"},
        {MapBoxSatellite_v9, "/styles/v1/mapbox/satellite-v9/tiles/3/3/5?access_token=s3cret"}};
    for (const auto& [provider, path] : cases)
        EXPECT_EQ(Tool::GetMapProvider(provider)->TileUrl(3, 5, 3), server.Url(path));
    EXPECT_EQ(MapSize(0), 512);
    EXPECT_THROW(Tool::GetMapProvider(Tool::MapProvider(11)), std::invalid_argument);
    EXPECT_THROW(ArcGisMapProvider().GetTiles(0, 0, 1e6, 20), std::length_error);
}

TEST_F(MapTiles, TheToolStitchesTilesAroundAGapAndHidesItsToken) {
    Device::Current().folders.application = home / "content";
    ServeRoadTiles({8, 8});
    Tool::MapCacheSystem cache(1);
    cache.Add("pushed out", MakeAsset<Texture>());
    cache.Add(Tool::GetMapProvider(Tool::MapProvider::bingRoad)->TileUrl(7, 8, 4),
              MakeAsset<Texture>(Bitmap(256, 256, {1, 2, 3, 255})));
    EXPECT_FALSE(cache.Has("pushed out"));

    // Four tiles of level 4 meet at (0, 0); 100 pixels of each are wanted.
    const auto picture = MakeAsset<Texture>(Bitmap(2, 2));
    // Level 4 is 16 tiles of 256 pixels, 4096 in all, so (0, 0) is pixel 2048, the corner shared
    // by columns and rows 7 and 8. An area of 201 pixels then gives 100 whole ones on either side.
    const RoutineHandle download = Spawn<Tool>().Start(
        Tool::Download(picture, Tool::MapProvider::bingRoad, {0, 0}, 4, 201 * GroundResolution(0, 4), &cache));
    ASSERT_TRUE(StepUntil([&] { return !download; }));

    const Bitmap map = DecodePng(Files::Read(home / "__Builds/LocalisationMap/map.png"));
    ASSERT_EQ(map.Width(), 200);
    // Rows count from the bottom, so row 100 lies in the northern tiles, row 7, and row 99 in the
    // southern ones, row 8.
    EXPECT_EQ(map.At(99, 100), ColorOf({7, 7}));
    EXPECT_EQ(map.At(100, 100), ColorOf({8, 7}));
    EXPECT_EQ(map.At(99, 99), (Color32{1, 2, 3, 255}));
    EXPECT_EQ(map.At(100, 99).a, 0);
    // The given texture keeps its 2 by 2 pixels and the map is scaled into it, so its upper right
    // pixel is tile (8, 7).
    EXPECT_EQ(picture->Pixels().At(1, 1), ColorOf({8, 7}));
    EXPECT_THAT(TakeErrors(), AllOf(testing::SizeIs(2), Each(HasSubstr("token=***"))));
    EXPECT_THAT(TakeInfos(), Not(Contains(HasSubstr("s3cret"))));
}

TEST_F(MapTiles, TheMosaicFitsAnAreaWithMoreRowsThanColumns) {
    ServeRoadTiles({-1, -1});
    // The middle of column 8, on the border between rows 7 and 8.
    LoadObjects(
        R"([{"name": "Square", "active": false, "components": [{"type": "MeshRenderer", "materials": [{"type": "Material"}]}]},
        {"name": "Test", "components": [{"type": "TestMorvanaMap", "longitude": 11.25, "levelOfDetail": 4, "sizeInMeter": 100000, "spriteBlueprints": "/Square"}]}])");
    // The reference is taken before the tiles have come, so the wait below relies on the mosaic
    // being painted into this same bitmap.
    const Bitmap& mosaic = ComponentAt<MeshRenderer>("/Test/Square").materials[0]->MainTexture()->Pixels();
    ASSERT_TRUE(StepUntil([&] { return mosaic.At(0, 0).a != 0; }));
    // The area needs one column and two rows. The larger count sets the scale, so each tile takes
    // 1024 pixels and the space for a second column stays transparent.
    EXPECT_EQ(mosaic.At(0, 1023), ColorOf({8, 8}));
    EXPECT_EQ(mosaic.At(1023, 1024), ColorOf({8, 7}));
    EXPECT_EQ(mosaic.At(1024, 1024).a, 0);
}

} // namespace
} // namespace Morvana
