#pragma once

#include <cstdint>
#include <string>

namespace Morvana {

/// A pixel of the world map, east and south of its north-west corner. Deep levels need more than 32 bits.
struct MapPixel {
    std::int64_t x = 0;
    std::int64_t y = 0;

    bool operator==(const MapPixel&) const = default;
};

struct PixelRect {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;

    MapPixel Min() const { return {x, y}; }
    MapPixel Max() const { return {x + width, y + height}; }
    bool operator==(const PixelRect&) const = default;
};

struct TileXY {
    int x = 0;
    int y = 0;

    bool operator==(const TileXY&) const = default;
};

/// A block of tiles, both corners included.
struct TileBounds {
    TileXY min;
    TileXY max;
};

struct LatLong {
    double latitude = 0;
    double longitude = 0;
};

/// The maths of square map tiles on the spherical Web Mercator projection. Each level of detail doubles the map's side.
namespace TileSystem {

/// The side of a tile in pixels, for all that follows; 256 until a provider with larger tiles is chosen.
int& TileResolution();

double Clip(double n, double minValue, double maxValue);
/// The side of the world map in pixels. Throws `std::out_of_range` for a level outside 0 to 30.
std::int64_t MapSize(int levelOfDetail);
/// In metres per pixel.
double GroundResolution(double latitude, int levelOfDetail);
/// N, for a scale of 1 : N.
double MapScale(double latitude, int levelOfDetail, int screenDpi);
/// The coarsest level, from 1 to 23, whose pixels are at least that fine.
int GetLevelOfDetail(double latitude, double groundResolutionInMeterPerPixel);

MapPixel LatLongToPixelXY(double latitude, double longitude, int levelOfDetail);
LatLong PixelXYToLatLong(MapPixel pixel, int levelOfDetail);
TileXY PixelXYToTileXY(MapPixel pixel);
MapPixel TileXYToPixelXY(TileXY tile);
PixelRect GetTileRect(TileXY tile);

std::string TileXYToQuadKey(TileXY tile, int levelOfDetail);
/// The level of detail is the key's length. Throws `std::invalid_argument`.
TileXY QuadKeyToTileXY(std::string_view quadKey);

// The square of ground, `sizeInMeter` wide, around a point.
PixelRect GetPixelRect(int levelOfDetail, double latitude, double longitude, double sizeInMeter);
TileBounds GetBounds(double latitude, double longitude, double sizeInMeter, int levelOfDetail);
/// From the point to the north-west corner of the square's first tile.
MapPixel GetTilesOffset(double latitude, double longitude, double sizeInMeter, int levelOfDetail);

} // namespace TileSystem

} // namespace Morvana
