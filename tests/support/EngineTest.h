#pragma once

#include "engine/device/Device.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <mutex>

namespace Testing {

/// Runs the engine on the application's content, a fresh home and a fixed 1/60 s step. The test fails if an error is
/// logged that it does not take.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the run and starts another with the same home; `prepare` sets the device up first.
    void Restart(const std::function<void(Engine::Device&)>& prepare = {},
                 Engine::Runtime::Mode mode = Engine::Runtime::Mode::Running);

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until `condition` holds, giving background work real time. False after a minute of that, or of frames.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition);

    /// A component on an object of its own; `prepare` sets it up before it wakes.
    template <class T>
    T& Spawn(const std::function<void(T&)>& prepare = [](T&) {}) {
        return Engine::Object::Create(Engine::TypeOf<T>().Name()).template Add<T>(prepare);
    }

    /// Writes a file of the test's own content, which comes before the application's.
    void WriteContent(std::string_view path, std::string_view text);
    Engine::Content& TestContent();
    /// Loads a scene given as the JSON list of its objects.
    Engine::Scene& LoadObjects(std::string_view objects, Engine::LoadMode mode = Engine::LoadMode::Replace);

    /// These throw when there is no such object or component.
    static Engine::Object& ObjectAt(std::string_view path);

    template <class T>
    static T& ComponentAt(std::string_view path) {
        return *Engine::Ref<T>(ObjectAt(path).Get<T>());
    }

    /// The lines logged at a level since they were last taken.
    std::vector<std::string> TakeErrors() { return Take(Engine::Log::Level::Error); }
    std::vector<std::string> TakeWarnings() { return Take(Engine::Log::Level::Warning); }
    std::vector<std::string> TakeInfos() { return Take(Engine::Log::Level::Info); }

    TemporaryFolder home;
    /// What the device was asked to open.
    std::vector<std::string> openedUrls;
    /// An owner for the test's event handlers.
    Engine::Trackable listener;

private:
    std::vector<std::string> Take(Engine::Log::Level level);

    std::mutex mLogMutex;
    std::vector<std::string> mLog[3];
    Engine::Log::Capture mCapture;
    std::optional<Engine::Runtime> mRuntime;
    Engine::Ref<Engine::Content> mContent;
    int mSceneCount = 0;
};

} // namespace Testing
