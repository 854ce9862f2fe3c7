#pragma once

#include "engine/scene/Job.h"

/// The one way to wait in a routine or a task: for a `Wait`, a `Routine` or a `RoutineOf` (which run nested), a
/// `RoutineHandle`, a `Task`, or anything that has, or points to something that has, `IsDone()`.
///
/// g++ 12 miscompiles `co_await` on temporaries and within conditions, hence a named variable in a statement of its
/// own.
#define AWAIT(...)                                                                                                     \
    do {                                                                                                               \
        auto&& awaitedHere = (__VA_ARGS__);                                                                            \
        co_await awaitedHere;                                                                                          \
    } while (false)

namespace Engine {

class Routine;
class RoutineHandle;

namespace Detail {

class AnyTask;
class AnyRoutineOf;

class Promise {
public:
    struct Awaiter {
        Job& job;
        bool isReady;

        bool await_ready() const { return isReady; }
        void await_suspend(std::coroutine_handle<>) const { job.OnSuspended(); }
        void await_resume() const { job.OnResumed(); }
    };

    struct FinalAwaiter : std::suspend_always {
        Job& job;

        void await_suspend(std::coroutine_handle<>) const noexcept { job.OnReturned(); }
    };

    template <class T>
    Awaiter await_transform(T& awaited) {
        if constexpr (std::is_convertible_v<T&, const Wait&> || std::is_base_of_v<AnyTask, T> ||
                      std::is_base_of_v<AnyRoutineOf, T> || std::is_convertible_v<T&, const Routine&> ||
                      std::is_convertible_v<T&, const RoutineHandle&>)
            return {*mJob, Await(awaited)};
        else if constexpr (requires { awaited.IsDone(); })
            return {*mJob, Await(Wait::Until([&awaited] { return awaited.IsDone(); }))};
        else
            return {*mJob, Await(Wait::Until([&awaited] { return awaited->IsDone(); }))};
    }

    /// Use `AWAIT`.
    template <class T>
    void await_transform(const T&&) = delete;

    FinalAwaiter final_suspend() const noexcept { return {{}, *mJob}; }
    void unhandled_exception() const { mJob->OnException(); }

protected:
    Job* mJob = nullptr;

private:
    bool Await(const Wait& wait) const { return mJob->Await(wait); }
    bool Await(const Routine& routine) const;
    bool Await(const RoutineHandle& routine) const;
    bool Await(const AnyTask& task) const;
    bool Await(const AnyRoutineOf& routine) const;
};

} // namespace Detail

/// Work spread over frames, written as a coroutine. It does nothing until `Component::Start` or `AWAIT` runs it.
///
/// It takes its parameters by value and is never a capturing lambda. When it is stopped its locals are destroyed, so a
/// `ScopeGuard` does its clean-up.
class [[nodiscard]] Routine {
public:
    /// Tells reflection to start an operation's result.
    static constexpr bool kStartsOnItsHost = true;

    struct promise_type : Detail::Promise {
        Routine get_return_object();
        std::suspend_always initial_suspend() const { return {}; }
        void return_void() const {}
    };

private:
    friend class Component;
    friend class Detail::Promise;

    explicit Routine(std::shared_ptr<Detail::Job> job) : mJob(std::move(job)) {}

    std::shared_ptr<Detail::Job> mJob;
};

/// A started routine or a pending call. It tests false from the moment that ends, however it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    /// Harmless when it has ended. From inside the routine, it takes effect at the next wait.
    void Stop();

private:
    friend class Component;
    friend class Detail::Promise;

    explicit RoutineHandle(const std::shared_ptr<Detail::Job>& job) : mJob(job) {}

    std::weak_ptr<Detail::Job> mJob;
};

} // namespace Engine
