#pragma once

#include "support/Loopback.h"
#include "support/TemporaryFolder.h"

#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// A real SMTP server (Debian's python3-aiosmtpd, through scripts/mail-server.py) on a free loopback port, stopped by
/// its process id when this goes. Each message it accepts is kept with its envelope as "X-Envelope-From",
/// "X-Envelope-To", "X-Login" and "X-Encrypted" headers before its own.
class SmtpTestServer {
public:
    struct Options {
        /// Asks for STARTTLS, with a certificate for these names signed by a throwaway authority.
        std::vector<std::string> certificateNames;
        /// "USER:PASSWORD" that it requires.
        std::string login;
        /// Seconds that it waits before accepting a message.
        double delay = 0;
    };

    /// False when Python or aiosmtpd is missing, so that a test can skip.
    static bool IsAvailable();

    explicit SmtpTestServer(const Options& options);

    int Port() const { return mPort; }
    /// The authority's certificate, when the server has one.
    std::string AuthorityFile() const { return mFolder / "ca.pem"; }
    /// The messages received so far, in order.
    std::vector<std::string> Messages() const;
    /// Waits up to 10 s for that many messages.
    bool AwaitMessages(std::size_t count) const;

private:
    void MakeCertificates(const std::vector<std::string>& names) const;

    TemporaryFolder mFolder;
    int mPort = FreePort();
    std::optional<ChildProcess> mProcess;
};

} // namespace Testing
