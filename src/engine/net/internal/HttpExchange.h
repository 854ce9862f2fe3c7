#pragma once

#include "engine/net/internal/Transfer.h"

namespace Engine {

/// One libcurl transfer, from its options to its reply. It lives on the network thread. Private to this library.
class HttpExchange {
public:
    /// `cookieJar` is a share handle.
    HttpExchange(std::shared_ptr<Transfer> transfer, WebOptions options, void* cookieJar);
    HttpExchange(const HttpExchange&) = delete;
    ~HttpExchange();

    /// The easy handle.
    void* Handle() const;
    bool IsStopRequested() const { return mTransfer->stopRequested; }

    /// Sends the reply to the main thread. `result` is a CURLcode.
    void Finish(int result);

private:
    struct Handles;

    void ConfigureConnection(void* cookieJar);
    void ConfigureHeaders();
    void ConfigurePost();
    void TakeHeaderLine(std::string_view line);
    void TakeBody(ByteView piece);
    void CommitFile();
    WebReply Failure(int result) const;

    std::shared_ptr<Transfer> mTransfer;
    WebOptions mOptions;
    std::unique_ptr<Handles> mHandles;
    WebReply mReply;
    std::optional<Files::AtomicWriter> mFile;
    std::int64_t mReceived = 0;
};

} // namespace Engine
