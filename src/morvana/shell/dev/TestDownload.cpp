/*
 * Runs one download from request to picture on screen. StartDownload gets an item from the cache
 * factory, hooks OnProgress and OnFinished to it and then starts it. OnProgress moves the slider,
 * and OnFinished resets it and either logs the reason for a failure or puts the texture on the
 * image.
 */
#include "morvana/shell/dev/TestDownload.h"

using namespace Engine;

namespace Morvana {

void TestDownload::StartDownload() {
    const std::shared_ptr<DownloadCacheItem> item = mDlFactory->Download(url, "", "", "");
    // The callbacks may run after this component is gone, so they hold a Ref and test it instead
    // of capturing `this`.
    const Ref<TestDownload> self = this;
    if (progress)
        item->onProgressChangedDelegate = [self](std::int64_t received, std::int64_t total) {
            if (self)
                self->OnProgress(received, total);
        };
    item->onFinishedDelegate = [self](DownloadCacheItem& finished) {
        if (self)
            self->Guarded([&] { self->OnFinished(finished); });
    };
    // Comes after both delegates are set, so that even an item that finishes at once finds them in
    // place.
    item->Process();
}

void TestDownload::OnProgress(std::int64_t received, std::int64_t total) {
    Log::Info("Downloading  : {} / {}", received, total);
    // A server that announces no size leaves nothing to measure against.
    if (progress && total > 0)
        progress->SetValue(static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
}

void TestDownload::OnFinished(DownloadCacheItem& item) {
    if (progress)
        progress->SetValue(0);
    // An error page or a time-out is no error of the cache, but it leaves nothing to show.
    const Shared<Texture> texture = item.HasError() || !item.IsSuccess() ? Shared<Texture>() : item.DataAsTexture2D();
    // Covers a failed request as well as data that gives no texture; the second may come without a
    // message, hence the fallback text.
    if (!texture) {
        const std::string reason = item.ErrorMessage();
        Log::Error("Error on download : {}", reason.empty() ? "the reply is no picture" : reason);
        return;
    }
    if (!rawImage)
        return;
    rawImage->SetTexture(texture);
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, where integer division would
    // give 1.
    if (ratio)
        ratio->SetRatio(static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
}

void TestDownload::Describe(Type<TestDownload>& type) {
    type.Setting("mDlFactory", &TestDownload::mDlFactory)
        .Setting("url", &TestDownload::url)
        .Setting("progress", &TestDownload::progress)
        .Setting("rawImage", &TestDownload::rawImage)
        .Setting("ratio", &TestDownload::ratio)
        .Operation("StartDownload", &TestDownload::StartDownload);
}

} // namespace Morvana
