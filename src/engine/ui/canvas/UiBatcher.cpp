/*
 * Turns a back-to-front list of graphics into one vertex and index buffer with a run of indices
 * per draw call. BatchItems first sorts the items into groups of equal texture and clip, then
 * writes the groups out in order, so each batch is contiguous. NarrowClip builds the clips that
 * the grouping compares and culls by.
 */
#include "engine/ui/canvas/UiBatcher.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr size_t kBatchesSearched = 8;

// Transforms the corners as a box, so a turned rectangle yields the larger upright box around it.
Rect BoundsOf(const Rect& rect, const Matrix4& matrix) {
    const Box box = Box::FromCorners(Vector3(rect.Min()), Vector3(rect.Max())).Transformed(matrix);
    return Rect::FromCorners(box.Min().XY(), box.Max().XY());
}

struct Group {
    std::vector<const UiDrawItem*> items;
    std::vector<Rect> bounds;

    // Reads the first item, so a group must get one right after it is made.
    bool Takes(const UiDrawItem& item) const {
        return items.front()->texture == item.texture && items.front()->clip == item.clip;
    }
    bool Overlaps(const Rect& area) const {
        return std::any_of(bounds.rbegin(), bounds.rend(), [&](const Rect& rect) { return rect.Overlaps(area); });
    }
};

// Searches from the newest group backwards. Joining a group draws the item before all later
// groups, so the search ends at the first one it overlaps. A matching group is taken even if it
// overlaps, since the item still comes last within it. The reference holds only until the next
// group is added.
Group& GroupFor(std::vector<Group>& groups, const UiDrawItem& item, const Rect& bounds) {
    for (size_t back = 1; back <= std::min(groups.size(), kBatchesSearched); ++back) {
        Group& group = groups[groups.size() - back];
        if (group.Takes(item))
            return group;
        if (group.Overlaps(bounds))
            break;
    }
    return groups.emplace_back();
}

void Append(UiBatches& result, const UiDrawItem& item) {
    const auto first = static_cast<uint32_t>(result.vertices.size());
    const bool tinted = item.tint != Colors::kWhite;
    const bool textured = item.texture || item.mesh->hasGlyphs;
    for (const UiVertex& vertex : item.mesh->vertices)
        result.vertices.push_back({item.toCanvas.TransformPoint(Vector3(vertex.position)),
                                   tinted ? (Color(vertex.color) * item.tint).ToColor32() : vertex.color,
                                   textured ? vertex.uv : Vector2{}});
    // Mesh indices count from 0, so they are shifted by the vertices already written: index 2
    // becomes 102 after 100 vertices.
    for (uint32_t index : item.mesh->indices)
        result.indices.push_back(first + index);
}

} // namespace

UiClip NarrowClip(const std::optional<UiClip>& outer, const Rect& rect, float radius, const Matrix4& toCanvas) {
    UiClip clip = outer.value_or(UiClip{});
    clip.bounds = outer ? outer->bounds.Intersection(BoundsOf(rect, toCanvas)) : BoundsOf(rect, toCanvas);

    const Vector2 right = toCanvas.TransformVector(kRight).XY();
    const Vector2 up = toCanvas.TransformVector(kUp).XY();
    // An upright mask with square corners is fully described by the bounds, so the rounded or
    // turned shape of an outer mask is kept.
    if (radius <= 0 && right.y == 0 && up.x == 0)
        return clip;
    const Vector2 center = toCanvas.TransformPoint(Vector3(rect.Center())).XY();
    clip.toShapeX = Vector3(right.Normalized(), -Dot(right.Normalized(), center));
    clip.toShapeY = Vector3(up.Normalized(), -Dot(up.Normalized(), center));
    // The rows have unit length, so the scale goes into the extent: a 200 by 100 rectangle at
    // scale 2 gets half size 200 by 100, and a radius of 10 becomes 20.
    clip.halfSize = rect.Size() * Vector2{right.Length(), up.Length()} / 2;
    clip.radius = std::min({std::max(radius, 0.0f) * right.Length(), clip.halfSize.x, clip.halfSize.y});
    return clip;
}

UiBatches BatchItems(std::span<const UiDrawItem> items) {
    std::vector<Group> groups;
    for (const UiDrawItem& item : items) {
        Rect bounds = BoundsOf(item.mesh->Bounds(), item.toCanvas);
        if (item.clip) {
            // Only the visible part counts, so items that meet outside their clips do not keep
            // each other from batching.
            bounds = bounds.Intersection(item.clip->bounds);
            if (bounds.width <= 0 || bounds.height <= 0)
                continue;
        }
        Group& group = GroupFor(groups, item, bounds);
        group.items.push_back(&item);
        group.bounds.push_back(bounds);
    }

    UiBatches result;
    for (const Group& group : groups) {
        const size_t first = result.indices.size();
        for (const UiDrawItem* item : group.items)
            Append(result, *item);
        result.batches.push_back(
            {group.items.front()->texture, group.items.front()->clip, first, result.indices.size() - first});
    }
    return result;
}

} // namespace Engine
