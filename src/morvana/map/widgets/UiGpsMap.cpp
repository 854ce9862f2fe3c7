/*
 * Defers the map's Init to a routine when it is enabled before being initialised, and binds the
 * settings of the map and its layers.
 */
#include "morvana/map/widgets/UiGpsMap.h"

#include "morvana/toolbox/Helpers.h"

namespace Morvana {

using namespace Engine;

void UiGpsMap::OnEnabled() {
    if (!isInit)
        Start(Helpers::InvokeWaitEndFrame([this] { Init(); }, 1));
    SetCommandButtons();
}

void UiGpsMap::UiGpsMapLayer::SetPoiJson(const Json& json) {
    // A fresh Osm replaces the old one, so this also works when osmData is empty.
    osmData.emplace().SetJson(json);
}

void UiGpsMap::UiGpsMapLayer::Describe(Type<UiGpsMapLayer>& type) {
    type.Inherits<AUiGpsMapLayer>()
        .Setting("request", &UiGpsMapLayer::request)
        .Setting("osmData", &UiGpsMapLayer::osmData)
        .Setting("fillLoopWay", &UiGpsMapLayer::fillLoopWay);
}

void UiGpsMap::Describe(Type<UiGpsMap>& type) {
    type.Inherits<AUiGpsMap>().Setting("layers", &UiGpsMap::layers);
}

} // namespace Morvana
