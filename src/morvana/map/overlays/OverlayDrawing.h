#pragma once

#include "engine/animation/Spline.h"
#include "engine/ui/graphics/LineGraphic.h"
#include "morvana/map/geo/MapProjection.h"
#include "morvana/map/graphics/PolygonGraphics.h"

#include <functional>

/// What the overlays share in drawing. Coordinates are (latitude, longitude).
namespace Morvana::OverlayDrawing {

using Coords = std::vector<Engine::Vector2>;

/// The opacity of what a ring encloses.
inline constexpr float kFillAlpha = 0.25f;

using AreaFunction = std::function<void(UIIsochroneImage&, Engine::LineGraphic&, const Coords&, const CornerMapping&)>;

/// A smooth ring through the coordinates, the last of which repeats the first. Fewer than two draw nothing.
void DrawSplineArea(UIIsochroneImage& image, Engine::LineGraphic& line, const Coords& coords,
                    const CornerMapping& mapping);

/// Straight lines from coordinate to coordinate; empty for fewer than two.
Engine::Spline LinearSpline(const Coords& coords);
/// Fifty positions on the map, from the spline's start up to a parameter; none for an empty spline.
std::vector<Engine::Vector2> SamplePath(const Engine::Spline& spline, const CornerMapping& mapping, float upTo = 1);

/// The graphics of one filled ring, which are found in the copy of a template.
struct RingGraphics {
    Engine::Ref<Engine::LineGraphic> lineRenderer;
    Engine::Ref<UIIsochroneImage> image;

    /// Stretches the line over its parent and colours both.
    void SetUpRing(const Engine::Object& instance, Engine::Color color);
    /// Does nothing once one of the graphics is gone.
    void DrawRing(const AreaFunction& draw, const Coords& coords, const CornerMapping& mapping) const;
};

void StretchOverParent(Engine::Graphic& graphic);

} // namespace Morvana::OverlayDrawing
