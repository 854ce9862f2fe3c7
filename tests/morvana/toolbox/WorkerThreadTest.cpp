/*
 * Checks background work that is completed either by polling Update or by a routine waiting on it,
 * and a timer that reports the time spent between marks. The work waits behind a latch on its own
 * thread, which lets a test look at it before it can end. Timer tests either set the times by
 * hand, for an exact text, or take real ones and compare only their order.
 */
#include "morvana/toolbox/dev/WorkerThread.h"
#include "engine/base/text/Culture.h"
#include "morvana/toolbox/dev/PerfTimer.h"
#include "support/EngineTest.h"

#include <latch>

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

/// Sums numbers once the test lets it go, or until it is asked to stop.
class Summing : public VornTools::Thread {
public:
    // The thread uses the latch and the sum of this class, so it must have ended before those
    // members are destroyed. A test must open the latch first, or the join would wait forever.
    ~Summing() override { Join(); }

    void ThreadFunction() override {
        go.wait();
        // An undisturbed run adds 1 to 1000, which is 1000 * 1001 / 2 = 500500.
        for (int i = 1; i <= 1000 && !StopRequested(); ++i)
            sum += i;
    }
    void OnFinished() override { finishes.push_back(sum); }

    std::latch go{1};
    long sum = 0;
    std::vector<long> finishes;
};

/// Holds the routine that waits for the work.
class Waiter : public Component {};

using WorkerThread = Testing::EngineTest;

TEST_F(WorkerThread, UpdateFinishesOnlyOnceTheWorkHasEnded) {
    Summing work;
    work.Start();
    EXPECT_FALSE(work.Update());
    EXPECT_TRUE(work.finishes.empty());
    work.go.count_down();
    ASSERT_TRUE(StepUntil([&] { return work.IsDone(); }));
    // A caller that polls by itself gets the completion step at every call.
    EXPECT_TRUE(work.Update());
    EXPECT_TRUE(work.Update());
    EXPECT_THAT(work.finishes, ElementsAre(500500, 500500));
}

TEST_F(WorkerThread, WaitingFinishesOnceEvenForWorkAlreadyDone) {
    Summing work;
    work.go.count_down();
    work.Start();
    ASSERT_TRUE(StepUntil([&] { return work.IsDone(); }));
    // The work is already done, so the routine completes within Start and its handle is false at
    // once. The further frames show that the completion step is not repeated.
    const RoutineHandle waiting = Spawn<Waiter>().Start(work.WaitFor());
    EXPECT_FALSE(waiting);
    Step(3);
    EXPECT_THAT(work.finishes, ElementsAre(500500));
}

TEST_F(WorkerThread, AnAbortedThreadIsDoneAndNeverFinishes) {
    Summing work;
    work.Start();
    const RoutineHandle waiting = Spawn<Waiter>().Start(work.WaitFor());
    Step();
    EXPECT_TRUE(waiting);
    // The worker is still held at the latch here. Aborting counts as done for Update straight
    // away, without running the completion step, and the waiting routine ends on the next frame.
    work.Abort();
    EXPECT_TRUE(work.HasBeenAborted());
    EXPECT_TRUE(work.Update());
    work.go.count_down();
    Step();
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(work.finishes.empty());
}

TEST_F(WorkerThread, AReportGivesEachMarkItsShareOfTheTotal) {
    PerfTimer timer;
    timer.Start("load");
    // The timer has not been stopped, so its stop time counts as 0 and the total is 0 minus the
    // start time.
    EXPECT_EQ(timer.GetReport(), "####### PerfTimer : load (" + Culture::Current().Format(-timer.startTime, "G5") +
                                     ") #######\n##### End PerfTime " +
                                     Culture::Current().Format(-timer.startTime, "G5") + " #######");

    timer.startTime = 10;
    // The total is 14 - 10 = 4. Each line gives the time since the start, then the time since the
    // previous mark and its share: link comes 3 after the start but 2 after parse, hence 50%.
    timer.markList = {{11, "parse"}, {13, "link"}};
    timer.stopTime = 14;
    EXPECT_EQ(timer.GetReport(), "####### PerfTimer : load (4) #######\n"
                                 "# 1 - parse ## 1 :: 1 (25.0000%)\n"
                                 "# 3 - link ## 3 :: 2 (50.0000%)\n"
                                 "##### End PerfTime 4 #######");

    Culture::SetCurrent(*Culture::Named("fr-FR"));
    // 1.5 of 4 is 37.5%, written with a decimal comma and a no-break space before the percent
    // sign.
    timer.markList = {{11.5, "parse"}};
    EXPECT_THAT(timer.GetReport(), testing::HasSubstr("# 1,5 - parse ## 1,5 :: 1,5 (37,5000\u00A0%)"));
}

TEST_F(WorkerThread, TheTimerMarksRealTimeAndStartForgetsTheMarks) {
    PerfTimer timer;
    timer.Start("first");
    timer.Mark("a");
    StepSeconds(0.5f);
    timer.Mark("b");
    timer.Stop();
    ASSERT_EQ(timer.markList.size(), 2u);
    EXPECT_LE(timer.startTime, timer.markList[0].first);
    EXPECT_LT(timer.markList[0].first, timer.markList[1].first);
    EXPECT_LE(timer.markList[1].first, timer.stopTime);
    timer.Start("second");
    EXPECT_TRUE(timer.markList.empty());
    EXPECT_EQ(timer.timerName, "second");
}

} // namespace
