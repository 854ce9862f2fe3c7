#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>

/// Work that goes on outside the frame loop, and its way back to the main thread.
namespace Engine::Background {

/// Has `action` run on the main thread, at the start of the next frame. Any thread may call it.
void Post(std::function<void()> action);

/// Runs what was posted, logging failures. The frame loop calls it.
void RunPosted();

/// Held while something is awaited in real time (a request, a decoding), so that a run on a simulated clock knows
/// to wait for it.
class Activity {
public:
    Activity();
    Activity(const Activity&) = delete;
    ~Activity();
};

bool IsBusy();

/// Runs `work` on a worker thread, then `done` on the main thread. `work` must not throw, and must not hold or touch
/// objects, assets or references; `done` may. Neither runs if the run ends first.
void Run(std::function<void()> work, std::function<void()> done);

/// A value being computed on a worker thread. Routines can await it.
template <class T>
class Computation {
public:
    template <class Work>
    explicit Computation(Work work) {
        Run(
            [state = mState, work = std::move(work)]() mutable {
                try {
                    state->value = work();
                } catch (...) {
                    state->failure = std::current_exception();
                }
            },
            [state = mState] { state->done = true; });
    }

    bool IsDone() const { return mState->done; }

    /// Once done: the value, or what the work threw.
    T& Result() const {
        if (mState->failure)
            std::rethrow_exception(mState->failure);
        return mState->value.value();
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr failure;
        bool done = false;
    };

    std::shared_ptr<State> mState = std::make_shared<State>();
};

template <class Work>
Computation(Work) -> Computation<std::invoke_result_t<Work&>>;

/// Waits for the jobs under way, and drops the others and all that was posted. A `Runtime` does this when it ends.
void Shutdown();

} // namespace Engine::Background
