/*
 * Finds, adds and removes the kept replies of web services, keyed by a digest of the request
 * address. Lookups go through Find, and Search adds log lines around it. The readers give an empty
 * result when nothing is found, while GetCacheEntry adds an entry. Download joins an entry with
 * the plain address in an item that sends nothing until its Process.
 */
#include "morvana/cache/WebServiceCacheFactory.h"

using namespace Engine;

namespace Morvana {

namespace {

using Entry = WebServiceItemCacheInfoXml;

// Differs from its base only in the log line that Save writes first.
class ReplyIndex : public XmlCacheIndex<WebServiceItemCacheInfoXmlList> {
public:
    using XmlCacheIndex::XmlCacheIndex;

    void Save() const override {
        Log::Info("Save DataBase at : {}", Path());
        XmlCacheIndex::Save();
    }
};

} // namespace

std::shared_ptr<CacheIndex> WebServiceCacheFactory::MakeIndex(std::string folder) const {
    return std::make_shared<ReplyIndex>(std::move(folder), dataBaseFilename);
}

// The item needs the plain address as well, because the entry holds only digests. The entry is
// chosen before mUsePost can be set on the item, so a GET and a POST of one address share it.
std::shared_ptr<WebServiceCacheItem> WebServiceCacheFactory::Download(const WebServiceItemUrl& address,
                                                                      std::string user, std::string password) {
    return std::make_shared<WebServiceCacheItem>(Index(), GetCacheEntry(address), address,
                                                 MakeCredentials(std::move(user), std::move(password)));
}

std::shared_ptr<Entry> WebServiceCacheFactory::Find(const WebServiceItemUrl& address) {
    // The capture digests the address once per lookup, not once per entry.
    return FindEntry<Entry>([key = address.Digested()](const Entry& entry) { return entry.mUrl.IsEqual(key); });
}

std::shared_ptr<Entry> WebServiceCacheFactory::Search(const WebServiceItemUrl& address) {
    Log::Info("Searshing Cache Entry for Url : {}", WebServiceItemUrl::kLoggedName);
    const auto entry = Find(address);
    if (!entry)
        Log::Info("Cache Entry not found for Url : {}", WebServiceItemUrl::kLoggedName);
    return entry;
}

std::shared_ptr<Entry> WebServiceCacheFactory::GetCacheEntry(const WebServiceItemUrl& address) {
    Log::Info("Searching Cache Entry for Url : {}", address.mUrl);
    Log::Info("Cache Entry count : {}", Index()->entries.size());
    std::shared_ptr<Entry> entry = Find(address);
    if (!entry) {
        Log::Info("Cache Entry not found for Url : {}", address.mUrl);
        entry = std::make_shared<Entry>();
        // Stored digested, like the key in Find; a plain address would not match there, and the
        // next call would add another entry.
        entry->mUrl = address.Digested();
        AddEntry(entry);
    }
    return entry;
}

bool WebServiceCacheFactory::HasCacheEntry(const WebServiceItemUrl& address) {
    return Search(address) != nullptr;
}

bool WebServiceCacheFactory::DeleteCacheEntry(const WebServiceItemUrl& address) {
    return DeleteEntry(Search(address));
}

const Bytes* WebServiceCacheFactory::GetCacheEntryData(const WebServiceItemUrl& address) {
    const auto entry = Search(address);
    return entry ? entry->Data() : nullptr;
}

std::string WebServiceCacheFactory::GetCacheEntryDataAsText(const WebServiceItemUrl& address) {
    const auto entry = Search(address);
    return entry ? entry->DataAsText() : "";
}

Shared<Texture> WebServiceCacheFactory::GetCacheEntryDataAsTexture2D(const WebServiceItemUrl& address) {
    const auto entry = Search(address);
    return entry ? entry->DataAsTexture2D() : Shared<Texture>();
}

void WebServiceCacheFactory::Describe(Type<WebServiceCacheFactory>& type) {
    type.Inherits<CacheFactory>();
}

} // namespace Morvana
