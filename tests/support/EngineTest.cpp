/*
 * Starts, steps and ends engine runs for the tests. The constructor captures the log and begins a
 * run, Restart can replace it, and the destructor ends it and looks for errors nobody took. Time
 * moves only by fixed steps, so tests advance it through the Step functions.
 */
#include "support/EngineTest.h"

#include "engine/base/Background.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"

#include <thread>

using namespace Engine;

namespace Testing {

namespace {
constexpr int kFramesPerSecond = 60;
}

EngineTest::EngineTest()
    : mCapture([this](Log::Level level, std::string_view text) {
          // Lines may arrive from worker threads while the test takes others, hence the lock here
          // and in Take.
          const std::lock_guard lock(mLogMutex);
          mLog[int(level)].emplace_back(text);
      }) {
    Restart();
    // What the start-up hooks announce (the plug-ins that registered, say) belongs to no test.
    TakeInfos();
}

EngineTest::~EngineTest() {
    // The run ends before the check so that errors logged while it shuts down count too.
    mRuntime.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "Errors were logged that the test did not take";
}

void EngineTest::Restart(const std::function<void(Device&)>& prepare, Runtime::Mode mode) {
    // The old run must be gone before the state it used is reset, and the device must be ready
    // before the new run starts. `prepare` comes last of the settings, so it can override any of
    // them.
    mRuntime.reset();
    ResetPerRunState();
    Device& device = Device::Current();
    device.UseFolders(InstallationFolder() + "/share/content", home.Path());
    device.headless = true;
    device.openUrl = [this](const std::string& url) { openedUrls.push_back(url); };
    // A fixed seed makes random values repeat from run to run.
    Random::Shared() = Random(1);
    Time::UseFixedStep(1.0 / kFramesPerSecond);
    if (prepare)
        prepare(device);
    mRuntime.emplace(mode);
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        mRuntime->Step();
}

void EngineTest::StepSeconds(float seconds) {
    // Rounds to whole frames: 0.5 s makes 30 steps.
    Step(RoundToInt(seconds * kFramesPerSecond));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition) {
    const double start = Device::SystemSteadySeconds();
    const double deadline = start + 60;
    // The condition is checked before the first step, so one that already holds costs no frame.
    // Frames with background work are not counted as idle, but the real-time deadline applies to
    // them as well.
    for (int idleFrames = 0; !condition(); Step()) {
        if (Background::IsBusy())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        else
            ++idleFrames;
        // A minute of simulated frames with nothing awaited, but never less than a real second: on a loaded machine
        // a worker may not have picked up the next piece of work by the time the frames run out.
        const bool idleTooLong = idleFrames > 60 * kFramesPerSecond && Device::SystemSteadySeconds() > start + 1;
        if (idleTooLong || Device::SystemSteadySeconds() > deadline)
            return false;
    }
    return true;
}

void EngineTest::WriteContent(std::string_view path, std::string_view text) {
    Files::Write(Paths::Join(TestContent().Files().Location(), path), text);
}

Content& EngineTest::TestContent() {
    // Mounted on first use and then kept, so files written later go to the same folder.
    if (!mContent)
        mContent = Content::Mount(Archive::OpenFolder(home / "content")).Get();
    return *mContent;
}

Scene& EngineTest::LoadObjects(std::string_view objects, LoadMode mode) {
    // A new name for each load (Test1, Test2) keeps one scene's file from overwriting another's.
    const std::string name = fmt::format("Test{}", ++mSceneCount);
    WriteContent("scenes/" + name + ".json", fmt::format(R"({{"objects": {}}})", objects));
    return Scenes::Load(name, mode);
}

Object& EngineTest::ObjectAt(std::string_view path) {
    if (Object* object = Scenes::FindObject(path))
        return *object;
    throw std::runtime_error(fmt::format("There is no object at {}", path));
}

std::vector<std::string> EngineTest::Take(Log::Level level) {
    const std::lock_guard lock(mLogMutex);
    // Empties the list while handing it over, so a line is given out once.
    return std::exchange(mLog[int(level)], {});
}

} // namespace Testing
