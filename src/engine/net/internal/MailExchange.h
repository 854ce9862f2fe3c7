#pragma once

#include "engine/net/Mail.h"
#include "engine/net/internal/Transfer.h"

namespace Engine {

/// One message handed to an SMTP server, on a thread of its own: libcurl waits for the server's last reply without
/// returning, so a send would stall every web request on the shared network thread. It checks at least once a second
/// whether its transfer was asked to stop. Private to this library.
class MailExchange {
public:
    MailExchange(std::shared_ptr<Transfer> transfer, const MailServer& server, const MailMessage& message);
    MailExchange(const MailExchange&) = delete;
    ~MailExchange();

    /// Sends, then posts the reply to the main thread.
    void Run();

private:
    struct Handles;

    void ConfigureServer(const MailServer& server);
    void ConfigureMessage(const MailMessage& message);
    WebReply Reply(int result) const;

    std::shared_ptr<Transfer> mTransfer;
    std::unique_ptr<Handles> mHandles;
    std::chrono::milliseconds mTimeout;
};

} // namespace Engine
