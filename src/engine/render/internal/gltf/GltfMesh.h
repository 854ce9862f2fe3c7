#pragma once

#include "engine/render/internal/gltf/GltfDocument.h"

namespace Engine {

/// Points and lines are not drawn.
bool HasTriangles(const tinygltf::Primitive& primitive);

/// The mesh in the engine's space, with one part for each primitive that has triangles.
MeshData ReadGltfMesh(GltfDocument& document, const tinygltf::Mesh& mesh);

} // namespace Engine
