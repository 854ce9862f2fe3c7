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

bool TriggerDetection::Counts(const Object& object) const {
    return !checkTags || std::ranges::count(tagList, object.Tag()) > 0;
}

void TriggerDetection::OnTriggerEnter(Collider& other) {
    if (!Counts(other.GetObject()))
        return;
    Log::Info("{} enters {}, state {}", other.GetObject().Name(), GetObject().Name(), Text::FromBool(mState));
    AddSceneObject(other.GetObject());
}

void TriggerDetection::OnTriggerExit(Collider& other) {
    if (!Counts(other.GetObject()))
        return;
    RemoveSceneObject(other.GetObject());
    Log::Info("{} leaves {}, state {}", other.GetObject().Name(), GetObject().Name(), Text::FromBool(mState));
}

void TriggerDetection::AddSceneObject(Object& object) {
    const int colliders = ++mInside[object];
    SetState(true);
    Zones& zones = (*zonesOfObjects)[object];
    if (colliders > 1 || std::ranges::count(zones, Ref(this)) > 0)
        return;
    zones.insert(zones.begin(), this);
    zonesChanged->Raise(object, Zones(zones));
}

void TriggerDetection::Remove(const Ref<Object>& object) {
    if (const auto inside = mInside.find(object); inside != mInside.end() && --inside->second > 0)
        return;
    mInside.erase(object);
    SetState(!mInside.empty());

    const auto entry = zonesOfObjects->find(object);
    if (entry == zonesOfObjects->end())
        return;
    std::erase(entry->second, this);
    const Zones zones = entry->second;
    if (zones.empty())
        zonesOfObjects->erase(entry);
    if (object)
        zonesChanged->Raise(*object, zones);
}

// An object that is deactivated or destroyed inside the zone never leaves it by itself.
void TriggerDetection::OnFrame() {
    std::vector<Ref<Object>> gone;
    for (const auto& [object, colliders] : mInside)
        if (!object || !object->IsActiveInHierarchy())
            gone.push_back(object);
    for (const Ref<Object>& object : gone)
        Remove(object);
}

void TriggerDetection::OnDisabled() {
    while (!mInside.empty())
        Remove(Ref(mInside.begin()->first));
}

void TriggerDetection::SetState(bool state) {
    if (std::exchange(mState, state) != state)
        onStateChange.Raise(state);
}

void TriggerDetection::Describe(Type<TriggerDetection>& type) {
    type.Setting("checkTags", &TriggerDetection::checkTags)
        .Setting("tagList", &TriggerDetection::tagList)
        .Setting("onStateChange", &TriggerDetection::onStateChange)
        .Property("State", &TriggerDetection::State)
        .Operation("AddSceneObject", &TriggerDetection::AddSceneObject)
        .Operation("RemoveSceneObject", &TriggerDetection::RemoveSceneObject);
}

} // namespace Morvana
