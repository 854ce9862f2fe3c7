#pragma once

#include "engine/scene/Routine.h"
#include "morvana/shell/catalogue/CatalogueData.h"

#include <functional>

namespace Morvana {

class DownloadCacheItem;

/// For whoever wants to follow a download.
class IMorvanProductDownloadStatus {
public:
    virtual ~IMorvanProductDownloadStatus() = default;
    virtual void MorvanaProductDownloadProgress(float progress) = 0;
    virtual void MorvanaProductDownloadDone(bool success) = 0;
};

/// Brings the files of one product up to date, one at a time. A file that fails keeps its old copy and does not stop
/// the others.
class MorvanProductDownloader : public std::enable_shared_from_this<MorvanProductDownloader> {
public:
    using OnProductDownloadFinishedDelegate = std::function<void(MorvanProductDownloader&, bool success)>;

    explicit MorvanProductDownloader(int id) : mId(id) {}

    /// It keeps the downloader alive.
    Engine::Routine DownloadProjectItemCoroutine(OnProductDownloadFinishedDelegate onFinished);

    int ID() const { return mId; }
    /// From one frame after the callback.
    bool IsDone() const { return mIsDone; }
    bool HasError() const { return !mErrorDict.empty(); }
    /// 0 until the sizes are known.
    float Progress() const;
    std::int64_t TotalBytes() const { return mTotalDL; }

    /// The first text of each code is kept.
    void AddErrorMessage(int code, std::string message);
    /// A line "404 - Not Found" for each code.
    std::string CompileErrors() const;

    static int CurrentDownloadNumber();
    static bool HasDownloadInProgress() { return CurrentDownloadNumber() != 0; }

private:
    Engine::Routine Download();
    Engine::Routine Transfer(Product product, std::vector<std::string> paths);
    std::shared_ptr<DownloadCacheItem> StartFile(const Product& product, const std::string& path);

    int mId;
    bool mIsDone = false;
    /// Bytes of the file under way, of the files before it, and of all.
    std::int64_t mDlInProgress = 0;
    std::int64_t mCurrentDL = 0;
    std::int64_t mTotalDL = 0;
    std::vector<std::pair<int, std::string>> mErrorDict;
};

} // namespace Morvana
