#pragma once

#include "Plan.h"
#include "kit/Model.h"

namespace Sample {

/// What every plan shows, so that one pair of anchors serves them all. North is up.
constexpr Area kPlanExtent{-32, -26, 32, 22};

/// Writes "plan-CODE.png" for each storey: the site from above with that storey's rooms on it.
void SaveFloorPlans(Node& building, const std::vector<Storey>& storeys, Node& site, const std::string& folder);

} // namespace Sample
