#pragma once

#include "engine/base/Background.h"
#include "engine/net/WebRequest.h"

#include <atomic>
#include <utility>

namespace Engine {

constexpr bool IsSuccessStatus(long status) {
    return (status >= 200 && status <= 299) || status == 304;
}

/// How a request ended.
struct WebReply {
    WebState state = WebState::Initial;
    int status = -1;
    std::string statusMessage;
    std::vector<WebField> headers;
    Bytes body;
    std::string error;
    bool storageFailed = false;

    static WebReply Failure(WebState state, std::string error);
};

/// What a request shares with the thread that serves it. Private to this library.
class Transfer : public std::enable_shared_from_this<Transfer> {
public:
    // For the main thread.

    WebReply reply;
    std::int64_t received = 0;
    std::int64_t total = 0;

    void Begin(std::function<void()> onFinished, WebRequest::ProgressCallback onProgress);
    /// Has the run abandon it at its end if it still runs then, which undoes the knots of callbacks that hold the
    /// owner of their own transfer.
    static void Track(const std::shared_ptr<Transfer>& transfer);
    /// Abandons a running transfer and has the network thread notice.
    static void AbandonAndWake(std::shared_ptr<Transfer> transfer);
    /// Stops it and drops its callbacks uncalled.
    void Abandon();
    bool IsRunning() const { return mActivity.has_value(); }

    // For any thread.

    std::atomic<bool> started = false;
    std::atomic<bool> stopRequested = false;

    /// Reports that pile up before the next frame make one callback.
    void PostProgress(std::int64_t receivedNow, std::int64_t totalNow);
    void PostReply(WebReply ending);

private:
    void DeliverProgress();
    void DeliverReply(WebReply ending);

    std::function<void()> mOnFinished;
    WebRequest::ProgressCallback mOnProgress;
    std::optional<Background::Activity> mActivity;

    std::atomic<std::int64_t> mLatestReceived = 0;
    std::atomic<std::int64_t> mLatestTotal = 0;
    std::atomic<bool> mProgressPosted = false;
};

} // namespace Engine
