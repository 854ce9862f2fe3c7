#pragma once

#include "engine/scene/Component.h"
#include "morvana/map/geo/Gps.h"

namespace Morvana {

/// Ties a 3D scene to the globe by two places that are known in both.
struct CoordMapping {
    Engine::Ref<Engine::Object> pointA;
    GpsCoord coordA;
    Engine::Ref<Engine::Object> pointB;
    GpsCoord coordB;

    /// In kilometres.
    float GpsDistance() const { return GPS::HaversineDistance(coordA, coordB); }
    float WorldDistance() const;
    /// The bearing of the scene's forward axis, in degrees.
    float Gps2WorldBearingOffsetAngle() const;

    /// Exact only along rays from the first place. Gives that place when the two coordinates are the same.
    Engine::Vector3 GpsCoord2WorlPosition(GpsCoord coord) const;
    /// There is no inverse mapping: every position gives `coordA`.
    GpsCoord WorlPosition2GpsCoord(Engine::Vector3 /*worldPosition*/, Engine::Vector3 /*worldUp*/ = Engine::kUp) const {
        return coordA;
    }

    static void Describe(Engine::Type<CoordMapping>& type);
};

/// Records where on the globe a scene stands.
class GeoSceneLocation : public Engine::Component {
public:
    CoordMapping coordMapping;
    GpsCoord coord;
    int zoomLevel = 15;
    double sizeInMeters = 50;
    float gpsScale = 1;

    static void Describe(Engine::Type<GeoSceneLocation>& type);
};

} // namespace Morvana
