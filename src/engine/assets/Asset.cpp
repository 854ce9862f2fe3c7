/*
 * Records which content and path an asset came from, and names what reflection reads and writes of
 * it.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/Content.h"

namespace Engine {

Content* Asset::Source() const {
    return static_cast<Content*>(mSource.Target());
}

void Asset::SetOrigin(Content& source, std::string path) {
    mSource = AnyRef(&source);
    mPath = std::move(path);
}

void Asset::Describe(Type<Asset>& type) {
    type.Property("name", &Asset::mName);
}

void AssetCollection::SetOrigin(Content& source, std::string path) {
    // Parts without a path get one such as "ui.json#button"; a part that already has one keeps it.
    for (const auto& [key, part] : mParts)
        if (part->Path().empty())
            part->SetOrigin(source, path + "#" + key);
    Asset::SetOrigin(source, std::move(path));
}

void TextAsset::Describe(Type<TextAsset>& type) {
    type.Setting("text", &TextAsset::text);
}

} // namespace Engine
