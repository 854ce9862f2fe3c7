#pragma once

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"

namespace Morvana {

/// The part of `SingletonTemplate` that does not depend on the class.
class SingletonBase : public Engine::Component {
public:
    bool dontDestroyOnSceneChange = false;

    static void Describe(Engine::Type<SingletonBase>& type);

protected:
    struct Slot {
        Engine::Ref<Engine::Component> instance;
        /// Set by the destruction of any component of the class, and cleared by the waking of any.
        bool applicationIsQuitting = false;
    };

    static Engine::Component* Resolve(Slot& slot, const Engine::TypeInfo& type, bool creates = true);
};

/// The base of a scene-wide manager `T`, for the main thread only. A manager with a `Describe` of its own says
/// `Inherits<SingletonBase>()`; one that overrides `OnCreated` or `OnDestroyed` calls this class's too.
template <class T>
class SingletonTemplate : public SingletonBase {
public:
    /// The active one in the loaded scenes, else a new one that outlives them. Nothing, with a warning, from the
    /// destruction of one until another wakes.
    static T* Instance() { return static_cast<T*>(Resolve(*sSlot, Engine::TypeOf<T>())); }
    /// The active one in the loaded scenes, or nothing: for callers that need a manager with its authored parts,
    /// which a new, bare one would not have.
    static T* Existing() { return static_cast<T*>(Resolve(*sSlot, Engine::TypeOf<T>(), false)); }

protected:
    void OnCreated() override {
        if (dontDestroyOnSceneChange)
            GetObject().KeepAcrossScenes();
        sSlot->applicationIsQuitting = false;
    }

    void OnDestroyed() override { sSlot->applicationIsQuitting = true; }

private:
    static inline Engine::PerRun<Slot> sSlot;
};

} // namespace Morvana
