/*
 * Runs one download through the cache: a HEAD asks whether the stored file still matches, and a
 * GET follows only if it does not or there is no file. Process picks the path, each request ends
 * in a callback, and all paths meet in Finish. After a GET, UpdateCache copies the headers into
 * the entry, and the next run's HEAD is compared with them. A check-only run stops after the HEAD.
 */
#include "morvana/cache/DownloadCacheItem.h"

#include "engine/base/text/Culture.h"
#include "engine/net/Url.h"

using namespace Engine;

namespace Morvana {

namespace {

// These texts count as no ETag at all, so Compare leaves the ETag out instead of reporting a
// difference.
bool IsValidETag(const std::string& tag) {
    return !tag.empty() && tag != "-1" && tag != "0";
}

struct Difference {
    const char* what;
    std::string onServer;
    std::string stored;
};

std::vector<Difference> Compare(const DownloadItemWeb& head, const DownloadItemCacheInfoXml& entry) {
    std::vector<Difference> differences;
    if (head.ValidETag() && entry.ValidETag() && head.ETag() != entry.mETag)
        differences.push_back({"ETag", head.ETag(), *entry.mETag});
    if (head.ValidSize() && entry.ValidSize() && head.ContentSize() != entry.mFileSize)
        differences.push_back({"ContentSize", std::to_string(head.ContentSize()), std::to_string(entry.mFileSize)});
    // Unlike the two checks above, the date has no validity test. If neither side has one, both
    // are kZeroDate and agree; if the entry has a date and the reply has none, they differ and the
    // copy counts as outdated.
    if (head.LastModified() != entry.LastModifiedUtc)
        differences.push_back(
            {"LastModified", FormatIsoTime(head.LastModified()), FormatIsoTime(entry.LastModifiedUtc)});
    return differences;
}

} // namespace

bool DownloadItemCacheInfoXml::ValidETag() const {
    return IsValidETag(mETag.value_or(""));
}

void DownloadItemCacheInfoXml::MapXml(XmlMapper& xml) {
    xml.Attribute("url", mUrl)
        .Attribute("tag", mTag)
        .Attribute("lastModifiedUtc", LastModifiedUtc)
        .Attribute("lastAccessTimeUtc", LastAccessTimeUtc)
        .Attribute("creationTimeUtc", CreationTimeUtc)
        .Attribute("ETag", mETag);
    MapFileXml(xml);
}

void DownloadItemWeb::SaveAs(std::string path, FileCheck check) {
    mRequest.options.saveAs = std::move(path);
    mRequest.options.checkFile = std::move(check);
}

std::string DownloadItemWeb::Header(std::string_view name) const {
    return IsSuccess() ? mRequest.Header(name).value_or("") : "";
}

std::string DownloadItemWeb::ETag() const {
    return Header("ETag");
}

std::int64_t DownloadItemWeb::ContentSize() const {
    return IsSuccess() ? Culture::Invariant().ParseInt64(Header("content-length")).value_or(0) : -1;
}

UtcTime DownloadItemWeb::LastModified() const {
    return ParseHttpDate(Header("Last-Modified")).value_or(kZeroDate);
}

bool DownloadItemWeb::ValidETag() const {
    return IsValidETag(ETag());
}

DownloadCacheItem::DownloadCacheItem(std::shared_ptr<CacheIndex> index, std::shared_ptr<DownloadItemCacheInfoXml> entry,
                                     std::optional<WebCredentials> credentials)
    : mIndex(std::move(index)), mCacheInfo(std::move(entry)), mCredentials(std::move(credentials)) {}

void DownloadCacheItem::Process() {
    if (std::exchange(mRunning, true))
        return;
    mDone = mUpToDate = false;
    // Without this a failed GET of an earlier run would still decide HasError and IsFromCache when
    // this run needs only a HEAD.
    mDlWeb.reset();
    mWriteError.clear();

    if (onlyCheckCacheValidity) {
        Log::Info("Start Process Check Cache Validity for : {}", Url());
        SendHead(&DownloadCacheItem::OnCheckCacheValidityFinished);
    } else if (HasCache()) {
        Log::Info("Start Process Info for : {}", Url());
        SendHead(&DownloadCacheItem::OnInfoFinished);
    } else {
        ProcessWeb();
    }
}

void DownloadCacheItem::SendHead(void (DownloadCacheItem::*onFinished)()) {
    mHead.emplace(Url(), mCredentials);
    // The bound shared_from_this keeps the item alive until the reply. The item must be owned by a
    // shared_ptr, or this throws std::bad_weak_ptr.
    mHead->onFinished = std::bind_front(onFinished, shared_from_this());
    mHead->Process(WebMethod::Head);
}

bool DownloadCacheItem::HeadConfirmsCopy(Report report) {
    Log::Info("Process Info finished for : {}", Url());
    if (!mHead->IsSuccess()) {
        Log::Info("Process Info HasError : {}", mHead->StatusCode());
        return false;
    }
    // Taken even when the copy proves outdated, since Progress divides the bytes of the GET that
    // follows by it.
    if (mHead->ValidSize())
        mServerFileSize = mHead->ContentSize();

    const std::vector<Difference> differences = Compare(*mHead, *mCacheInfo);
    for (const Difference& difference : differences) {
        Log::Info("Cache info not match");
        Log::Info("dlWebInfo {} : {}", difference.what, difference.onServer);
        Log::Info("mCacheInfo {} : {}", difference.what, difference.stored);
        if (report == Report::FirstDifference)
            break;
    }
    // A check-only run gets here without having looked for a file, so matching headers alone are
    // not enough.
    return differences.empty() && HasCache();
}

void DownloadCacheItem::OnCheckCacheValidityFinished() {
    mUpToDate = mCheckCacheValidityResult = HeadConfirmsCopy(Report::EveryDifference);
    Log::Info("@@@@@@ Cache Validity done, {} good for {}", mUpToDate ? "STILL" : "NOT", Url());
    Finish();
}

void DownloadCacheItem::OnInfoFinished() {
    if (!HeadConfirmsCopy(Report::FirstDifference))
        return ProcessWeb();
    Log::Info("@@@@@@ Cache is still good for {}", Url());
    mUpToDate = true;
    mDownloaded = mServerFileSize;
    Finish();
}

void DownloadCacheItem::ProcessWeb() {
    Log::Info("Start Process Web for : {}", Url());
    const std::string path = mCacheInfo->GetCacheFilePath();
    mIndex->incoming.insert(*mCacheInfo->mFilePath);
    mDlWeb.emplace(Url(), mCredentials);
    mDlWeb->onProgressChanged = std::bind_front(&DownloadCacheItem::OnWebProgress, shared_from_this());
    // HasCache is read now, before the GET can write to the same path; asked in OnWebFinished it
    // would also see the new file.
    mDlWeb->onFinished = std::bind_front(&DownloadCacheItem::OnWebFinished, shared_from_this(), HasCache());
    mDlWeb->SaveAs(path, checkFile);
    mDlWeb->Process();
}

void DownloadCacheItem::OnWebProgress(std::int64_t received, std::int64_t total) {
    mDownloaded = received;
    if (onProgressChangedDelegate)
        onProgressChangedDelegate(received, total);
}

void DownloadCacheItem::OnWebFinished(bool hadData) {
    mIndex->incoming.extract(*mCacheInfo->mFilePath);
    mDownloaded = mServerFileSize;
    // Any other failure leaves mWriteError empty, so a stored copy still makes IsSuccess true.
    if (mDlWeb->IsSuccess())
        UpdateCache(hadData);
    else if (mDlWeb->IsStorageError())
        mWriteError = mDlWeb->ErrorMessage();

    if (!mWriteError.empty())
        Log::Error("Cannot store {}: {}", Url(), mWriteError);
    Finish();
}

void DownloadCacheItem::UpdateCache(bool hadData) {
    mCacheInfo->mETag = mDlWeb->ETag();
    mCacheInfo->LastModifiedUtc = mDlWeb->LastModified();
    mCacheInfo->AdoptWrittenFile(hadData);
    try {
        mIndex->Save();
        mUpToDate = true;
    } catch (const FileError& error) {
        // The transfer went well but the index was not saved, so the run counts as an error and
        // mUpToDate stays false.
        mWriteError = error.what();
    }
}

void DownloadCacheItem::Finish() {
    // Both flags change before the callback: it may call Process again, and HasTransferFailed
    // reports nothing until mDone is set.
    mRunning = false;
    mDone = true;
    // A copy, since the callback may set another and start a new run.
    if (const auto callback = onFinishedDelegate)
        callback(*this);
}

float DownloadCacheItem::Progress() const {
    // With 1000 bytes told by the HEAD and 250 received this is 0.25. An item's first run without
    // a stored file sends no HEAD and stays at 0.
    return mServerFileSize == 0 ? 0 : float(mDownloaded) / float(mServerFileSize);
}

bool DownloadCacheItem::HasError() const {
    // A GET under way is no error, as HasTransferFailed waits for mDone. The test of mDlWeb must
    // come first, because HasTransferFailed dereferences it.
    return !mWriteError.empty() || (!HasCache() && (!mDlWeb || HasTransferFailed()));
}

std::string DownloadCacheItem::ErrorMessage() const {
    if (!mWriteError.empty())
        return mWriteError;
    return mDlWeb ? mDlWeb->ErrorMessage() : "Cache Does not Exist";
}

} // namespace Morvana
