/*
 * Runs the coroutines of a worker component and reads off a trace string when they start, wait,
 * end or fail. Routines are started on the worker or awaited by another coroutine, and end when
 * its object is deactivated. Tasks run as soon as they are called and survive deactivation, but
 * not the worker's destruction. Scope guards add a mark when a coroutine's locals are destroyed,
 * so the trace also shows that one cut short was cleaned up. The tests advance time themselves,
 * frame by frame.
 */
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
    // Belongs to the fixture. It must be set before a coroutine runs and must outlive the worker,
    // as the guards write to it even when a coroutine is cut short.
    std::string* trace = nullptr;
    RoutineHandle own;
    std::vector<float> steps;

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
        // This wait lets Start return, so that the test can store the handle in `own` before it is
        // used below.
        AWAIT(Wait::NextFrame());
        // The routine is running at this point, so the stop takes hold at the next wait and Count
        // never gets to write its "0".
        own.Stop();
        AWAIT(Count(3));
    }

    Task<int> Double(int value, float seconds, CancellationToken token) {
        // With no seconds there is no wait, and the task finishes or fails inside the call that
        // made it.
        if (seconds > 0)
            AWAIT(Wait::Seconds(seconds).Unless(token));
        if (value < 0)
            throw std::runtime_error("negative");
        co_return 2 * value;
    }

    Task<> Show(int value, float seconds, CancellationToken token = {}) {
        const ScopeGuard cleanUp([this] { *trace += "."; });
        // Kept in a local, since the result is read from it after the wait.
        const Task<int> doubled = Double(value, seconds, token);
        AWAIT(doubled);
        *trace += std::to_string(doubled.Result());
    }

    Routine Tween(float seconds, Pace pace) {
        Routine over = Over(
            seconds, [this](float t) { steps.push_back(t); }, pace);
        AWAIT(over);
        *trace += "done";
    }

    Task<> TweenUnless(float seconds, CancellationToken token) {
        Routine over = Over(seconds, [this](float t) { steps.push_back(t); }, {.token = token});
        AWAIT(over);
        *trace += "done";
    }

    RoutineOf<int> Triple(int value, int frames) {
        const ScopeGuard cleanUp([this] { *trace += "."; });
        for (int frame = 0; frame < frames; ++frame)
            AWAIT(Wait::NextFrame());
        if (value < 0)
            throw std::runtime_error("negative");
        co_return 3 * value;
    }

    RoutineOf<std::unique_ptr<int>> SumOfTriples(Worker* of, int first, int second, int frames) {
        // `of` may be another worker than this one, so that the awaiting and the awaited routine
        // can have different hosts.
        RoutineOf<int> tripled = of->Triple(first, frames);
        AWAIT(tripled);
        // The first result is read before the assignment below replaces the routine that holds it.
        const int sum = tripled.Result();
        tripled = of->Triple(second, frames);
        AWAIT(tripled);
        // A unique_ptr cannot be copied, so this also shows that a result is handed on without a
        // copy.
        co_return std::make_unique<int>(sum + tripled.Result());
    }

    /// Shows the sum of the triples that `of` works out, or the failure.
    Routine ShowSum(Worker* of, int first, int second, int frames) {
        const ScopeGuard cleanUp([this] { *trace += "]"; });
        *trace += "[";
        // A failure in Triple passes through SumOfTriples, which does not catch it, and arrives
        // here at the wait. The "]" comes from the guard, so it follows the sum or the message.
        try {
            RoutineOf<std::unique_ptr<int>> summing = SumOfTriples(of, first, second, frames);
            AWAIT(summing);
            *trace += std::to_string(*summing.Result());
        } catch (const std::runtime_error& error) {
            *trace += error.what();
        }
    }

    Task<int> TripleLater(int value) {
        RoutineOf<int> tripled = Triple(value, 1);
        AWAIT(tripled);
        co_return tripled.Result();
    }
};

class Routines : public Testing::EngineTest {
protected:
    // Runs before the members are destroyed, so a coroutine that ends with the restart can still
    // write its mark to `trace`.
    ~Routines() override { Restart(); }

