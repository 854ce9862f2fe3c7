/*
 * Carries one request's state between the main thread, which begins and abandons it, and the
 * thread that serves it, which posts progress and a reply. What is posted goes through
 * `Background` and arrives in `DeliverProgress` or `DeliverReply`, which run the callbacks.
 * `mActivity` marks a transfer as running: `Begin` sets it, and whichever of `Abandon` and
 * `DeliverReply` comes first clears it, which turns the other into a no-op.
 */
#include "engine/net/internal/Transfer.h"

#include "engine/base/PerRun.h"
#include "engine/net/internal/NetworkThread.h"

namespace Engine {

namespace {

class RunningTransfers {
public:
    ~RunningTransfers() {
        for (const std::weak_ptr<Transfer>& held : mTransfers)
            if (const std::shared_ptr<Transfer> transfer = held.lock())
                transfer->Abandon();
    }

    void Add(const std::shared_ptr<Transfer>& transfer) {
        // Expired entries go at each addition, so that the list does not grow with every request
        // of a long run.
        std::erase_if(mTransfers, [](const std::weak_ptr<Transfer>& held) { return held.expired(); });
        mTransfers.push_back(transfer);
    }

private:
    std::vector<std::weak_ptr<Transfer>> mTransfers;
};

PerRun<RunningTransfers> running;

} // namespace

void Transfer::Track(const std::shared_ptr<Transfer>& transfer) {
    running->Add(transfer);
}

void Transfer::AbandonAndWake(std::shared_ptr<Transfer> transfer) {
    if (transfer && transfer->IsRunning()) {
        transfer->Abandon();
        NetworkThread::WakeShared();
    }
}

WebReply WebReply::Failure(WebState state, std::string error) {
    return {.state = state, .error = std::move(error)};
}

void Transfer::Begin(std::function<void()> onFinished, WebRequest::ProgressCallback onProgress) {
    reply.state = WebState::Queued;
    mOnFinished = std::move(onFinished);
    mOnProgress = std::move(onProgress);
    mActivity.emplace();
}

void Transfer::Abandon() {
    if (!IsRunning())
        return;
    stopRequested = true;
    mActivity.reset();
    reply.state = WebState::Aborted;
    // Releasing the callbacks may destroy the request, so they go last.
    const auto callbacks = std::pair(std::exchange(mOnFinished, {}), std::exchange(mOnProgress, {}));
}

void Transfer::PostProgress(std::int64_t receivedNow, std::int64_t totalNow) {
    mLatestTotal = totalNow;
    mLatestReceived = receivedNow;
    // Only a report that finds the flag clear posts a delivery. If 10, 20 and 30 bytes are
    // reported before it runs, one callback sees 30.
    if (!mProgressPosted.exchange(true))
        Background::Post([self = shared_from_this()] { self->DeliverProgress(); });
}

void Transfer::PostReply(WebReply ending) {
    Background::Post(
        [self = shared_from_this(), ending = std::move(ending)]() mutable { self->DeliverReply(std::move(ending)); });
}

void Transfer::DeliverProgress() {
    // Cleared before the figures are read, so that a report arriving in between posts another
    // delivery instead of being lost.
    mProgressPosted = false;
    received = mLatestReceived;
    total = mLatestTotal;
    // A copy, since the callback may abandon the transfer.
    if (const WebRequest::ProgressCallback onProgress = mOnProgress)
        onProgress(received, total);
}

void Transfer::DeliverReply(WebReply ending) {
    if (!IsRunning())
        return;
    reply = std::move(ending);
    // The transfer has ended and holds no callbacks by the time `onFinished` runs, so whatever
    // that sets up is not wiped afterwards.
    mActivity.reset();
    const auto onProgress = std::exchange(mOnProgress, {});
    if (const auto onFinished = std::exchange(mOnFinished, {}))
        onFinished();
}

} // namespace Engine
