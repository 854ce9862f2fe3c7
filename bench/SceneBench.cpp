#include "Bench.h"
#include "engine/base/Files.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "morvana/data/Variables.h"
#include "support/TemporaryFolder.h"

using namespace Engine;

namespace {

struct Idler : Component {};

struct Ticker : Component {
    void OnFrame() override { ++ticks; }

    long ticks = 0;
};

/// The same work behind a plain virtual call, in objects of the same size.
struct PlainTicker {
    virtual ~PlainTicker() = default;
    [[gnu::noinline]] virtual void Tick() { ++ticks; }

    char state[sizeof(Component) - sizeof(void*)] = {};
    long ticks = 0;
};

struct Frames {
    double seconds;
    long allocations;
};

template <class T>
Frames MeasureFrames(int objects, int frames) {
    Runtime runtime;
    Time::UseFixedStep(1.0 / 60);
    for (int i = 0; i < objects; ++i)
        Object::Create().Add<T>();
    const auto run = [&] {
        for (int frame = 0; frame < frames; ++frame)
            runtime.Step();
    };
    run();
    const long before = Bench::Allocations();
    run();
    const long allocations = Bench::Allocations() - before;
    return {Bench::Seconds(run, 9), allocations};
}

double LoadSeconds(int objects) {
    Json scene;
    Json& roots = scene.Set("objects", {});
    const Json group = Json::Parse(R"({"name": "Group", "position": [1, 2, 3],
        "components": [{"type": "ActiveSceneObjects", "activeList": ["A", "B"]}],
        "children": [{"name": "A"}, {"name": "B", "rotation": [0, 90, 0]}, {"name": "C"}, {"name": "D"}]})");
    for (int i = 0; i < objects / 5; ++i)
        roots.Append(group);
    const Testing::TemporaryFolder folder;
    const std::string file = folder.Write("Large.json", scene.Dump());

    double least = kInfinity;
    for (int run = 0; run < 7; ++run) {
        const Runtime runtime;
        least = std::min(least, Bench::Seconds([&] { Scenes::LoadFile(file); }, 1));
    }
    return least;
}

} // namespace

BENCH(SceneFrames) {
    Bench::Report("A frame with 100,000 idle objects, over one with 1,000",
                  MeasureFrames<Idler>(100'000, 2000).seconds / MeasureFrames<Idler>(1000, 2000).seconds, 1.5);

    constexpr int kTickers = 10'000;
    constexpr int kFrames = 200;
    std::vector<std::unique_ptr<PlainTicker>> plain(kTickers);
    for (auto& ticker : plain)
        ticker = std::make_unique<PlainTicker>();
    const double loop = Bench::Seconds(
        [&] {
            for (int frame = 0; frame < kFrames; ++frame)
                for (const auto& ticker : plain)
                    ticker->Tick();
        },
        9);
    const Frames frames = MeasureFrames<Ticker>(kTickers, kFrames);
    Bench::Report("Calling 10,000 per-frame components, over a plain loop of virtual calls", frames.seconds / loop, 3);
    Bench::Report("Allocations in a frame of those", double(frames.allocations) / kFrames, 0);
}

BENCH(SceneLoading) {
    const double many = LoadSeconds(50'000);
    const double few = LoadSeconds(5000);
    Bench::Report("Loading 50,000 objects, over 5,000", many / few, 12);
    Bench::Explain(fmt::format("50,000 in {:.1f} ms, 5,000 in {:.2f} ms", many * 1000, few * 1000));
}

BENCH(Variables) {
    const Trackable owner;
    const auto variable = Morvana::MakeVariable<Morvana::FloatVariable>();
    for (int i = 0; i < 10; ++i)
        variable->onChanged.Add(&owner, [] {});
    const long before = Bench::Allocations();
    for (int i = 1; i <= 1000; ++i)
        variable->Set(float(i));
    Bench::Report("Allocations in 1,000 changes of a variable with ten handlers", double(Bench::Allocations() - before),
                  0);
}
