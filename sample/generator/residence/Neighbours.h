#pragma once

#include "engine/base/Random.h"
#include "kit/Sculptor.h"

namespace Sample {

enum class Windows { None, All };

/// A row of plain white houses along +X from the sculptor's origin, with their fronts to -Z.
void BuildHouseRow(const Sculptor& sculptor, Engine::Random& random, float length, int mostFloors,
                   Windows windows = Windows::All);

} // namespace Sample
