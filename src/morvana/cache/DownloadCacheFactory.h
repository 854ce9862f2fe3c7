#pragma once

#include "morvana/cache/CacheFactory.h"
#include "morvana/cache/DownloadCacheItem.h"

namespace Morvana {

/// The index file of a download cache.
struct DownloadItemCacheInfoXmlList {
    std::vector<std::shared_ptr<DownloadItemCacheInfoXml>> items;

    void MapXml(XmlMapper& xml) { xml.Elements("CacheList", items); }
};

/// Keeps downloaded files on the device, each under its address and a tag of the caller's.
class DownloadCacheFactory : public CacheFactory {
public:
    /// A request that waits for its `Process`.
    std::shared_ptr<DownloadCacheItem> Download(const std::string& url, const std::string& tag = "",
                                                std::string user = "", std::string password = "");

    /// Adds an entry without data when there is none.
    std::shared_ptr<DownloadItemCacheInfoXml> GetCacheEntry(const std::string& url, const std::string& tag);
    /// Also true of an entry without data.
    bool HasCacheEntry(const std::string& url, const std::string& tag);
    /// Whether there is an entry whose data is present.
    bool HasCacheEntryData(const std::string& url, const std::string& tag);
    bool DeleteCacheEntry(const std::string& url, const std::string& tag);

    // Without an entry these give nothing, or the empty text.
    std::string GetCacheEntryFilePath(const std::string& url, const std::string& tag);
    const Engine::Bytes* GetCacheEntryData(const std::string& url, const std::string& tag);
    std::string GetCacheEntryDataAsText(const std::string& url, const std::string& tag);
    Engine::Shared<Engine::Texture> GetCacheEntryDataAsTexture2D(const std::string& url, const std::string& tag);

    bool HasCacheEntriesForTag(const std::string& tag);
    std::int64_t CacheEntriesSizeForTag(const std::string& tag);
    /// False when no entry has the tag.
    bool DeleteCacheEntriesForTag(const std::string& tag, const std::vector<std::string>& exceptionUrlList = {});
    /// In order of first appearance.
    std::vector<std::string> GetTagsList();

    static void Describe(Engine::Type<DownloadCacheFactory>& type);

private:
    std::shared_ptr<CacheIndex> MakeIndex(std::string folder) const override;
    std::shared_ptr<DownloadItemCacheInfoXml> Search(const std::string& url, const std::string& tag);
};

} // namespace Morvana
