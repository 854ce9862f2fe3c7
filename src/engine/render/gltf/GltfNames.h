#pragma once

#include "engine/base/Files.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// New names for a model's nodes, in the order given. A key that starts with '/' is a path of node names from a root
/// node of the file ("/Project/Site/Storey"); any other key is a name, and stands for every node that bears it.
using NodeRenames = std::vector<std::pair<std::string, std::string>>;

struct RenamedGltf {
    /// The whole file, in the form it came in (binary, or a JSON text).
    Bytes file;
    /// How many nodes now bear a new name.
    size_t renamed = 0;
};

/// The glTF or GLB file with its nodes renamed and everything else as it was. Throws `std::runtime_error`, naming the
/// key, for a key that names no node, a new name that is empty or holds a '/', a node that two keys give different
/// names, a change that leaves two children of one node, or two root nodes, with the same name, and a node that is
/// not a JSON object.
RenamedGltf RenameGltfNodes(ByteView file, const NodeRenames& renames);

/// Reads renames from a JSON object ({"old name or /path": "new name", ...}). Throws for anything else.
NodeRenames ParseNodeRenames(std::string_view text);

} // namespace Engine