    std::string trace;
    Worker& worker = Spawn<Worker>([this](Worker& fresh) { fresh.trace = &trace; });
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndNest) {
    // Nothing in it waits, so the routine is over before Start returns and the handle is already
    // empty. The "." before ")" shows that the inner routine's locals go before the outer one
    // continues.
    EXPECT_FALSE(worker.Start(worker.Nest(0)));
    EXPECT_EQ(std::exchange(trace, ""), "(.)");

    const RoutineHandle handle = worker.Start(worker.Nest(2));
    EXPECT_EQ(trace, "(0");
    Step();
    EXPECT_TRUE(handle);
    // The second Step ends Count's loop, and Nest goes on in that same frame, with none in
    // between.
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
    // Deactivation destroys the inner routine, hence the ".", but Nest does not get to its ")".
    EXPECT_EQ(trace, "(01.");
    EXPECT_FALSE(worker.Start(worker.Count(1)));
    StepSeconds(1);
    // The routine started on the inactive object left no mark, so it never ran. The delayed call
    // was not stopped by the deactivation.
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
    // The budget counts from the start of the frame, 1/30 s being about 0.033. With the 0.011 gone
    // before, 0.02 more makes 0.031 and leaves some; another 0.005 makes 0.036 and it is spent.
    FrameBudget budget(30);
    seconds += 0.02;
    EXPECT_FALSE(budget.IsSpent());
    seconds += 0.005;
    EXPECT_TRUE(budget.IsSpent());

    Step();
    // Renewed in a new frame, it has the full time again, so 0.03 is still within it. A rate of 0
    // sets no limit.
    budget.Renew();
    seconds += 0.03;
    EXPECT_FALSE(budget.IsSpent());
    EXPECT_FALSE(FrameBudget(0).IsSpent());
    // The clock set above refers to the local `seconds`, so it must be replaced before the test
    // returns.
    Device::Current().steadySeconds = &Time::UnscaledNow;
}

TEST_F(Routines, WaitsLastWhatTheySay) {
    Time::SetScale(0.5f);
    // A frame is 1/60 s of real time and, at half speed, 1/120 s of scaled time: 0.5 scaled
    // seconds take 60 frames and 0.5 real ones 30. A wait of zero seconds still takes a frame, but
    // a condition that already holds takes none.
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
    // One call after 1 s and then 1 / 0.025 = 40 more in the second that follows make 41. The
    // interval is one and a half frames, so calls fall one and two frames apart in turn; rounding
    // each gap up to two frames would give 31.
    RoutineHandle handle = worker.CallEvery(1, 0.025f, [this] { trace += "x"; });
    StepSeconds(2);
    handle.Stop();
    StepSeconds(1);
    EXPECT_EQ(trace.size(), 41u);
}

TEST_F(Routines, TasksContinueInlineOrLaterAndOutliveDeactivation) {
    // Without a wait the task is done when the call returns.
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
    // Cancelling is seen when the frame runs, whereas the destruction below ends the other task at
    // once. Each leaves just the mark of its guard.
    Step();
    EXPECT_TRUE(cancelled.IsCancelled());
    worker.DestroyNow();
    EXPECT_TRUE(orphaned.IsCancelled());
    EXPECT_EQ(trace, "..");
}

