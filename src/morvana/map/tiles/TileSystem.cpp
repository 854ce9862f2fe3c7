/*
 * Converts points on the globe to pixels of a square world map, pixels to tiles and tiles to
 * quadkeys, and back again. Pixel sizes rest on `MapSize`, which shifts the shared
 * `TileResolution` by the level, so changing that value leaves pixels computed earlier out of step
 * with later ones. The area functions build on one another: `GetPixelRect` lays a square around a
 * point, `GetBounds` finds its tiles, and `GetTilesOffset` places the first of them relative to
 * the point.
 */
#include "morvana/map/tiles/TileSystem.h"

#include "engine/base/Maths.h"
#include "engine/base/PerRun.h"

#include <fmt/format.h>

#include <numbers>
#include <stdexcept>

namespace Morvana::TileSystem {

using namespace Engine;
using std::numbers::pi;

namespace {

constexpr double kEarthRadius = 6378137;
constexpr double kMaxLatitude = 85.05112878;
constexpr double kMetresPerInch = 0.0254;
/// Tile numbers still fit in 32 bits.
constexpr int kDeepestLevel = 30;

// The clip keeps the sine short of 1 and -1, where the logarithm in `LatLongToPixelXY` would be
// infinite.
double ClippedRadians(double latitude) {
    return Clip(latitude, -kMaxLatitude, kMaxLatitude) * pi / 180;
}

double ParallelLength(double latitude) {
    return std::cos(ClippedRadians(latitude)) * 2 * pi * kEarthRadius;
}

} // namespace

int& TileResolution() {
    struct Tiles {
        int resolution = 256;
    };
    static PerRun<Tiles> tiles;
    return tiles->resolution;
}

// `fmax` and `fmin` pass over a NaN, so a NaN input comes out as `minValue`.
double Clip(double n, double minValue, double maxValue) {
    return std::fmin(std::fmax(n, minValue), maxValue);
}

std::int64_t MapSize(int levelOfDetail) {
    if (levelOfDetail < 0 || levelOfDetail > kDeepestLevel)
        throw std::out_of_range(
            fmt::format("Level of detail {} is not between 0 and {}", levelOfDetail, kDeepestLevel));
    // Widened before the shift, as 256 << 30 is 2^38.
    return std::int64_t(TileResolution()) << levelOfDetail;
}

double GroundResolution(double latitude, int levelOfDetail) {
    return ParallelLength(latitude) / double(MapSize(levelOfDetail));
}

double MapScale(double latitude, int levelOfDetail, int screenDpi) {
    return GroundResolution(latitude, levelOfDetail) * screenDpi / kMetresPerInch;
}

int GetLevelOfDetail(double latitude, double groundResolutionInMeterPerPixel) {
    // One metre per pixel at the equator gives log2(40075017 / 256), about 17.3, hence level 18
    // with 0.6 m per pixel; level 17 has only 1.19.
    return Clamp(CeilToInt(std::log2(ParallelLength(latitude) / groundResolutionInMeterPerPixel / TileResolution())), 1,
                 23);
}

MapPixel LatLongToPixelXY(double latitude, double longitude, int levelOfDetail) {
    const double size = double(MapSize(levelOfDetail));
    // The half rounds to the nearest pixel. The clip keeps longitude 180 on the map: on level 0 it
    // gives 255, not 256.
    const auto toPixel = [&](double fraction) { return std::int64_t(Clip(fraction * size + 0.5, 0, size - 1)); };
    const double sine = std::sin(ClippedRadians(latitude));
    return {toPixel((Clip(longitude, -180, 180) + 180) / 360),
            toPixel(0.5 - std::log((1 + sine) / (1 - sine)) / (4 * pi))};
}

LatLong PixelXYToLatLong(MapPixel pixel, int levelOfDetail) {
    const double size = double(MapSize(levelOfDetail));
    const double x = Clip(double(pixel.x), 0, size - 1) / size - 0.5;
    const double y = 0.5 - Clip(double(pixel.y), 0, size - 1) / size;
    return {90 - 360 * std::atan(std::exp(-2 * pi * y)) / pi, 360 * x};
}

TileXY PixelXYToTileXY(MapPixel pixel) {
    return {int(pixel.x / TileResolution()), int(pixel.y / TileResolution())};
}

MapPixel TileXYToPixelXY(TileXY tile) {
    return {std::int64_t(tile.x) * TileResolution(), std::int64_t(tile.y) * TileResolution()};
}

PixelRect GetTileRect(TileXY tile) {
    const MapPixel corner = TileXYToPixelXY(tile);
    return {corner.x, corner.y, TileResolution(), TileResolution()};
}

std::string TileXYToQuadKey(TileXY tile, int levelOfDetail) {
    std::string key;
    // Highest bit first: tile (3, 5) on level 3 has the bits 011 and 101, which give 213.
    for (int bit = std::min(levelOfDetail, kDeepestLevel) - 1; bit >= 0; --bit)
        key += char('0' + (tile.x >> bit & 1) + 2 * (tile.y >> bit & 1));
    return key;
}

TileXY QuadKeyToTileXY(std::string_view quadKey) {
    if (quadKey.size() > kDeepestLevel || quadKey.find_first_not_of("0123") != std::string_view::npos)
        throw std::invalid_argument("Invalid QuadKey digit sequence.");
    TileXY tile;
    for (char digit : quadKey)
        tile = {tile.x * 2 + (digit - '0') % 2, tile.y * 2 + (digit - '0') / 2};
    return tile;
}

PixelRect GetPixelRect(int levelOfDetail, double latitude, double longitude, double sizeInMeter) {
    const MapPixel centre = LatLongToPixelXY(latitude, longitude, levelOfDetail);
    // Truncated to whole pixels, so the point stays in the exact middle: 1500 m at the equator on
    // level 17 is 627.97 pixels each way, and the side becomes 1254.
    const std::int64_t half = TruncateToInt(sizeInMeter * 0.5 / GroundResolution(latitude, levelOfDetail));
    return {centre.x - half, centre.y - half, 2 * half, 2 * half};
}

TileBounds GetBounds(double latitude, double longitude, double sizeInMeter, int levelOfDetail) {
    const PixelRect area = GetPixelRect(levelOfDetail, latitude, longitude, sizeInMeter);
    return {PixelXYToTileXY(area.Min()), PixelXYToTileXY(area.Max())};
}

MapPixel GetTilesOffset(double latitude, double longitude, double sizeInMeter, int levelOfDetail) {
    const MapPixel corner = TileXYToPixelXY(GetBounds(latitude, longitude, sizeInMeter, levelOfDetail).min);
    const MapPixel centre = LatLongToPixelXY(latitude, longitude, levelOfDetail);
    // With the centre at pixel 1000 and the square's edge at 700, the first tile starts at 512 and
    // the offset is -488.
    return {corner.x - centre.x, corner.y - centre.y};
}

} // namespace Morvana::TileSystem
