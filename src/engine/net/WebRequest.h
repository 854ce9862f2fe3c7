#pragma once

#include "engine/base/Files.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Transfer;

enum class WebMethod { Get, Head, Post };

/// `Finished` means that a whole reply came, whatever its status; the four states after it have no reply.
enum class WebState { Initial, Queued, Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

/// A header, or a field of a form.
struct WebField {
    std::string name;
    std::string value;
};

struct WebCredentials {
    std::string user;
    std::string password;
};

struct WebTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(60);
    std::chrono::milliseconds overall = std::chrono::minutes(10);

    /// What new requests start with, for this run.
    static WebTimeouts& Defaults();
};

using FileCheck = std::function<void(const std::string& path)>;

/// What a request sends and where its reply goes.
struct WebOptions {
    /// http, https, or "file://" followed by an unescaped path.
    std::string url;
    WebMethod method = WebMethod::Get;
    std::vector<WebField> headers;
    /// A POST sends `form` when it has fields (as multipart if a value is long), else `body` as it is.
    std::vector<WebField> form;
    Bytes body;
    std::optional<WebCredentials> credentials;
    WebTimeouts timeouts = WebTimeouts::Defaults();
    /// Turn off for addresses that come from outside.
    bool allowLocalFiles = true;
    /// When set, the body of a successful HTTP reply replaces this file, whole or not at all, and is not kept in
    /// memory.
    std::string saveAs;
    /// Sees the whole new file before it replaces `saveAs`, off the main thread, and throws to refuse it.
    FileCheck checkFile;
};

/// One exchange with a web server, or the reading of one local file, made off the main thread.
///
///     WebRequest request(url);
///     request.Send();
///     AWAIT(request);
///     if (request.IsSuccess()) Show(request.Text());
///
/// Callbacks come on the main thread and never inside `Send`. Destroying a request abandons it silently.
class WebRequest {
public:
    using ProgressCallback = std::function<void(std::int64_t received, std::int64_t total)>;

    /// Read by `Send`.
    WebOptions options;

    explicit WebRequest(std::string url, WebMethod method = WebMethod::Get);
    WebRequest(WebRequest&&) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    ~WebRequest();

    /// Adds a header, or replaces the one of that name.
    void SetHeader(std::string name, std::string value);

    /// Both callbacks are dropped when the request ends, so they may hold its owner. An unknown `total` is 0.
    void Send(std::function<void()> onFinished = {}, ProgressCallback onProgress = {});
    /// Ends a running request in the `Aborted` state, a little later.
    void Abort();

    WebState State() const;
    /// True once it has ended, well or not.
    bool IsDone() const;
    /// A reply came with a status of 200 to 299, or 304.
    bool IsSuccess() const;
    /// It ended without a reply.
    bool IsNetworkError() const;
    /// A reply came, with a status that is no success.
    bool IsHttpError() const;
    /// The reply could not be written to `options.saveAs`, or was refused; the state is `Error`.
    bool IsStorageError() const;
    /// Why it is no success ("HTTP 404 Not Found"), else empty. It never quotes the address, which may hold a secret.
    std::string Error() const;

    /// -1 without a reply.
    int StatusCode() const;
    const std::string& StatusMessage() const;
    /// The first header of that name, in any case, in the reply that ended the redirects.
    std::optional<std::string> Header(std::string_view name) const;

    const Bytes& Data() const;
    /// The body as UTF-8, without a byte-order mark.
    std::string Text() const;

    /// 0 to 1; 0 until the end when the server announces no length.
    float Progress() const;

    /// Forgets the cookies that servers have set during this run.
    static void ClearCookies();

private:
    std::shared_ptr<Transfer> mTransfer;
};

} // namespace Engine
