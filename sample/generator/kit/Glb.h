#pragma once

#include "kit/Model.h"

namespace Sample {

/// Writes the children of `model` as the scene of a binary glTF file, with the textures inside it.
/// Returns the number of triangles; throws when the file cannot be written.
size_t SaveGlb(const Node& model, const std::string& file);

} // namespace Sample
