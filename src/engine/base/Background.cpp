/*
 * Runs jobs on up to four worker threads and brings their results back to the main thread. `Run`
 * queues a pair of closures, a worker calls the first and posts the second, and `RunPosted` calls
 * that one later. Jobs to do and actions to run wait in separate queues, each with its own mutex.
 */
#include "engine/base/Background.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine::Background {

namespace {

std::atomic<int> activities = 0;
std::mutex postMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(postMutex);
    // Emptying the list under the lock lets the actions run without it, so an action may itself
    // call `Post`; what it adds waits for the next round.
    return std::exchange(posted, {});
}

class Workers {
public:
    Workers() {
        // `hardware_concurrency` may report 0 when it cannot tell, which the clamp turns into one
        // worker.
        for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++i)
            mThreads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }

    void Add(std::function<void()> work, std::function<void()> done) {
        const std::lock_guard lock(mMutex);
        // The activity lives as long as its job, so `IsBusy` stays true from here until `done` has
        // run.
        mJobs.push_back({std::move(work), std::move(done), std::make_unique<Activity>()});
        mWake.notify_one();
    }

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
        std::unique_ptr<Activity> activity;
    };

    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(mMutex);
        // On a stop the wait still returns true if jobs are left, hence the second check, which
        // leaves them unrun.
        while (mWake.wait(lock, stop, [this] { return !mJobs.empty(); }) && !stop.stop_requested()) {
            // Shared because `std::function` needs a copyable closure, and a `Job` with its
            // `unique_ptr` is not.
            auto job = std::make_shared<Job>(std::move(mJobs.front()));
            mJobs.pop_front();
            lock.unlock();
            job->work();
            // The whole job goes back, so that what its closures hold is released on the main thread.
            Post([job = std::move(job)] { job->done(); });
            lock.lock();
        }
    }

    std::mutex mMutex;
    std::condition_variable_any mWake;
    std::deque<Job> mJobs;
    // Declared last, so destroyed first: the threads are joined while the queue and mutex still
    // exist.
    std::vector<std::jthread> mThreads;
};

PerRun<std::optional<Workers>> workers;

} // namespace

void Post(std::function<void()> action) {
    const std::lock_guard lock(postMutex);
    posted.push_back(std::move(action));
}

void RunPosted() {
    for (const auto& action : TakePosted()) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error("After background work: {}", error.what());
        }
    }
}

Activity::Activity() {
    ++activities;
}

Activity::~Activity() {
    --activities;
}

bool IsBusy() {
    return activities > 0;
}

void Run(std::function<void()> work, std::function<void()> done) {
    if (!workers->has_value())
        workers->emplace();
    (*workers)->Add(std::move(work), std::move(done));
}

void Shutdown() {
    // Workers go first, since a job that is finishing may still post; only then is the list
    // emptied for good.
    workers->reset();
    TakePosted();
}

} // namespace Engine::Background
