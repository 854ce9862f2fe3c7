/*
 * Sends a request on each run and keeps the last successful reply for when the server cannot be
 * reached. Process starts the exchange, OnWebFinished updates the entry through UpdateCache and
 * then calls the delegate, and the readers choose between entry and exchange.
 */
#include "morvana/cache/WebServiceCacheItem.h"

using namespace Engine;

namespace Morvana {

namespace {

bool IsRefusal(int status) {
    return status == 401 || status == 403;
}

} // namespace

void WebServiceItemCacheInfoXml::MapXml(XmlMapper& xml) {
    xml.Element("webServiceUrl", mUrl)
        .Attribute("lastAccessTimeUtc", LastAccessTimeUtc)
        .Attribute("creationTimeUtc", CreationTimeUtc);
    MapFileXml(xml);
}

void WebServiceItemWeb::Process() {
    // For a GET the full address with its parameters replaces the url set by the constructor.
    if (mUsePost)
        mRequest.options.form = mUri.GetForm();
    else
        mRequest.options.url = mUri.ConvertToString();
    Send(mUsePost ? WebMethod::Post : WebMethod::Get);
}

WebServiceCacheItem::WebServiceCacheItem(std::shared_ptr<CacheIndex> index,
                                         std::shared_ptr<WebServiceItemCacheInfoXml> entry, WebServiceItemUrl address,
                                         std::optional<WebCredentials> credentials)
    : mIndex(std::move(index)), mCacheInfo(std::move(entry)), mUrl(std::move(address)),
      mCredentials(std::move(credentials)) {}

void WebServiceCacheItem::Process() {
    // mDlWeb stays set after a run, so only together with mDone does it tell a run under way from
    // a finished one.
    if (mDlWeb && !mDone)
        return;
    mDone = false;
    mDlWeb.emplace(mUrl, mCredentials);
    mDlWeb->mUsePost = mUsePost;
    mDlWeb->onProgressChanged = [self = shared_from_this()](std::int64_t received, std::int64_t total) {
        if (self->onProgressChangedDelegate)
            self->onProgressChangedDelegate(received, total);
    };
    mDlWeb->onFinished = std::bind_front(&WebServiceCacheItem::OnWebFinished, shared_from_this());
    mDlWeb->Process();
}

void WebServiceCacheItem::OnWebFinished() {
    mDone = true;
    try {
        UpdateCache();
    } catch (const FileError& error) {
        // The reply itself is good: only its use offline is lost.
        Log::Error("Cannot keep the reply of {}: {}", mUrl.mUrl, error.what());
    }
    if (const auto callback = onFinishedDelegate)
        callback(*this);
}

void WebServiceCacheItem::UpdateCache() {
    // A 200 replaces the kept reply and a 401 or 403 deletes it; a 404, a 500 or no reply at all
    // changes nothing, so the index is not saved.
    if (mDlWeb->IsSuccess())
        mCacheInfo->WriteCache(*mDlWeb->Data());
    else if (IsRefusal(mDlWeb->StatusCode()))
        mCacheInfo->DeleteCacheFile();
    else
        return;
    mIndex->Save();
}

Shared<Texture> WebServiceCacheItem::DataAsTexture2D() const {
    // While a reply is pending this asks the exchange and gives an empty texture, even if an
    // earlier reply is kept.
    return IsUnanswered() ? mCacheInfo->DataAsTexture2D() : mDlWeb->DataAsTexture2D();
}

} // namespace Morvana
