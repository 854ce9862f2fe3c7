#pragma once

#include "engine/ui/text/Label.h"
#include "morvana/toolbox/dev/PerfTimer.h"
#include "morvana/toolbox/dev/WorkerThread.h"

namespace Morvana {

/// Counts primes on a worker thread while the frames go on, and shows the stopwatch's report of it.
class WorkerThreadTest : public Engine::Component {
public:
    /// The primes are those below this.
    int limit = 2'000'000;
    Engine::Ref<Engine::Label> report;
    Engine::WiredEvent<> onFinished;

    /// Starts a count, unless one is under way until its report.
    void Run();
    /// Stops the count under way, which then reports nothing.
    void Abort();
    bool IsRunning() const;

    WorkerThreadTest();
    ~WorkerThreadTest() override;

    static void Describe(Engine::Type<WorkerThreadTest>& type);

private:
    class PrimeCount;

    void OnDisabled() override { Abort(); }
    void Finish(int count);
    void Show(const std::string& text) const;

    std::unique_ptr<PrimeCount> mWork;
    PerfTimer mTimer;
    bool mReported = false;
};

} // namespace Morvana