TEST_F(Routines, FailuresReachWhoeverAwaitsAndAreLoggedOnce) {
    // Nobody awaits this task, so its failure goes to the log.
    worker.Show(-1, 0.1f);
    // The condition itself throws once a later frame has come, before the 0.1 s of the task above
    // are over. That gives the order of the two messages.
    worker.Start(worker.Pause(Wait::Until([] { return Time::FrameCount() > 1 && Ref<Object>()->IsActive(); })));
    // A failure handed to the caller through Result is not logged as well, so two errors are
    // expected below and not three.
    EXPECT_THROW(worker.Double(-1, 0, {}).Result(), std::runtime_error);
    StepSeconds(0.2f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/Worker (Worker): A reference"), "/Worker (Worker): negative"));
}

struct OverCase {
    float seconds;
    Pace pace;
    /// Frames that it lasts, each with one step below 1.
    int frames;
};

TEST_F(Routines, OverStepsOncePerFrameOfItsClockFromZeroToExactlyOne) {
    // Half speed: 1/120 s of scaled time a frame, 1/60 s of real time.
    Time::SetScale(0.5f);
    // 0.04 s is 4.8 frames of scaled time, so it lasts 5, with steps at 0, 0.21, 0.42, 0.63 and
    // 0.83. In real time it is 2.4 frames, so 3. A length that is zero, negative or not a number
    // takes no frame and leaves just the closing step at 1, if there is one.
    const OverCase cases[] = {
        {0.04f, {}, 5},
        {0.04f, {.atEndOfFrame = true}, 5},
        {0.04f, {.unscaled = true}, 3},
        {0.04f, {.unscaled = true, .endsAtOne = false}, 3},
        {0, {}, 0},
        {-1, {}, 0},
        {std::nanf(""), {}, 0},
        {0, {.endsAtOne = false}, 0},
    };
    for (const OverCase& each : cases) {
        SCOPED_TRACE(testing::Message() << each.seconds << (each.pace.unscaled ? " unscaled" : "")
                                        << (each.pace.atEndOfFrame ? " at the end of frames" : ""));
        worker.steps.clear();
        int frames = 0;
        for (const RoutineHandle handle = worker.Start(worker.Tween(each.seconds, each.pace)); handle; Step())
            ++frames;
        EXPECT_EQ(frames, each.frames);
        // One step for each frame, and the closing 1 where the pace asks for it.
        const size_t count = size_t(each.frames) + (each.pace.endsAtOne ? 1 : 0);
        ASSERT_EQ(worker.steps.size(), count);
        if (each.frames > 0) {
            EXPECT_EQ(worker.steps.front(), 0);
        }
        EXPECT_TRUE(std::ranges::is_sorted(worker.steps));
        if (each.pace.endsAtOne) {
            EXPECT_EQ(worker.steps.back(), 1.0f);
        } else if (count > 0) {
            EXPECT_LT(worker.steps.back(), 1.0f);
        }
    }
    // Each tween writes "done" once, and that word has one "d".
    EXPECT_EQ(std::count(trace.begin(), trace.end(), 'd'), std::ssize(cases));
}

TEST_F(Routines, OverEndsWithItsHostOrItsToken) {
    worker.Start(worker.Tween(1, {}));
    Step(2);
    worker.GetObject().SetActive(false);
    StepSeconds(1);
    // The step at 0 comes from Start and one more from each of the two frames.
    EXPECT_EQ(worker.steps.size(), 3u);
    EXPECT_FALSE(Runtime::HasPendingWork());

    // Activating the object again does not revive the tween: the steps counted below are those of
    // the new task, one at the call and one in the frame.
    worker.GetObject().SetActive(true);
    worker.steps.clear();
    CancellationSource source;
    const Task<> task = worker.TweenUnless(1, source.Token());
    Step();
    source.Cancel();
    StepSeconds(1);
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(worker.steps.size(), 2u);
    EXPECT_EQ(trace, "");
}

TEST_F(Routines, WithAResultGiveItToWhoeverAwaitsThem) {
    // 3 x 1 + 3 x 2 = 9, worked out inside Start, as nothing waits.
    EXPECT_FALSE(worker.Start(worker.ShowSum(&worker, 1, 2, 0)));
    EXPECT_EQ(std::exchange(trace, ""), "[..9]");

    const RoutineHandle handle = worker.Start(worker.ShowSum(&worker, 2, 3, 2));
    // Each triple takes two frames. The first ends in the second Step, and the next starts in that
    // same frame, so the sum is there after four: 6 + 9 = 15.
    Step(3);
    EXPECT_EQ(trace, "[.");
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(std::exchange(trace, ""), "[..15]");

    const Task<int> task = worker.TripleLater(4);
    Step();
    EXPECT_EQ(task.Result(), 12);
    // Unlike a task, a routine does not run by being called, so one that nobody awaited has no
    // result to give.
    EXPECT_THROW(worker.Triple(1, 0).Result(), std::logic_error);
}

TEST_F(Routines, WithAResultEndWithTheirHostOrTheirObject) {
    // The host awaits a sum, which awaits the triples of another worker.
    using End = void (*)(RoutineHandle&, Worker&, Worker&);
    const End ends[] = {
        [](RoutineHandle& handle, Worker&, Worker&) { handle.Stop(); },
        [](RoutineHandle&, Worker& host, Worker&) { host.GetObject().SetActive(false); },
        [](RoutineHandle&, Worker& host, Worker&) { host.DestroyNow(); },
        [](RoutineHandle&, Worker&, Worker& other) { other.DestroyNow(); },
    };
    for (const End end : ends) {
        Worker& host = Spawn<Worker>([this](Worker& fresh) { fresh.trace = &trace; });
        Worker& other = Spawn<Worker>([this](Worker& fresh) { fresh.trace = &trace; });
        RoutineHandle handle = host.Start(host.ShowSum(&other, 1, 2, 3));
        Step();
        // One frame in, the first triple is still waiting for its second, so the whole chain is
        // cut in the middle. Destroying the other worker ends the host's routine too, although the
        // host itself lives on.
        end(handle, host, other);
        // The sum would take six frames, so a routine that had survived would have shown it by
        // now.
        Step(8);
        EXPECT_FALSE(handle);
        // Locals destroyed, inside out; nothing shown, and no error.
        EXPECT_EQ(std::exchange(trace, ""), "[.]");
        EXPECT_FALSE(Runtime::HasPendingWork());
    }
}

TEST_F(Routines, WithAResultThrowTheirFailureIntoTheirAwaiter) {
    const RoutineHandle handle = worker.Start(worker.ShowSum(&worker, 1, -1, 1));
    Step(3);
    EXPECT_FALSE(handle);
    // The first triple succeeds and the second fails after its frame. Both guards have run before
    // the message is written, since the locals go before the failure reaches the catch.
    EXPECT_EQ(trace, "[..negative]");
}

} // namespace
