#pragma once

// Components that make objects from templates when a button asks, and remove them again.

#include "engine/scene/Template.h"
#include "engine/scene/WiredEvent.h"

#include <map>

namespace Morvana {

/// Makes objects from the templates of its list, by name or all at once.
class BlueprintLoader : public Engine::Component {
public:
    std::vector<Engine::Prototype<>> blueprintList;
    Engine::Ref<Engine::Object> parentTransform;

    /// The first of the list with that name.
    void LoadBlueprint(const std::string& name);
    void LoadBlueprint(const Engine::Prototype<>& blueprint);
    /// Keeps what earlier calls made.
    void LoadAllBlueprint();
    void UnloadAll();
    /// Forgets the objects destroyed elsewhere.
    void CleanLoadedList();

    static void Describe(Engine::Type<BlueprintLoader>& type);

private:
    void Create(const Engine::Prototype<>& blueprint);

    std::vector<Engine::Ref<Engine::Object>> loadedList;
};

/// Makes one object per path of the application's resources, and removes it by its path.
class BlueprintResourceLoader : public Engine::Component {
public:
    /// The template is then read on the next frame rather than in the call.
    bool useAsyncLoad = true;
    Engine::Ref<Engine::Object> parentTransform;
    /// After each object made.
    Engine::WiredEvent<> onLoadedDone;

    /// Unless the path is loaded already.
    void LoadResource(const std::string& resourcePath);
    void LoadResourceImmediat(const std::string& resourcePath);
    /// Makes and records the object of a path that has none yet.
    void Add(const std::string& path, const Engine::Shared<Engine::Template>& blueprint);
    void Unload(const std::string& resourcePath);
    void UnloadAll();

    bool IsLoaded(const std::string& resourcePath) const { return loadedDict.contains(resourcePath); }

    static void Describe(Engine::Type<BlueprintResourceLoader>& type);

private:
    Engine::Routine LoadLater(std::string path);

    std::map<std::string, Engine::Ref<Engine::Object>> loadedDict;
};

/// Keeps one object of its template for the whole run, however many scenes name it.
class blueprintsSingleton : public Engine::Component {
public:
    Engine::Prototype<> blueprintTarget;

    void UnloadSingleton();

    /// The live object of each template, shared by every such component of the run.
    static std::map<Engine::Ref<Engine::Object>, Engine::Ref<Engine::Object>>& instances();

    static void Describe(Engine::Type<blueprintsSingleton>& type);

private:
    void OnEnabled() override;
};

} // namespace Morvana
