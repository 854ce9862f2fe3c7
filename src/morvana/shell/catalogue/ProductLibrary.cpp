/*
 * Keeps the list of what the user can see in step with the saved list of installed products and
 * with the files in the cache. `Open` reads the saved list, and `Merge` then chooses for each
 * visible product between the installed record and the server's. Downloads, deletions and damaged
 * files change the flags on those shared records, start a new size calculation where one is needed
 * and raise `itemChanged`. Most steps need the library to be open, since reading the saved list
 * through `value()` throws otherwise.
 */
#include "morvana/shell/catalogue/ProductLibrary.h"

#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "morvana/shell/Messages.h"
#include "morvana/shell/internal/catalogue/MorvanProductDownloader.h"
#include "morvana/shell/internal/launch/MorvanProductAssetBundles.h"

using namespace Engine;

namespace Morvana {

using Messages::Term;

namespace {

/// For failures that have no HTTP status.
constexpr int kNoStatus = -1;

PerRun<ProductLibrary> library;

void ReportFailedDownload(const MorvanProductDownloader& downloader, const Product& product) {
    // The collected errors are shown only when the network is reachable; offline, the missing
    // connection is explanation enough. The product may be null, if it is no longer listed, and
    // the title is then empty.
    const std::string advice = Device::Current().networkReachable
                                   ? Term("TRY_LATER") + "\n" + downloader.CompileErrors()
                                   : Term("NO_INTERNET") + "\n" + Term("TRY_LATER");
    Messages::Tell(product ? product->title.Current() : "", Term("ERROR_DOWNLOAD") + "\n" + advice);
}

} // namespace

ProductLibrary& ProductLibrary::Get() {
    return *library;
}

void ProductLibrary::Open(Storage storage) {
    mStorage = std::move(storage);
    LoadSavedProductList();
}

void ProductLibrary::Close() {
    mAvailable.clear();
    // The list is taken out before it is written, so the library counts as closed even if writing
    // throws, and a second call writes nothing.
    if (const auto saved = std::exchange(mSavedProductList, std::nullopt))
        WriteFile(*saved);
}

void ProductLibrary::LoadSavedProductList() {
    Log::Info("loading product list : {}", mStorage.savedListPath);
    // An empty list is set up before reading, so the library is open even when the file is missing
    // or reading it throws.
    mSavedProductList.emplace();
    try {
        if (Files::IsFile(mStorage.savedListPath))
            mSavedProductList = XmlTools::DeserializeFile<SavedProductList>(mStorage.savedListPath)
                                    .value_or(SavedProductList())
                                    .products;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

void ProductLibrary::WriteFile(const std::vector<Product>& products) const {
    Log::Info("Saving product list : {}", mStorage.savedListPath);
    XmlTools::Serialize(SavedProductList{products}, mStorage.savedListPath);
}

void ProductLibrary::WriteSavedProductList(std::vector<Product> products) {
    // The file comes first: if writing throws, the list in memory still matches what was there
    // before.
    WriteFile(products);
    mSavedProductList = std::move(products);
}

std::vector<Product> ProductLibrary::SavedProductsExcept(int id) const {
    std::vector<Product> products = mSavedProductList.value();
    std::erase_if(products, [id](const Product& product) { return product->id == id; });
    return products;
}

bool ProductLibrary::Merge(const MorvanProductApplication& catalogue) {
    mAvailable.clear();
    for (const CatalogueItem& category : catalogue.categories)
        if (category->visible)
            mAvailable.push_back(category);
    for (const Product& product : catalogue.products)
        if (product->visible)
            mAvailable.push_back(ListedRecord(product));
    return std::ranges::any_of(GetAvailableProductList(), &MorvanProductDataProduct::IsPending);
}

Product ProductLibrary::ListedRecord(const Product& onServer) {
    const auto saved = std::ranges::find(mSavedProductList.value(), onServer->id, &MorvanProductDataProduct::id);
    // A saved record counts as installed only while every one of its files is cached. If one is
    // gone, the server's record is listed instead, as a product still to be downloaded.
    if (saved == mSavedProductList->end() || !IsAllAssetInCacheForProduct(**saved)) {
        onServer->downloadRequired = true;
        WorkOutSize(onServer, onServer);
        return onServer;
    }
    const Product& installed = *saved;
    installed->downloadRequired = false;
    // Any difference counts, not just a higher number: with version 3 installed and version 2 on
    // the server, an update is offered.
    installed->updateAvailable = installed->version != onServer->version;
    installed->updateProductVersion = installed->updateAvailable ? onServer : nullptr;
    // The size is that of the server's files but is shown on the installed record, because that is
    // the one listed.
    if (installed->updateAvailable)
        WorkOutSize(onServer, installed);
    return installed;
}

std::vector<Product> ProductLibrary::GetAvailableProductList() const {
    std::vector<Product> products;
    for (const CatalogueItem& item : mAvailable)
        if (const Product product = AsProduct(item))
            products.push_back(product);
    return products;
}

CatalogueItem ProductLibrary::FindItem(int id) const {
    const auto item = std::ranges::find(mAvailable, id, &MorvanProductDataCategory::id);
    return item == mAvailable.end() ? nullptr : *item;
}

Product ProductLibrary::FindProduct(int id) const {
    for (const Product& product : GetAvailableProductList())
        if (product->id == id)
            return product;
    return nullptr;
}

CatalogueItem ProductLibrary::GetParentProduct(const CatalogueItem& item) const {
    return item && item->parentId > 0 ? FindItem(item->parentId) : nullptr;
}

std::vector<CatalogueItem> ProductLibrary::GetProductHierarchie(CatalogueItem item) const {
    std::vector<CatalogueItem> chain;
    // An item already in the chain ends the walk, so parents that form a loop cannot keep it
    // going: if 5 has parent 7 and 7 has parent 5, starting from 5 gives 7, 5. A parent that is
    // not listed ends it too.
    for (; item && std::ranges::count(chain, item) == 0; item = GetParentProduct(item))
        chain.insert(chain.begin(), item);
    return chain;
}

std::shared_ptr<DownloadCacheItem> ProductLibrary::Request(const MorvanProductDataCategory& item,
                                                           const std::string& path) const {
    return Cache().Download(AddressOf(path), item.GetIdString());
}

std::string ProductLibrary::CachedFile(const MorvanProductDataProduct& product, const std::string& path) const {
    return Cache().GetCacheEntryFilePath(AddressOf(path), product.GetIdString());
}

bool ProductLibrary::IsAllAssetInCacheForProduct(const MorvanProductDataProduct& product) const {
    return std::ranges::all_of(product.GetAllAssetsPath(), [&](const std::string& path) {
        return Cache().HasCacheEntryData(AddressOf(path), product.GetIdString());
    });
}

void ProductLibrary::PreloadCacheImage() const {
    if (!Device::Current().networkReachable)
        return;
    for (const CatalogueItem& item : mAvailable)
        if (item->HasImage())
            Request(*item, item->GetImagePath())->Process();
}

RoutineOf<ProductLibrary::OutdatedFiles> ProductLibrary::FindOutdatedFiles(Product product) const {
    OutdatedFiles found;
    const std::vector<std::string> paths = product->GetAllAssetsPath();
    for (const std::string& path : paths) {
        const auto check = Request(*product, path);
        check->onlyCheckCacheValidity = true;
        check->Process();
        AWAIT(check);
        if (!check->CheckCacheValidityResult()) {
            found.paths.push_back(path);
            // A negative size adds nothing, and the upper limit keeps the sum from overflowing.
            // With 500 bytes so far, a reported -1 leaves 500, yet the path still counts as
            // outdated.
            found.bytes += std::clamp<std::int64_t>(check->ServerFileSize(), 0, INT64_MAX - found.bytes);
        }
    }
    co_return found;
}

Routine ProductLibrary::GetProductDownloadSize(Product product, std::function<void(std::int64_t)> onSizeReady) const {
    RoutineOf<OutdatedFiles> finding = FindOutdatedFiles(product);
    AWAIT(finding);
    const OutdatedFiles& outdated = finding.Result();
    // The test is on the paths, not the bytes: outdated files of unknown size give 0, which still
    // means that there is something to download.
    onSizeReady(outdated.paths.empty() ? -1 : outdated.bytes);
}

void ProductLibrary::WorkOutSize(const Product& of, const Product& shownOn) {
    // The old size stops counting as known until the routine answers. The callback holds the
    // record itself, so it stays valid even if the catalogue is merged again meanwhile.
    shownOn->runtimeInfoReady = false;
    Cache().Start(GetProductDownloadSize(of, [shownOn](std::int64_t size) {
        shownOn->downloadSize = size;
        shownOn->runtimeInfoReady = true;
    }));
}

std::shared_ptr<MorvanProductDownloader> ProductLibrary::UpdateMorvanProduct(int id) {
    if (IsUpdating(id))
        return mDownloadingList.at(id);
    auto downloader = std::make_shared<MorvanProductDownloader>(id);
    // The entry is made before the routine starts, because `OnProductDlFinished` removes it, and
    // before the event, so that listeners find `IsUpdating` true.
    mDownloadingList[id] = downloader;
    Cache().Start(
        downloader->DownloadProjectItemCoroutine(std::bind_front(&ProductLibrary::OnProductDlFinished, this)));
    itemChanged.Raise(id);
    return downloader;
}

void ProductLibrary::OnProductDlFinished(MorvanProductDownloader& downloader, bool success) {
    const int id = downloader.ID();
    // Removed before `itemChanged` is raised, so that listeners no longer see the download as
    // under way.
    mDownloadingList.erase(id);
    const Product product = FindProduct(id);
    try {
        // The files may have been deleted meanwhile, or the catalogue read again.
        if (success && product && IsAllAssetInCacheForProduct(*LatestRecord(product)))
            Install(product);
    } catch (const FileError& error) {
        downloader.AddErrorMessage(kNoStatus, error.what());
    }
    itemChanged.Raise(id);
    if (downloader.HasError())
        ReportFailedDownload(downloader, product);
}

void ProductLibrary::Install(const Product& product) {
    // The saved list is written before any flag changes. If that throws, the product stays
    // pending, and the caught error is reported with the download's own.
    std::vector<Product> saved = SavedProductsExcept(product->id);
    saved.push_back(LatestRecord(product));
    WriteSavedProductList(std::move(saved));
    AdoptUpdate(product)->downloadRequired = false;
    // This has to follow `AdoptUpdate`, because the cleaning keeps the files of a waiting update
    // as well as those of the listed record. Going from files a and b to b and c, only a is
    // deleted now; before the adoption, all three would be kept.
    CleanCacheForCategoryOrProduct(product->id);
}

Product ProductLibrary::AdoptUpdate(const Product& product) {
    product->updateAvailable = false;
    Product newer = std::exchange(product->updateProductVersion, nullptr);
    if (!newer)
        return product;
    // The newer record goes to the end of the list, so an update changes the product's position.
    std::erase(mAvailable, product);
    mAvailable.push_back(newer);
    return newer;
}

void ProductLibrary::DeleteMorvanProduct(Product item) {
    // The record goes first: if the list cannot be written, the exception leaves the files and
    // flags as they were.
    WriteSavedProductList(SavedProductsExcept(item->id));
    // An open bundle would keep its deleted file's room on the disk.
    for (const std::string& path : item->GetAllAssetsOfTypePath(AssetType::Bundle))
        MorvanProductAssetBundles::Unload(CachedFile(*item, path), true);
    Cache().Guarded([&] { Cache().DeleteCacheEntriesForTag(item->GetIdString()); });

    // With the installed version gone, there is nothing left to update, so the server's newer
    // record, if any, takes its place and its size is worked out afresh.
    item = AdoptUpdate(item);
    item->downloadRequired = true;
    WorkOutSize(item, item);
    itemChanged.Raise(item->id);
    Messages::Notify(item->title.Current() + " " + Term("HAS_BEEN_DELETED"));
}

void ProductLibrary::ForgetDamagedFiles(const Product& product, const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        Cache().Guarded([&] { Cache().DeleteCacheEntry(AddressOf(path), product->GetIdString()); });
    // The record stays in the saved list, but `ListedRecord` passes it over at the next merge
    // while a file is missing.
    product->downloadRequired = true;
    WorkOutSize(product, product);
    itemChanged.Raise(product->id);
}

void ProductLibrary::CleanSavedProductList() {
    std::vector<Product> listed = mSavedProductList.value();
    // Whatever is not listed now is dropped, so the catalogue has to be merged first; with nothing
    // listed, this would empty the saved list. Items the catalogue marks as not visible count as
    // unlisted.
    std::erase_if(listed, [this](const Product& product) { return !FindItem(product->id); });
    WriteSavedProductList(std::move(listed));
}

void ProductLibrary::CleanCacheForCategoryOrProduct() {
    CleanSavedProductList();
    for (const std::string& tag : Cache().GetTagsList())
        if (std::ranges::count(mAvailable, tag, &MorvanProductDataCategory::GetIdString) == 0)
            Cache().DeleteCacheEntriesForTag(tag);
    for (const CatalogueItem& item : mAvailable)
        CleanCacheForCategoryOrProduct(item->id);
}

void ProductLibrary::CleanCacheForCategoryOrProduct(int id) {
    std::vector<std::string> kept;
    for (const CatalogueItem& item : mAvailable) {
        if (item->id != id)
            continue;
        kept.push_back(AddressOf(item->GetImagePath()));
        if (const Product product = AsProduct(item))
            for (const Product& record : {product, LatestRecord(product)})
                for (const std::string& path : record->GetAllAssetsPath())
                    kept.push_back(AddressOf(path));
    }
    // An id that is not listed deletes nothing here; the tags of such items are removed by the
    // overload without an id.
    if (const CatalogueItem item = FindItem(id))
        Cache().DeleteCacheEntriesForTag(item->GetIdString(), kept);
}

} // namespace Morvana
