#pragma once

#include "engine/ui/canvas/UiRect.h"
#include "morvana/map/geo/Gps.h"

namespace Morvana {

/// A spot of the map picture whose coordinate is known.
struct UiGpsMapSetupPoint {
    Engine::Ref<Engine::UiRect> originRect;
    GpsCoord originCoord;

    /// Where the spot is in another object's space.
    Engine::Vector2 PositionIn(const Engine::Object& space) const;

    static void Describe(Engine::Type<UiGpsMapSetupPoint>& type);
};

/// A picture laid over the map, placed by its coordinate and its size on the ground.
struct UiGpsMapOverlay {
    Engine::Ref<Engine::UiRect> rItem;
    GpsCoord originCoord;
    Engine::Vector2 overlaySizeInMeter;

    /// Where a set-up point is in the overlay's parent.
    Engine::Vector2 OriginPosition(const UiGpsMapSetupPoint& originPoint) const;

    // These use different projections, so the way there and back ends close to where it began, not exactly there.
    void SetPositionFromCoord(Engine::Vector2 originPosition, const UiGpsMapSetupPoint& originPoint,
                              float scaleMapUnitPerKMeter);
    void SaveCoordFromCurrentPosition(Engine::Vector2 originPosition, const UiGpsMapSetupPoint& originPoint,
                                      float scaleMapUnitPerKMeter);

    static void Describe(Engine::Type<UiGpsMapOverlay>& type);
};

} // namespace Morvana
