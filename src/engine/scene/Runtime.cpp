/*
 * Runs the application from start-up to shut-down. The constructor runs the start-up systems,
 * `Step` plays one frame in a fixed order, and the destructor winds everything down. Systems are
 * plain functions, kept by stage and run in the order they were added. A request to quit is only
 * recorded here, for the caller of `Step` to ask about.
 */
#include "engine/scene/Runtime.h"

#include "engine/base/Background.h"
#include "engine/base/PerRun.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/files/SceneReader.h"
#include "engine/scene/internal/Lifecycle.h"

namespace Engine {

namespace {

struct Status {
    Runtime::Mode mode = Runtime::Mode::Running;
    bool quitRequested = false;
    bool paused = false;
};

PerRun<Status> status;

std::vector<void (*)()>& SystemsOf(Stage stage) {
    // `ShutDown` must stay the last stage, as it sets the size of the array.
    static std::vector<void (*)()> systems[int(Stage::ShutDown) + 1];
    return systems[int(stage)];
}

void RunSystems(Stage stage) {
    for (void (*system)() : SystemsOf(stage)) {
        // Caught for each system, so one that throws does not keep the later ones from running.
        try {
            system();
        } catch (const std::exception& error) {
            Log::Error("In the {} stage: {}", EnumName(stage), error.what());
        }
    }
}

} // namespace

Runtime::Runtime(Mode mode) {
    status->mode = mode;
    RunSystems(Stage::StartUp);
}

Runtime::~Runtime() {
    // The quit callbacks come first, while the scenes are still loaded.
    for (const Object* top : Scenes::Tops())
        Lifecycle::Get().RunQuit(*top);
    Scenes::Detail::UnloadEverything();
    Detail::Scheduler::StopAll();
    Lifecycle::Get().FreeBuried();
    RunSystems(Stage::ShutDown);
    Background::Shutdown();
    // Saved after the shut-down systems, so that a preference they set is still written.
    Preferences::Save();
    ResetPerRunState();
}

void Runtime::AddSystem(Stage stage, void (*system)()) {
    SystemsOf(stage).push_back(system);
}

void Runtime::Step() {
    using Tick = Lifecycle::Tick;
    Lifecycle& lifecycle = Lifecycle::Get();

    Time::Detail::BeginFrame();
    Background::RunPosted();
    Scenes::Detail::AdvanceChanges();
    lifecycle.RunFirstFrames();
    RunSystems(Stage::Input);
    // Repeated after the input systems, and again after the routines, so that what these add need
    // not wait for the next frame.
    lifecycle.RunFirstFrames();

    // Runs as often as the clock asks, which may be several times in a frame or not at all.
    while (Time::Detail::BeginPhysicsStep()) {
        lifecycle.Run(Tick::PhysicsStep);
        if (IsRunning())
            RunSystems(Stage::Physics);
    }

    lifecycle.Run(Tick::Frame);
    Detail::Scheduler::RunFrame();
    lifecycle.RunFirstFrames();
    RunSystems(Stage::Animation);
    lifecycle.Run(Tick::LateFrame);

    // Comes before layout and drawing, so that they no longer meet objects due to go. The second
    // call takes what the end-of-frame work destroyed.
    lifecycle.DestroyDue();
    RunSystems(Stage::Layout);
    RunSystems(Stage::Draw);

    lifecycle.Run(Tick::EndOfFrame);
    Detail::Scheduler::RunEndOfFrame();
    lifecycle.DestroyDue();
    Detail::Scheduler::RunReady();
    // Comes after the frame's callbacks and routines, which may still hold plain pointers to
    // destroyed objects.
    lifecycle.FreeBuried();
    Scenes::Detail::ReturnFreedMemory();
}

bool Runtime::IsPaused() {
    return status->paused;
}

void Runtime::SetPaused(bool paused) {
    // The flag is stored in any mode, but the callbacks run only on a change and in the running
    // mode.
    if (std::exchange(status->paused, paused) == paused || !IsRunning())
        return;
    Log::Info("The application {}", paused ? "is paused" : "resumes");
    for (const Object* top : Scenes::Tops())
        Lifecycle::Get().RunPause(*top, paused);
}

bool Runtime::IsRunning() {
    return status->mode == Mode::Running;
}

bool Runtime::HasPendingWork() {
    return Detail::Scheduler::IsBusy();
}

void Runtime::RequestQuit() {
    status->quitRequested = true;
}

bool Runtime::IsQuitRequested() {
    return status->quitRequested;
}

} // namespace Engine
