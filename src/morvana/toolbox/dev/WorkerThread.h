#pragma once

#include "engine/scene/Routine.h"

#include <mutex>
#include <thread>

namespace Morvana::VornTools {

/// Runs one piece of work on a worker thread, while the main thread polls for its end and then runs a completion step.
///
/// The base joins the worker when it is destroyed; a subclass whose work reads its own members calls `Join` in its
/// destructor, so that the worker never outlives them.
class Thread {
public:
    Thread() = default;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    virtual ~Thread();

    virtual void Start();
    /// Asks the work to stop and returns without waiting for it; the completion step will never run.
    virtual void Abort();
    /// The work, on the worker thread. It handles its own errors and may end early once `StopRequested` says so.
    virtual void ThreadFunction() = 0;
    /// On the thread that calls `Update`.
    virtual void OnFinished() = 0;
    /// Whether the work has ended; when it ended without an abort, runs the completion step first, at every call.
    virtual bool Update();

    // Each takes the flag's own lock.
    bool IsDone() const;
    void SetIsDone(bool done);
    bool HasBeenAborted() const;
    void SetHasBeenAborted(bool aborted);

    /// Polls once a frame until the work has ended, so the completion step runs once.
    Engine::Routine WaitFor();

protected:
    bool StopRequested() const { return m_Thread.get_stop_token().stop_requested(); }
    /// Waits for the worker, when there is one.
    void Join();

private:
    void Run();

    bool m_IsDone = false;
    bool m_HasBeenAborted = false;
    mutable std::mutex m_HandleIsDone;
    mutable std::mutex m_HandleHasBeenAborted;
    std::jthread m_Thread;
};

} // namespace Morvana::VornTools
