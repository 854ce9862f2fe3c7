/*
 * Finds files under `resources` by folder or by path without ending, and loads those of a wanted
 * type. A lookup by path lists the parent folder and filters it, so files with different endings
 * can share one path, and the first of the wanted type wins.
 */
#include "engine/assets/Resources.h"

#include "engine/base/Log.h"

namespace Engine::Resources {

namespace {

std::vector<std::string> FilesUnder(std::string_view folder) {
    const auto confined = Paths::Confined(folder.empty() ? "." : folder);
    if (!confined)
        return {};
    return Content::Application().Files().List(*confined == "." ? "resources" : "resources/" + *confined);
}

std::vector<std::string> FilesNamed(std::string_view path) {
    std::vector<std::string> files = FilesUnder(Paths::Parent(path));
    // Whole paths are compared, not just stems: "ui/click" keeps "resources/ui/click.wav" but
    // would drop "resources/ui/old/click.wav".
    std::erase_if(files, [&](const std::string& file) {
        return Paths::Join(Paths::Parent(file), Paths::Stem(file)) != "resources/" + std::string(path);
    });
    return files;
}

Shared<Asset> LoadIfOfType(const std::string& file, const TypeInfo& wanted) {
    try {
        Content& content = Content::Application();
        return content.Holds(file, wanted) ? content.Load(file, wanted) : nullptr;
    } catch (const ContentError& error) {
        // A broken file counts as absent, so the callers go on to the next one instead of failing
        // as a whole.
        Log::Error("{}", error.what());
        return nullptr;
    }
}

} // namespace

bool Exists(std::string_view path) {
    return !FilesNamed(path).empty();
}

std::optional<std::string> FileOf(std::string_view path, const TypeInfo& wanted) {
    for (const std::string& file : FilesNamed(path))
        if (Content::Application().Holds(file, wanted))
            return file;
    return std::nullopt;
}

Shared<Asset> Load(std::string_view path, const TypeInfo& wanted) {
    for (const std::string& file : FilesNamed(path))
        if (Shared<Asset> asset = LoadIfOfType(file, wanted))
            return asset;
    return nullptr;
}

std::vector<Shared<Asset>> LoadAll(std::string_view folder, const TypeInfo& wanted) {
    std::vector<Shared<Asset>> assets;
    for (const std::string& file : FilesUnder(folder))
        if (Shared<Asset> asset = LoadIfOfType(file, wanted))
            assets.push_back(std::move(asset));
    return assets;
}

} // namespace Engine::Resources
