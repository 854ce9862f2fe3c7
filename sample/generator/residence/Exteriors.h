#pragma once

#include "Plan.h"
#include "Ribbon.h"
#include "engine/base/Random.h"

namespace Sample {

/// Facades, glazing, balconies and terraces of a storey, as children of its node.
void BuildExterior(Node& floor, const Storey& storey, Engine::Random& random);

/// The edge of the balcony that runs round an upper storey.
Ribbon BalconyEdge(const Storey& storey);

/// Lays the floor of that balcony and of the terraces that set-backs leave.
void LayDeck(const Sculptor& sculptor, const Paint& paint, const Storey& storey);

} // namespace Sample
