/*
 * Turns catalogue records into the relative paths under which their files are requested and
 * cached, and maps the records to and from XML. Every path begins with the item's id folder, so
 * the id decides both where a file is fetched and which item it belongs to. The asset queries
 * build on one another: filter by type, turn into paths, then join the types in a fixed order.
 */
#include "morvana/shell/catalogue/CatalogueData.h"

#include "engine/base/text/Culture.h"
#include "engine/device/Device.h"

using namespace Engine;

namespace Morvana {

namespace {

/// Other platforms have none, which leaves "//" in their paths; servers and stored keys rely on that.
const char* BundleFolderName(Platform platform) {
    switch (platform) {
    case Platform::Android:
        return "Android";
    case Platform::IOS:
        return "iOS";
    case Platform::Web:
        return "WebGL";
    case Platform::Windows:
        return "Windows";
    case Platform::MacOS:
        return "OSX";
    default:
        return "";
    }
}

} // namespace

std::string AMorvanProductDataBaseItem::GetIdString() const {
    // "D4" pads to at least four digits and cuts nothing off: 7 gives "ID_0007" and 12345 gives
    // "ID_12345".
    return "ID_" + Culture::Invariant().Format(id, "D4");
}

void AMorvanProductDataBaseItem::MapXml(XmlMapper& xml) {
    xml.Attribute("id", id).Attribute("parentId", parentId).Attribute("name", name);
}

std::string MorvanProductDataCategory::GetImagePath() const {
    // Without an image this is the bare folder, "ID_0007/", so `HasImage` has to be asked before
    // the path is requested.
    return GetIdString() + "/" + imagePath.value_or("");
}

void MorvanProductDataCategory::MapXml(XmlMapper& xml) {
    // `MapXml` is not virtual, so each level calls its base by name; leaving the call out would
    // drop the id, parent and name.
    AMorvanProductDataBaseItem::MapXml(xml);
    xml.Attribute("visible", visible).Element("Titles", title).Element("ImagePath", imagePath);
}

std::string MorvanProductDataProduct::PathOf(const MorvanProductDataProductAsset& asset) const {
    // Only `Bundle` assets differ by platform. For product 7 on Android, "room" becomes
    // "ID_0007/Android/room" as a bundle, but "ID_0007/room" as any other type, `AR_Bundle`
    // included.
    if (asset.assetType == AssetType::Bundle)
        return fmt::format("{}/{}/{}", GetIdString(), BundleFolderName(Device::Current().platform), asset.path);
    return fmt::format("{}/{}", GetIdString(), asset.path);
}

std::optional<std::string> MorvanProductDataProduct::GetAssetPath(int assetIdx) const {
    return HasAsset(assetIdx) ? std::optional(PathOf(assetsList[assetIdx])) : std::nullopt;
}

AssetType MorvanProductDataProduct::GetAssetType(int assetIdx) const {
    // An index outside the list also gives `Data`, so the answer alone does not prove that the
    // asset exists.
    return HasAsset(assetIdx) ? assetsList[assetIdx].assetType : AssetType::Data;
}

std::vector<MorvanProductDataProductAsset> MorvanProductDataProduct::GetAllAssetsOfType(AssetType aType) const {
    std::vector<MorvanProductDataProductAsset> assets = assetsList;
    std::erase_if(assets, [aType](const auto& asset) { return asset.assetType != aType; });
    return assets;
}

std::vector<std::string> MorvanProductDataProduct::GetAllAssetsOfTypePath(AssetType aType) const {
    std::vector<std::string> paths;
    for (const MorvanProductDataProductAsset& asset : GetAllAssetsOfType(aType))
        paths.push_back(PathOf(asset));
    return paths;
}

std::vector<std::string> MorvanProductDataProduct::GetAllAssetsPath() const {
    std::vector<std::string> paths;
    // The types are listed by hand. An asset of a type missing here would be left out of the cache
    // checks and size calculations that use these paths.
    for (const AssetType type : {AssetType::Data, AssetType::Bundle, AssetType::AR_Bundle, AssetType::Document})
        std::ranges::move(GetAllAssetsOfTypePath(type), std::back_inserter(paths));
    return paths;
}

void MorvanProductDataProduct::MapXml(XmlMapper& xml) {
    MorvanProductDataCategory::MapXml(xml);
    xml.Attribute("version", version)
        .Element("Descriptions", descriptions)
        .Element("SceneName", sceneName)
        .Elements("Assets", assetsList);
}

void MorvanProductApplication::MapXml(XmlMapper& xml) {
    xml.Attribute("serializedVersion", serializedVersion)
        .Attribute("isValide", isValide)
        .Elements("Categories", categories)
        .Elements("Products", products);
}

} // namespace Morvana
