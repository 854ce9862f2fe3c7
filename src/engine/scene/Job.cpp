/*
 * Drives coroutines from two lists of waiting jobs, for the frame and for its end, and a queue of
 * ready ones. A job that awaits puts itself in a list or among the waiters of another job. The end
 * of a job moves its waiters to the ready queue, so they resume from the scheduler's loop and not
 * inside the job that ended.
 */
#include "engine/scene/Job.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Entity.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <deque>

namespace Engine::Detail {

namespace {

using Jobs = std::vector<std::shared_ptr<Job>>;

struct Queues {
    Jobs frame;
    Jobs endOfFrame;
    std::deque<std::shared_ptr<Job>> ready;
    // The lists of one run of `RunDue`, kept with their room so that waiting from frame to frame allocates nothing.
    Jobs parked;
    Jobs later;
};

PerRun<Queues> queues;

/// Sums of frame times miss a deadline by rounding errors, which must not cost a frame.
constexpr double kTimeTolerance = 1e-5;

// The list is swapped out first, so a job that waits again lands in `waiting` and does not run
// twice in one pass. Jobs that are not due go back in front of it: of A and B, if A runs and waits
// again while B is not due, the list ends as B, A.
void RunDue(Jobs& waiting) {
    Jobs& parked = queues->parked;
    Jobs& later = queues->later;
    parked.swap(waiting);
    for (std::shared_ptr<Job>& job : parked) {
        if (job->IsDone())
            continue;
        if (job->IsDue())
            job->Resume();
        else
            later.push_back(std::move(job));
        Scheduler::RunReady();
    }
    waiting.insert(waiting.begin(), later.begin(), later.end());
    parked.clear();
    later.clear();
}

} // namespace

Job::~Job() {
    DestroyFrame();
    LogFailure();
}

void Job::SetOwner(const Trackable* owner) {
    mOwner = AnyRef(owner);
}

void Job::Attach(std::coroutine_handle<> frame, bool isRunning) {
    mFrame = frame;
    mIsRunning = isRunning;
}

void Job::Resume() {
    // Running the coroutine may drop the last other reference to this job.
    const std::shared_ptr<Job> self = shared_from_this();
    if (HasLostItsOwner())
        Stop();
    if (!IsDone()) {
        mIsRunning = true;
        mFrame.resume();
    }
    if (IsDone() && !mIsRunning)
        DestroyFrame();
}

void Job::Stop() {
    if (IsDone())
        return;
    const std::shared_ptr<Job> self = shared_from_this();
    // The status changes before the nested job is stopped, so a call that leads back here returns
    // at once.
    End(Status::Cancelled);
    if (const std::shared_ptr<Job> awaited = std::move(mAwaited); awaited && mBond == Bond::Nested)
        awaited->Stop();
    if (!mIsRunning)
        DestroyFrame();
}

void Job::ThrowIfUnfinished() {
    mFailureIsKnown = true;
    if (mStatus == Status::Failed)
        std::rethrow_exception(mFailure);
    if (mStatus == Status::Cancelled)
        throw Cancelled();
}

bool Job::IsDue() {
    if (mWait.kind == Wait::Kind::EndOfFrame)
        return true;
    // A wait that began in this frame is not due before the next one, even for zero seconds.
    if (mFrameOfWait == Time::FrameCount())
        return false;
    if (mWait.token.IsCancelled() || HasLostItsOwner())
        return true;
    // With a deadline of 2, a clock at 1.999995 is already due, as the tolerance lifts it to
    // 2.000005. The negated comparison also makes a deadline that is not a number count as due.
    if (mWait.kind != Wait::Kind::Condition)
        return !((mWait.kind == Wait::Kind::Seconds ? Time::Now() : Time::Real()) + kTimeTolerance < mDeadline);
    // A condition that throws counts as due, and `OnResumed` throws its exception inside the
    // coroutine.
    try {
        return mWait.condition();
    } catch (...) {
        mConditionFailure = std::current_exception();
        return true;
    }
}

bool Job::Await(const Wait& wait) {
    // A condition that already holds lets the coroutine go on without suspending. `IsDone` is
    // asked again because the condition may stop this very job.
    if (!IsDone() && wait.kind == Wait::Kind::Condition && wait.condition() && !IsDone())
        return true;
    if (ParkIfStopped())
        return false;
    mWait = wait;
    mDeadline = (wait.kind == Wait::Kind::RealSeconds ? Time::Real() : Time::Now()) + wait.seconds;
    mFrameOfWait = Time::FrameCount();
    (wait.kind == Wait::Kind::EndOfFrame ? queues->endOfFrame : queues->frame).push_back(shared_from_this());
    return false;
}

bool Job::Await(const std::shared_ptr<Job>& other, Bond bond) {
    if (!IsDone() && other) {
        mAwaited = other;
        mBond = bond;
        // A nested job runs at once, up to its first wait, and may stop this one meanwhile; that
        // is why the check for a stop comes after it.
        if (bond == Bond::Nested) {
            other->mOwner = mOwner;
            other->SetObservable();
            other->Resume();
        }
    }
    if (ParkIfStopped())
        return false;
    if (!other || other->IsDone())
        return true;
    other->mWaiters.push_back(shared_from_this());
    return false;
}

void Job::OnResumed() {
    const CancellationToken token = std::exchange(mWait, {}).token;
    if (const std::exception_ptr failure = std::exchange(mConditionFailure, {}))
        std::rethrow_exception(failure);
    token.ThrowIfCancelled();
    if (const std::shared_ptr<Job> awaited = std::move(mAwaited); awaited && mBond != Bond::Watched)
        awaited->ThrowIfUnfinished();
}

void Job::OnException() {
    try {
        throw;
    } catch (const Cancelled&) {
        End(Status::Cancelled);
    } catch (...) {
        mFailure = std::current_exception();
        End(Status::Failed);
        if (!mIsObservable)
            LogFailure();
    }
}

void Job::OnReturned() {
    mIsRunning = false;
    End(Status::Finished);
}

bool Job::HasLostItsOwner() const {
    // A nonzero id without a target means that the object was set and has since been destroyed. A
    // job that was never given one has the id 0 and is not affected.
    return (mOwner.Id() != 0 && !mOwner) || (mObject.Id() != 0 && !mObject);
}

// A job that was stopped while it ran cannot destroy its own frame: the scheduler does, if nobody else comes first.
bool Job::ParkIfStopped() {
    if (IsDone())
        queues->ready.push_back(shared_from_this());
    return IsDone();
}

void Job::End(Status status) {
    // The first outcome stands: a job cancelled while it runs stays cancelled even if it then
    // returns.
    if (IsDone())
        return;
    mStatus = status;
    for (std::shared_ptr<Job>& waiter : std::exchange(mWaiters, {}))
        queues->ready.push_back(std::move(waiter));
}

void Job::DestroyFrame() {
    if (mFrame)
        std::exchange(mFrame, {}).destroy();
}

void Job::LogFailure() {
    // A failure is logged at most once, and not at all after `ThrowIfUnfinished` has passed it on.
    if (!mFailure || std::exchange(mFailureIsKnown, true))
        return;
    const auto* owner = dynamic_cast<const Entity*>(mOwner.Target());
    try {
        std::rethrow_exception(mFailure);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", owner ? owner->Address() : "A task failed", error.what());
    }
}

void Scheduler::RunFrame() {
    RunReady();
    RunDue(queues->frame);
}

void Scheduler::RunEndOfFrame() {
    RunDue(queues->endOfFrame);
}

void Scheduler::RunReady() {
    for (auto& ready = queues->ready; !ready.empty();) {
        const std::shared_ptr<Job> job = std::move(ready.front());
        ready.pop_front();
        job->Resume();
    }
}

void Scheduler::StopAll() {
    // Stopping a job destroys its locals, whose destructors may queue further jobs, so this
    // repeats until nothing is left.
    while (!queues->frame.empty() || !queues->endOfFrame.empty() || !queues->ready.empty()) {
        Queues stopped = std::exchange(*queues, {});
        stopped.frame.insert(stopped.frame.end(), stopped.endOfFrame.begin(), stopped.endOfFrame.end());
        stopped.frame.insert(stopped.frame.end(), stopped.ready.begin(), stopped.ready.end());
        for (const std::shared_ptr<Job>& job : stopped.frame)
            job->Stop();
    }
}

bool Scheduler::IsBusy() {
    const auto waits = [](const std::shared_ptr<Job>& job) { return !job->IsDone(); };
    return std::ranges::any_of(queues->frame, waits) || std::ranges::any_of(queues->endOfFrame, waits) ||
           std::ranges::any_of(queues->ready, waits);
}

} // namespace Engine::Detail
