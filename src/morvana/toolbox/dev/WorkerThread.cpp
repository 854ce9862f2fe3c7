/*
 * Runs the work on a jthread and reports its end through mutex-guarded flags, which Update reads
 * when it is polled.
 */
#include "morvana/toolbox/dev/WorkerThread.h"

#include "engine/scene/Wait.h"

namespace Morvana::VornTools {

Thread::~Thread() {
    Join();
}

void Thread::Start() {
    m_Thread = std::jthread([this] { Run(); });
}

void Thread::Abort() {
    m_Thread.request_stop();
    // Marked as aborted before done, so a poll that sees the end also sees the abort and skips
    // OnFinished.
    SetHasBeenAborted(true);
    SetIsDone(true);
}

bool Thread::Update() {
    const bool done = IsDone();
    if (done && !HasBeenAborted())
        OnFinished();
    return done;
}

bool Thread::IsDone() const {
    const std::scoped_lock lock(m_HandleIsDone);
    return m_IsDone;
}

void Thread::SetIsDone(bool done) {
    const std::scoped_lock lock(m_HandleIsDone);
    m_IsDone = done;
}

bool Thread::HasBeenAborted() const {
    const std::scoped_lock lock(m_HandleHasBeenAborted);
    return m_HasBeenAborted;
}

void Thread::SetHasBeenAborted(bool aborted) {
    const std::scoped_lock lock(m_HandleHasBeenAborted);
    m_HasBeenAborted = aborted;
}

Engine::Routine Thread::WaitFor() {
    while (!Update()) {
        Engine::Wait next = Engine::Wait::NextFrame();
        AWAIT(next);
    }
}

void Thread::Join() {
    // Joining a thread that was never started or is already joined would throw.
    if (m_Thread.joinable()) {
        m_Thread.request_stop();
        m_Thread.join();
    }
}

void Thread::Run() {
    ThreadFunction();
    // Set last, so without an abort, whoever reads true under the lock also sees what the work
    // wrote.
    SetIsDone(true);
}

} // namespace Morvana::VornTools
