#pragma once

#include "engine/base/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <functional>

namespace Engine {

/// A node of a model, in the engine's left-handed space.
struct ModelNode {
    std::string name;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = kUnitScale;
    Shared<Mesh> mesh;
    std::vector<Shared<Material>> materials;
    int lightmapIndex = -1; ///< From the node's extras.
    std::vector<ModelNode> children;
};

struct Model {
    std::vector<ModelNode> roots;
    std::vector<Shared<Mesh>> meshes;
    std::vector<Shared<Material>> materials;
    /// What the file holds that is not shown.
    std::vector<std::string> warnings;
};

/// Reads a file that a model refers to by a relative path. Throws for one that is missing or out of bounds.
using ReadBeside = std::function<Bytes(const std::string& path)>;

/// Reads the default scene of a glTF or GLB file, or its every root node when it has no scene. Throws
/// `std::runtime_error` for anything that is wrong with it.
Model ReadGltf(ByteView file, const ReadBeside& readBeside);
/// The same, letting the file go once it is parsed, before the meshes are read: a GLB's parser keeps a copy of what it
/// holds.
Model ReadGltf(Bytes&& file, const ReadBeside& readBeside);

} // namespace Engine
