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
    for (const auto& [key, part] : mParts)
        if (part->Path().empty())
            part->SetOrigin(source, path + "#" + key);
    Asset::SetOrigin(source, std::move(path));
}

void TextAsset::Describe(Type<TextAsset>& type) {
    type.Setting("text", &TextAsset::text);
}

void RegisterAssets() {
    RegisterTypes<AssetCollection>();
    AddImporter<TextAsset>({}, [](const AssetFile& file) -> Shared<Asset> {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        const std::string_view text = AsText(file.bytes);
        return MakeAsset<TextAsset>(std::string(text.substr(text.starts_with(kByteOrderMark) ? 3 : 0)));
    });
}

} // namespace Engine
