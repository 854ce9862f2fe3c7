/*
 * Turns geographic coordinates into lines and filled rings on the map. Coordinates become a
 * spline, the spline is sampled, and the samples are projected through the CornerMapping before
 * they reach a graphic. RingGraphics holds the line and fill of one ring; SetUpRing must find them
 * before DrawRing has anything to draw.
 */
#include "morvana/map/overlays/OverlayDrawing.h"

namespace Morvana::OverlayDrawing {

using namespace Engine;

namespace {

constexpr int kPathSamples = 50;

// Splines work on three components, so the coordinates are widened here and OnMap drops the third
// again.
std::vector<Vector3> SplinePoints(const Coords& coords) {
    return {coords.begin(), coords.end()};
}

std::vector<Vector2> OnMap(const std::vector<Vector3>& samples, const CornerMapping& mapping) {
    std::vector<Vector2> positions;
    for (Vector3 sample : samples)
        positions.push_back(mapping.CoordPositionOnMap(sample.XY()));
    return positions;
}

} // namespace

void DrawSplineArea(UIIsochroneImage& image, LineGraphic& line, const Coords& coords, const CornerMapping& mapping) {
    std::vector<Vector2> ring;
    if (coords.size() >= 2)
        ring = OnMap(Spline::Smooth(SplinePoints(coords)).Sample(int(coords.size())), mapping);
    // Done for an empty ring too, which clears a line drawn earlier.
    line.SetPoints(ring);
    // The line needs the repeated last point to close, but the fill takes each corner once: five
    // samples leave four vertices.
    if (!ring.empty())
        ring.pop_back();
    // The rings are drawn every frame, but seldom change.
    if (ring != image.Vertices())
        image.SetVertices(std::move(ring));
}

Spline LinearSpline(const Coords& coords) {
    return coords.size() < 2 ? Spline() : Spline::Linear(SplinePoints(coords));
}

std::vector<Vector2> SamplePath(const Spline& spline, const CornerMapping& mapping, float upTo) {
    // The number of samples does not depend on upTo, so a shorter stretch is sampled more densely.
    return spline.IsEmpty() ? std::vector<Vector2>() : OnMap(spline.Sample(kPathSamples, 0, upTo), mapping);
}

// The instance must contain both graphics, active or not, because they are dereferenced at once.
void RingGraphics::SetUpRing(const Object& instance, Color color) {
    lineRenderer = instance.GetInChildren<LineGraphic>(Search::IncludeInactive);
    image = instance.GetInChildren<UIIsochroneImage>(Search::IncludeInactive);
    StretchOverParent(*lineRenderer);
    lineRenderer->SetColor(color);
    image->SetColor(color.WithAlpha(kFillAlpha));
}

void RingGraphics::DrawRing(const AreaFunction& draw, const Coords& coords, const CornerMapping& mapping) const {
    if (image && lineRenderer)
        draw(*image, *lineRenderer, coords, mapping);
}

void StretchOverParent(Graphic& graphic) {
    graphic.GetRect().SetAnchor(Anchor::Fill);
    graphic.GetRect().SetMargins({});
}

} // namespace Morvana::OverlayDrawing
