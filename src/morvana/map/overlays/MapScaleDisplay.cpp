/*
 * Fits a scale bar to a round distance on the ground and labels it. UpdateScale is the centre of
 * it: it runs on enabling, on each zoom change and on each layout pass, asks
 * MapSizeInCanvasInMeterPerPixel for the present scale, picks the nearest round distance and
 * passes the length to SetLength. The zoom subscription lasts from OnEnabled to OnDisabled.
 */
#include "morvana/map/overlays/MapScaleDisplay.h"

#include "engine/base/text/Culture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Morvana {

using namespace Engine;

namespace {

// In degrees, since it is compared with a difference of latitudes and longitudes.
constexpr double kCentreTolerance = 0.001;

}

void MapScaleDisplay::OnEnabled() {
    // CheckCorners dereferences the map, so it must not run before the test below.
    if (Map())
        CheckCorners();
    if (!Map() || !zoomBehaviour) {
        Log::Warning("[MapScaleDisplay] UiGpsMap and/or UiZoomRect are not set, the sceneobject will be disabled");
        GetObject().SetActive(false);
        return;
    }
    UpdateScale();
    // The map may not have its size and its zoom yet.
    Layout::MarkDirty(GetObject());
    zoomBehaviour->onZoomChanged.Add(this, &MapScaleDisplay::UpdateScale);
}

void MapScaleDisplay::OnDisabled() {
    // OnEnabled may have given up because there was no zoomBehaviour, so it can be null here.
    if (zoomBehaviour)
        zoomBehaviour->onZoomChanged.Remove(this, &MapScaleDisplay::UpdateScale);
}

const AUiGpsMap* MapScaleDisplay::Map() const {
    return map ? static_cast<const AUiGpsMap*>(map.Get()) : mapV2.Get();
}

void MapScaleDisplay::CheckCorners() const {
    const GpsCoord middle = Map()->Box().Center();
    if (std::hypot(middle.latitude - Map()->mapLatitude, middle.longitude - Map()->mapLongitude) > kCentreTolerance)
        Log::Error("Map Coordinate Settings and corners not set correctly ({})", Address());
}

// Divides the ground distance between the map's two set-up points by their distance in the scene,
// then converts scene units to canvas units. Points 1000 m and 500 scene units apart under a
// canvas scale of 0.5 give 1000 / 500 * 0.5 = 1 metre per canvas unit.
float MapScaleDisplay::MapSizeInCanvasInMeterPerPixel() const {
    const Canvas* canvas = Canvas::RootOf(GetObject());
    if (!canvas || !Map())
        return 1;
    const UiGpsMapSetupPoint& first = Map()->origin1;
    const UiGpsMapSetupPoint& second = Map()->origin2;
    const float metres = GPS::HaversineDistance(first.originCoord, second.originCoord) * 1000;
    return metres / Distance(first.originRect->GetObject().Position(), second.originRect->GetObject().Position()) *
           canvas->GetObject().WorldScale().x;
}

void MapScaleDisplay::UpdateScale() {
    const float resolution = MapSizeInCanvasInMeterPerPixel();
    // The distance that a bar of exactly the desired length would stand for. At 1.3 m per unit and
    // a length of 200 this is 260 m; the nearest candidate is 2.5 * 100 = 250 m, so the bar
    // becomes 250 / 1.3, about 192 units long.
    const float target = resolution * desiredScaleSize;
    const MapUnit* bestUnit = nullptr;
    float best = kInfinity;
    for (float multiplier : multipliers) {
        for (const MapUnit& unit : units) {
            // The strict comparison keeps the earlier candidate on a tie. Starting from infinity
            // lets the first candidate win against any finite target.
            if (std::abs(target - multiplier * unit.multiplier) < std::abs(target - best)) {
                best = multiplier * unit.multiplier;
                bestUnit = &unit;
            }
        }
    }
    // No unit is found when either list is empty or the target is not finite. The negated test
    // also stops NaN, and zero must not reach the division below.
    if (!bestUnit || !(resolution > 0))
        return;
    SetLength(best / resolution);
    for (const Ref<Label>& label : {mText, mTmText})
        if (label)
            label->SetText(Culture::Invariant().Compose("{0} {1}", best / bestUnit->displayScale, bestUnit->unit));
}

void MapScaleDisplay::SetLength(float length) {
    // Where a LayoutElement exists, the layout decides the size, so the length is given as a
    // preference instead of being set on the rectangle.
    auto* element = Get<LayoutElement>();
    if (!element)
        UiRect::Of(GetObject()).SetSize(scaleAxis, length);
    else if (scaleAxis == Axis::Horizontal)
        element->SetPreferredWidth(length);
    else
        element->SetPreferredHeight(length);
}

void MapScaleDisplay::MapUnit::Describe(Type<MapUnit>& type) {
    type.Setting("multiplier", &MapUnit::multiplier)
        .Setting("displayScale", &MapUnit::displayScale)
        .Setting("unit", &MapUnit::unit);
}

void MapScaleDisplay::Describe(Type<MapScaleDisplay>& type) {
    type.Setting("scaleAxis", &MapScaleDisplay::scaleAxis)
        .Setting("desiredScaleSize", &MapScaleDisplay::desiredScaleSize)
        .Setting("zoomBehaviour", &MapScaleDisplay::zoomBehaviour)
        .Setting("map", &MapScaleDisplay::map)
        .Setting("mapV2", &MapScaleDisplay::mapV2)
        .Setting("mText", &MapScaleDisplay::mText)
        .Setting("mTmText", &MapScaleDisplay::mTmText)
        .Setting("multipliers", &MapScaleDisplay::multipliers)
        .Setting("units", &MapScaleDisplay::units);
}

} // namespace Morvana
