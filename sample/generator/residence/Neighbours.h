#pragma once

#include "engine/base/Random.h"
#include "kit/Sculptor.h"

namespace Sample {

/// A row of plain white houses along +X from the sculptor's origin, with their fronts to -Z.
void BuildHouseRow(const Sculptor& sculptor, Engine::Random& random, float length, int mostFloors);

} // namespace Sample
