/*
 * Starts a Python mail server as a child process, with its mailbox and certificates in a temporary
 * folder, and reads messages back from the files it leaves there. Certificates are made before the
 * child starts, and the constructor returns only once the port accepts connections. The process is
 * the last member, so it is stopped before the folder is removed.
 */
#include "support/SmtpTestServer.h"

#include "engine/base/Files.h"
#include "engine/base/text/Text.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace Engine;

namespace Testing {

namespace {

constexpr const char* kPython = "/usr/bin/python3";
const std::string kScript = MORVANA_SCRIPTS_FOLDER "/mail-server.py";

} // namespace

bool SmtpTestServer::IsAvailable() {
    // The order matters: RunProgram throws if the interpreter cannot be started at all.
    return access(kPython, X_OK) == 0 && RunProgram({kPython, "-c", "import aiosmtpd"}) == 0;
}

SmtpTestServer::SmtpTestServer(const Options& options) {
    std::vector<std::string> arguments{kPython, kScript, std::to_string(mPort), "--mailbox", mFolder / "mailbox"};
    if (!options.certificateNames.empty()) {
        MakeCertificates(options.certificateNames);
        arguments.insert(arguments.end(), {"--tls-cert", mFolder / "server.pem", "--tls-key", mFolder / "server.key"});
    }
    if (!options.login.empty())
        arguments.insert(arguments.end(), {"--login", options.login});
    if (options.delay > 0)
        arguments.insert(arguments.end(), {"--delay", fmt::format("{}", options.delay)});
    mProcess.emplace(arguments);
    if (!mProcess->AwaitListening(mPort))
        throw std::runtime_error("The mail server did not start");
}

// Needs at least one name: the first is the certificate's subject, and all go into its alternative
// names.
void SmtpTestServer::MakeCertificates(const std::vector<std::string>& names) const {
    std::vector<std::string> alternatives;
    // Only the first character decides: a name that starts with a digit is written as IP, any
    // other as DNS, such as DNS:localhost.
    for (const std::string& name : names)
        alternatives.push_back((std::isdigit(static_cast<unsigned char>(name[0])) ? "IP:" : "DNS:") + name);
    const std::string extensions =
        mFolder.Write("server.ext", "subjectAltName=" + Text::Join(alternatives, ",") + "\n");
    const std::string openssl = "/usr/bin/openssl";
    // The third step uses files from the first two: an authority that signs itself, then a key and
    // a request for the server, then the authority's signature on that request. With -nodes the
    // keys have no passphrase, so nothing stops to ask for one.
    const std::vector<std::vector<std::string>> steps{
        {openssl, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
         mFolder / "ca.key", "-out", mFolder / "ca.pem", "-days", "1", "-subj", "/CN=Throwaway test authority"},
        {openssl, "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
         mFolder / "server.key", "-out", mFolder / "server.csr", "-subj", "/CN=" + names.front()},
        {openssl, "x509", "-req", "-in", mFolder / "server.csr", "-CA", mFolder / "ca.pem", "-CAkey",
         mFolder / "ca.key", "-CAcreateserial", "-out", mFolder / "server.pem", "-days", "1", "-extfile", extensions},
    };
    for (const auto& step : steps)
        if (RunProgram(step) != 0)
            throw std::runtime_error("openssl could not make the test certificates");
}

std::vector<std::string> SmtpTestServer::Messages() const {
    std::vector<std::string> names;
    const std::string mailbox = mFolder / "mailbox";
    if (std::filesystem::is_directory(mailbox))
        for (const auto& entry : std::filesystem::directory_iterator(mailbox))
            if (entry.path().extension() == ".eml")
                names.push_back(entry.path());
    // A directory is listed in no set order, so the order of the messages comes from the file
    // names.
    std::ranges::sort(names);
    std::vector<std::string> messages;
    for (const std::string& name : names)
        messages.push_back(std::string(AsText(Files::Read(name))));
    return messages;
}

bool SmtpTestServer::AwaitMessages(std::size_t count) const {
    constexpr int kAttempts = 1000;
    for (int attempt = 0; attempt < kAttempts && Messages().size() < count; ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Counts once more, for a message that came during the last sleep.
    return Messages().size() >= count;
}

} // namespace Testing
