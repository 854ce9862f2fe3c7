#pragma once

#include "morvana/cache/CacheIndex.h"
#include "morvana/cache/WebExchange.h"

namespace Morvana {

/// An entry of a download cache: a file, and what its server said of it.
class DownloadItemCacheInfoXml : public CacheEntry {
public:
    std::optional<std::string> mUrl;
    std::optional<std::string> mTag;
    Engine::UtcTime LastModifiedUtc = Engine::kZeroDate;
    std::optional<std::string> mETag;

    bool CompareWith(std::string_view url, std::string_view tag) const { return mUrl == url && mTag == tag; }
    bool ValidETag() const;

    void MapXml(XmlMapper& xml);

private:
    std::string Name() const override { return mUrl.value_or(""); }
    std::string FileNameSeed() const override { return Name() + "_" + mTag.value_or(""); }
};

/// A HEAD or a GET, and what its headers say of the file.
class DownloadItemWeb : public WebExchange {
public:
    DownloadItemWeb(std::string url, std::optional<Engine::WebCredentials> credentials)
        : WebExchange(std::move(url), std::move(credentials)) {}

    /// Has a successful reply go to that file instead of memory.
    void SaveAs(std::string path, Engine::FileCheck check);
    void Process(Engine::WebMethod method = Engine::WebMethod::Get) { Send(method); }

    // Without a successful reply these are empty, -1 and the zero date.
    std::string ETag() const;
    std::int64_t ContentSize() const;
    Engine::UtcTime LastModified() const;

    bool ValidETag() const;
    bool ValidSize() const { return IsKnownSize(ContentSize()); }

private:
    std::string Header(std::string_view name) const;
};

/// One download through a cache. It transfers the file only when the stored copy is no longer the server's, and serves
/// that copy when the transfer fails. Once started it keeps itself alive to its end; routines can await it.
class DownloadCacheItem : public std::enable_shared_from_this<DownloadCacheItem> {
public:
    Engine::WebRequest::ProgressCallback onProgressChangedDelegate;
    /// Called once per run, never inside `Process`.
    std::function<void(DownloadCacheItem&)> onFinishedDelegate;
    /// Only ask the server whether the stored copy is still good, and how large its file is.
    bool onlyCheckCacheValidity = false;
    /// Keeps a file that is not what it should be from replacing a good copy; the run then has an error.
    Engine::FileCheck checkFile;

    DownloadCacheItem(std::shared_ptr<CacheIndex> index, std::shared_ptr<DownloadItemCacheInfoXml> entry,
                      std::optional<Engine::WebCredentials> credentials);

    /// Starts a run, unless one is under way.
    void Process();

    std::string Url() const { return mCacheInfo->mUrl.value_or(""); }
    bool IsDone() const { return mDone; }
    /// 0 when no HEAD has told the size.
    float Progress() const;
    std::int64_t DowloadedBytes() const { return mDownloaded; }
    std::int64_t ServerFileSize() const { return mServerFileSize; }
    bool CheckCacheValidityResult() const { return mCheckCacheValidityResult; }

    /// There is no data to give, or what came could not be stored.
    bool HasError() const;
    /// There is data to give, perhaps from an old copy.
    bool IsSuccess() const { return HasCache() && mWriteError.empty(); }
    /// The run found the stored copy still good, or replaced it.
    bool IsUpToDate() const { return mUpToDate; }
    bool HasCache() const { return mCacheInfo->IsCacheExits(); }
    bool IsFromCache() const { return HasCache() && (!mDlWeb || HasTransferFailed()); }
    std::string ErrorMessage() const;
    /// Of the transfer; -1 without one, or without a reply.
    int StatusCode() const { return mDlWeb ? mDlWeb->StatusCode() : -1; }
    Engine::WebState RequestState() const { return mDlWeb ? mDlWeb->RequestState() : Engine::WebState::Finished; }

    const Engine::Bytes* Data() const { return mCacheInfo->Data(); }
    std::string DataAsText() const { return mCacheInfo->DataAsText(); }
    Engine::Shared<Engine::Texture> DataAsTexture2D() const { return mCacheInfo->DataAsTexture2D(); }

private:
    enum class Report { FirstDifference, EveryDifference };

    void SendHead(void (DownloadCacheItem::*onFinished)());
    bool HeadConfirmsCopy(Report report);
    void OnCheckCacheValidityFinished();
    void OnInfoFinished();

    void ProcessWeb();
    void OnWebProgress(std::int64_t received, std::int64_t total);
    void OnWebFinished(bool hadData);
    void UpdateCache(bool hadData);
    bool HasTransferFailed() const { return mDone && !mDlWeb->IsSuccess(); }
    void Finish();

    std::shared_ptr<CacheIndex> mIndex;
    std::shared_ptr<DownloadItemCacheInfoXml> mCacheInfo;
    std::optional<Engine::WebCredentials> mCredentials;
    std::optional<DownloadItemWeb> mHead;
    std::optional<DownloadItemWeb> mDlWeb;
    std::int64_t mDownloaded = 0;
    std::int64_t mServerFileSize = 0;
    std::string mWriteError;
    bool mCheckCacheValidityResult = false;
    bool mUpToDate = false;
    bool mRunning = false;
    bool mDone = false;
};

} // namespace Morvana
