/*
 * Converts steps and directions between the world's ground and a map that may be turned and scaled
 * against it. Matching derives both numbers from one known step, and the other methods apply or
 * undo them.
 */
#include "morvana/building/radar/RadarCalibration.h"

using namespace Engine;

namespace Morvana {

namespace {

constexpr Vector2 kLeft{-1, 0};

Vector2 Flat(Vector3 vector) {
    return {vector.x, vector.z};
}

Vector2 Turned(Vector2 vector, float degrees) {
    return (Quaternion::Euler(0, 0, degrees) * Vector3(vector)).XY();
}

} // namespace

std::optional<RadarCalibration> RadarCalibration::Matching(Vector2 onMap, Vector3 inWorld) {
    const Vector2 ground = Flat(inWorld);
    if (Approximately(onMap, {}) || Approximately(ground, {}))
        return std::nullopt;
    // A map step (0, 10) for a world step (-5, 0, 0) gives scale 2 and angle -90.
    return RadarCalibration{onMap.Length() / ground.Length(), SignedAngle(kLeft, onMap) - SignedAngle(kLeft, ground)};
}

Vector2 RadarCalibration::ToMap(Vector3 inWorld) const {
    return Turned(Flat(inWorld), angle) * scale;
}

// Undoes ToMap except for the height, which comes back as 0.
Vector3 RadarCalibration::ToWorld(Vector2 onMap) const {
    const Vector2 ground = Turned(onMap, -angle) / scale;
    return {ground.x, 0, ground.y};
}

float RadarCalibration::HeadingOnMap(Vector3 inWorld) const {
    return angle + SignedAngle(kLeft, Flat(inWorld));
}

} // namespace Morvana
