/*
 * Connects coroutines to the jobs that run them. What a coroutine waits for is passed to its job
 * with a bond that says how the two are tied. A `Routine` shares ownership of its job, while a
 * `RoutineHandle` only watches it.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "engine/scene/Time.h"

namespace Engine {

using Detail::Job;

bool Detail::Promise::Await(const Routine& routine) const {
    return mJob->Await(routine.mJob, Job::Bond::Nested);
}

bool Detail::Promise::Await(const RoutineHandle& routine) const {
    return mJob->Await(routine.mJob.lock(), Job::Bond::Watched);
}

bool Detail::Promise::Await(const AnyTask& task) const {
    return mJob->Await(task.mJob, Job::Bond::Awaited);
}

bool Detail::Promise::Await(const AnyRoutineOf& routine) const {
    return mJob->Await(routine.mJob, Job::Bond::Nested);
}

void Detail::StartTask(const std::shared_ptr<Job>& job, std::coroutine_handle<> frame, const Trackable* owner) {
    job->Attach(frame, true);
    job->SetObservable();
    job->SetOwner(owner);
    // Only an owner that is a component hosts the task; for others the cast gives null.
    if (const auto* component = dynamic_cast<const Component*>(owner))
        component->Host(job, Component::Tenure::UntilDestroyed);
}

Routine Routine::promise_type::get_return_object() {
    const auto job = std::make_shared<Job>();
    job->Attach(std::coroutine_handle<promise_type>::from_promise(*this), false);
    mJob = job.get();
    return Routine(job);
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<Job> job = mJob.lock();
    return job && !job->IsDone();
}

Routine Over(float seconds, std::function<void(float)> step, Pace pace) {
    const Wait frame = (pace.atEndOfFrame ? Wait::EndOfFrame() : Wait::NextFrame()).Unless(pace.token);
    // The fraction starts at 0 and stays below 1: over 1 second, with frames of 0.4, the steps get
    // 0, 0.4 and 0.8. Without a positive duration the loop does nothing.
    for (float elapsed = 0; elapsed < seconds; elapsed += pace.unscaled ? Time::UnscaledDelta() : Time::Delta()) {
        step(elapsed / seconds);
        AWAIT(frame);
    }
    if (pace.endsAtOne)
        step(1);
}

void RoutineHandle::Stop() {
    // The handle is emptied before the job stops, and the local pointer keeps the job alive
    // throughout the call.
    if (const std::shared_ptr<Job> job = std::exchange(mJob, {}).lock())
        job->Stop();
}

} // namespace Engine
