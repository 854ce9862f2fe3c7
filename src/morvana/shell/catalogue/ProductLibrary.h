#pragma once

#include "engine/scene/Task.h"
#include "morvana/cache/DownloadCacheFactory.h"
#include "morvana/shell/catalogue/CatalogueData.h"

namespace Morvana {

class MorvanProductDownloader;

/// What the server offers and what the device has installed. It lasts for the run, and its work runs on the product
/// cache's object, so downloads go on whichever scene is shown.
///
/// A product is installed when all its files are in the product cache, under its tag, and its record is in the saved
/// list.
class ProductLibrary {
public:
    struct Storage {
        /// Its object must outlast every scene.
        Engine::Ref<DownloadCacheFactory> cache;
        /// The base address of the items' folders.
        std::string dataServer;
        std::string savedListPath;
    };

    static ProductLibrary& Get();

    /// Raised with the id of an item whose download began or ended, or that was deleted.
    Engine::Event<int> itemChanged;

    /// Reads the saved list; one that is missing or unreadable is empty.
    void Open(Storage storage);
    bool IsOpen() const { return mSavedProductList.has_value(); }
    /// Writes the saved list and forgets both lists. Downloads go on.
    void Close();

    // What is listed

    /// Lists the catalogue's visible items, each product as its installed record if it has one, and starts working out
    /// the download sizes. True when something is to be downloaded or updated.
    bool Merge(const MorvanProductApplication& catalogue);
    /// Categories, then products.
    const std::vector<CatalogueItem>& Items() const { return mAvailable; }
    std::vector<Product> GetAvailableProductList() const;
    CatalogueItem FindItem(int id) const;
    Product FindProduct(int id) const;
    CatalogueItem GetParentProduct(const CatalogueItem& item) const;
    /// From the root down to `item`.
    std::vector<CatalogueItem> GetProductHierarchie(CatalogueItem item) const;

    // The items' files

    DownloadCacheFactory& Cache() const { return *mStorage.cache; }
    std::string AddressOf(const std::string& path) const { return mStorage.dataServer + path; }
    /// A request, not yet started, for a path of the item.
    std::shared_ptr<DownloadCacheItem> Request(const MorvanProductDataCategory& item, const std::string& path) const;
    /// The file that holds an asset; empty when the cache has no entry for it.
    std::string CachedFile(const MorvanProductDataProduct& product, const std::string& path) const;
    bool IsAllAssetInCacheForProduct(const MorvanProductDataProduct& product) const;
    void PreloadCacheImage() const;

    struct OutdatedFiles {
        std::vector<std::string> paths;
        std::int64_t bytes = 0;
    };

    /// Asks the server about one file at a time.
    Engine::RoutineOf<OutdatedFiles> FindOutdatedFiles(Product product) const;
    /// Gives -1 when nothing needs downloading.
    Engine::Routine GetProductDownloadSize(Product product, std::function<void(std::int64_t)> onSizeReady) const;

    // Installing and removing

    /// Downloads or updates a product; one that is under way is only given again.
    std::shared_ptr<MorvanProductDownloader> UpdateMorvanProduct(int id);
    bool IsUpdating(int id) const { return mDownloadingList.contains(id); }
    void DeleteMorvanProduct(Product item);
    /// Takes the files at these paths of an installed product, which cannot be read, out of the cache, so that the
    /// product is to be downloaded again.
    void ForgetDamagedFiles(const Product& product, const std::vector<std::string>& paths);

    /// Deletes the records and files of whatever is no longer listed.
    void CleanCacheForCategoryOrProduct();
    /// Deletes the files of one item that neither its record nor its update lists.
    void CleanCacheForCategoryOrProduct(int id);

private:
    void LoadSavedProductList();
    void WriteFile(const std::vector<Product>& products) const;
    /// Throws `FileError`, and then changes nothing.
    void WriteSavedProductList(std::vector<Product> products);
    std::vector<Product> SavedProductsExcept(int id) const;
    void CleanSavedProductList();

    Product ListedRecord(const Product& onServer);
    void WorkOutSize(const Product& of, const Product& shownOn);
    /// Lists the product's newer record in its stead, at the end, if it has one. Gives the record that is listed.
    Product AdoptUpdate(const Product& product);
    void OnProductDlFinished(MorvanProductDownloader& downloader, bool success);
    void Install(const Product& product);

    Storage mStorage;
    std::vector<CatalogueItem> mAvailable;
    std::optional<std::vector<Product>> mSavedProductList;
    std::map<int, std::shared_ptr<MorvanProductDownloader>> mDownloadingList;
};

} // namespace Morvana
