/*
 * Runs an httplib server on its own thread and answers each request from a table of handlers that
 * tests fill in. A request is recorded, matched to a handler by path and turned into a reply,
 * whose fault decides how the body is sent. One mutex guards the handlers, the recorded requests
 * and the release flag, because the test's thread and the server's threads share them. Stalled
 * replies wait for that flag, so stopping sets it first, or the join would not end.
 */
#include "support/TestServer.h"

#include "engine/base/Background.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace Testing {

namespace {

TestServer::Request Describe(const httplib::Request& raw) {
    // Fields holds one value per name: of repeated headers or query fields the first stays.
    TestServer::Request request{raw.method,
                                raw.path,
                                raw.target,
                                {raw.headers.begin(), raw.headers.end()},
                                {raw.params.begin(), raw.params.end()},
                                raw.body};
    // A form part replaces a query field of the same name.
    for (const auto& [name, part] : raw.files)
        request.fields[name] = part.content;
    return request;
}

// httplib calls this again until the whole length is sent, so one block of 1 MiB serves any size:
// 2.5 MiB goes out as 1, 1 and 0.5.
bool SendZeros(std::size_t, std::size_t length, httplib::DataSink& sink) {
    static const std::string zeros(1 << 20, '\0');
    return sink.write(zeros.data(), std::min(length, zeros.size()));
}

} // namespace

struct TestServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable wake;
    bool released = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;

    void WaitForRelease() {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return released; });
    }

    // Records the request even when nothing answers it. A path without its own handler falls back
    // to the empty path, and then to a 404.
    Reply Decide(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const auto found = handlers.find(handlers.contains(request.path) ? request.path : "");
        if (found == handlers.end())
            return {404, "<html>Not found</html>"};
        // The copy lets the handler run without the lock, so it may call back into the server, and
        // it stays valid if Handle replaces the entry meanwhile.
        const Handler handler = found->second;
        lock.unlock();
        return handler(request);
    }

    void Respond(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = Decide(Describe(request));
        if (reply.fault == Fault::Stall)
            WaitForRelease();
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());

        const std::string type = "application/octet-stream";
        if (reply.zeros != 0) {
            response.set_content_provider(reply.zeros, type, &SendZeros);
        } else if (reply.fault == Fault::StallHalfway || reply.fault == Fault::CutShort) {
            // The provider runs after this method has returned, so it captures its own copy of the
            // reply.
            response.set_content_provider(reply.body.size(), type, [this, reply](auto, auto, httplib::DataSink& sink) {
                return SendInHalves(reply, sink);
            });
        } else if (reply.fault == Fault::Chunked) {
            response.set_chunked_content_provider(type, [reply](std::size_t offset, httplib::DataSink& sink) {
                // The offset tells the two calls apart: a body of 5 bytes goes as 2 and then 3.
                const std::size_t half = reply.body.size() / 2;
                if (offset == 0)
                    return sink.write(reply.body.data(), half);
                sink.write(reply.body.data() + half, reply.body.size() - half);
                sink.done();
                return true;
            });
        } else {
            response.set_content(reply.body, type);
        }
    }

    bool SendInHalves(const Reply& reply, httplib::DataSink& sink) {
        const std::size_t half = reply.body.size() / 2;
        // Returning false makes httplib close the connection with the rest of the announced length
        // unsent.
        if (!sink.write(reply.body.data(), half) || reply.fault == Fault::CutShort)
            return false;
        WaitForRelease();
        return sink.write(reply.body.data() + half, reply.body.size() - half);
    }
};

TestServer::TestServer() : mState(std::make_unique<State>()) {
    State& state = *mState;
    const auto respond = [&state](const auto& request, auto& response) { state.Respond(request, response); };
    state.server.Get(".*", respond).Post(".*", httplib::Server::Handler(respond));
    // An idle connection would hold up `Stop`.
    state.server.set_keep_alive_max_count(1);
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0)
        throw std::runtime_error("The test server found no free port");
    // The port is bound already, so Url is right from here on; the loop below waits until the
    // server runs and can be stopped.
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running())
        std::this_thread::yield();
}

TestServer::~TestServer() {
    Stop();
}

std::string TestServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", mState->port, path);
}

void TestServer::Serve(const std::string& path, std::string body) {
    // Taken before the body is moved away; equal bodies give equal tags.
    const std::string tag = fmt::format("\"{:x}\"", std::hash<std::string>()(body));
    Answer(path, {.body = std::move(body), .headers = {{"ETag", tag}}});
}

void TestServer::Answer(const std::string& path, Reply reply) {
    Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void TestServer::Fail(const std::string& path, int status) {
    Answer(path, {status, fmt::format("<html>Error {}</html>", status)});
}

void TestServer::Redirect(const std::string& path, const std::string& to) {
    Answer(path, {.status = 302, .headers = {{"Location", to}}});
}

void TestServer::Handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(mState->mutex);
    mState->handlers[path] = std::move(handler);
}

void TestServer::Release() {
    // Setting the flag under the lock keeps a waiter from missing the wake-up between its check
    // and its sleep. The flag is not reset afterwards.
    const std::lock_guard lock(mState->mutex);
    mState->released = true;
    mState->wake.notify_all();
}

void TestServer::Stop() {
    if (!mState->thread.joinable())
        return;
    Release();
    mState->server.stop();
    mState->thread.join();
}

std::vector<TestServer::Request> TestServer::Requests() const {
    const std::lock_guard lock(mState->mutex);
    return mState->requests;
}

int TestServer::Count(const std::string& method, const std::string& path) const {
    return int(std::ranges::count_if(
        Requests(), [&](const Request& request) { return request.method == method && request.path == path; }));
}

// The condition is tested first, so one that holds already runs no posted work. Posted work runs
// on the calling thread.
bool PumpUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
        Engine::Background::RunPosted();
    }
    return true;
}

} // namespace Testing
