/*
 * Builds one graphic's triangles by appending vertices and the indices that refer to them. AddRect
 * rests on AddVertex handing out consecutive indices, while Bounds reads only the positions.
 */
#include "engine/ui/graphics/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    hasGlyphs = false;
}

uint32_t UiMesh::AddVertex(Vector2 position, Color32 color, Vector2 uv) {
    vertices.push_back({position, color, uv});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void UiMesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // The triangles share the diagonal from `a` to `c`, so the corners must follow the outline.
    indices.insert(indices.end(), {a, b, c, c, d, a});
}

void UiMesh::AddRect(const Rect& rect, Color32 color, const Rect& uv) {
    const uint32_t first = AddVertex(rect.Min(), color, uv.Min());
    AddVertex({rect.x, rect.Max().y}, color, {uv.x, uv.Max().y});
    AddVertex(rect.Max(), color, uv.Max());
    AddVertex({rect.Max().x, rect.y}, color, {uv.Max().x, uv.y});
    AddQuad(first, first + 1, first + 2, first + 3);
}

Rect UiMesh::Bounds() const {
    if (vertices.empty())
        return {};
    // Starts from a real vertex, since starting from zero would stretch the box to the origin.
    Vector2 low = vertices.front().position;
    Vector2 high = low;
    for (const UiVertex& vertex : vertices) {
        low = Min(low, vertex.position);
        high = Max(high, vertex.position);
    }
    return Rect::FromCorners(low, high);
}

float UiMesh::Snap(float length) const {
    // Halves go up: with a pixel of 0.5, a length of 1.3 is 2.6 pixels and becomes 3, or 1.5.
    return std::floor(length / pixelSize + 0.5f) * pixelSize;
}

} // namespace Engine
