/*
 * Carries one HTTP request for the caches: the constructor sets the options that do not depend on
 * the method, and Send adds the method and starts it.
 */
#include "morvana/cache/WebExchange.h"

#include <utility>

using namespace Engine;

namespace Morvana {

std::optional<WebCredentials> MakeCredentials(std::string user, std::string password) {
    if (user.empty() || password.empty())
        return std::nullopt;
    return WebCredentials{std::move(user), std::move(password)};
}

WebExchange::WebExchange(std::string url, std::optional<WebCredentials> credentials) : mRequest(std::move(url)) {
    mRequest.options.credentials = std::move(credentials);
    mRequest.options.allowLocalFiles = false;
}

void WebExchange::Send(WebMethod method) {
    mRequest.options.method = method;
    // Moves the callbacks out, so they must be set before Send, and this object keeps no hold on
    // an owner bound into them.
    mRequest.Send(std::exchange(onFinished, {}), std::exchange(onProgressChanged, {}));
}

std::string WebExchange::ErrorMessage() const {
    // A finished reply gives its status text, even on success.
    if (IsDone())
        return mRequest.StatusMessage();
    return HasError() ? mRequest.Error() : "No ErrorMessage set";
}

Shared<Texture> WebExchange::DataAsTexture2D() const {
    return IsDone() ? DecodeTexture(mRequest.Data()) : Shared<Texture>();
}

} // namespace Morvana
