#pragma once

#include "engine/base/Color.h"
#include "engine/base/Maths.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct UiVertex {
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

/// The triangles of one graphic, in its object's own space. Both sides of a triangle are drawn.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    /// The side of a screen pixel in the mesh's units: how wide a soft edge is and how finely a curve is cut.
    float pixelSize = 1;
    /// Whether the texture coordinates are those of the glyph atlas.
    bool hasGlyphs = false;

    void Clear();
    uint32_t AddVertex(Vector2 position, Color32 color, Vector2 uv = {});
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Two triangles over four vertices given in order around the quad.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void AddRect(const Rect& rect, Color32 color, const Rect& uv = {});

    /// The smallest rectangle around the vertices.
    Rect Bounds() const;
    /// Rounds a length to whole pixels.
    float Snap(float length) const;
};

} // namespace Engine
