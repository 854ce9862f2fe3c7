#include "Places.h"

namespace Media {

namespace {

constexpr Place kCubes[] = {
    {"Hall", {0, 1.6f, -4.5f}, {0, 0}, 90, "R0"},
    {"Living_room", {12.6f, 4.8f, -3.6f}, {0, 0}, 90, "R1"},
};

constexpr Place kSpheres[] = {
    // The middle of the picture, where the viewer starts, is the heading at which it is taken.
    {"Garden", {-9, 1.6f, -15}, {0, 0}, 90, "R0"},
    {"Roof", {-2, 20.9f, -4}, {0, 180}, 90, "TT"},
};

constexpr Place kPictures[] = {
    {"Aerial", {-38, 27, -52}, {18, 36}, 36},
    {"Facade", {28, 12, -46}, {4, -31}, 36},
    {"Garden", {-15, 1.7f, -21}, {3, 38}, 50},
    {"Pool", {1, 2.2f, -24}, {9, 28}, 50},
    {"Hall", {-2, 1.6f, -6}, {4, 25}, 64, "R0"},
    {"Living_room", {15.5f, 4.9f, 0.6f}, {10, 215}, 64, "R1"},
    {"Evening", {24, 12, -56}, {1, -14}, 36, "R0", true},
};

} // namespace

std::span<const Place> Cubes() {
    return kCubes;
}

std::span<const Place> Spheres() {
    return kSpheres;
}

std::span<const Place> Pictures() {
    return kPictures;
}

Place FilmPlace(int picture) {
    const float t = float(picture) / float(kFilmPictures - 1);
    // Eased, so that the walk starts and ends gently.
    const float eased = t * t * (3 - 2 * t);
    const Engine::Vector3 position{3.5f - 3.5f * eased, 1.7f, -33 + 22 * eased};
    return {"Arrival", position, {4 - 3 * eased, -12 + 12 * eased}, 50};
}

Place RoundPlace(int picture) {
    const float t = float(picture) / float(kRoundPictures - 1);
    return {"Forecourt", {0, 1.6f, -24 + 8 * t}, {0, 0}, 90, "R0"};
}

} // namespace Media
