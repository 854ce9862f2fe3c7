#include "engine/net/internal/NetworkThread.h"

#include "engine/base/PerRun.h"

#include <curl/curl.h>

namespace Engine {

namespace {

constexpr int kLongestSleepMilliseconds = 1000;

PerRun<NetworkThread> network;

} // namespace

NetworkThread& NetworkThread::Shared() {
    return *network;
}

NetworkThread* NetworkThread::SharedIfMade() {
    return network.IfMade();
}

void NetworkThread::WakeShared() {
    if (NetworkThread* thread = SharedIfMade())
        thread->Wake();
}

NetworkThread::NetworkThread() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK)
        throw std::runtime_error(fmt::format("Cannot start the network: {}", curl_easy_strerror(initialised)));
    mMulti = curl_multi_init();
    mCookieJar = curl_share_init();
    curl_share_setopt(mCookieJar, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    mThread = std::jthread([this](std::stop_token stop) { Serve(stop); });
}

NetworkThread::~NetworkThread() {
    mThread.request_stop();
    Wake();
    mThread.join();
    for (const HttpExchange& exchange : mExchanges)
        curl_multi_remove_handle(mMulti, exchange.Handle());
    mExchanges.clear();
    curl_multi_cleanup(mMulti);
    curl_share_cleanup(mCookieJar);
}

void NetworkThread::Start(std::shared_ptr<Transfer> transfer, WebOptions options) {
    Enqueue([this, transfer = std::move(transfer), options = std::move(options)]() mutable {
        curl_multi_add_handle(mMulti, mExchanges.emplace_back(transfer, std::move(options), mCookieJar).Handle());
    });
}

void NetworkThread::ClearCookies() {
    Enqueue([this] {
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_SHARE, mCookieJar);
        curl_easy_setopt(easy, CURLOPT_COOKIELIST, "ALL");
        curl_easy_cleanup(easy);
    });
}

void NetworkThread::Wake() {
    curl_multi_wakeup(mMulti);
}

void NetworkThread::Enqueue(std::function<void()> command) {
    const std::lock_guard lock(mMutex);
    mCommands.push_back(std::move(command));
    Wake();
}

void NetworkThread::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        RunCommands();
        int running = 0;
        curl_multi_perform(mMulti, &running);
        FinishEnded();
        curl_multi_poll(mMulti, nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
}

void NetworkThread::RunCommands() {
    std::unique_lock lock(mMutex);
    const auto commands = std::exchange(mCommands, {});
    lock.unlock();
    for (const auto& command : commands)
        command();
}

void NetworkThread::FinishEnded() {
    for (int left = 0; const CURLMsg* message = curl_multi_info_read(mMulti, &left);)
        Finish(std::ranges::find(mExchanges, message->easy_handle, &HttpExchange::Handle), message->data.result);

    for (auto next = mExchanges.begin(); next != mExchanges.end();)
        if (const auto exchange = next++; exchange->IsStopRequested())
            Finish(exchange, CURLE_ABORTED_BY_CALLBACK);
}

void NetworkThread::Finish(std::list<HttpExchange>::iterator exchange, int result) {
    curl_multi_remove_handle(mMulti, exchange->Handle());
    exchange->Finish(result);
    mExchanges.erase(exchange);
}

} // namespace Engine
