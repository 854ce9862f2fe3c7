#pragma once

#include "kit/Sculptor.h"

namespace Sample {

/// A garden room of timber and glass under a floating roof, open to the south, about 11 by 8 metres.
void BuildPavilion(const Sculptor& sculptor);

/// The pavilion as a product of its own, in a round garden.
Node ModelPavilion();

} // namespace Sample
