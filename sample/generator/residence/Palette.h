/*
 * Ties textures to materials, and materials and colours to the paints that builders hand to the
 * sculptor. A paint points at its material instead of copying it; the materials are inline
 * constants, so the pointers stay valid for the whole run and all source files share the same
 * objects. Materials hold the texture functions and not bitmaps, so defining them paints nothing.
 */
#pragma once

#include "kit/Model.h"

namespace Sample {

// The three finishes of the show flat's floor, in colour; each covers `kFinishTileSize` metres.
constexpr float kFinishTileSize = 2.4f;
// 16 boards to the tile, 15 cm wide and 1.2 m long.
Engine::Bitmap OakFinish();
// 24 boards to the tile, 10 cm wide and 60 cm long.
Engine::Bitmap WalnutFinish();
// Plates 1.2 m square, with the second column shifted by 60 cm.
Engine::Bitmap TerrazzoFinish();

// Nearly white textures, which the paints tint.
Engine::Bitmap BoardsTexture();
Engine::Bitmap CladdingTexture();
Engine::Bitmap SlabsTexture();
Engine::Bitmap GrainTexture();
Engine::Bitmap RipplesTexture();

namespace Materials {
inline const Material kMatte{.name = "Matte"};
inline const Material kBoards{.name = "Boards", .texture = BoardsTexture, .tileSize = 2.4f, .roughness = 0.7f};
// With 16 boards to 2.4 m a board is 15 cm wide, and its joint of 3.5 pixels comes to about 16 mm.
inline const Material kCladding{.name = "Cladding", .texture = CladdingTexture, .tileSize = 2.4f};
// At this tile size a slab measures 1.2 m by 0.6 m.
inline const Material kSlabs{.name = "Slabs", .texture = SlabsTexture, .tileSize = 4.8f};
inline const Material kGrain{.name = "Grain", .texture = GrainTexture, .tileSize = 14};
inline const Material kLacquer{.name = "Lacquer", .roughness = 0.25f};
/// The paint of the cars that drive by.
inline const Material kCarPaint{.name = "CAR_Peinture", .roughness = 0.25f};
inline const Material kWater{.name = "Water", .texture = RipplesTexture, .tileSize = 9, .roughness = 0.12f};
inline const Material kGlass{.name = "Glass", .color = Hex(0x4F7486), .opacity = 0.24f, .roughness = 0.05f};
inline const Material kRailGlass{.name = "RailGlass", .color = Hex(0xA9CFD2), .opacity = 0.2f, .roughness = 0.08f};
// Takes its tile size from the constant for all three finishes, so the pattern keeps its scale if
// another finish takes the oak's place.
inline const Material kShowFlatFloor{
    .name = "ShowFlatFloor", .texture = OakFinish, .tileSize = kFinishTileSize, .roughness = 0.6f};
inline const Material kShowFlatWall{.name = "ShowFlatWall", .color = Hex(0x8FA396)};

// The lot colours are unlit, so they read the same in any light, and half transparent, so what
// lies behind them still shows.
inline const Material kAvailable{.name = "LotAvailable", .color = Hex(0x35C48B), .opacity = 0.5f, .unlit = true};
inline const Material kReserved{.name = "LotReserved", .color = Hex(0xF5A83C), .opacity = 0.5f, .unlit = true};
inline const Material kSold{.name = "LotSold", .color = Hex(0xE5565B), .opacity = 0.5f, .unlit = true};
inline const Material kCommon{.name = "LotCommon", .color = Hex(0x6C9BD9), .opacity = 0.5f, .unlit = true};
inline const Material kCirculation{.name = "Circulation", .color = Hex(0x3D8BFF), .opacity = 0.45f, .unlit = true};
// Opacity 0 keeps the shape in the model without showing it.
inline const Material kCollider{.name = "Collider", .opacity = 0, .unlit = true};
} // namespace Materials

// Puts a plain colour on kMatte. The glow stays 0 unless it is asked for, as kLampShade does with
// 2.
inline Paint Matte(uint32_t srgb, float glow = 0) {
    return {&Materials::kMatte, Hex(srgb), glow};
}

namespace Paints {
inline const Paint kRender = Matte(0xF3F0E9);
inline const Paint kPlaster = Matte(0xF2EFE9);
inline const Paint kWallCut = Matte(0x3B3D42);
inline const Paint kBronze = Matte(0x4A4642);
inline const Paint kSteel = Matte(0xA9ADB0);
inline const Paint kConcrete = Matte(0xC4C2BC);
inline const Paint kOak = Matte(0xCDAC84);
inline const Paint kLarch = Matte(0xCDA679);
inline const Paint kWalnut = Matte(0x7A563B);
inline const Paint kLinen = Matte(0xEDE7DB);
inline const Paint kWhite = Matte(0xF7F7F5);
inline const Paint kSoil = Matte(0x4C5A34);
inline const Paint kLampShade = Matte(0xFFF6E2, 2);

inline const Paint kTimber{&Materials::kCladding, Hex(0xDDB78A)};
inline const Paint kParquet{&Materials::kBoards, Hex(0xDCC3A0)};
inline const Paint kDecking{&Materials::kBoards, Hex(0xCBB79C)};
inline const Paint kStone{&Materials::kSlabs, Hex(0xDAD2C2)};
inline const Paint kPaving{&Materials::kSlabs, Hex(0xD9D4C9)};
inline const Paint kTiles{&Materials::kSlabs, Hex(0xD6D8D6)};
inline const Paint kLawn{&Materials::kGrain, Hex(0x93AA6B)};
inline const Paint kGravel{&Materials::kGrain, Hex(0xE3D7BD)};
inline const Paint kAsphalt{&Materials::kGrain, Hex(0x93959A)};
// The glass paints give no colour here, because tint and opacity sit in the material.
inline const Paint kGlass{&Materials::kGlass};
inline const Paint kRailGlass{&Materials::kRailGlass};
inline const Paint kCollider{&Materials::kCollider};
} // namespace Paints

} // namespace Sample
