#pragma once

#include "engine/base/Json.h"

namespace Morvana::MorvanaJsonPath {

/// The value at a path such as "routes.0.distance"; null when a step is missing.
/// A number stands for a position, except in the last step, which is always a key.
const Engine::Json& Path(const Engine::Json& json, std::string_view path, std::string_view delimiter = ".");

} // namespace Morvana::MorvanaJsonPath
