#pragma once

#include "engine/assets/Content.h"
#include "engine/scene/Template.h"

namespace Engine {

/// Makes a template of a glTF or GLB file: a root named after the file, with the model's nodes below it. Content names
/// its materials "FILE#NAME" and its meshes "FILE#meshes/NAME".
Shared<Asset> ImportModel(const AssetFile& file);

} // namespace Engine
