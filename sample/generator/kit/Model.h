#pragma once

#include "kit/Texturing.h"

#include <array>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace Sample {

/// How a family of surfaces takes the light. Each material costs a draw call per node, so colours come from `Paint`.
struct Material {
    std::string_view name;
    Engine::Bitmap (*texture)() = nullptr;
    float tileSize = 1; ///< Metres covered by the texture, which is projected along the nearest world axis.
    Rgb color{1, 1, 1};
    float opacity = 1;
    float roughness = 0.9f;
    float metallic = 0;
    bool unlit = false;
};

/// A material with a tint, which is stored in the vertices.
struct Paint {
    const Material* material = nullptr;
    Rgb tint{1, 1, 1};
    float glow = 0; ///< How brightly the surface itself shines at night.

    Paint Shaded(float factor) const { return {material, tint * factor, glow}; }
};

struct Vertex {
    Engine::Vector3 position;
    Engine::Vector3 normal;
    Engine::Vector2 lightmapUv{};
};

/// A grid of vertices, row by row. Every shape is made of patches, since a grid unfolds into a lightmap as it is.
struct Patch {
    Paint paint;
    int columns = 2;
    int rows = 2;
    std::vector<Vertex> vertices;
    bool indoors = false;

    const Vertex& At(int column, int row) const { return vertices[row * columns + column]; }
    /// The surface at (u, v), both from 0 to 1.
    Vertex Between(float u, float v) const;
    /// Indices of the triangles that have an area, each clockwise when seen from the side that its normals are on.
    std::vector<std::array<int, 3>> Triangles() const;
};

/// A named part of a model.
struct Node {
    std::string name;
    Engine::Vector3 position{};
    float yaw = 0;
    std::vector<Patch> patches{};
    bool lightmapped = false;
    std::list<Node> children{};

    /// The child of that name, which is appended when there is none yet.
    Node& operator[](std::string_view childName);
    /// This node and all below it, parents first.
    std::vector<Node*> Subtree();
};

} // namespace Sample
