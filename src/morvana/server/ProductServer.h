#pragma once

#include "engine/base/Json.h"

#include <memory>

namespace Morvana {

/// A product server for demonstrations and tests, on the loopback interface only: the files of one folder, and the
/// login service at "/login". It serves from its own threads for as long as it lives.
class ProductServer {
public:
    struct Settings {
        std::string folder;
        /// 0 for any free one.
        int port = 0;
        /// [{"login": ..., "passwordSha256": ..., "user": {the fields of the reply}}]
        Engine::Json accounts;
        /// Files go out at most this fast, as over a slow network; 0 for as fast as can be.
        std::int64_t bytesPerSecond = 0;
    };

    /// Throws `std::runtime_error` when the folder is missing or the port is taken.
    explicit ProductServer(Settings settings);
    ~ProductServer();

    int Port() const;
    /// Ends with a slash.
    std::string Url() const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace Morvana
