#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A web server on a free loopback port that answers as it is told, however badly. Unknown paths get a 404.
class TestServer {
public:
    using Fields = std::map<std::string, std::string>;

    struct Request {
        std::string method;
        std::string path;   ///< Decoded, without the query.
        std::string target; ///< As it was sent, with the query.
        Fields headers;
        Fields fields; ///< Of the query, and of a form in either encoding.
        std::string body;
    };

    enum class Fault {
        None,
        Stall,        ///< Says nothing until `Release`.
        StallHalfway, ///< Sends half of the body, and the rest after `Release`.
        CutShort,     ///< Announces the whole body, sends half and hangs up.
        Chunked,      ///< Sends the body in two chunks, never saying how large it is.
    };

    struct Reply {
        int status = 200;
        std::string body;
        Fields headers;
        Fault fault = Fault::None;
        /// When not 0, the body is this many zeros, which are never held in memory.
        std::int64_t zeros = 0;
    };

    /// Runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    TestServer();
    ~TestServer();

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(const std::string& path = "") const;

    /// A file, with an ETag that follows its content.
    void Serve(const std::string& path, std::string body);
    void Answer(const std::string& path, Reply reply);
    /// Answers with that status and an error page.
    void Fail(const std::string& path, int status);
    /// `to` may be `path` itself, for a loop.
    void Redirect(const std::string& path, const std::string& to);
    /// The empty path stands for every path that has no handler of its own.
    void Handle(const std::string& path, Handler handler);

    /// Lets stalled replies, present and future, go on.
    void Release();
    /// From now on connections are refused.
    void Stop();

    std::vector<Request> Requests() const;
    int Count(const std::string& method, const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

/// Runs what background work posts to the main thread until `condition` holds; false after a minute without.
bool PumpUntil(const std::function<bool()>& condition);

} // namespace Testing
