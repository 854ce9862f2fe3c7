#pragma once

#include "engine/net/WebRequest.h"
#include "morvana/cache/CacheEntry.h"

namespace Morvana {

/// Only when both texts are given.
std::optional<Engine::WebCredentials> MakeCredentials(std::string user, std::string password);

/// One HTTP exchange of a cache.
class WebExchange {
public:
    /// Both are handed over when the exchange starts, and dropped when it ends.
    Engine::WebRequest::ProgressCallback onProgressChanged;
    std::function<void()> onFinished;

    /// A reply came, whatever its status.
    bool IsDone() const { return RequestState() == Engine::WebState::Finished; }
    /// It ended without a reply: it failed, timed out or was aborted.
    bool HasError() const { return mRequest.IsNetworkError(); }
    bool IsSuccess() const { return mRequest.IsSuccess(); }
    bool IsStorageError() const { return mRequest.IsStorageError(); }
    Engine::WebState RequestState() const { return mRequest.State(); }
    /// -1 without a reply.
    int StatusCode() const { return mRequest.StatusCode(); }
    std::string ErrorMessage() const;

    /// Null without a reply.
    const Engine::Bytes* Data() const { return IsDone() ? &mRequest.Data() : nullptr; }
    std::string DataAsText() const { return mRequest.Text(); }
    Engine::Shared<Engine::Texture> DataAsTexture2D() const;

protected:
    WebExchange(std::string url, std::optional<Engine::WebCredentials> credentials);

    void Send(Engine::WebMethod method);

    Engine::WebRequest mRequest;
};

} // namespace Morvana
