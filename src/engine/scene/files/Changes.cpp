/*
 * Tells which assets and scenes were edited by comparing their written form with a snapshot. The
 * constructor writes the scene and each editable loaded asset to JSON and keeps the results;
 * `Save` writes them again and stores those that differ. Assets loaded after construction are not
 * watched.
 */
#include "engine/scene/files/Changes.h"

#include "engine/scene/Template.h"
#include "engine/scene/files/SceneWriter.h"

namespace Engine {

namespace {

/// The assets of a file that can be written back: a text, a data asset, or the parts of a collection.
std::vector<Shared<Asset>> Editable(const Shared<Asset>& file) {
    if (file.As<TextAsset>())
        return {file};
    // Only JSON files are written back, and templates are left out even though they are JSON.
    if (Paths::Ending(file->Path()) != ".json" || file.As<Template>())
        return {};
    const auto collection = file.As<AssetCollection>();
    if (!collection)
        return {file};
    std::vector<Shared<Asset>> parts;
    for (const auto& [key, part] : collection->Parts())
        parts.push_back(part);
    return parts;
}

} // namespace

Changes::Changes(Scene& scene) : mScene(scene), mSceneBefore(SceneWriter::Write(scene)) {
    for (const Shared<Asset>& file : scene.Source().Loaded())
        for (const Shared<Asset>& asset : Editable(file))
            mAssetsBefore.emplace_back(asset, AssetWriter().WriteWhole(*asset));
}

// The snapshot is not renewed, so a second call saves again whatever still differs from the first
// state. Assets go before the scene; if one throws, those before it are already written.
std::vector<std::string> Changes::Save() const {
    std::vector<std::string> saved;
    for (const auto& [asset, before] : mAssetsBefore) {
        if (AssetWriter().WriteWhole(*asset) != before) {
            SaveAsset(*asset);
            saved.push_back(asset->Path());
        }
    }
    if (SceneWriter::Write(*mScene) != mSceneBefore) {
        SceneWriter::Save(*mScene);
        saved.push_back(mScene->Path());
    }
    return saved;
}

} // namespace Engine
