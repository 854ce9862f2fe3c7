#pragma once

#include "morvana/toolbox/MorvanaText.h"

#include <array>

namespace Morvana {

/// What categories and products have in common.
struct AMorvanProductDataBaseItem {
    /// Unique across categories and products.
    int id = 0;
    /// 0 or less at the root.
    int parentId = 0;
    std::optional<std::string> name;

    virtual ~AMorvanProductDataBaseItem() = default;

    /// "ID_0007": the item's folder on the server, and its tag in the product cache.
    std::string GetIdString() const;

    void MapXml(XmlMapper& xml);
};

/// A tile of the catalogue.
struct MorvanProductDataCategory : AMorvanProductDataBaseItem {
    static constexpr const char* kXmlName = "Category";

    bool visible = false;
    MorvanaText title;
    /// Inside the item's folder.
    std::optional<std::string> imagePath;

    bool HasImage() const { return imagePath && !imagePath->empty(); }
    /// From the data server's base address, like the paths of assets.
    std::string GetImagePath() const;

    void MapXml(XmlMapper& xml);
};

enum class AssetType { Data, Bundle, AR_Bundle, Document };

constexpr std::array<std::string_view, 4> XmlNames(AssetType) {
    return {"Data", "Bundle", "AR_Bundle", "Document"};
}

/// One file of a product.
struct MorvanProductDataProductAsset {
    static constexpr const char* kXmlName = "Asset";

    std::string path;
    AssetType assetType = AssetType::Data;

    void MapXml(XmlMapper& xml) { xml.Attribute("path", path).Attribute("type", assetType); }
};

/// A tile that can be downloaded and opened.
struct MorvanProductDataProduct : MorvanProductDataCategory {
    static constexpr const char* kXmlName = "Product";

    int version = 0;
    MorvanaText descriptions;
    std::optional<std::string> sceneName;
    std::vector<MorvanProductDataProductAsset> assetsList;

    // What is known during a run, and never stored.
    bool updateAvailable = false;
    bool downloadRequired = false;
    /// `downloadSize` has been worked out.
    bool runtimeInfoReady = false;
    /// -1 also when nothing needs downloading.
    std::int64_t downloadSize = -1;
    /// The server's record, while it is of another version than this installed one.
    std::shared_ptr<MorvanProductDataProduct> updateProductVersion;

    bool IsPending() const { return downloadRequired || updateAvailable; }

    int GetAssetCount() const { return int(assetsList.size()); }
    /// Nothing for an index outside the list.
    std::optional<std::string> GetAssetPath(int assetIdx) const;
    AssetType GetAssetType(int assetIdx) const;
    std::vector<MorvanProductDataProductAsset> GetAllAssetsOfType(AssetType aType) const;
    std::vector<std::string> GetAllAssetsOfTypePath(AssetType aType) const;
    /// Grouped by type, in the order of the enumeration.
    std::vector<std::string> GetAllAssetsPath() const;

    void MapXml(XmlMapper& xml);

private:
    bool HasAsset(int assetIdx) const { return assetIdx >= 0 && assetIdx < GetAssetCount(); }
    std::string PathOf(const MorvanProductDataProductAsset& asset) const;
};

// Records are shared by identity: tiles, dialogs and routines all see a flag change.
using CatalogueItem = std::shared_ptr<MorvanProductDataCategory>;
using Product = std::shared_ptr<MorvanProductDataProduct>;

/// None for a category.
inline Product AsProduct(const CatalogueItem& item) {
    return std::dynamic_pointer_cast<MorvanProductDataProduct>(item);
}

/// The record that a download of the product fetches: that of its update, if it has one.
inline Product LatestRecord(const Product& product) {
    return product->updateProductVersion ? product->updateProductVersion : product;
}

/// The catalogue document of the product server.
struct MorvanProductApplication {
    static constexpr const char* kXmlName = "Application";
    static constexpr int ClassVersion = 1;

    int serializedVersion = ClassVersion;
    bool isValide = false;
    std::vector<CatalogueItem> categories;
    std::vector<Product> products;

    void MapXml(XmlMapper& xml);
};

/// The file of installed products: their records as they were when they were downloaded.
struct SavedProductList {
    static constexpr const char* kXmlName = "ArrayOfProduct";

    std::vector<Product> products;

    void MapXml(XmlMapper& xml) { xml.Elements(MorvanProductDataProduct::kXmlName, products); }
};

} // namespace Morvana
