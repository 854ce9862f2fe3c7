/*
 * Keeps a list of the zones that each object is in, and switches other objects by it. Trigger
 * callbacks count an object's colliders per zone, and its first collider in and last one out
 * update the map and raise the event, both of which all zones share. ObjectDetectionTest listens
 * while it is enabled, compares the zone names with its items and sets their targets active or
 * inactive.
 */
#include "morvana/toolbox/TriggerDetection.h"

#include "engine/base/PerRun.h"
#include "engine/base/text/Text.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

namespace {
PerRun<std::map<Ref<Object>, TriggerDetection::Zones>> zonesOfObjects;
PerRun<Event<Object&, const TriggerDetection::Zones&>> zonesChanged;
} // namespace

Event<Object&, const TriggerDetection::Zones&>& TriggerDetection::onObjectDetectionChange() {
    return *zonesChanged;
}

void TriggerDetection::OnTriggerEnter(Collider& other) {
    if (!Counts(other.GetObject()))
        return;
    // Logged before the entry is counted, so it shows the earlier state; an exit is logged after
    // its removal.
    Log::Info("{} enters {}, state {}", other.GetObject().Name(), GetObject().Name(), Text::FromBool(State()));
    AddSceneObject(other.GetObject());
}

void TriggerDetection::OnTriggerExit(Collider& other) {
    if (!Counts(other.GetObject()))
        return;
    RemoveSceneObject(other.GetObject());
    Log::Info("{} leaves {}, state {}", other.GetObject().Name(), GetObject().Name(), Text::FromBool(State()));
}

void TriggerDetection::AddSceneObject(Object& object) {
    const int colliders = ++mInside[object];
    SetState(true);
    Zones& zones = (*zonesOfObjects)[object];
    if (colliders > 1 || std::ranges::count(zones, Ref(this)) > 0)
        return;
    zones.insert(zones.begin(), this);
    // Listeners get a copy, so one that adds or removes an object meanwhile does not change the
    // list being read.
    zonesChanged->Raise(object, Zones(zones));
}

void TriggerDetection::Remove(const Ref<Object>& object) {
    // With two colliders inside, the first exit lowers the count to 1 and ends here; the second
    // goes on to take the object out.
    if (const auto inside = mInside.find(object); inside != mInside.end() && --inside->second > 0)
        return;
    mInside.erase(object);
    SetState(!mInside.empty());

    const auto entry = zonesOfObjects->find(object);
    if (entry == zonesOfObjects->end())
        return;
    std::erase(entry->second, this);
    // Copied because erasing the entry destroys the list that listeners are about to get.
    const Zones zones = entry->second;
    if (zones.empty())
        zonesOfObjects->erase(entry);
    if (object)
        zonesChanged->Raise(*object, zones);
}

// An object that is deactivated or destroyed inside the zone never leaves it by itself.
void TriggerDetection::OnFrame() {
    // Collected first, since Remove erases from the map that this loop walks. Remove takes off one
    // collider at a time, so an object that had 2 inside is gone after two frames.
    std::vector<Ref<Object>> gone;
    for (const auto& [object, colliders] : mInside)
        if (!object || !object->IsActiveInHierarchy())
            gone.push_back(object);
    for (const Ref<Object>& object : gone)
        Remove(object);
}

void TriggerDetection::OnDisabled() {
    // The key is copied because Remove goes on using it after erasing its entry.
    while (!mInside.empty())
        Remove(Ref(mInside.begin()->first));
}

void TriggerDetection::Describe(Type<TriggerDetection>& type) {
    type.Inherits<DetectionBase>()
        .Operation("AddSceneObject", &TriggerDetection::AddSceneObject)
        .Operation("RemoveSceneObject", &TriggerDetection::RemoveSceneObject);
}

void ObjectDetectionTestItem::Describe(Type<ObjectDetectionTestItem>& type) {
    type.Setting("itemName", &ObjectDetectionTestItem::itemName)
        .Setting("triggerNames", &ObjectDetectionTestItem::triggerNames)
        .Setting("checkType", &ObjectDetectionTestItem::checkType)
        .Setting("invert", &ObjectDetectionTestItem::invert)
        .Setting("targets", &ObjectDetectionTestItem::targets);
}

void ObjectDetectionTest::OnEnabled() {
    TriggerDetection::onObjectDetectionChange().Add(this, &ObjectDetectionTest::HandleOnObjectDetectionChange);
}

void ObjectDetectionTest::OnDisabled() {
    TriggerDetection::onObjectDetectionChange().Remove(this, &ObjectDetectionTest::HandleOnObjectDetectionChange);
}

namespace {

// With the zones C and then A, and the triggerNames A and B, CheckAll passes while OnlyCheckFirst
// and NeedAll fail. Without any triggerNames, NeedAll passes and the other two fail.
bool Applies(const ObjectDetectionTestItem& item, const std::string& first, const std::vector<std::string>& zones) {
    const auto isZone = [&](const std::string& name) { return std::ranges::count(zones, name) > 0; };
    switch (item.checkType) {
    case CheckTypeEnum::OnlyCheckFirst:
        return std::ranges::count(item.triggerNames, first) > 0;
    case CheckTypeEnum::CheckAll:
        return std::ranges::any_of(item.triggerNames, isZone);
    case CheckTypeEnum::NeedAll:
        return std::ranges::all_of(item.triggerNames, isZone);
    }
    return false;
}

} // namespace

void ObjectDetectionTest::HandleOnObjectDetectionChange(Object& go, const TriggerDetection::Zones& triggerDetectors) {
    // Leaving the last zone keeps the targets and lastTriggerName as they are, so entering that
    // same zone next changes nothing.
    if (triggerDetectors.empty()) {
        Log::Info("Detect Trigger on Object {} - NULL ", go.Name());
        return;
    }
    const std::string first = triggerDetectors.front()->GetObject().Name();
    if (first == lastTriggerName)
        return;
    lastTriggerName = first;
    Log::Info("Detect Trigger on Object {} - {}", go.Name(), first);
    std::vector<std::string> zones;
    for (const Ref<TriggerDetection>& zone : triggerDetectors)
        if (zone)
            zones.push_back(zone->GetObject().Name());
    for (const ObjectDetectionTestItem& item : items) {
        // The comparison flips the outcome when invert is set. Items apply in order, so the last
        // one decides for a target they share.
        const bool active = Applies(item, first, zones) != item.invert;
        for (const Ref<Object>& target : item.targets)
            if (target)
                target->SetActive(active);
    }
}

void ObjectDetectionTest::Describe(Type<ObjectDetectionTest>& type) {
    type.Setting("items", &ObjectDetectionTest::items)
        .Setting("lastTriggerName", &ObjectDetectionTest::lastTriggerName)
        .Operation("HandleOnObjectDetectionChange", &ObjectDetectionTest::HandleOnObjectDetectionChange);
}

} // namespace Morvana
