#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Wait.h"

#include <coroutine>
#include <vector>

namespace Engine::Detail {

/// One coroutine in flight, a routine or a task: owns its frame and knows what it waits for.
class Job : public std::enable_shared_from_this<Job> {
public:
    enum class Status { Pending, Finished, Failed, Cancelled };

    /// How the end of another job concerns the one that awaits it.
    enum class Bond {
        Nested,  ///< Started here, stopped with this one, and its failure is thrown here.
        Awaited, ///< Its failure or cancellation is thrown here.
        Watched  ///< Only its end counts.
    };

    Job() = default;
    Job(const Job&) = delete;
    virtual ~Job();

    Status GetStatus() const { return mStatus; }
    bool IsDone() const { return mStatus != Status::Pending; }

    /// The job never resumes once its owner is destroyed, and its failures name the owner.
    void SetOwner(const Trackable* owner);
    /// The job also never resumes once this object is destroyed: the one whose method it is, when that is not its
    /// owner.
    void BindTo(const Trackable* object) { mObject = AnyRef(object); }
    /// Whether someone may still ask for its outcome; otherwise a failure is logged at once.
    void SetObservable() { mIsObservable = true; }

    void Resume();
    /// Destroys its locals: now, or at its next wait if it is running.
    void Stop();
    /// Throws what ended it, if it did not finish.
    void ThrowIfUnfinished();

    /// Whether what it waits for has come. For the scheduler.
    bool IsDue();

    // For the promises. `Await` says whether to go on without suspending.
    void Attach(std::coroutine_handle<> frame, bool isRunning);
    bool Await(const Wait& wait);
    bool Await(const std::shared_ptr<Job>& other, Bond bond);
    void OnSuspended() { mIsRunning = false; }
    void OnResumed();
    void OnException();
    void OnReturned();

private:
    bool HasLostItsOwner() const;
    bool ParkIfStopped();
    void End(Status status);
    void DestroyFrame();
    void LogFailure();

    std::coroutine_handle<> mFrame;
    Status mStatus = Status::Pending;
    bool mIsRunning = false;
    bool mIsObservable = false;
    bool mFailureIsKnown = false;
    AnyRef mOwner;
    AnyRef mObject;
    std::exception_ptr mFailure;

    Wait mWait;
    double mDeadline = 0;
    long mFrameOfWait = 0;
    std::exception_ptr mConditionFailure;

    std::shared_ptr<Job> mAwaited;
    Bond mBond = Bond::Watched;
    std::vector<std::shared_ptr<Job>> mWaiters;
};

/// Resumes jobs, always from a loop.
namespace Scheduler {

void RunFrame();
void RunEndOfFrame();
/// Goes on with those whose awaited job has ended.
void RunReady();
void StopAll();
/// Whether any job is waiting.
bool IsBusy();

} // namespace Scheduler

} // namespace Engine::Detail
