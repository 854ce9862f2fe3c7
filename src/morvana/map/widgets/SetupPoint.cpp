/*
 * Converts between an overlay's place on the canvas and its GPS coordinate, relative to one spot
 * whose coordinate is known. A caller gets that spot in the overlay's parent space from
 * OriginPosition, then passes it to SetPositionFromCoord to place the picture, or to
 * SaveCoordFromCurrentPosition to record where it stands now. Both directions need the same origin
 * and the same scale in map units per kilometre to match.
 */
#include "morvana/map/widgets/SetupPoint.h"

#include "engine/base/text/Culture.h"
#include "morvana/map/geo/MapProjection.h"
#include "morvana/map/tiles/TileSystem.h"

namespace Morvana {

using namespace Engine;

namespace {

constexpr int kFinestLevel = 23;
constexpr float kMetresPerKilometre = 1000;

void LogValue(std::string_view name, double value) {
    Log::Info("{} : {}", name, Culture::Invariant().Format(value, "G5"));
}

void LogValue(std::string_view name, Vector2 value) {
    Log::Info("{} : {}", name, Culture::Invariant().Compose("({0:G5}, {1:G5})", value.x, value.y));
}

} // namespace

Vector2 UiGpsMapSetupPoint::PositionIn(const Object& space) const {
    originRect->EnsurePlaced();
    if (const auto* rect = space.Get<UiRect>())
        rect->EnsurePlaced();
    return space.InverseTransformPoint(originRect->GetObject().Position()).XY();
}

Vector2 UiGpsMapOverlay::OriginPosition(const UiGpsMapSetupPoint& originPoint) const {
    return originPoint.PositionIn(*Ref<Object>(rItem->GetObject().Parent()));
}

void UiGpsMapOverlay::SetPositionFromCoord(Vector2 originPosition, const UiGpsMapSetupPoint& originPoint,
                                           float scaleMapUnitPerKMeter) {
    const Vector2 position =
        MapPlacement{originPosition, originPoint.originCoord, scaleMapUnitPerKMeter}.PositionOf(originCoord);
    LogValue("p", position);
    LogValue("scaleMapUnitPerKMeter", scaleMapUnitPerKMeter);
    LogValue("originPosition", originPosition);
    // Metres become map units: 500 m at 100 units per kilometre gives a side of 50.
    rItem->SetSize(overlaySizeInMeter / kMetresPerKilometre * scaleMapUnitPerKMeter);
    rItem->GetObject().SetLocalPosition(Vector3(position));
    // The size already holds the full extent, so a scale left on the item would multiply it a
    // second time.
    rItem->GetObject().SetLocalScale(kUnitScale);
}

void UiGpsMapOverlay::SaveCoordFromCurrentPosition(Vector2 originPosition, const UiGpsMapSetupPoint& originPoint,
                                                   float scaleMapUnitPerKMeter) {
    rItem->EnsurePlaced();
    const Object& item = rItem->GetObject();
    // The scale must not be zero. At 100 units per kilometre one unit is 10 m, so an offset of 30
    // units is 300 m.
    const float metresPerUnit = kMetresPerKilometre / scaleMapUnitPerKMeter;
    const Vector2 offset = (item.LocalPosition().XY() - originPosition) * metresPerUnit;
    const GpsCoord origin = originPoint.originCoord;
    const double resolution = TileSystem::GroundResolution(origin.latitude, kFinestLevel);
    const MapPixel from = TileSystem::LatLongToPixelXY(origin.latitude, origin.longitude, kFinestLevel);
    // Pixel rows count southwards while the canvas's y grows upwards, hence the minus. Fractions
    // of a pixel are dropped.
    const MapPixel to{from.x + TruncateToInt(offset.x / resolution), from.y - TruncateToInt(offset.y / resolution)};

    const LatLong saved = TileSystem::PixelXYToLatLong(to, kFinestLevel);
    originCoord = {float(saved.latitude), float(saved.longitude)};
    // The item's scale is folded into the size, which lets SetPositionFromCoord reset that scale.
    overlaySizeInMeter = rItem->Size() * metresPerUnit * item.LocalScale().x;

    LogValue("diffPosition", offset);
    LogValue("scaleMapUnitPerKMeter", scaleMapUnitPerKMeter);
    LogValue("meterPerMapPixels", resolution);
    LogValue("p1x", double(from.x));
    LogValue("p1y", double(from.y));
    LogValue("p2x", double(to.x));
    LogValue("p2y", double(to.y));
}

void UiGpsMapSetupPoint::Describe(Type<UiGpsMapSetupPoint>& type) {
    type.Setting("originRect", &UiGpsMapSetupPoint::originRect)
        .Setting("originCoord", &UiGpsMapSetupPoint::originCoord);
}

void UiGpsMapOverlay::Describe(Type<UiGpsMapOverlay>& type) {
    type.Setting("rItem", &UiGpsMapOverlay::rItem)
        .Setting("originCoord", &UiGpsMapOverlay::originCoord)
        .Setting("overlaySizeInMeter", &UiGpsMapOverlay::overlaySizeInMeter);
}

} // namespace Morvana
