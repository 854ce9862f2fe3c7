/*
 * Finds scene files, reads them into scenes that nobody sees yet, and puts them in place of the
 * loaded ones or beside them. One `SceneList` per run holds the state. A load within the call
 * reads the whole file and goes straight to `Activate`; a queued one gets there through
 * `AdvanceChanges`, over one frame or more. Reading comes before `Activate` either way, so a file
 * that cannot be read leaves the loaded scenes alone.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Heap.h"
#include "engine/base/PerRun.h"
#include "engine/scene/files/SceneReader.h"
#include "engine/scene/internal/Lifecycle.h"

#include <algorithm>
#include <deque>
#include <filesystem>

namespace Engine {

namespace {

/// The real time that a frame gives to a load, in seconds.
constexpr double kLoadBudget = 0.008;

struct SceneFile {
    Shared<Content> content;
    std::string path;
};

// The first match wins, and mounted contents come before the application, so a bundle can stand in
// for an application scene of the same name. `known` collects the names passed over; it is
// complete only when nothing matched.
std::optional<SceneFile> Locate(std::string_view name, std::vector<std::string>* known = nullptr) {
    std::vector<Shared<Content>> contents = Content::Mounted();
    contents.emplace_back(Content::Application());
    for (const Shared<Content>& content : contents) {
        for (const std::string& path : content->Files().List("scenes")) {
            if (Paths::Ending(path) == ".json" && (Paths::Stem(path) == name || path == name))
                return SceneFile{content, path};
            if (known)
                known->push_back(Paths::Stem(path));
        }
    }
    return std::nullopt;
}

SceneFile Require(std::string_view name) {
    std::vector<std::string> known;
    if (std::optional<SceneFile> file = Locate(name, &known))
        return *file;
    throw ContentError(DescribeUnknown("scene", name, known));
}

/// An empty scene named after its file, to be read from it.
std::unique_ptr<Scene> SceneFor(const SceneFile& file) {
    return std::make_unique<Scene>(Paths::Stem(file.path), *file.content, file.path);
}

/// A scene that is being read, out of everyone's sight.
struct Construction {
    explicit Construction(const SceneFile& file) : scene(SceneFor(file)), reader(*scene) {}

    // Declared before the reader, which works on it: it is made first and destroyed last.
    std::unique_ptr<Scene> scene;
    SceneReader reader;
};

} // namespace

struct SceneChange::State {
    enum class Outcome { Pending, Succeeded, Failed };

    SceneFile file; ///< Empty for an unload.
    LoadMode mode = LoadMode::Replace;
    double budget = kLoadBudget;
    bool mayActivate = true;

    std::unique_ptr<Construction> construction;
    float progress = 0;
    Outcome outcome = Outcome::Pending;
    Ref<Scene> scene;
};

/// The state behind `Scenes`.
class SceneList {
public:
    using Change = SceneChange::State;

    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> persistent = MakeEmpty("Persistent");
    Ref<Scene> active;
    std::deque<std::shared_ptr<Change>> changes;
    Scenes::Notices notices;
    bool hasFreed = false;
    std::uint64_t activations = 0;

    static std::unique_ptr<Scene> MakeEmpty(std::string name) {
        auto scene = std::make_unique<Scene>(std::move(name), Content::Application(), "");
        scene->mObjects.Wake();
        return scene;
    }

    Scene& Load(const SceneFile& file, LoadMode mode, std::vector<std::string>* problems = nullptr) {
        std::unique_ptr<Scene> scene = SceneFor(file);
        SceneReader::ReadAtOnce(*scene, problems);
        return Activate(std::move(scene), mode);
    }

    Scene& Activate(std::unique_ptr<Scene> built, LoadMode mode) {
        // Going scenes may create objects, and with them an empty scene, which must go too.
        while (mode == LoadMode::Replace && !loaded.empty())
            Unload(Scenes::Loaded());
        // Refers to the scene, not to its slot, so it stays valid if waking objects load more and
        // `loaded` grows.
        Scene& scene = *loaded.emplace_back(std::move(built));
        ++activations;
        // Settled before waking: objects that wake may create others, and `Active` would make an
        // "Untitled" scene for them if none were set.
        const bool becomesActive = !active;
        if (becomesActive)
            active = scene;
        scene.mObjects.Wake();
        if (becomesActive)
            Announce(notices.activeChanged, scene);
        Announce(notices.loaded, scene);
        return scene;
    }

    /// All are disabled before any is destroyed, since their objects may refer to each other.
    void Unload(const std::vector<Scene*>& scenes) {
        for (Scene* scene : scenes)
            scene->mObjects.Sleep();
        for (Scene* scene : scenes) {
            scene->Top().DestroyNow();
            // Looked up only now, since callbacks during the destruction may add to `loaded` and
            // make an earlier iterator invalid.
            const auto place = std::ranges::find(loaded, scene, &std::unique_ptr<Scene>::get);
            if (place == loaded.end())
                continue;
            scene->Expire();
            // Gives up ownership, yet the name is still read from the scene below, so `Bury` has
            // to keep it for a while.
            Lifecycle::Get().Bury(std::move(*place));
            loaded.erase(place);
            hasFreed = true;
            Announce(notices.unloaded, scene->Name());
        }
    }

    // The queue goes first, so that no waiting load brings a scene back. The loop repeats because
    // objects may create others as they go.
    void UnloadEverything() {
        changes.clear();
        persistent->mObjects.Sleep();
        do {
            Unload(Scenes::Loaded());
            for (Object* root : persistent->Roots())
                root->DestroyNow();
        } while (!loaded.empty() || persistent->Top().ChildCount() > 0);
    }

    // An unknown name never enters the queue: the handle comes back already failed.
    SceneChange Queue(std::string_view name, LoadMode mode, double budget) {
        const auto change = std::make_shared<Change>(Change{.mode = mode, .budget = budget});
        try {
            change->file = Require(name);
            changes.push_back(change);
        } catch (const ContentError& error) {
            Fail(*change, error);
        }
        return SceneChange(change);
    }

    /// In the order of their asking; those asked for meanwhile wait for the next frame.
    void AdvanceChanges() {
        for (std::size_t count = changes.size(); count > 0; --count) {
            Change& change = *changes.front();
            try {
                // An unfinished change stays in front and ends the turn, so with A still reading,
                // B and C behind it wait untouched.
                if (!Advance(change))
                    return;
                change.outcome = Change::Outcome::Succeeded;
            } catch (const std::exception& error) {
                Fail(change, error);
            }
            change.construction.reset();
            change.file = {};
            changes.pop_front();
        }
    }

private:
    bool Advance(Change& change) {
        if (!change.file.content) {
            // The scene may have gone by other means while this waited; then there is nothing to
            // do, and it counts as a success.
            if (change.scene)
                Scenes::Unload(*change.scene);
            return true;
        }
        const double deadline = Time::Real() + change.budget;
        if (!change.construction)
            change.construction = std::make_unique<Construction>(change.file);
        SceneReader& reader = change.construction->reader;
        // Taken before reading, to tell earlier work from this turn's: a load that reads its last
        // part in frame 5 wakes in frame 6 at the soonest, while an infinite budget allows both in
        // one turn.
        const bool wasBuilt = reader.IsDone();
        while (!reader.IsDone()) {
            reader.ReadSome();
            // Checked after reading, so a turn gets at least one part done, however small the
            // budget. An infinite one never breaks off.
            if (Time::Real() > deadline)
                break;
        }
        // Half read shows as 0.45; the last tenth is left for the activation.
        change.progress = reader.Progress() * SceneChange::kBuilt;
        // Waking is slow too, so a load over frames keeps a frame for it.
        if (!reader.IsDone() || !change.mayActivate || (!wasBuilt && std::isfinite(change.budget)))
            return false;
        change.scene = Activate(std::move(change.construction->scene), change.mode);
        return true;
    }

    static void Fail(Change& change, const std::exception& error) {
        Log::Error("Cannot load the scene: {}", error.what());
        change.outcome = Change::Outcome::Failed;
    }

    // An exception from a listener is logged and stops here: the scenes have already changed, so
    // the load must not count as failed. `type_identity_t` leaves it to the event alone to decide
    // `Argument`, reference included.
    template <class Argument>
    static void Announce(const Event<Argument>& event, std::type_identity_t<Argument> argument) {
        try {
            event.Raise(argument);
        } catch (const std::exception& error) {
            Log::Error("After a change of scenes: {}", error.what());
        }
    }
};

namespace {
PerRun<SceneList> list;
}

Scene::Scene(std::string name, Content& source, std::string path)
    : mName(std::move(name)), mSource(source), mPath(std::move(path)) {}

// A scene of a mounted bundle gets -1 even if its name is in the list. With a manifest of `menu`
// and `level`, the application's own `level` gets 1.
int Scene::BuildIndex() const {
    const std::vector<std::string> names = Scenes::BuildList();
    const auto place = std::ranges::find(names, mName);
    return place != names.end() && mSource == &Content::Application() ? int(place - names.begin()) : -1;
}

bool SceneChange::IsDone() const {
    return !mState || mState->outcome != State::Outcome::Pending;
}

float SceneChange::Progress() const {
    return IsDone() ? 1 : mState->progress;
}

bool SceneChange::HasFailed() const {
    return mState && mState->outcome == State::Outcome::Failed;
}

Scene* SceneChange::Result() const {
    return mState ? mState->scene.Get() : nullptr;
}

// Looked at only once the file is read, so reading goes on while it is off. An unload ignores it.
void SceneChange::AllowActivation(bool allow) {
    if (mState)
        mState->mayActivate = allow;
}

namespace Scenes {

std::vector<std::string> BuildList() {
    std::vector<std::string> names;
    for (const Json& entry : Content::Manifest()["scenes"].Items())
        names.push_back(Paths::Stem(entry.AsText()));
    return names;
}

bool Exists(std::string_view name) {
    return Locate(name).has_value();
}

Scene& Load(std::string_view name, LoadMode mode) {
    return list->Load(Require(name), mode);
}

Scene& LoadFile(const std::string& file, LoadMode mode, std::vector<std::string>* problems) {
    const std::filesystem::path path = std::filesystem::absolute(file).lexically_normal();
    // `/game/scenes/a.json` gives the folder `/game` and the path `scenes/a.json`; `/other/a.json`
    // gives `/other` and `a.json`. With several `/scenes/` in the path, the last one counts.
    const std::size_t scenesFolder = path.string().rfind("/scenes/");
    const std::string folder =
        scenesFolder == std::string::npos ? path.parent_path().string() : path.string().substr(0, scenesFolder);
    Shared<Content> content = Content::Application();
    for (const Shared<Content>& mounted : Content::Mounted())
        if (mounted->Files().Location() == folder)
            content = mounted;
    if (content->Files().Location() != folder)
        content = Content::Mount(Archive::OpenFolder(folder));
    return list->Load({content, path.lexically_relative(folder)}, mode, problems);
}

SceneChange LoadAsync(std::string_view name, LoadMode mode) {
    return list->Queue(name, mode, kLoadBudget);
}

SceneChange LoadNextFrame(std::string_view name, LoadMode mode) {
    return list->Queue(name, mode, kInfinity);
}

void Unload(Scene& scene) {
    // Asked before the unload, which empties `active`. The oldest scene left takes over; with none
    // left, `active` stays empty for now.
    const bool wasActive = list->active == &scene;
    list->Unload({&scene});
    if (wasActive && !list->loaded.empty())
        SetActive(*list->loaded.front());
}

SceneChange UnloadAsync(std::string_view name) {
    // A state without a file is what `Advance` takes for an unload. The scene is looked up now, so
    // one whose load is still queued is not found.
    const auto change = std::make_shared<SceneChange::State>();
    change->scene = Find(name);
    if (change->scene) {
        list->changes.push_back(change);
    } else {
        Log::Warning("The scene \"{}\" cannot be unloaded: it is not loaded", name);
        change->outcome = SceneChange::State::Outcome::Failed;
    }
    return SceneChange(change);
}

std::vector<Scene*> Loaded() {
    std::vector<Scene*> scenes;
    std::ranges::transform(list->loaded, std::back_inserter(scenes), &std::unique_ptr<Scene>::get);
    return scenes;
}

Scene* Find(std::string_view name) {
    for (Scene* scene : Loaded())
        if (scene->Name() == name || scene->Path() == name)
            return scene;
    return nullptr;
}

// Also makes a new scene when the top of the active one is no longer alive, so that objects
// created during its destruction have somewhere to go.
Scene& Active() {
    if (!list->active || !list->active->Top().IsAlive())
        list->active = *list->loaded.emplace_back(SceneList::MakeEmpty("Untitled"));
    return *list->active;
}

void SetActive(Scene& scene) {
    if (std::exchange(list->active, scene) != &scene)
        list->notices.activeChanged.Raise(scene);
}

Scene& Persistent() {
    return *list->persistent;
}

std::vector<Object*> Tops() {
    std::vector<Object*> tops;
    for (const Scene* scene : Loaded())
        tops.push_back(&scene->Top());
    tops.push_back(&Persistent().Top());
    return tops;
}

Notices& Events() {
    return list->notices;
}

Object* FindObject(std::string_view path) {
    // The hidden top is no answer: a search that ends at it goes on in the next scene.
    for (const Object* top : Tops())
        if (Object* object = top->Find(path); object && object != top)
            return object;
    return nullptr;
}

void Detail::AdvanceChanges() {
    list->AdvanceChanges();
}

void Detail::ReturnFreedMemory() {
    // The allocator is told to keep what is freed, for the frames' sake; a scene that went leaves too much to keep,
    // and a product launched again and again would hold each time a little more.
    if (std::exchange(list->hasFreed, false))
        Heap::GiveBack();
}

std::uint64_t Detail::Activations() {
    return list->activations;
}

void Detail::UnloadEverything() {
    list->UnloadEverything();
}

} // namespace Scenes

} // namespace Engine
