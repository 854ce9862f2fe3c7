#include "morvana/shell/scenes/BlueprintLoaders.h"

#include "engine/assets/Resources.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Wait.h"

using namespace Engine;

namespace Morvana {

namespace {
PerRun<std::map<Ref<Object>, Ref<Object>>> singletons;
} // namespace

void BlueprintLoader::LoadBlueprint(const std::string& name) {
    const auto found = std::ranges::find_if(
        blueprintList, [&](const Prototype<>& blueprint) { return blueprint && blueprint->Name() == name; });
    if (found == blueprintList.end()) {
        Log::Error("[BlueprintLoader] blueprint not found {}", name);
        return;
    }
    LoadBlueprint(*found);
}

void BlueprintLoader::LoadBlueprint(const Prototype<>& blueprint) {
    CleanLoadedList();
    Create(blueprint);
}

void BlueprintLoader::LoadAllBlueprint() {
    CleanLoadedList();
    for (const Prototype<>& blueprint : blueprintList)
        Create(blueprint);
}

// The copy keeps its local placement under the parent, whatever that is.
void BlueprintLoader::Create(const Prototype<>& blueprint) {
    loadedList.emplace_back(blueprint.Instantiate(parentTransform.Get()));
}

void BlueprintLoader::UnloadAll() {
    CleanLoadedList();
    for (const Ref<Object>& instance : loadedList)
        instance->Destroy();
    loadedList.clear();
}

void BlueprintLoader::CleanLoadedList() {
    std::erase_if(loadedList, [](const Ref<Object>& instance) { return !instance; });
}

void BlueprintLoader::Describe(Type<BlueprintLoader>& type) {
    type.Setting("blueprintList", &BlueprintLoader::blueprintList)
        .Setting("parentTransform", &BlueprintLoader::parentTransform)
        .Operation("LoadBlueprint",
                   [](BlueprintLoader& loader, const std::string& name) { loader.LoadBlueprint(name); })
        .Operation("LoadAllBlueprint", &BlueprintLoader::LoadAllBlueprint)
        .Operation("UnloadAll", &BlueprintLoader::UnloadAll)
        .Operation("CleanLoadedList", &BlueprintLoader::CleanLoadedList);
}

void BlueprintResourceLoader::LoadResource(const std::string& resourcePath) {
    if (loadedDict.contains(resourcePath)) {
        Log::Error("[ResourceLoader] resource already loaded : {}", resourcePath);
        return;
    }
    if (useAsyncLoad)
        Start(LoadLater(resourcePath));
    else
        LoadResourceImmediat(resourcePath);
}

Routine BlueprintResourceLoader::LoadLater(std::string path) {
    Wait next = Wait::NextFrame();
    AWAIT(next);
    Add(path, Resources::Load<Template>(path));
}

void BlueprintResourceLoader::LoadResourceImmediat(const std::string& resourcePath) {
    Add(resourcePath, Resources::Load<Template>(resourcePath));
}

void BlueprintResourceLoader::Add(const std::string& path, const Shared<Template>& blueprint) {
    if (!blueprint) {
        Log::Error("[ResourceLoader] resource not found : {}", path);
        return;
    }
    // Two requests for one path made before the first came back both pass the test of `LoadResource`: the second
    // would make an object that `Unload` could not reach.
    if (loadedDict.contains(path)) {
        Log::Error("[ResourceLoader] resource already loaded : {}", path);
        return;
    }
    loadedDict[path] = blueprint->Instantiate(parentTransform.Get());
    onLoadedDone.Raise();
}

// Templates and their assets are counted, so what the object alone held is let go with it.
void BlueprintResourceLoader::Unload(const std::string& resourcePath) {
    const auto recorded = loadedDict.find(resourcePath);
    if (recorded == loadedDict.end())
        return;
    if (recorded->second)
        recorded->second->Destroy();
    loadedDict.erase(recorded);
}

void BlueprintResourceLoader::UnloadAll() {
    std::vector<std::string> paths;
    for (const auto& [path, instance] : loadedDict)
        paths.push_back(path);
    for (const std::string& path : paths)
        Unload(path);
}

void BlueprintResourceLoader::Describe(Type<BlueprintResourceLoader>& type) {
    type.Setting("useAsyncLoad", &BlueprintResourceLoader::useAsyncLoad)
        .Setting("parentTransform", &BlueprintResourceLoader::parentTransform)
        .Setting("onLoadedDone", &BlueprintResourceLoader::onLoadedDone)
        .Operation("LoadResource", &BlueprintResourceLoader::LoadResource)
        .Operation("LoadResourceImmediat", &BlueprintResourceLoader::LoadResourceImmediat)
        .Operation("Unload", &BlueprintResourceLoader::Unload)
        .Operation("UnloadAll", &BlueprintResourceLoader::UnloadAll);
}

std::map<Ref<Object>, Ref<Object>>& blueprintsSingleton::instances() {
    return *singletons;
}

void blueprintsSingleton::OnEnabled() {
    if (!blueprintTarget || singletons->contains(Ref<Object>(blueprintTarget.Get())))
        return;
    Object& made = blueprintTarget.Instantiate();
    made.KeepAcrossScenes();
    (*singletons)[*blueprintTarget] = made;
}

void blueprintsSingleton::UnloadSingleton() {
    const auto recorded = singletons->find(Ref<Object>(blueprintTarget.Get()));
    if (recorded == singletons->end())
        return;
    if (recorded->second)
        recorded->second->Destroy();
    singletons->erase(recorded);
}

void blueprintsSingleton::Describe(Type<blueprintsSingleton>& type) {
    type.Setting("blueprintTarget", &blueprintsSingleton::blueprintTarget)
        .Operation("UnloadSingleton", &blueprintsSingleton::UnloadSingleton);
}

} // namespace Morvana
