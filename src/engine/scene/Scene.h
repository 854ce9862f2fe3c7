#pragma once

#include "engine/assets/Content.h"
#include "engine/scene/Component.h"
#include "engine/scene/Hierarchy.h"

namespace Engine {

/// A loaded scene. A `Ref` to it empties when it is unloaded.
class Scene : public Trackable {
public:
    Scene(std::string name, Content& source, std::string path);

    /// Its file's name without the ending.
    const std::string& Name() const { return mName; }
    /// Its file within its content; empty for the two scenes that have none.
    const std::string& Path() const { return mPath; }
    Content& Source() const { return *mSource; }
    /// Its place in the application's list of scenes, or -1.
    int BuildIndex() const;

    std::vector<Object*> Roots() const { return Top().Children(); }
    /// The hidden object above the roots: searches start there, and new roots are made under it.
    Object& Top() const { return mObjects.Top(); }

private:
    friend class SceneList;

    std::string mName;
    Shared<Content> mSource;
    std::string mPath;
    Hierarchy mObjects{*this};
};

enum class LoadMode { Replace, Additive };

/// A load or an unload that goes on over frames. Routines can await it; dropping it does not stop it.
class SceneChange {
public:
    struct State;

    /// One that is done.
    SceneChange() = default;
    explicit SceneChange(std::shared_ptr<State> state) : mState(std::move(state)) {}

    bool IsDone() const;
    /// From 0 to 1; `kBuilt` when only the activation is left.
    float Progress() const;
    static constexpr float kBuilt = 0.9f;

    /// A failure has been logged, and has left the loaded scenes as they were.
    bool HasFailed() const;
    /// The new scene, once it has woken.
    Scene* Result() const;

    /// Holds the new scene back, and with it later changes, for as long as this is off.
    void AllowActivation(bool allow);

private:
    std::shared_ptr<State> mState;
};

/// The loaded scenes, and the way to others.
///
/// A name is looked up as a file under the `scenes` folder of the mounted bundles, then of the application.
namespace Scenes {

/// The application's scenes, in the order of its manifest.
std::vector<std::string> BuildList();
bool Exists(std::string_view name);

/// Within the call. Throws `ContentError`, leaving the loaded scenes as they were.
Scene& Load(std::string_view name, LoadMode mode = LoadMode::Replace);
/// Likewise, from any file. Its content is its folder, or the one above `scenes` if it lies in there.
/// With `problems`, a scene with broken references or overrides loads without them, and they are listed there.
Scene& LoadFile(const std::string& file, LoadMode mode = LoadMode::Replace,
                std::vector<std::string>* problems = nullptr);

/// Over the next frames; safe from inside any callback. An unknown name has failed by the time this returns.
SceneChange LoadAsync(std::string_view name, LoadMode mode = LoadMode::Replace);
/// The same, all at the start of the next frame.
SceneChange LoadNextFrame(std::string_view name, LoadMode mode = LoadMode::Replace);

void Unload(Scene& scene);
/// At the start of the next frame. For a scene that is not loaded it fails, with a warning.
SceneChange UnloadAsync(std::string_view name);

/// In the order of loading.
std::vector<Scene*> Loaded();
Scene* Find(std::string_view name);
/// Where new objects go: the scene of the last replacing load, unless set. Before any, an empty one.
Scene& Active();
void SetActive(Scene& scene);
/// Holds the objects that outlive loads.
Scene& Persistent();
/// The tops of the loaded scenes, then that of the persistent one.
std::vector<Object*> Tops();

struct Notices {
    Event<Scene&> loaded;
    Event<const std::string&> unloaded;
    Event<Scene&> activeChanged;
};

Notices& Events();

/// By a path from the root of any scene.
Object* FindObject(std::string_view path);

/// The components of a class in all scenes, enabled or not, in hierarchy order.
template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    for (const Object* top : Tops())
        for (T* component : top->GetAllInChildren<T>(search))
            found.push_back(component);
    return found;
}

template <class T>
T* FindFirst(Search search = Search::ActiveOnly) {
    for (const Object* top : Tops())
        if (T* component = top->GetInChildren<T>(search))
            return component;
    return nullptr;
}

namespace Detail {
void AdvanceChanges();
void UnloadEverything();
/// Gives the system back the memory that was freed, once a scene has gone and what it held has been destroyed.
void ReturnFreedMemory();
/// How many scenes have been loaded, each counted once it wakes.
std::uint64_t Activations();
} // namespace Detail

} // namespace Scenes

} // namespace Engine
