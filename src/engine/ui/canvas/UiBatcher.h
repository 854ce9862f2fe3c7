#pragma once

#include "engine/ui/graphics/UiMesh.h"

#include <optional>
#include <span>

namespace Engine {

class Texture;

/// What the masks above a graphic leave of it, in the canvas's pixels.
struct UiClip {
    /// Where all the masks' bounding rectangles overlap.
    Rect bounds;
    /// The innermost mask that is rounded or turned: the rows of the map into a frame at its centre, and its extent
    /// there.
    Vector3 toShapeX;
    Vector3 toShapeY;
    Vector2 halfSize{1, 1};
    float radius = 0;

    bool operator==(const UiClip&) const = default;
};

/// Narrows a clip by a mask's rounded rectangle.
UiClip NarrowClip(const std::optional<UiClip>& outer, const Rect& rect, float radius, const Matrix4& toCanvas);

/// One graphic as it is to be drawn. Two frames with equal items look the same.
struct UiDrawItem {
    const UiMesh* mesh = nullptr;
    /// Differs between any two builds of any meshes.
    uint64_t meshVersion = 0;
    Matrix4 toCanvas;
    Color tint = Colors::kWhite;
    /// Without one, the glyph atlas is bound.
    Texture* texture = nullptr;
    std::optional<UiClip> clip;

    bool operator==(const UiDrawItem&) const = default;
};

/// All the triangles of a canvas, grouped into as few draw calls as keep the picture the same.
struct UiBatches {
    struct Vertex {
        Vector3 position;
        Color32 color;
        Vector2 uv;
    };
    struct Batch {
        Texture* texture = nullptr;
        std::optional<UiClip> clip;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

/// Items come back to front. One joins an earlier batch of its texture and clip when it overlaps nothing drawn since;
/// one that its clip hides is left out.
UiBatches BatchItems(std::span<const UiDrawItem> items);

} // namespace Engine
