/*
 * Builds a hidden line and a legend row for each stored ring, and can replace the rings from a
 * routing service's reply. Init walks the rings once, and each legend toggle then switches its
 * ring's object directly, while OnFrame redraws the rings from their coordinates. On the request
 * side, RequestIsochrones sends what RequestBody builds, TakeReply fills json, and ReplaceRings
 * reads the new rings from it.
 */
#include "morvana/map/overlays/LocalizeIsochrones.h"

#include "engine/ui/text/Label.h"
#include "morvana/bindings/skins/ToggleSkins.h"
#include "morvana/map/internal/documents/GeoJson.h"

namespace Morvana {

using namespace Engine;

namespace {

// Converts between time and distance in ReplaceRings; 50 metres a minute are 3 km/h.
constexpr int kMetresWalkedPerMinute = 50;

}

void LocalizeIsochrones::Init() {
    // OnEnabled may run more than once, and a second pass would duplicate the rings and rows.
    if (std::exchange(mIsInit, true))
        return;
    if (UiParent)
        UiParent->SetActive(!isochrones.empty());
    for (Isochrone& ring : isochrones) {
        // The ring has to come first, since the legend row ties its toggle to ring.instanceGo.
        CreateRing(ring);
        CreateLegendRow(ring);
    }
}

void LocalizeIsochrones::CreateRing(Isochrone& ring) {
    ring.instanceGo = lineBlueprint.Instantiate(&GetObject());
    ring.SetUpRing(*ring.instanceGo, ring.color.Value());
    ring.lineRenderer->GetObject().SetName(fmt::format("LineRenderer_{}m_{}min", ring.distance, ring.time));
    ring.instanceGo->SetActive(false);
}

void LocalizeIsochrones::CreateLegendRow(Isochrone& ring) {
    ring.instanceUi = lineUiBlueprint.Instantiate(lineUiParent.Get(), [&](Object& row) {
        // A row may lack the label or the skin, but it must have a toggle.
        if (auto* label = row.GetInChildren<Label>(Search::IncludeInactive))
            label->SetText(fmt::format("{}min - {}m", ring.time, ring.distance));
        if (auto* skin = row.GetInChildren<ToggleSkinUiGraphics>(Search::IncludeInactive))
            skin->graphicList.at(0).On.ConstantValue = ring.color.Value();
    });
    const Ref<Engine::Toggle> toggle = ring.instanceUi->GetInChildren<Engine::Toggle>(Search::IncludeInactive);
    toggle->onValueChanged.Add(ring.instanceGo.Get(), &Object::SetActive);
}

void LocalizeIsochrones::OnFrame() {
    for (const Isochrone& ring : isochrones)
        ring.DrawRing(drawLineFunction, ring.coords, Map().Corners());
}

void LocalizeIsochrones::Toggle(bool value) {
    for (const Isochrone& ring : isochrones)
        if (ring.instanceGo)
            ring.instanceGo->SetActive(value);
}

Routine LocalizeIsochrones::RequestIsochrones() {
    const Json body = RequestBody();
    WebRequest request = Post(ServiceUrl(), body);
    // Logged before Exchange takes the request over.
    Log::Info("<b>[Isochrones]</b> {}", request.options.url);
    Log::Info("<b>[Isochrones]</b> {}", body.Dump());
    RoutineOf<WebRequest> exchange = Exchange(std::move(request));
    AWAIT(exchange);
    const WebRequest& reply = exchange.Result();
    // Returning here is what preserves the old rings, since ReplaceRings destroys them before it
    // reads the new ones.
    if (!TakeReply(reply, nullptr))
        co_return;
    Log::Info("<b>[Isochrones]</b> {}", reply.Text());
    if (isochronesJsonCallback)
        isochronesJsonCallback(json);
    ReplaceRings();
}

Json LocalizeIsochrones::RequestBody() const {
    Json locations;
    // The service takes a list of [longitude, latitude] pairs; the single entry is the map's
    // centre, even where the project lies elsewhere.
    locations.Append(Json::Array{Map().mapLongitude, Map().mapLatitude});
    return Json::Object{{"locations", locations},
                        {"range", Json::Array(timeOrDistanceValues.begin(), timeOrDistanceValues.end())},
                        {"range_type", rangeType == RangeType::TIME ? "time" : "distance"},
                        {"interval", interval},
                        {"smoothing", smoothing}};
}

void LocalizeIsochrones::ReplaceRings() {
    // The exchange empties the member first, and the old rings live on in the loop's temporary
    // until their objects are destroyed.
    for (const Isochrone& ring : std::exchange(isochrones, {}))
        for (const Ref<Object>& created : {ring.instanceGo, ring.instanceUi})
            if (created)
                created->DestroyNow();

    for (const Json& feature : json["features"].Items()) {
        const double value = feature["properties"]["value"].AsDouble();
        const bool isTime = rangeType == RangeType::TIME;
        Isochrone& ring = isochrones.emplace_back();
        // With a time range, 630 s give floor(10.5) = 10 min, and the distance follows from those
        // whole minutes: 10 * 50 = 500 m. With a distance range, 1250 m give 1250 / 50 = 25 min
        // and stay 1250 m.
        ring.time = FloorToInt(value / (isTime ? 60 : kMetresWalkedPerMinute));
        ring.distance = TruncateToInt(isTime ? double(ring.time) * kMetresWalkedPerMinute : value);
        // The first element of a GeoJSON polygon is its outer ring; holes are left out.
        ring.coords = GeoJson::ReadPositions(feature["geometry"]["coordinates"][0]);
    }
}

// The two instances are not listed, as CreateRing and CreateLegendRow fill them in.
void LocalizeIsochrones::Isochrone::Describe(Type<Isochrone>& type) {
    type.Setting("time", &Isochrone::time)
        .Setting("distance", &Isochrone::distance)
        .Setting("coords", &Isochrone::coords)
        .Setting("color", &Isochrone::color);
}

void LocalizeIsochrones::Describe(Type<LocalizeIsochrones>& type) {
    type.Inherits<LocalizeBase>()
        .Setting("isochrones", &LocalizeIsochrones::isochrones)
        .Setting("lineBlueprint", &LocalizeIsochrones::lineBlueprint)
        .Setting("lineUiBlueprint", &LocalizeIsochrones::lineUiBlueprint)
        .Setting("lineUiParent", &LocalizeIsochrones::lineUiParent)
        .Setting("UiParent", &LocalizeIsochrones::UiParent)
        .Setting("debugStatus", &LocalizeIsochrones::debugStatus)
        .Setting("timeOrDistanceValues", &LocalizeIsochrones::timeOrDistanceValues)
        .Setting("rangeType", &LocalizeIsochrones::rangeType)
        .Setting("interval", &LocalizeIsochrones::interval)
        .Setting("smoothing", &LocalizeIsochrones::smoothing)
        .Operation("Toggle", &LocalizeIsochrones::Toggle)
        .Operation("DebugToggle", &LocalizeIsochrones::DebugToggle)
        .Operation("RequestIsochrones", &LocalizeIsochrones::RequestIsochrones);
}

} // namespace Morvana
