/*
 * Drives a component through waking, enabling, disabling and destruction, and hosts its routines.
 * EnableOrDisable compares the flags with the current state and makes the callbacks that are due,
 * so changes of state lead there. Jobs are held weakly and carry a tenure that decides whether
 * deactivation or only destruction stops them.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/internal/Lifecycle.h"

#include <algorithm>

namespace Engine {

namespace {

Routine CallOnce(float seconds, std::function<void()> action) {
    AWAIT(Wait::Seconds(seconds));
    action();
}

Routine CallRepeatedly(Component* host, float firstAfter, float interval, std::function<void()> action) {
    // Counting from the planned times keeps the rhythm from drifting with the frames.
    for (double due = Time::Now() + firstAfter;; due = std::max(due + interval, Time::Now())) {
        // With a first call due at 11 and an interval of 0.5, waking at 11.02 plans 11.5 and waits
        // 0.48. Waking at 12 plans 12, so missed calls are not made up for.
        AWAIT(Wait::Seconds(float(due - Time::Now())));
        // A failing action is logged and the repetition goes on.
        host->Guarded(action);
    }
}

} // namespace

void Component::SetEnabled(bool enabled) {
    mIsEnabled = enabled;
    EnableOrDisable();
}

void Component::Destroy() {
    Lifecycle::Get().DestroyLater(*this);
}

void Component::DestroyNow() {
    // The flag turns away a nested call and also makes IsActive false, which is why
    // EnableOrDisable below disables a running component.
    if (!IsAlive() || std::exchange(mIsBeingDestroyed, true))
        return;
    StopRoutines();
    EnableOrDisable();
    Finish();
    if (!IsAlive())
        return; // Its object went meanwhile, and took it along.
    Object::CountDestruction();
    Expire();
    std::erase(mObject->mComponents, this);
    // Ownership passes on here, so nothing may use the component after this.
    Lifecycle::Get().Bury(std::unique_ptr<Component>(this));
}

RoutineHandle Component::Start(Routine routine) {
    if (IsActive())
        return Launch(std::move(routine), Tenure::WhileActive);
    Log::Warning("{}: a routine cannot start on an inactive object", Address());
    return {};
}

void Component::StopRoutines() {
    StopJobs(Tenure::WhileActive);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> action) {
    return Launch(CallOnce(seconds, std::move(action)), Tenure::UntilDestroyed);
}

RoutineHandle Component::CallEvery(float firstAfter, float interval, std::function<void()> action) {
    return Launch(CallRepeatedly(this, firstAfter, interval, std::move(action)), Tenure::UntilDestroyed);
}

std::string Component::Address() const {
    return fmt::format("{} ({})", mObject ? mObject->Path() : "", GetType().Name());
}

void Component::Run(void (Component::*callback)()) {
    Guarded([&] { (this->*callback)(); });
}

void Component::LogFailure(const std::exception& error) const {
    Log::Error("{}: {}", Address(), error.what());
}

void Component::Decline(Tick tick) {
    mDeclinedTicks |= 1 << int(tick);
    Lifecycle::Get().Leave(*this, tick);
}

void Component::CreateIfDue() {
    // Each condition can hold creation back; a later EnableOrDisable tries again.
    if (mPhase != Phase::Asleep || mIsHeldBack || !IsActive() || !Runtime::IsRunning())
        return;
    mPhase = Phase::Waking;
    Run(&Component::OnCreated);
    // OnCreated may have destroyed the component, and its phase must then stay Destroyed.
    if (mPhase == Phase::Waking)
        mPhase = Phase::Awake;
}

void Component::EnableOrDisable() {
    CreateIfDue();
    const bool shouldRun = mPhase == Phase::Awake && IsActiveAndEnabled();
    if (shouldRun == mIsRunning)
        return;
    // Set before the callback, so that a nested call from within it finds the state settled and
    // does not repeat it.
    mIsRunning = shouldRun;
    if (shouldRun)
        Lifecycle::Get().Join(*this);
    else
        Lifecycle::Get().Leave(*this);
    Run(shouldRun ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::Finish() {
    // A destruction from inside a deactivation can get here before that has reached this component.
    EnableOrDisable();
    StopJobs(Tenure::UntilDestroyed);
    // A component that never woke gets no OnDestroyed, and the exchange keeps a second call from
    // running it again.
    if (const Phase last = std::exchange(mPhase, Phase::Destroyed); last == Phase::Waking || last == Phase::Awake)
        Run(&Component::OnDestroyed);
    // OnDestroyed may have started new jobs, such as a CallAfter.
    StopJobs(Tenure::UntilDestroyed);
}

RoutineHandle Component::Launch(Routine routine, Tenure tenure) {
    // Owner and list come before Resume, because the routine runs at once up to its first wait and
    // may already stop routines or destroy this component.
    routine.mJob->SetOwner(this);
    Host(routine.mJob, tenure);
    routine.mJob->Resume();
    return RoutineHandle(routine.mJob);
}

void Component::Host(const std::shared_ptr<Detail::Job>& job, Tenure tenure) const {
    // Clears out finished jobs only when the list would have to grow, which spares a sweep on
    // every start.
    if (mJobs.size() == mJobs.capacity())
        std::erase_if(mJobs, [](const HostedJob& hosted) { return hosted.job.expired(); });
    mJobs.push_back({job, tenure});
}

// Tenures are ordered: WhileActive spares the timed calls, UntilDestroyed stops everything.
void Component::StopJobs(Tenure upTo) {
    // A copy, since the clean-up of one may start others.
    for (const HostedJob& hosted : std::vector(mJobs))
        if (const std::shared_ptr<Detail::Job> job = hosted.job.lock(); job && hosted.tenure <= upTo)
            job->Stop();
}

void Component::Describe(Type<Component>& type) {
    type.Setting("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

} // namespace Engine
