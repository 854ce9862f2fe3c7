#include "morvana/glue/ObjectSwitches.h"

using namespace Engine;

namespace Morvana {

void SetAllActive(const ObjectList& objects, bool active) {
    // By position, since the callbacks that a switch sets off may change the list.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i])
            objects[i]->SetActive(active);
}

void ActiveSceneObjects::ProcessActiveList(bool state) {
    SetAllActive(activeList, state);
    SetAllActive(inactiveList, !state);
}

void ActiveSceneObjects::Describe(Type<ActiveSceneObjects>& type) {
    type.Setting("activeList", &ActiveSceneObjects::activeList)
        .Setting("inactiveList", &ActiveSceneObjects::inactiveList)
        .Operation("SetActive", &ActiveSceneObjects::SetActive)
        .Operation("SetInactive", &ActiveSceneObjects::SetInactive)
        .Operation("ProcessActiveList", &ActiveSceneObjects::ProcessActiveList);
}

void PlaformFilterActiveSceneObjects::Describe(Type<PlaformFilterActiveSceneObjects>& type) {
    type.Inherits<ActiveSceneObjects>().Setting("filter", &PlaformFilterActiveSceneObjects::filter);
}

void SceneobjectsToggle::SetState(bool state) {
    if (state != m_State)
        SetAllTarget(state);
}

void SceneobjectsToggle::SetAllTarget(bool state) {
    SetAllActive(targets, state);
    m_State = state;
}

void SceneobjectsToggle::Describe(Type<SceneobjectsToggle>& type) {
    type.Setting("startState", &SceneobjectsToggle::startState)
        .Setting("targets", &SceneobjectsToggle::targets)
        .Property("State", &SceneobjectsToggle::State, &SceneobjectsToggle::SetState)
        .Operation("SetState", &SceneobjectsToggle::SetState)
        .Operation("SetAllTarget", &SceneobjectsToggle::SetAllTarget)
        .Operation("SetOn", &SceneobjectsToggle::SetOn)
        .Operation("SetOff", &SceneobjectsToggle::SetOff)
        .Operation("Toggle", &SceneobjectsToggle::Toggle);
}

} // namespace Morvana
