#pragma once

#include "Plan.h"

#include <filesystem>

namespace Town {

/// Draws the town as a street map and saves it as a PNG file.
void DrawPicture(const Plan& plan, const std::filesystem::path& file);

} // namespace Town
