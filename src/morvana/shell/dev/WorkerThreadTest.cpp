/*
 * Counts primes with a sieve on a worker thread and times the stages. Run makes a PrimeCount,
 * starts it and then starts the routine from its WaitFor; the worker's OnFinished leads to Finish,
 * which stops the timer, shows its report and raises onFinished. mWork and mReported together tell
 * whether a count is under way.
 */
#include "morvana/shell/dev/WorkerThreadTest.h"

using namespace Engine;

namespace Morvana {

class WorkerThreadTest::PrimeCount : public VornTools::Thread {
public:
    PrimeCount(WorkerThreadTest& owner, int limit) : mOwner(&owner), mLimit(limit) {}
    // Joins here, while mLimit and mCount still exist, because ThreadFunction uses them until it
    // returns.
    ~PrimeCount() override { Join(); }

    void ThreadFunction() override {
        // A sieve, abandoned between two rows when the count is aborted.
        std::vector<bool> composite(std::max(mLimit, 2), false);
        // A limit of 2 or less skips the loop and counts 0; a limit of 10 counts 2, 3, 5 and 7, so
        // 4.
        for (int n = 2; n < mLimit && !StopRequested(); ++n) {
            if (composite[n])
                continue;
            ++mCount;
            // Starts at n * n because smaller multiples have a smaller prime factor and are marked
            // already. The product needs long long, as it passes the range of a 32-bit int from n
            // = 46341 on.
            for (long long multiple = static_cast<long long>(n) * n; multiple < mLimit; multiple += n)
                composite[multiple] = true;
        }
    }

    void OnFinished() override {
        mOwner->Guarded([&] { mOwner->Finish(mCount); });
    }

private:
    WorkerThreadTest* mOwner;
    int mLimit;
    int mCount = 0;
};

// Constructor and destructor are defined here because the unique_ptr needs the complete PrimeCount
// to delete it.
WorkerThreadTest::WorkerThreadTest() = default;
WorkerThreadTest::~WorkerThreadTest() = default;

bool WorkerThreadTest::IsRunning() const {
    return mWork && !mWork->HasBeenAborted() && !mReported;
}

void WorkerThreadTest::Run() {
    if (IsRunning())
        return;
    mReported = false;
    mTimer.Start("primes below " + std::to_string(limit));
    // Replacing an aborted count destroys it, and its destructor waits for the old thread to leave
    // its current row.
    mWork = std::make_unique<PrimeCount>(*this, limit);
    mTimer.Mark("thread made");
    mWork->Start();
    mTimer.Mark("thread started");
    Show("…");
    Start(mWork->WaitFor());
}

void WorkerThreadTest::Finish(int count) {
    mTimer.Mark(fmt::format("{} primes counted", count));
    mTimer.Stop();
    // Set before the event is raised, so a listener that asks IsRunning gets false.
    mReported = true;
    const std::string text = mTimer.GetReport();
    Log::Info("{}", text);
    Show(text);
    onFinished.Raise();
}

void WorkerThreadTest::Abort() {
    if (IsRunning())
        mWork->Abort();
}

void WorkerThreadTest::Show(const std::string& text) const {
    if (report)
        report->SetText(text);
}

void WorkerThreadTest::Describe(Type<WorkerThreadTest>& type) {
    type.Setting("limit", &WorkerThreadTest::limit)
        .Setting("report", &WorkerThreadTest::report)
        .Setting("onFinished", &WorkerThreadTest::onFinished)
        .Property("IsRunning", &WorkerThreadTest::IsRunning)
        .Operation("Run", &WorkerThreadTest::Run)
        .Operation("Abort", &WorkerThreadTest::Abort);
}

} // namespace Morvana
