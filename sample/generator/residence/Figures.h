#pragma once

#include "engine/base/Random.h"
#include "kit/Sculptor.h"

namespace Sample {

// The things that give a model its scale. Each stands at the sculptor's origin and faces +Z.

/// `stride` is the distance between the feet: 0 for someone standing.
void AddPerson(const Sculptor& sculptor, Engine::Random& random, float stride = 0);
void AddCar(const Sculptor& sculptor, Engine::Random& random);
/// A car without its wheels.
void AddCarBody(const Sculptor& sculptor, const Paint& paint);
/// A wheel about the sculptor's origin, turning about its X axis, on the left (`side` -1) or the right (1). A spoke
/// on its hub lets one see it turn.
void AddWheel(const Sculptor& sculptor, float side, bool withSpoke = false);

// Where a car's wheels are: half the track, the distance of each axle from the middle, the radius.
inline constexpr float kTrack = 0.7f;
inline constexpr float kAxle = 1.35f;
inline constexpr float kWheelRadius = 0.33f;
void AddBoat(const Sculptor& sculptor);

} // namespace Sample
