/*
 * Follows the visitor from zone to zone and hands the matching floor's plan to the radars.
 * Detection changes arrive through one event shared by the TriggerDetection objects; the first map
 * item whose zone is in the reported list sets each reachable radar's sprite and height, then the
 * floor variable.
 */
#include "morvana/building/radar/FloorMapManager.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

void FloorMapManager::OnEnabled() {
    TriggerDetection::onObjectDetectionChange().Add(this, &FloorMapManager::TriggerDetection_onObjectDetectionChange);
}

void FloorMapManager::OnDisabled() {
    TriggerDetection::onObjectDetectionChange().RemoveAll(this);
}

void FloorMapManager::TriggerDetection_onObjectDetectionChange(Object& object, const TriggerDetection::Zones& zones) {
    // The event reports other objects too, so those without the visitor's tag are dropped here.
    if (object.Tag() != tagFilter)
        return;
    for (const MapItem& item : mapItems)
        if (std::ranges::count(zones, item.triggerDetection) > 0)
            return ApplyMapItem(item);
}

// A radar whose reference gives nothing at this moment is skipped and isn't caught up later; it
// gets a plan at the next matching detection change.
void FloorMapManager::ApplyMapItem(const MapItem& item) const {
    for (const CrossSceneRef<UiRadarMapBehaviour>& radar : uiRadarMapBehaviours)
        if (UiRadarMapBehaviour* found = radar.Get())
            ApplyMapItem(*found, item);
    if (currentEnumFloorValue)
        currentEnumFloorValue->Set(item.floorValue);
}

void FloorMapManager::ApplyMapItem(UiRadarMapBehaviour& radar, const MapItem& item) {
    radar.heightCheckDistance = item.height;
    Ref(radar.Get<Image>())->SetSprite(item.sprite);
}

void FloorMapManager::MapItem::Describe(Type<MapItem>& type) {
    type.Setting("triggerDetection", &MapItem::triggerDetection)
        .Setting("sprite", &MapItem::sprite)
        .Setting("height", &MapItem::height)
        .Setting("floorValue", &MapItem::floorValue);
}

void FloorMapManager::Describe(Type<FloorMapManager>& type) {
    type.Setting("uiRadarMapBehaviours", &FloorMapManager::uiRadarMapBehaviours)
        .Setting("mapItems", &FloorMapManager::mapItems)
        .Setting("tagFilter", &FloorMapManager::tagFilter)
        .Setting("currentEnumFloorValue", &FloorMapManager::currentEnumFloorValue);
}

} // namespace Morvana
