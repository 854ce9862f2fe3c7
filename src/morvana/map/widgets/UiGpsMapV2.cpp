/*
 * Turns the zoom of a UiZoomRect into a cluster grid size, hands it to the layers and has them
 * regroup. Enabling schedules Init, which either initialises the map or, if that is done, only
 * regroups. Later zoom events pass through OnZoomChanged, which ignores small changes. During a
 * population, OnLayerPopulating sets a layer's grid size before OnLayerPopulated may start a
 * regrouping.
 */
#include "morvana/map/widgets/UiGpsMapV2.h"

#include "morvana/toolbox/Helpers.h"

namespace Morvana {

using namespace Engine;

namespace {

constexpr float kRegroupingStep = 0.1f;
// 1 << 30 is the largest power of two that a 32-bit int holds.
constexpr int kMaxGridExponent = 30;

/// A regrouping shows markers that the declutter had hidden; only a zoom event is followed by a declutter anyway.
void Declutter(const AUiGpsMapLayer& layer) {
    if (layer.layerParent && layer.layerParent->checkOverlap &&
        !static_cast<const UiGpsMapLayer&>(layer).layerClusterBlueprints)
        layer.layerParent->ProcessVisibility();
}

} // namespace

void UiGpsMapV2::OnEnabled() {
    Start(Helpers::InvokeWaitEndFrame([this] { Init(); }, 1));
    SetCommandButtons();
    if (FindZoomHandler())
        zoomHandler->onZoomChanged.Add(this, &UiGpsMapV2::OnZoomChanged);
}

void UiGpsMapV2::OnDisabled() {
    // Undone by Init, which connects the toggles again after the next enabling.
    for (UiGpsMapLayer& layer : layers)
        layer.SetEvents(false);
    if (zoomHandler)
        zoomHandler->onZoomChanged.Remove(this, &UiGpsMapV2::OnZoomChanged);
}

UiZoomRect* UiGpsMapV2::FindZoomHandler() {
    if (!zoomHandler)
        zoomHandler = Get<UiZoomRect>();
    return zoomHandler.Get();
}

void UiGpsMapV2::Init() {
    for (UiGpsMapLayer& layer : layers)
        layer.SetEvents(true);
    if (!isInit)
        return AUiGpsMap::Init();
    RefreshClusters();
    std::ranges::for_each(layers, Declutter);
}

void UiGpsMapV2::OnLayerPopulating(AUiGpsMapLayer& layer) {
    if (FindZoomHandler())
        static_cast<UiGpsMapLayer&>(layer).mapZoom = CalculateZoom(zoomHandler->Zoom());
}

void UiGpsMapV2::OnLayerPopulated(AUiGpsMapLayer& layer, Population population) {
    // Not forced, so a layer that is switched off is skipped; its toggle starts the regrouping
    // when it goes on.
    if (population == Population::OverFrames)
        static_cast<UiGpsMapLayer&>(layer).CreateClusters(false, false);
    Declutter(layer);
}

float UiGpsMapV2::CalculateZoom(float zoom) {
    // A zoom of 1.3 gives floor(6.5) = 6 and so 64 cells a side. Negative exponents cannot be
    // shifted by and return 0, which gathers all markers in one cell.
    const int exponent = std::min(FloorToInt(5 * zoom), kMaxGridExponent);
    return exponent < 0 ? 0 : float(1 << exponent);
}

void UiGpsMapV2::OnZoomChanged(float zoom) {
    if (!zoomHandler)
        return;
    const float percent = zoomHandler->ZoomPercent();
    const bool reachesMaximum = percent >= 1 && currentZoomPercent < 1;
    // After a regrouping at 0.42, a change to 0.5 is ignored and one to 0.55 is not. Going from
    // 0.95 to 1 counts despite the small step, because clusters are broken up at the maximum.
    if (std::abs(currentZoomPercent - percent) <= kRegroupingStep && !reachesMaximum)
        return;
    currentZoomPercent = percent < kRegroupingStep ? 0 : percent;
    currentMapZoom = CalculateZoom(zoom);
    // Every layer needs the new grid size before RefreshClusters, whose routines read it when they
    // sort.
    for (UiGpsMapLayer& layer : layers)
        layer.mapZoom = currentMapZoom;
    RefreshClusters();
}

void UiGpsMapV2::RefreshClusters() {
    const bool isAtMaximum = FindZoomHandler() && zoomHandler->ZoomPercent() >= 1;
    for (UiGpsMapLayer& layer : layers)
        layer.CreateClusters(false, isAtMaximum);
}

void UiGpsMapV2::ClearNodeInstantiates() {
    for (UiGpsMapLayer& layer : layers)
        layer.ClearNodeInstantiates();
}

void UiGpsMapV2::FillNodeInstantiates() {
    for (UiGpsMapLayer& layer : layers)
        layer.FillNodeInstantiates();
}

void UiGpsMapV2::Describe(Type<UiGpsMapV2>& type) {
    type.Inherits<AUiGpsMap>()
        .Setting("layers", &UiGpsMapV2::layers)
        .Setting("zoomHandler", &UiGpsMapV2::zoomHandler)
        .Property("currentMapZoom", &UiGpsMapV2::currentMapZoom)
        .Property("currentZoomPercent", &UiGpsMapV2::currentZoomPercent)
        .Operation("RefreshClusters", &UiGpsMapV2::RefreshClusters)
        .Operation("ClearNodeInstantiates", &UiGpsMapV2::ClearNodeInstantiates)
        .Operation("FillNodeInstantiates", &UiGpsMapV2::FillNodeInstantiates);
}

} // namespace Morvana
