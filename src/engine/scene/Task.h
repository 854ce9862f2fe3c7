#pragma once

#include "engine/scene/Routine.h"

#include <optional>
#include <stdexcept>

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

void StartTask(const std::shared_ptr<Job>& job, std::coroutine_handle<> frame, const Trackable* owner);

/// The part of `Task` that does not depend on its result.
class AnyTask {
public:
    bool IsDone() const { return !mJob || mJob->IsDone(); }
    bool IsCancelled() const { return mJob && mJob->GetStatus() == Job::Status::Cancelled; }
    bool HasFailed() const { return mJob && mJob->GetStatus() == Job::Status::Failed; }

protected:
    friend class Promise;

    std::shared_ptr<Job> mJob;
};

/// The object of a coroutine that is a method, given its first parameter; null for one that is no method of a
/// `Trackable`.
template <class First>
const Trackable* ObjectOfMethod(First& first) {
    if constexpr (std::is_convertible_v<First*, const Trackable*>)
        return &first;
    else
        return nullptr;
}

template <class T>
struct JobWithResult : Job {
    std::optional<T> result;
};

template <class T>
struct ReturningPromise : Promise {
    using JobType = JobWithResult<T>;

    void return_value(T value) const { static_cast<JobType*>(mJob)->result = std::move(value); }
};

template <>
struct ReturningPromise<void> : Promise {
    using JobType = Job;

    void return_void() const {}
};

} // namespace Detail

/// A coroutine that starts when it is called, may give a result, and needs no host.
///
/// Deactivation does not stop it; a `CancellationToken` does. One that is a method of a component or an asset ends,
/// as cancelled, with that owner. Awaiting it throws its failure; a failure that nobody asked about is logged.
template <class T>
class Task : public Detail::AnyTask {
public:
    class promise_type : public Detail::ReturningPromise<T> {
    public:
        promise_type() = default;

        template <class First, class... Others>
        explicit promise_type(First& first, Others&...) : mOwner(Detail::ObjectOfMethod(first)) {}

        Task get_return_object() {
            Task task;
            task.mJob = std::make_shared<typename promise_type::JobType>();
            this->mJob = task.mJob.get();
            Detail::StartTask(task.mJob, std::coroutine_handle<promise_type>::from_promise(*this), mOwner);
            return task;
        }

        std::suspend_never initial_suspend() const { return {}; }

    private:
        const Trackable* mOwner = nullptr;
    };

    /// What it gave; throws its failure or `Cancelled` instead, and an error while it is not done.
    std::add_lvalue_reference_t<T> Result() const {
        if (!mJob || !IsDone())
            throw std::logic_error("The task has no result yet");
        mJob->ThrowIfUnfinished();
        if constexpr (!std::is_void_v<T>)
            return *static_cast<Detail::JobWithResult<T>&>(*mJob).result;
    }
};

namespace Detail {

/// The part of `RoutineOf` that does not depend on its result.
class AnyRoutineOf {
public:
    bool IsDone() const { return !mJob || mJob->IsDone(); }

protected:
    friend class Promise;

    std::shared_ptr<Job> mJob;
};

} // namespace Detail

/// A routine that gives a result: it does nothing until `AWAIT` runs it, nested, in another routine or a task.
///
/// It ends with the one that awaits it: stopped with it, its failure thrown there. A method of a component or an asset
/// also ends with that object, as cancelled, and so does whoever awaits it. A failure that callers expect belongs in
/// `T`: a `std::optional`, an error value. Its parameters go by value, as a routine's do.
template <class T>
class [[nodiscard]] RoutineOf : public Detail::AnyRoutineOf {
    static_assert(!std::is_void_v<T>, "A routine without a result is a `Routine`");

public:
    class promise_type : public Detail::ReturningPromise<T> {
    public:
        promise_type() = default;

        template <class First, class... Others>
        explicit promise_type(First& first, Others&...) : mObject(Detail::ObjectOfMethod(first)) {}

        RoutineOf get_return_object() {
            RoutineOf routine;
            routine.mJob = std::make_shared<typename promise_type::JobType>();
            routine.mJob->Attach(std::coroutine_handle<promise_type>::from_promise(*this), false);
            routine.mJob->BindTo(mObject);
            this->mJob = routine.mJob.get();
            return routine;
        }

        std::suspend_always initial_suspend() const { return {}; }

    private:
        const Trackable* mObject = nullptr;
    };

    // One awaiter at most, hence no copies.
    RoutineOf(RoutineOf&&) noexcept = default;
    RoutineOf& operator=(RoutineOf&&) noexcept = default;

    /// What it gave, once awaited to its end; throws its failure or `Cancelled` instead, and an error before.
    T& Result() const {
        if (!mJob || !IsDone())
            throw std::logic_error("The routine has no result yet");
        mJob->ThrowIfUnfinished();
        return *static_cast<Detail::JobWithResult<T>&>(*mJob).result;
    }

private:
    RoutineOf() = default;
};

} // namespace Engine
