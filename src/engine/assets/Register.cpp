/*
 * Registers the asset collection type and an importer that turns a file's contents into a text
 * asset.
 */
#include "engine/assets/Register.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Content.h"
#include "engine/base/Files.h"

namespace Engine {

void RegisterAssets() {
    RegisterTypes<AssetCollection>();
    AddImporter<TextAsset>({}, [](const AssetFile& file) -> Shared<Asset> {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        const std::string_view text = AsText(file.Contents());
        // The mark takes up three bytes, so the text then starts at offset 3.
        return MakeAsset<TextAsset>(std::string(text.substr(text.starts_with(kByteOrderMark) ? 3 : 0)));
    });
}

} // namespace Engine
