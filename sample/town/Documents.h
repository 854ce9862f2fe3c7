#pragma once

#include "Plan.h"

#include <string>

namespace Town {

/// Writes what the location map shows on top of the picture: places, routes, lines and rings.
void WriteDocuments(const Plan& plan, const std::string& folder);

} // namespace Town
