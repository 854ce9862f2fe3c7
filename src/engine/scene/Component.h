#pragma once

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace Detail {
void StartTask(const std::shared_ptr<Job>& job, std::coroutine_handle<> frame, const Trackable* owner);
}

/// A piece of behaviour on an object.
///
/// A failure in a callback is logged and ends only that callback. In the authoring tools no callback runs.
class Component : public Entity {
public:
    using Family = Component;

    Component() = default;
    Component(const Component&) = delete;

    Object& GetObject() const { return *mObject; }

    /// Another component of the same object.
    template <class T>
    T* Get() const {
        return mObject->Get<T>();
    }

    /// Its own flag.
    bool IsEnabled() const { return mIsEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return mIsEnabled && IsActive(); }
    /// Whether `OnCreated` has been called.
    bool HasWoken() const { return mPhase != Phase::Asleep; }

    /// Removes the component, not its object, at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs a routine up to its first wait. It dies when the object is deactivated or the component destroyed, not
    /// when the component is only disabled. On an inactive object nothing starts, with a warning.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

    /// Calls in scaled time, on a later frame. These go on while the object is inactive, and die with the component.
    RoutineHandle CallAfter(float seconds, std::function<void()> action);
    RoutineHandle CallEvery(float firstAfter, float interval, std::function<void()> action);

    /// Runs `action` for this component as the engine runs callbacks: a failure is logged with the component's place.
    template <class Action>
    void Guarded(Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            LogFailure(error);
        }
    }

    std::string Address() const override;
    static void Describe(Type<Component>& type);

private:
    /// Once, when its object is first active, whether or not it is enabled. Components that wake together are all
    /// created before the first is enabled; both go parents first, then in authored order.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first of the per-frame callbacks.
    virtual void OnFirstFrame() {}
    virtual void OnDisabled() {}
    /// Only after `OnCreated`, and after `OnDisabled`. References to the component still hold.
    virtual void OnDestroyed() {}
    /// When the run ends, before everything is disabled and destroyed.
    virtual void OnQuit() {}
    /// When the application goes to the background (a minimised window on a desktop), and when it comes back. Only
    /// once it has woken, enabled or not.
    virtual void OnPause(bool paused) { (void)paused; }

    // Per frame, in this order, while enabled. Not overriding one takes the component off that list.
    virtual void OnPhysicsStep() { Decline(Tick::PhysicsStep); }
    virtual void OnFrame() { Decline(Tick::Frame); }
    virtual void OnLateFrame() { Decline(Tick::LateFrame); }
    virtual void OnEndOfFrame() { Decline(Tick::EndOfFrame); }

    // Once it has woken, enabled or not.
    /// Its object, or one above, has another parent.
    virtual void OnParentChanged() {}
    /// A direct child came, went or changed its place.
    virtual void OnChildrenChanged() {}
    /// Its object's world placement has become stale, for the first time since that was last read. Only take note: do
    /// not read it, nor change anything, here.
    virtual void OnMoved() { mWatchesMoves = false; }

    friend class Copier;
    friend class Lifecycle;
    friend class Object;
    friend class SceneWriter;
    friend void Detail::StartTask(const std::shared_ptr<Detail::Job>&, std::coroutine_handle<>, const Trackable*);

    enum class Phase : std::uint8_t { Asleep, Waking, Awake, Destroyed };
    enum class Tick { PhysicsStep, Frame, LateFrame, EndOfFrame, Count };
    enum class Tenure { WhileActive, UntilDestroyed };

    struct HostedJob {
        std::weak_ptr<Detail::Job> job;
        Tenure tenure;
    };

    bool IsActive() const { return mObject && mObject->IsActiveInHierarchy() && !mIsBeingDestroyed; }
    void Run(void (Component::*callback)());
    void LogFailure(const std::exception& error) const;
    void Decline(Tick tick);

    // Each brings the component one step into line with its flags, and is harmless when it already is.
    void CreateIfDue();
    void EnableOrDisable();
    void Finish();

    RoutineHandle Launch(Routine routine, Tenure tenure);
    void Host(const std::shared_ptr<Detail::Job>& job, Tenure tenure) const;
    void StopJobs(Tenure upTo);

    Object* mObject = nullptr;
    Phase mPhase = Phase::Asleep;
    bool mIsEnabled = true;
    bool mIsRunning = false; ///< Between `OnEnabled` and `OnDisabled`.
    bool mHadFirstFrame = false;
    bool mIsBeingDestroyed = false;
    bool mIsHeldBack = false; ///< Being prepared, and so not to wake yet.
    bool mWatchesMoves = true;
    std::uint8_t mDeclinedTicks = 0;
    int mTickSlots[int(Tick::Count)] = {-1, -1, -1, -1};
    mutable std::vector<HostedJob> mJobs;
    Ref<Component> mOriginal;
};

} // namespace Engine
