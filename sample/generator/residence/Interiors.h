#pragma once

#include "Plan.h"
#include "engine/base/Random.h"
#include "kit/Sculptor.h"

namespace Sample {

/// Floors, walls, doors, stairs, furniture and people of a storey, as children of its node.
void BuildInterior(Node& floor, const Storey& storey, Engine::Random& random);

/// The ceilings of a storey. They are the underside of the slab above, and go into the node of the floor above.
void BuildCeilings(Node& floorAbove, const Storey& storey);

/// The flights from a storey to the next: as steps, or as the ramps that a walker's collider glides over.
void BuildStairs(const Sculptor& sculptor, const Paint& paint, bool asRamps);

/// The part of a room that has a floor.
Area FlooredPart(const Storey& storey, const Room& room);

/// Enough of a lived-in look for a storey that is only seen from outside.
void HangCurtains(const Sculptor& sculptor, const Storey& storey, Engine::Random& random);

} // namespace Sample
