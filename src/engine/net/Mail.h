#pragma once

#include "engine/net/WebRequest.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Transfer;

struct MailAttachment {
    /// The file name that the recipient sees.
    std::string name;
    Bytes content;
    std::string mediaType = "application/octet-stream";
};

/// A message in plain UTF-8 text, with files joined to it.
struct MailMessage {
    std::string from;
    std::vector<std::string> to;
    std::vector<std::string> cc;
    /// Receive the message, and appear in none of its headers.
    std::vector<std::string> bcc;
    std::string subject;
    std::string body;
    std::vector<MailAttachment> attachments;
};

/// Where and how a message is handed over.
struct MailServer {
    std::string host;
    int port = 25;
    /// Logs in when the user is not blank.
    std::optional<WebCredentials> credentials;
    /// Refuses to send unless the exchange is encrypted: from the first byte on port 465, else by STARTTLS. The
    /// server's certificate chain and host name are always checked.
    bool useTls = true;
    /// For the whole exchange, connection included.
    std::chrono::milliseconds timeout = std::chrono::seconds(100);
    /// A PEM file of the authorities to trust instead of the system's.
    std::string certificateAuthorities;
};

enum class MailOutcome { Sent, Cancelled, Failed };

struct MailReport {
    MailOutcome outcome = MailOutcome::Failed;
    /// Why it failed: the server's own reply when there is one. It never holds the password.
    std::string error;
};

/// "name@host": one "@" between two parts that hold no blank, control character, angle bracket or comma.
bool IsMailAddress(std::string_view address);

/// A header value as a message may carry it: line breaks become spaces, and text outside printable ASCII is encoded
/// (RFC 2047).
std::string EncodeHeaderValue(std::string_view text);

/// The message's faults that stop it from being sent ("Invalid address: ..."), or nothing.
std::optional<std::string> FindMessageFault(const MailMessage& message);

/// Sends messages over SMTP, one at a time, off the main thread.
///
///     MailClient client;
///     client.server = {.host = "smtp.example.com", .port = 587};
///     client.Send(message, [](const MailReport& report) { ... });
///
/// The report comes on the main thread and never inside `Send`. Destroying the client abandons a send without a
/// report.
class MailClient {
public:
    using ReportCallback = std::function<void(const MailReport& report)>;

    /// Read by `Send`.
    MailServer server;

    MailClient();
    MailClient(const MailClient&) = delete;
    ~MailClient();

    /// Starts a send. A message with a fault is not sent, and reports `Failed` with that fault.
    /// Throws while another send is running.
    void Send(MailMessage message, ReportCallback onReport);
    /// Ends a running send, a little later, with the report `Cancelled`.
    void Cancel();
    /// Drops a running send and its report.
    void Abandon();
    bool IsSending() const;

private:
    std::shared_ptr<Transfer> mTransfer;
};

} // namespace Engine
