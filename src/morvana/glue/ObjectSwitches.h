#pragma once

#include "engine/scene/Component.h"
#include "morvana/toolbox/PlatformFilter.h"

namespace Morvana {

using ObjectList = std::vector<Engine::Ref<Engine::Object>>;

/// Passes over the entries that are empty.
void SetAllActive(const ObjectList& objects, bool active);

/// Switches one list of objects with its state, and another against it.
class ActiveSceneObjects : public Engine::Component {
public:
    ObjectList activeList;
    ObjectList inactiveList;

    void SetActive() { ProcessActiveList(true); }
    void SetInactive() { ProcessActiveList(false); }
    void ProcessActiveList(bool state);

    static void Describe(Engine::Type<ActiveSceneObjects>& type);
};

/// The same, switched on enabling by whether the platform passes a filter.
class PlaformFilterActiveSceneObjects : public ActiveSceneObjects {
public:
    PlatformFilter filter;

    static void Describe(Engine::Type<PlaformFilterActiveSceneObjects>& type);

private:
    void OnEnabled() override { ProcessActiveList(filter.CheckPlatform()); }
};

/// An on/off switch for a list of objects, set to `startState` at its first frame.
class SceneobjectsToggle : public Engine::Component {
public:
    bool startState = true;
    ObjectList targets;

    bool State() const { return m_State; }
    /// Only on a change; the others always switch the objects.
    void SetState(bool state);
    void SetAllTarget(bool state);
    void SetOn() { SetAllTarget(true); }
    void SetOff() { SetAllTarget(false); }
    void Toggle() { SetAllTarget(!m_State); }

    static void Describe(Engine::Type<SceneobjectsToggle>& type);

private:
    void OnFirstFrame() override { SetAllTarget(startState); }

    bool m_State = false;
};

} // namespace Morvana
