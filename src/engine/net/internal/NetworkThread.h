#pragma once

#include "engine/net/internal/HttpExchange.h"

#include <list>
#include <mutex>
#include <thread>

namespace Engine {

/// Drives all HTTP exchanges through one libcurl multi handle, so that their speed owes nothing to the frame rate.
/// Private to this library.
class NetworkThread {
public:
    NetworkThread();
    ~NetworkThread();

    /// The run's thread, started on first use.
    static NetworkThread& Shared();
    static NetworkThread* SharedIfMade();
    static void WakeShared();

    void Start(std::shared_ptr<Transfer> transfer, WebOptions options);
    void ClearCookies();
    /// Has the thread look for transfers that were asked to stop.
    void Wake();

private:
    void Enqueue(std::function<void()> command);
    void Serve(const std::stop_token& stop);
    void RunCommands();
    void FinishEnded();
    void Finish(std::list<HttpExchange>::iterator exchange, int result);

    void* mMulti = nullptr;
    void* mCookieJar = nullptr;
    std::list<HttpExchange> mExchanges;

    std::mutex mMutex;
    std::vector<std::function<void()>> mCommands;
    std::jthread mThread;
};

} // namespace Engine
