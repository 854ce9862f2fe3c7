#include "morvana/server/ProductServer.h"

#include "engine/base/Files.h"
#include "morvana/toolbox/io/CrytographyTools.h"

#include <fmt/chrono.h>
#include <httplib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace Engine;
namespace fs = std::filesystem;

namespace Morvana {

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kLargestRequestBytes = 64 * 1024;
constexpr std::size_t kPieceBytes = 256 * 1024;

/// The file that a request's path names, provided that it lies in `root` once links are followed.
std::optional<fs::path> Resolve(const fs::path& root, std::string_view requestPath) {
    const std::size_t start = std::min(requestPath.find_first_not_of('/'), requestPath.size());
    const std::optional<std::string> relative = Paths::Confined(requestPath.substr(start));
    if (!relative)
        return std::nullopt;
    std::error_code missing;
    const fs::path file = fs::canonical(root / *relative, missing);
    if (missing || std::ranges::mismatch(root, file).in1 != root.end() || !Files::IsFile(file))
        return std::nullopt;
    return file;
}

const char* ContentType(const std::string& path) {
    static const std::map<std::string, const char*> types = {
        {".xml", "application/xml"}, {".json", "application/json"}, {".txt", "text/plain; charset=utf-8"},
        {".jpg", "image/jpeg"},      {".png", "image/png"},         {".pdf", "application/pdf"}};
    const auto type = types.find(Paths::Ending(path));
    return type == types.end() ? "application/octet-stream" : type->second;
}

bool SendPiece(std::ifstream& file, std::size_t offset, std::size_t length, httplib::DataSink& sink,
               std::int64_t bytesPerSecond) {
    std::string piece(std::min(length, kPieceBytes), '\0');
    if (!file.seekg(std::streamoff(offset)).read(piece.data(), std::ssize(piece)))
        return false;
    if (bytesPerSecond > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(std::int64_t(piece.size()) * 1'000'000 / bytesPerSecond));
    return sink.write(piece.data(), piece.size());
}

void SendFile(const fs::path& path, httplib::Response& response, std::int64_t bytesPerSecond) {
    const auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    struct stat facts {};
    if (!*file || stat(path.c_str(), &facts) != 0) {
        response.status = 403;
        return;
    }
    response.set_header("ETag",
                        fmt::format("\"{:x}.{:x}-{:x}\"", facts.st_mtim.tv_sec, facts.st_mtim.tv_nsec, facts.st_size));
    response.set_header("Last-Modified",
                        fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(facts.st_mtim.tv_sec)));
    if (facts.st_size == 0)
        return response.set_content("", ContentType(path));
    response.set_content_provider(facts.st_size, ContentType(path),
                                  [file, bytesPerSecond](auto offset, auto length, auto& sink) {
                                      return SendPiece(*file, offset, length, sink, bytesPerSecond);
                                  });
}

std::string Field(const httplib::Request& request, const std::string& name) {
    return request.has_file(name) ? request.get_file_value(name).content : request.get_param_value(name);
}

Json SignIn(const Json& accounts, const std::string& login, const std::string& password) {
    const std::string digest = CrytographyTools::GetHashString(CrytographyTools::HashAlgorithm::Sha256, password);
    for (const Json& account : accounts.Items())
        if (account["login"].AsText() == login && account["passwordSha256"].AsText() == digest)
            return account["user"].Members();
    return Json::Object{{"error", "Unknown login or wrong password."}};
}

} // namespace

struct ProductServer::State {
    httplib::Server server;
    int port = 0;
    std::jthread thread;

    void Route(const fs::path& root, const Json& accounts, std::int64_t bytesPerSecond) {
        const httplib::Server::Handler login = [accounts](const httplib::Request& request,
                                                          httplib::Response& response) {
            response.set_content(SignIn(accounts, Field(request, "login"), Field(request, "pwd")).Dump(),
                                 "application/json");
        };
        server.Get("/login", login).Post("/login", login);
        server.Get(".*", [root, bytesPerSecond](const httplib::Request& request, httplib::Response& response) {
            if (const std::optional<fs::path> file = Resolve(root, request.path))
                SendFile(*file, response, bytesPerSecond);
            else
                response.status = 404;
        });
    }

    bool Bind(int wanted) {
        // The library's own options would let two servers share a port.
        server.set_socket_options([](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        port = wanted == 0 ? server.bind_to_any_port(kHost) : server.bind_to_port(kHost, wanted) ? wanted : -1;
        return port > 0;
    }
};

ProductServer::ProductServer(Settings settings) : mState(std::make_unique<State>()) {
    if (!Files::IsFolder(settings.folder))
        throw std::runtime_error(fmt::format("There is no folder {}", settings.folder));
    httplib::Server& server = mState->server;
    // Each open connection holds one of a few threads, so none is left idle.
    server.set_keep_alive_max_count(1).set_payload_max_length(kLargestRequestBytes);
    mState->Route(fs::canonical(settings.folder), settings.accounts, settings.bytesPerSecond);
    if (!mState->Bind(settings.port))
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", kHost, settings.port));

    mState->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
}

ProductServer::~ProductServer() {
    mState->server.stop();
}

int ProductServer::Port() const {
    return mState->port;
}

std::string ProductServer::Url() const {
    return fmt::format("http://{}:{}/", kHost, Port());
}

} // namespace Morvana
