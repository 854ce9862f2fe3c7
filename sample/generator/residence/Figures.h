#pragma once

#include "engine/base/Random.h"
#include "kit/Sculptor.h"

namespace Sample {

// The things that give a model its scale. Each stands at the sculptor's origin and faces +Z.

/// `stride` is the distance between the feet: 0 for someone standing.
void AddPerson(const Sculptor& sculptor, Engine::Random& random, float stride = 0);
void AddCar(const Sculptor& sculptor, Engine::Random& random);
void AddBoat(const Sculptor& sculptor);

} // namespace Sample
