#pragma once

#include "morvana/cache/CacheIndex.h"
#include "morvana/cache/WebExchange.h"
#include "morvana/cache/WebServiceItemUrl.h"

namespace Morvana {

/// An entry of a web-service cache: the last successful reply to a request.
class WebServiceItemCacheInfoXml : public CacheEntry {
public:
    /// Its values are digests.
    WebServiceItemUrl mUrl;

    void MapXml(XmlMapper& xml);

private:
    std::string Name() const override { return WebServiceItemUrl::kLoggedName; }
};

/// One exchange with a web service.
class WebServiceItemWeb : public WebExchange {
public:
    /// Else the parameters go in the query of a GET.
    bool mUsePost = true;

    WebServiceItemWeb(WebServiceItemUrl address, std::optional<Engine::WebCredentials> credentials)
        : WebExchange(address.mUrl, std::move(credentials)), mUri(std::move(address)) {}

    void Process();

private:
    WebServiceItemUrl mUri;
};

/// One request to a web service. It is always sent; the kept reply stands in only when the server is not reached.
/// Once started it keeps itself alive to its end; routines can await it.
class WebServiceCacheItem : public std::enable_shared_from_this<WebServiceCacheItem> {
public:
    bool mUsePost = true;
    Engine::WebRequest::ProgressCallback onProgressChangedDelegate;
    /// Called once per run, never inside `Process`.
    std::function<void(WebServiceCacheItem&)> onFinishedDelegate;

    WebServiceCacheItem(std::shared_ptr<CacheIndex> index, std::shared_ptr<WebServiceItemCacheInfoXml> entry,
                        WebServiceItemUrl address, std::optional<Engine::WebCredentials> credentials);

    /// Starts a run, unless one is under way.
    void Process();

    bool IsDone() const { return mDone; }
    /// The server was not reached, and no reply is kept.
    bool HasError() const { return !HasCache() && IsUnanswered(); }
    /// A reply with any other status than a success is none, whatever is kept.
    bool IsSuccess() const { return HasReply() ? mDlWeb->IsSuccess() : HasCache(); }
    bool HasCache() const { return mCacheInfo->IsCacheExits(); }
    bool IsFromCache() const { return HasCache() && IsUnanswered(); }
    std::string ErrorMessage() const { return mDlWeb ? mDlWeb->ErrorMessage() : "Cache Does not Exist"; }
    /// -1 without a reply.
    int StatusCode() const { return mDlWeb ? mDlWeb->StatusCode() : -1; }

    const Engine::Bytes* Data() const { return IsUnanswered() ? mCacheInfo->Data() : mDlWeb->Data(); }
    std::string DataAsText() const { return IsUnanswered() ? mCacheInfo->DataAsText() : mDlWeb->DataAsText(); }
    Engine::Shared<Engine::Texture> DataAsTexture2D() const;

private:
    bool HasReply() const { return mDlWeb && mDlWeb->IsDone(); }
    bool IsUnanswered() const { return !mDlWeb || mDlWeb->HasError(); }
    void OnWebFinished();
    void UpdateCache();

    std::shared_ptr<CacheIndex> mIndex;
    std::shared_ptr<WebServiceItemCacheInfoXml> mCacheInfo;
    WebServiceItemUrl mUrl;
    std::optional<Engine::WebCredentials> mCredentials;
    std::optional<WebServiceItemWeb> mDlWeb;
    bool mDone = false;
};

} // namespace Morvana
