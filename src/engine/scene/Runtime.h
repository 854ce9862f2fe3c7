#pragma once

namespace Engine {

/// The places in a frame where engine libraries do their own work. In order:
///
///  1. what was posted to the main thread, scene changes, first frames, `Input`;
///  2. for each physics step that is due: `OnPhysicsStep`, `Physics`;
///  3. `OnFrame`, routines, tasks and delayed calls, `Animation`, `OnLateFrame`;
///  4. destruction, `Layout`, `Draw`;
///  5. `OnEndOfFrame`, the routines that wait for it, destruction.
///
/// `StartUp` runs once, before the first scene; `ShutDown` once, after the last is gone.
enum class Stage { StartUp, Input, Physics, Animation, Layout, Draw, ShutDown };

/// One run of the engine; there is one at a time. Set the `Device` up before making it. When it ends, every scene is
/// unloaded, the preferences are saved, and all `PerRun` state starts afresh.
class Runtime {
public:
    /// In authoring, scenes are loaded, changed and saved without any component callback.
    enum class Mode { Running, Authoring };

    explicit Runtime(Mode mode = Mode::Running);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    /// For `Register…` functions: has `system` run at that stage of every run, after those added before it.
    static void AddSystem(Stage stage, void (*system)());

    void Step();

    /// False in authoring.
    static bool IsRunning();
    /// Whether any routine, task or delayed call is waiting.
    static bool HasPendingWork();

    /// Whether the application is in the background. A change tells every component that has woken, in every scene.
    static bool IsPaused();
    static void SetPaused(bool paused);

    /// Asks whoever calls `Step` to stop.
    static void RequestQuit();
    static bool IsQuitRequested();
};

} // namespace Engine
