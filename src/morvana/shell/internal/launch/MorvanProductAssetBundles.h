#pragma once

#include "engine/assets/Content.h"
#include "engine/scene/Routine.h"

/// The products' bundles that are loaded, by the path of their cached file. They stay across scene changes.
namespace Morvana::MorvanProductAssetBundles {

bool Exists(const std::string& assetPath);
/// False, and nothing is replaced, when the path is taken.
bool Add(const std::string& assetPath, Engine::Shared<Engine::Content> bundle);
Engine::Shared<Engine::Content> GetBundle(const std::string& assetPath);
/// With `unloadAllLoadedObjects`, the scenes that came from it go too. False when there is no such bundle.
bool Unload(const std::string& assetPath, bool unloadAllLoadedObjects);
/// Does nothing for one that is loaded. A failure is logged, and registers nothing.
Engine::Routine LoadBundle(std::string assetPath);
std::vector<std::string> GetLoadedAssetsBundle();

} // namespace Morvana::MorvanProductAssetBundles
