/*
 * Measures the scene's own overhead against plain C++ that does the same job: per-frame calls
 * against a loop of virtual calls, and loading a scene file against parsing it into simple
 * records. It also compares frames with many and few idle objects, and counts the allocations made
 * by running frames and by changing a variable. Work is run once before allocations are counted in
 * frames, and the two ways of loading take turns on one file.
 */
#include "Bench.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "morvana/data/Variables.h"
#include "support/TemporaryFolder.h"

using namespace Engine;

namespace {

// Overrides nothing, so its objects show what a component costs by merely being there.
struct Idler : Component {};

struct Ticker : Component {
    void OnFrame() override { ++ticks; }

    long ticks = 0;
};

/// The same work behind a plain virtual call, in objects of the same size.
struct PlainTicker {
    virtual ~PlainTicker() = default;
    // Kept out of line so that the loop pays for a real call each time, as a component's OnFrame
    // does.
    [[gnu::noinline]] virtual void Tick() { ++ticks; }

    // Fills the object up to Component's size, less the pointer to the virtual table that it has
    // already. If Component took 64 bytes, this would be 56, and ticks would follow at 64 as the
    // first member after the base.
    char state[sizeof(Component) - sizeof(void*)] = {};
    long ticks = 0;
};

// Both figures are for a whole run of frames, not for one frame.
struct Frames {
    double seconds;
    long allocations;
};

// Steps a new runtime holding the given number of objects, each with one T. The first run is not
// counted, so that set-up on the first frames and growing buffers stay out of the allocations.
// These are read before the timing starts, so whatever Bench::Seconds allocates stays out too.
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

/// An object as the file gives it, in plain fields.
struct PlainObject {
    std::string name;
    Vector3 position;
    Vector3 rotation;
    int parent = -1;
    std::vector<std::string> components;
};

// Writes groups of five objects, a parent with four children, so the number asked for has to be a
// multiple of five. Asking for 7 would write 5, and the count checked in LoadSeconds would not
// match.
std::string MakeSceneFile(const Testing::TemporaryFolder& folder, int objects) {
    Json scene;
    Json& roots = scene.Set("objects", {});
    const Json group = Json::Parse(R"({"name": "Group", "position": [1, 2, 3],
        "components": [{"type": "ActiveSceneObjects", "activeList": ["A", "B"]}],
        "children": [{"name": "A"}, {"name": "B", "rotation": [0, 90, 0]}, {"name": "C"}, {"name": "D"}]})");
    for (int i = 0; i < objects / 5; ++i)
        roots.Append(group);
    return folder.Write(fmt::format("Large{}.json", objects), scene.Dump());
}

// Also meets absent fields: each object in a group lacks a position, a rotation or both.
Vector3 PlainVector(const Json& json) {
    return {json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat()};
}

// Adds the object and then its children, depth first, so a parent stands before its children. The
// first group takes places 0 to 4, its children with parent 0, and the next group starts at 5 with
// parent -1.
void ReadPlain(const Json& object, int parent, std::vector<PlainObject>& into) {
    PlainObject& plain = into.emplace_back();
    plain.name = object["name"].AsText();
    plain.position = PlainVector(object["position"]);
    plain.rotation = PlainVector(object["rotation"]);
    plain.parent = parent;
    for (const Json& component : object["components"].Items())
        plain.components.push_back(component["type"].AsText());
    // An index, because the recursion grows the vector and may move its elements. For the same
    // reason, plain is not touched after this point.
    const int self = int(into.size()) - 1;
    for (const Json& child : object["children"].Items())
        ReadPlain(child, self, into);
}

/// What a load cannot do without: reading the file, parsing it and keeping each object's fields.
std::size_t LoadPlain(const std::string& file) {
    const Json document = Json::Parse(Files::ReadText(file));
    std::vector<PlainObject> objects;
    for (const Json& root : document["objects"].Items())
        ReadPlain(root, -1, objects);
    return objects.size();
}

struct LoadTimes {
    double engine = kInfinity;
    double bare = kInfinity;
};

/// In turns, so that a busy spell of the host falls on both.
LoadTimes LoadSeconds(int objects) {
    const Testing::TemporaryFolder folder;
    const std::string file = MakeSceneFile(folder, objects);
    LoadTimes least;
    for (int run = 0; run < 7; ++run) {
        {
            // Made anew for each run and outside the timing. The block ends it before the plain
            // load, so neither load runs beside objects left by an earlier one.
            const Runtime runtime;
            least.engine = std::min(least.engine, Bench::Seconds([&] { Scenes::LoadFile(file); }, 1));
        }
        least.bare = std::min(least.bare, Bench::Seconds(
                                              [&] {
                                                  // The check makes sure that the plain side has read
                                                  // every object, and it uses the result, so the work
                                                  // cannot be dropped as unused.
                                                  if (LoadPlain(file) != std::size_t(objects))
                                                      throw std::runtime_error("The plain load lost objects");
                                              },
                                              1));
    }
    return least;
}

} // namespace

BENCH(SceneFrames) {
    // Both sides run 2,000 frames, so the ratio of the runs is also that of single frames.
    Bench::Report("A frame with 100,000 idle objects, over one with 1,000",
                  MeasureFrames<Idler>(100'000, 2000).seconds / MeasureFrames<Idler>(1000, 2000).seconds, 1.5);

    constexpr int kTickers = 10'000;
    constexpr int kFrames = 200;
    // Allocated one by one and called through pointers, so the loop does not gain from a packed
    // array.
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
    const LoadTimes many = LoadSeconds(50'000);
    const LoadTimes few = LoadSeconds(5000);
    Bench::Report("Loading 50,000 objects, over parsing the file into plain records", many.engine / many.bare, 2);
    Bench::Report("Loading 5,000 objects, over parsing the file into plain records", few.engine / few.bare, 2);
    Bench::Explain(fmt::format("50,000 in {:.1f} ms, plainly {:.1f} ms; 5,000 in {:.2f} ms, plainly {:.2f} ms; "
                               "50,000 over 5,000: {:.2f}",
                               many.engine * 1000, many.bare * 1000, few.engine * 1000, few.bare * 1000,
                               many.engine / few.engine));
}

BENCH(Variables) {
    // Declared before the variable, and so destroyed after it, since the handlers are registered
    // with its address.
    const Trackable owner;
    const auto variable = Morvana::MakeVariable<Morvana::FloatVariable>();
    for (int i = 0; i < 10; ++i)
        variable->onChanged.Add(&owner, [] {});
    // Read after the handlers are added, so registering them is not counted.
    const long before = Bench::Allocations();
    // Each value differs from the one before, so that no call repeats the value already set.
    // Starting at 1 keeps this true for a variable that begins at 0.
    for (int i = 1; i <= 1000; ++i)
        variable->Set(float(i));
    Bench::Report("Allocations in 1,000 changes of a variable with ten handlers", double(Bench::Allocations() - before),
                  0);
}
