#pragma once

#include "morvana/cache/CacheFactory.h"
#include "morvana/cache/WebServiceCacheItem.h"

namespace Morvana {

/// The index file of a web-service cache.
struct WebServiceItemCacheInfoXmlList {
    std::vector<std::shared_ptr<WebServiceItemCacheInfoXml>> items;

    void MapXml(XmlMapper& xml) { xml.Elements("CacheList", items); }
};

/// Sends requests to web services and keeps their successful replies, so that the same request has an answer offline.
class WebServiceCacheFactory : public CacheFactory {
public:
    /// A request that waits for its `Process`.
    std::shared_ptr<WebServiceCacheItem> Download(const WebServiceItemUrl& address, std::string user = "",
                                                  std::string password = "");

    /// Adds an entry without data when there is none.
    std::shared_ptr<WebServiceItemCacheInfoXml> GetCacheEntry(const WebServiceItemUrl& address);
    bool HasCacheEntry(const WebServiceItemUrl& address);
    bool DeleteCacheEntry(const WebServiceItemUrl& address);

    // Without an entry these give nothing, or the empty text.
    const Engine::Bytes* GetCacheEntryData(const WebServiceItemUrl& address);
    std::string GetCacheEntryDataAsText(const WebServiceItemUrl& address);
    Engine::Shared<Engine::Texture> GetCacheEntryDataAsTexture2D(const WebServiceItemUrl& address);

    static void Describe(Engine::Type<WebServiceCacheFactory>& type);

private:
    std::shared_ptr<CacheIndex> MakeIndex(std::string folder) const override;
    std::shared_ptr<WebServiceItemCacheInfoXml> Find(const WebServiceItemUrl& address);
    std::shared_ptr<WebServiceItemCacheInfoXml> Search(const WebServiceItemUrl& address);
};

} // namespace Morvana
