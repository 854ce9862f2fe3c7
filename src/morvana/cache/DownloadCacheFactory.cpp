/*
 * Looks up, adds and removes the entries of a download cache, where the url and the tag together
 * make the key. Methods for one entry go through Search; the readers return an empty result if it
 * finds nothing, while GetCacheEntry adds an entry instead. Methods for a whole tag compare the
 * tag alone, through TagOf. Download only pairs an entry with a request; the transfer begins with
 * the item's Process.
 */
#include "morvana/cache/DownloadCacheFactory.h"

using namespace Engine;

namespace Morvana {

namespace {

using Entry = DownloadItemCacheInfoXml;

const Entry& AsDownload(const CacheEntry& entry) {
    // The cast is unchecked. It holds because MakeIndex builds this factory's index from
    // DownloadItemCacheInfoXmlList, whose items are all of this type.
    return static_cast<const Entry&>(entry);
}

std::string TagOf(const CacheEntry& entry) {
    // An entry with no tag counts here as tagged with the empty text, whereas CompareWith finds no
    // match for it under an empty tag.
    return AsDownload(entry).mTag.value_or("");
}

} // namespace

std::shared_ptr<CacheIndex> DownloadCacheFactory::MakeIndex(std::string folder) const {
    return std::make_shared<XmlCacheIndex<DownloadItemCacheInfoXmlList>>(std::move(folder), dataBaseFilename);
}

// The entry joins the index before anything is sent, so HasCacheEntry is already true even if the
// item never runs.
std::shared_ptr<DownloadCacheItem> DownloadCacheFactory::Download(const std::string& url, const std::string& tag,
                                                                  std::string user, std::string password) {
    return std::make_shared<DownloadCacheItem>(Index(), GetCacheEntry(url, tag),
                                               MakeCredentials(std::move(user), std::move(password)));
}

std::shared_ptr<Entry> DownloadCacheFactory::Search(const std::string& url, const std::string& tag) {
    Log::Info("Searching Cache Entry for Url : {} ### {}", url, tag);
    const auto found = FindEntry<Entry>([&](const Entry& entry) { return entry.CompareWith(url, tag); });
    if (!found)
        Log::Info("Cache Entry not found for Url : {} ### {}", url, tag);
    return found;
}

std::shared_ptr<Entry> DownloadCacheFactory::GetCacheEntry(const std::string& url, const std::string& tag) {
    std::shared_ptr<Entry> entry = Search(url, tag);
    if (!entry) {
        entry = std::make_shared<Entry>();
        entry->mUrl = url;
        entry->mTag = tag;
        AddEntry(entry);
    }
    return entry;
}

bool DownloadCacheFactory::HasCacheEntry(const std::string& url, const std::string& tag) {
    return Search(url, tag) != nullptr;
}

bool DownloadCacheFactory::HasCacheEntryData(const std::string& url, const std::string& tag) {
    const auto entry = Search(url, tag);
    return entry && entry->IsCacheExits();
}

bool DownloadCacheFactory::DeleteCacheEntry(const std::string& url, const std::string& tag) {
    return DeleteEntry(Search(url, tag));
}

std::string DownloadCacheFactory::GetCacheEntryFilePath(const std::string& url, const std::string& tag) {
    const auto entry = Search(url, tag);
    return entry ? entry->GetCacheFilePath() : "";
}

const Bytes* DownloadCacheFactory::GetCacheEntryData(const std::string& url, const std::string& tag) {
    const auto entry = Search(url, tag);
    return entry ? entry->Data() : nullptr;
}

std::string DownloadCacheFactory::GetCacheEntryDataAsText(const std::string& url, const std::string& tag) {
    const auto entry = Search(url, tag);
    return entry ? entry->DataAsText() : "";
}

Shared<Texture> DownloadCacheFactory::GetCacheEntryDataAsTexture2D(const std::string& url, const std::string& tag) {
    const auto entry = Search(url, tag);
    return entry ? entry->DataAsTexture2D() : Shared<Texture>();
}

bool DownloadCacheFactory::HasCacheEntriesForTag(const std::string& tag) {
    Log::Info("Searching Cache Entries for Tag : {}", tag);
    if (FindEntry<Entry>([&](const Entry& entry) { return TagOf(entry) == tag; }))
        return true;
    Log::Info("Cache Entries not found for Tag : {}", tag);
    return false;
}

std::int64_t DownloadCacheFactory::CacheEntriesSizeForTag(const std::string& tag) {
    if (!HasCacheEntriesForTag(tag))
        return 0;
    return Index()->Size([&](const CacheEntry& entry) { return TagOf(entry) == tag; });
}

// True means that the tag was found, not that something was deleted: with two entries under a tag
// and both urls in exceptionUrlList, both stay, the index is still saved and the result is true.
bool DownloadCacheFactory::DeleteCacheEntriesForTag(const std::string& tag,
                                                    const std::vector<std::string>& exceptionUrlList) {
    if (!HasCacheEntriesForTag(tag))
        return false;
    Index()->Delete([&](const CacheEntry& entry) {
        return TagOf(entry) == tag && std::ranges::count(exceptionUrlList, AsDownload(entry).mUrl.value_or("")) == 0;
    });
    SaveDataBase();
    return true;
}

std::vector<std::string> DownloadCacheFactory::GetTagsList() {
    std::vector<std::string> tags;
    // A linear search of the result keeps the order: entries tagged b, a, b give b, a. Entries
    // with no tag add one empty text between them.
    for (const auto& entry : Index()->entries)
        if (std::ranges::count(tags, TagOf(*entry)) == 0)
            tags.push_back(TagOf(*entry));
    return tags;
}

void DownloadCacheFactory::Describe(Type<DownloadCacheFactory>& type) {
    type.Inherits<CacheFactory>();
}

} // namespace Morvana
