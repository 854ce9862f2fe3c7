/*
 * Brings one product's outdated files into the cache and keeps account of bytes and errors.
 * DownloadProjectItemCoroutine awaits Download, which finds the product and its outdated files and
 * passes their paths to Transfer. Transfer starts one file at a time through StartFile and polls
 * it each frame, while the file's delegate updates the byte count that Progress reads. Failures
 * collect in mErrorDict, and the final callback reports success when that is empty.
 */
#include "morvana/shell/internal/catalogue/MorvanProductDownloader.h"

#include "engine/assets/Archive.h"
#include "engine/base/PerRun.h"
#include "engine/base/ScopeGuard.h"
#include "morvana/shell/Messages.h"
#include "morvana/shell/catalogue/ProductLibrary.h"
#include "morvana/shell/internal/launch/MorvanProductAssetBundles.h"

using namespace Engine;

namespace Morvana {

namespace {

constexpr int kProductNotFound = 1000;

// One count for all downloaders, raised and lowered in Download.
PerRun<int> runningDownloads;

void CheckBundle(const std::string& file) {
    try {
        // The opened bundle is dropped at once; only whether it opens matters. The detailed reason
        // goes to the log, and the caller gets a short text.
        Archive::OpenBundle(file);
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        throw FileError("Damaged bundle");
    }
}

} // namespace

int MorvanProductDownloader::CurrentDownloadNumber() {
    return *runningDownloads;
}

Routine MorvanProductDownloader::DownloadProjectItemCoroutine(OnProductDownloadFinishedDelegate onFinished) {
    // Held in the coroutine's frame, this keeps the downloader alive across the waits. The object
    // must already be owned by a shared_ptr, or shared_from_this throws.
    const auto self = shared_from_this();
    AWAIT(Download());
    onFinished(*this, !HasError());
    AWAIT(Wait::NextFrame());
    mIsDone = true;
}

Routine MorvanProductDownloader::Download() {
    ++*runningDownloads;
    // Lowers the count on each way out, including the early return for an unknown product.
    const ScopeGuard leave([] { --*runningDownloads; });
    const ProductLibrary& library = ProductLibrary::Get();
    const Product listed = library.FindProduct(mId);
    if (!listed) {
        AddErrorMessage(kProductNotFound, fmt::format("Product not found {}", mId));
        co_return;
    }

    const Product product = LatestRecord(listed);
    RoutineOf<ProductLibrary::OutdatedFiles> finding = library.FindOutdatedFiles(product);
    AWAIT(finding);
    // Refers to the result inside `finding`, which therefore has to stay in scope until Transfer
    // is done.
    const ProductLibrary::OutdatedFiles& outdated = finding.Result();
    // With nothing outdated this is 0: Progress stays at 0, no notice appears, and the download
    // still counts as a success.
    mTotalDL = outdated.bytes;
    if (!outdated.paths.empty())
        AWAIT(Transfer(product, outdated.paths));
}

// Takes its parameters by value, so the coroutine has its own copies while it is suspended.
Routine MorvanProductDownloader::Transfer(Product product, std::vector<std::string> paths) {
    Messages::Notice notice =
        Messages::Notice::Progress(Messages::Term("DOWNLOADING") + " " + product->title.Current());
    for (const std::string& path : paths) {
        const auto file = StartFile(product, path);
        while (!file->IsDone()) {
            notice.SetProgress(Progress());
            AWAIT(Wait::NextFrame());
        }
        // Moves the finished file's bytes into the running sum and clears the live count, so they
        // are not counted twice. With 300 bytes summed, 200 under way and 1000 in all, Progress
        // gives 0.5. Bytes of a file that failed are added too.
        mCurrentDL += std::exchange(mDlInProgress, 0);
        if (file->IsUpToDate()) // A bundle that is loaded is now that of the old file.
            MorvanProductAssetBundles::Unload(ProductLibrary::Get().CachedFile(*product, path), false);
        else
            AddErrorMessage(file->StatusCode(), file->ErrorMessage());
    }
    notice.SetProgress(Progress());
}

std::shared_ptr<DownloadCacheItem> MorvanProductDownloader::StartFile(const Product& product, const std::string& path) {
    const auto file = ProductLibrary::Get().Request(*product, path);
    // Only paths listed as bundles get the opening check; other files are taken without one.
    if (std::ranges::count(product->GetAllAssetsOfTypePath(AssetType::Bundle), path) > 0)
        file->checkFile = &CheckBundle;
    file->onProgressChangedDelegate = [self = shared_from_this()](std::int64_t received, std::int64_t) {
        self->mDlInProgress = received;
    };
    file->Process();
    return file;
}

float MorvanProductDownloader::Progress() const {
    // A server may send more than it announced.
    return mTotalDL == 0 ? 0 : float(std::min(double(mDlInProgress + mCurrentDL) / double(mTotalDL), 1.0));
}

void MorvanProductDownloader::AddErrorMessage(int code, std::string message) {
    // Later messages with a code already present are dropped, so two files failing with 404 give
    // one line.
    if (std::ranges::count(mErrorDict, code, &std::pair<int, std::string>::first) == 0)
        mErrorDict.emplace_back(code, std::move(message));
}

std::string MorvanProductDownloader::CompileErrors() const {
    std::string lines;
    for (const auto& [code, message] : mErrorDict)
        lines += fmt::format("{}{} - {}", lines.empty() ? "" : "\n", code, message);
    return lines;
}

} // namespace Morvana
