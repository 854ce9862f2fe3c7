#include "engine/base/ScopeGuard.h"
#include "engine/device/Device.h"
#include "engine/scene/FrameBudget.h"
#include "engine/scene/Task.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Worker : public Component {
public:
    std::string* trace = nullptr;
    RoutineHandle own;

    Routine Count(int frames) {
        const ScopeGuard cleanUp([this] { *trace += "."; });
        for (int frame = 0; frame < frames; ++frame) {
            *trace += std::to_string(frame);
            AWAIT(Wait::NextFrame());
        }
    }

    Routine Nest(int frames) {
        *trace += "(";
        AWAIT(Count(frames));
        *trace += ")";
    }

    Routine Pause(Wait wait) {
        AWAIT(wait);
        *trace += "!";
    }

    Routine StopItself() {
        AWAIT(Wait::NextFrame());
        own.Stop();
        AWAIT(Count(3));
    }

    Task<int> Double(int value, float seconds, CancellationToken token) {
        if (seconds > 0)
            AWAIT(Wait::Seconds(seconds).Unless(token));
        if (value < 0)
            throw std::runtime_error("negative");
        co_return 2 * value;
    }

    Task<> Show(int value, float seconds, CancellationToken token = {}) {
        const ScopeGuard cleanUp([this] { *trace += "."; });
        const Task<int> doubled = Double(value, seconds, token);
        AWAIT(doubled);
        *trace += std::to_string(doubled.Result());
    }
};

class Routines : public Testing::EngineTest {
protected:
    ~Routines() override { Restart(); }

    std::string trace;
    Worker& worker = Spawn<Worker>([this](Worker& fresh) { fresh.trace = &trace; });
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndNest) {
    EXPECT_FALSE(worker.Start(worker.Nest(0)));
    EXPECT_EQ(std::exchange(trace, ""), "(.)");

    const RoutineHandle handle = worker.Start(worker.Nest(2));
    EXPECT_EQ(trace, "(0");
    Step();
    EXPECT_TRUE(handle);
    Step();
    EXPECT_EQ(trace, "(01.)");
    EXPECT_FALSE(handle);
}

TEST_F(Routines, DieWithTheirObjectsActivityButNotWithTheEnabledFlag) {
    worker.Start(worker.Nest(5));
    worker.CallAfter(0.1f, [this] { trace += " called"; });
    worker.SetEnabled(false);
    Step();
    worker.GetObject().SetActive(false);
    EXPECT_EQ(trace, "(01.");
    EXPECT_FALSE(worker.Start(worker.Count(1)));
    StepSeconds(1);
    EXPECT_EQ(trace, "(01. called");
}

TEST_F(Routines, StopThemselvesAtTheNextWait) {
    worker.own = worker.Start(worker.StopItself());
    Step(3);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(Runtime::HasPendingWork());
}

TEST_F(Routines, ShareTheBudgetOfTheFrameThatTheyRunIn) {
    double seconds = 10;
    Device::Current().steadySeconds = [&] { return seconds; };
    Step();
    // A third of the frame's 1/30 s went to other work before the budget was made.
    seconds += 0.011;
    FrameBudget budget(30);
    seconds += 0.02;
    EXPECT_FALSE(budget.IsSpent());
    seconds += 0.005;
    EXPECT_TRUE(budget.IsSpent());

    Step();
    budget.Renew();
    seconds += 0.03;
    EXPECT_FALSE(budget.IsSpent());
    EXPECT_FALSE(FrameBudget(0).IsSpent());
    Device::Current().steadySeconds = &Time::UnscaledNow;
}

TEST_F(Routines, WaitsLastWhatTheySay) {
    Time::SetScale(0.5f);
    const std::pair<Wait, int> cases[] = {{Wait::EndOfFrame(), 1},
                                          {Wait::Seconds(0), 1},
                                          {Wait::Seconds(0.5f), 60},
                                          {Wait::RealSeconds(0.5f), 30},
                                          {Wait::Until([] { return true; }), 0}};
    for (const auto& [wait, expected] : cases) {
        int frames = 0;
        for (const RoutineHandle handle = worker.Start(worker.Pause(wait)); handle; Step())
            ++frames;
        EXPECT_EQ(frames, expected);
    }
}

TEST_F(Routines, RepeatingCallsKeepTheirRhythmUntilStopped) {
    RoutineHandle handle = worker.CallEvery(1, 0.025f, [this] { trace += "x"; });
    StepSeconds(2);
    handle.Stop();
    StepSeconds(1);
    EXPECT_EQ(trace.size(), 41u);
}

TEST_F(Routines, TasksContinueInlineOrLaterAndOutliveDeactivation) {
    EXPECT_TRUE(worker.Show(1, 0).IsDone());
    const Task<> slow = worker.Show(2, 0.5f);
    worker.GetObject().SetActive(false);
    StepSeconds(0.5f);
    EXPECT_TRUE(slow.IsDone());
    EXPECT_EQ(trace, "2.4.");
}

TEST_F(Routines, TasksEndSilentlyWhenCancelledOrOrphaned) {
    CancellationSource source;
    const Task<> cancelled = worker.Show(1, 10, source.Token());
    const Task<> orphaned = worker.Show(1, 10);
    source.Cancel();
    Step();
    EXPECT_TRUE(cancelled.IsCancelled());
    worker.DestroyNow();
    EXPECT_TRUE(orphaned.IsCancelled());
    EXPECT_EQ(trace, "..");
}

TEST_F(Routines, FailuresReachWhoeverAwaitsAndAreLoggedOnce) {
    worker.Show(-1, 0.1f);
    worker.Start(worker.Pause(Wait::Until([] { return Time::FrameCount() > 1 && Ref<Object>()->IsActive(); })));
    EXPECT_THROW(worker.Double(-1, 0, {}).Result(), std::runtime_error);
    StepSeconds(0.2f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/Worker (Worker): A reference"), "/Worker (Worker): negative"));
}

} // namespace
