#pragma once

#include "engine/assets/Content.h"

/// The assets under the application's `resources` folder, which code finds by their path without its ending.
namespace Engine::Resources {

/// Whether some file has that path, of whatever type.
bool Exists(std::string_view path);

/// The content file of a resource of that type, when there is one.
std::optional<std::string> FileOf(std::string_view path, const TypeInfo& wanted);

/// Empty when there is none of that type. A file of that type that is broken is logged.
Shared<Asset> Load(std::string_view path, const TypeInfo& wanted);

/// Those of one type under a folder ("" for all), in the order of their paths.
std::vector<Shared<Asset>> LoadAll(std::string_view folder, const TypeInfo& wanted);

template <class T>
Shared<T> Load(std::string_view path) {
    return Load(path, TypeOf<T>()).template As<T>();
}

template <class T>
std::vector<Shared<T>> LoadAll(std::string_view folder = "") {
    std::vector<Shared<T>> assets;
    for (const Shared<Asset>& asset : LoadAll(folder, TypeOf<T>()))
        assets.push_back(asset.As<T>());
    return assets;
}

} // namespace Engine::Resources
