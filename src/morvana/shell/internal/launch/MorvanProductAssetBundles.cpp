/*
 * Keeps the mounted product bundles in one map, keyed by file path, which all functions here
 * share. LoadBundle opens and mounts a file and registers it through Add; Unload unmounts it and
 * takes it out of the map again.
 */
#include "morvana/shell/internal/launch/MorvanProductAssetBundles.h"

#include "engine/assets/BundleLoad.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace Morvana::MorvanProductAssetBundles {

namespace {

PerRun<std::map<std::string, Shared<Content>>> assetBundlesDict;

} // namespace

bool Exists(const std::string& assetPath) {
    return assetBundlesDict->contains(assetPath);
}

bool Add(const std::string& assetPath, Shared<Content> bundle) {
    return assetBundlesDict->emplace(assetPath, std::move(bundle)).second;
}

Shared<Content> GetBundle(const std::string& assetPath) {
    return Exists(assetPath) ? assetBundlesDict->at(assetPath) : nullptr;
}

bool Unload(const std::string& assetPath, bool unloadAllLoadedObjects) {
    // This copy of the pointer keeps the bundle alive until the function ends, also after its map
    // entry is erased.
    const Shared<Content> bundle = GetBundle(assetPath);
    if (!bundle)
        return false;
    for (const Scene* scene : Scenes::Loaded())
        if (unloadAllLoadedObjects && bundle == &scene->Source())
            Scenes::UnloadAsync(scene->Name());
    bundle->Unmount();
    assetBundlesDict->erase(assetPath);
    return true;
}

Routine LoadBundle(std::string assetPath) {
    if (Exists(assetPath))
        co_return;
    BundleLoad load(assetPath);
    AWAIT(load);
    // Looks again because another routine may have registered the same path during the wait; in
    // that case this load is not mounted.
    if (const Shared<Content> bundle = Exists(assetPath) ? nullptr : load.Mount())
        Add(assetPath, bundle);
}

std::vector<std::string> GetLoadedAssetsBundle() {
    // A copy of the keys, so a caller can unload bundles while it walks the list.
    std::vector<std::string> paths;
    for (const auto& registered : *assetBundlesDict)
        paths.push_back(registered.first);
    return paths;
}

} // namespace Morvana::MorvanProductAssetBundles
