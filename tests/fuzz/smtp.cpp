// What an SMTP server answers the mail client: a server on loopback, inside this process, greets and answers each
// command with the next line of the input, whatever the command was, and hangs up when it has no more lines. The
// first byte chooses how the client sends: bit 0 asks for TLS, bit 1 logs in, bit 2 joins a file. The send must end,
// soon, with a report; it is never sent unencrypted when TLS was asked for, and its error never holds the password.

#include "engine/base/Background.h"
#include "engine/net/Mail.h"
#include "fuzz/Fuzzing.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using namespace Engine;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view kPassword = "Secret-Pass-4711";
/// The server's wait for the client's next command before it answers anyway, as a server that does not wait would.
constexpr int kCommandWaitMs = 30;
constexpr size_t kMostReplies = 32;

/// A socket that listens on loopback for the whole run.
class Listener {
public:
    Listener() {
        mSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof(address);
        if (mSocket < 0 || bind(mSocket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(mSocket, 4) != 0 || getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            Fuzzing::Fail("Cannot listen on loopback");
        mPort = ntohs(address.sin_port);
    }

    int Port() const { return mPort; }

    /// The next connection, or -1 when none comes within the time.
    int Accept(int waitMs) const {
        pollfd wait{.fd = mSocket, .events = POLLIN, .revents = 0};
        return poll(&wait, 1, waitMs) == 1 ? accept4(mSocket, nullptr, nullptr, SOCK_CLOEXEC) : -1;
    }

private:
    int mSocket = -1;
    int mPort = 0;
};

/// Waits a little for what the client sends, and reads it all; false once the client has hung up.
bool Drain(int connection) {
    char buffer[4096];
    for (int waitMs = kCommandWaitMs;; waitMs = 0) {
        pollfd wait{.fd = connection, .events = POLLIN, .revents = 0};
        if (poll(&wait, 1, waitMs) != 1)
            return true;
        const ssize_t read = recv(connection, buffer, sizeof(buffer), 0);
        if (read <= 0)
            return false;
    }
}

void Serve(const Listener& listener, const std::vector<std::string_view>& replies) {
    const int connection = listener.Accept(3000);
    if (connection < 0)
        return;
    for (size_t reply = 0; reply < replies.size(); ++reply) {
        if (reply > 0 && !Drain(connection))
            break;
        if (send(connection, replies[reply].data(), replies[reply].size(), MSG_NOSIGNAL) < 0)
            break;
    }
    shutdown(connection, SHUT_RDWR);
    close(connection);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Environment::Get();
    static const Listener listener;
    if (size == 0)
        return 0;
    const std::uint8_t how = data[0];
    const std::string_view text = Fuzzing::AsText(data + 1, size - 1);
    // Each line, with its line break, is one reply.
    std::vector<std::string_view> replies;
    for (size_t start = 0; start < text.size() && replies.size() < kMostReplies;) {
        const size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        replies.push_back(text.substr(start, end - start));
        start = end;
    }

    const bool useTls = how & 1;
    MailClient client;
    client.server = {.host = "127.0.0.1", .port = listener.Port(), .useTls = useTls, .timeout = 2s};
    if (how & 2)
        client.server.credentials = WebCredentials{.user = "site", .password = std::string(kPassword)};
    MailMessage message{.from = "site@example.com",
                        .to = {"sales@example.com"},
                        .cc = {"desk@example.com"},
                        .subject = "Visit",
                        .body = "Hello\n.\nBye"};
    if (how & 4)
        message.attachments.push_back({.name = "plan.pdf", .content = Bytes(3000, 0x2E)});

    std::thread server([&] { Serve(listener, replies); });
    std::optional<MailReport> report;
    client.Send(std::move(message), [&](const MailReport& ended) { report = ended; });
    const auto deadline = std::chrono::steady_clock::now() + 8s;
    while (!report && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        Background::RunPosted();
    }
    server.join();
    if (!report)
        Fuzzing::Fail("A send to a server that answers this way does not end");
    if (report->outcome == MailOutcome::Cancelled)
        Fuzzing::Fail("A send that nobody cancelled reports that it was cancelled");
    if (report->outcome == MailOutcome::Sent && useTls)
        Fuzzing::Fail("A message that asked for TLS was sent without it");
    if (report->outcome == MailOutcome::Failed && report->error.empty())
        Fuzzing::Fail("A failed send does not say why");
    if (report->error.find(kPassword) != std::string::npos)
        Fuzzing::Fail("A send's error holds the password: " + report->error);
    return 0;
}
