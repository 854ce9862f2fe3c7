#pragma once

#include "Plan.h"
#include "kit/Model.h"

namespace Sample {

/// The residence as a building model, with its nodes named and ordered as the wiring modules expect.
Node ModelBuilding(const std::vector<Storey>& storeys);

/// The node that holds what is seen of a storey.
Node& FloorNode(Node& building, const Storey& storey);
/// The node of its curtains, which are shown only from the floors above.
Node& CurtainsNode(Node& building, const Storey& storey);

} // namespace Sample
