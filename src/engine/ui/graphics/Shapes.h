#pragma once

#include "engine/ui/graphics/UiMesh.h"

#include <span>
#include <vector>

/// Flat shapes whose edges fade out over one pixel, so that they look smooth without multisampling.
namespace Engine::Shapes {

using Outline = std::vector<Vector2>;

/// Points of a circle from one angle to another (radians, anticlockwise from +x), both ends included.
Outline Arc(Vector2 center, float radius, float from, float to, float pixelSize);

/// The radius is limited to half the shorter side.
Outline RoundedRect(const Rect& rect, float radius, float pixelSize);

/// Fills an outline, of either winding, all of which can be seen from its first point.
void Fill(UiMesh& mesh, std::span<const Vector2> outline, Color32 color);

/// Draws a line along the points.
void Stroke(UiMesh& mesh, std::span<const Vector2> points, bool closed, float thickness, Color32 color);

/// Draws a shadow that falls a little downwards and fades over `width`, only outside the convex outline.
void Shadow(UiMesh& mesh, std::span<const Vector2> outline, float width, Color32 color);

/// The soft edge alone, for an outline that the caller has filled.
void Feather(UiMesh& mesh, std::span<const Vector2> outline, Color32 color);

} // namespace Engine::Shapes
