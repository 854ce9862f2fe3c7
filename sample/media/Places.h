#pragma once

#include "engine/base/Maths.h"

#include <span>
#include <string>

namespace Media {

/// A place of the residence where a panorama or a picture is taken. Metres and degrees, in the residence's frame.
struct Place {
    const char* name;
    Engine::Vector3 position;
    /// Pitch (down) and yaw (from north towards east).
    Engine::Vector2 look{0, 0};
    float fieldOfView = 50;
    /// The floor plan that its minimap shows, and whether it is taken at dusk.
    const char* floor = "R0";
    bool atDusk = false;
};

/// The cube panoramas, each by day and at dusk.
std::span<const Place> Cubes();
/// The equirectangular panoramas; the garden also at dusk.
std::span<const Place> Spheres();
/// The pictures of the gallery, 1280 × 800.
std::span<const Place> Pictures();

/// The arrival film: a walk from the quay to the front door.
constexpr int kFilmPictures = 72;
constexpr int kFilmRate = 24;
Place FilmPlace(int picture);

/// The 360 film: the forecourt, from the street to the door.
constexpr int kRoundPictures = 24;
constexpr int kRoundRate = 12;
Place RoundPlace(int picture);

/// Where the pictures of a plan (1024 × 768, north up) lie: its top left and bottom right corners in x and z.
constexpr float kPlanWest = -32, kPlanNorth = 22, kPlanEast = 32, kPlanSouth = -26;

} // namespace Media
