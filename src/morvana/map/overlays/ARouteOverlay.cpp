/*
 * Turns elapsed time into progress along a route and draws the result. AdvanceProgress works out
 * how far the marker has come, and UpdateLine then redraws both lines and places the markers from
 * coords. DrawSplineLine rebuilds the spline, which the next AdvanceProgress measures.
 */
#include "morvana/map/overlays/ARouteOverlay.h"

namespace Morvana {

using namespace Engine;
using namespace OverlayDrawing;

namespace {

void Place(const Ref<UiRect>& marker, Vector2 position) {
    if (marker)
        marker->GetObject().SetLocalPosition(Vector3(position));
}

} // namespace

void ARouteOverlay::AdvanceProgress() {
    time += Time::Delta();
    // The remainder is dropped at the wrap: with a loopTime of 1, 0.98 plus a step of 0.05
    // restarts at 0, not at 0.03.
    if (time > loopTime)
        time = 0;
    ratio = Progress(time, loopTime);
    if (!progressPathRectTr)
        return;
    // Measured on the spline as the last draw left it, since UpdateLine comes afterwards; while
    // the spline is empty, percent is 0.
    length = float(spline.Length());
    percent = spline.IsEmpty() ? 0 : float(spline.ParameterAt(spline.Length() * ratio));
    UpdateLine();
}

void ARouteOverlay::UpdateLine() {
    const CornerMapping mapping = Map().Corners();
    if (drawLineFunction)
        drawLineFunction(*lineBackground, *lineForeground, coords, mapping, percent);
    else
        DrawSplineLine(mapping);
    // front() and back() need at least one coordinate; without any, the end markers stay where
    // they were.
    if (coords.empty())
        return;
    Place(startPathRectTr, mapping.CoordPositionOnMap(coords.front()));
    Place(endPathRectTr, mapping.CoordPositionOnMap(coords.back()));
}

void ARouteOverlay::DrawSplineLine(const CornerMapping& mapping) {
    spline = LinearSpline(coords);
    lineBackground->SetPoints(SamplePath(spline, mapping));
    lineForeground->SetPoints(SamplePath(spline, mapping, percent));
    if (!spline.IsEmpty())
        Place(progressPathRectTr, lineForeground->Points().back());
}

void ARouteOverlay::DrawPlainLine(LineGraphic& background, LineGraphic& foreground, const Coords& coords,
                                  const CornerMapping& mapping, float percent) {
    std::vector<Vector2> points;
    for (Vector2 coord : coords)
        points.push_back(mapping.CoordPositionOnMap(coord));
    background.SetPoints(points);
    // Counts in float so that an empty route gives at most 0 instead of wrapping round as an
    // unsigned size. Five coordinates at percent 0.6 give 4 * 0.6 = 2.4, so two points remain.
    points.resize(size_t(std::max(0, FloorToInt((float(coords.size()) - 1) * Clamp01(percent)))));
    foreground.SetPoints(std::move(points));
}

void ARouteOverlay::Describe(Type<ARouteOverlay>& type) {
    type.Inherits<LocalizeBase>()
        .Setting("lineBackground", &ARouteOverlay::lineBackground)
        .Setting("lineForeground", &ARouteOverlay::lineForeground)
        .Setting("startPathRectTr", &ARouteOverlay::startPathRectTr)
        .Setting("endPathRectTr", &ARouteOverlay::endPathRectTr)
        .Setting("progressPathRectTr", &ARouteOverlay::progressPathRectTr)
        .Setting("loopTime", &ARouteOverlay::loopTime)
        .Property("coords", &ARouteOverlay::coords)
        .Property("percent", &ARouteOverlay::percent)
        .Property("ratio", &ARouteOverlay::ratio)
        .Property("length", &ARouteOverlay::length);
}

} // namespace Morvana
