/*
 * Runs a product server until the process is told to end. The port and rate are checked while the
 * server's settings are put together, so a bad value throws before the server exists. The
 * command's thread then only waits for a signal, and returning from that wait destroys the server.
 */
#include "Command.h"
#include "engine/base/text/Culture.h"
#include "engine/device/Device.h"
#include "morvana/server/ProductServer.h"

#include <csignal>

using namespace Engine;

namespace Tool {

namespace {

int PortOf(const Arguments& arguments) {
    const auto given = arguments.find("--port");
    const std::optional<int> port = given == arguments.end() ? 0 : Culture::Invariant().ParseInt(given->second);
    if (!port || *port < 0 || *port > 65535)
        throw std::invalid_argument("--port takes a number from 0 to 65535");
    return *port;
}

/// In bytes a second; 0 without the option.
std::int64_t RateOf(const Arguments& arguments) {
    const auto given = arguments.find("--rate");
    if (given == arguments.end())
        return 0;
    const std::optional<int> kibibytes = Culture::Invariant().ParseInt(given->second);
    if (!kibibytes || *kibibytes <= 0)
        throw std::invalid_argument("--rate takes a number of KiB a second, more than 0");
    // Widened before the multiplication, since an int would overflow from 2,097,152 KiB on; 64
    // gives 65,536.
    return std::int64_t(*kibibytes) * 1024;
}

int Serve(const Arguments& arguments) {
    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const Morvana::ProductServer server(
        {arguments.at("DIR"), PortOf(arguments), Device::Current().configuration["accounts"], RateOf(arguments)});
    fmt::print("{}\n", server.Url());
    // Without this, a program reading the address through a pipe might not get it while the
    // command waits.
    std::fflush(stdout);
    int received = 0;
    // sigwait gives 0 once one of the three signals arrives, so the command returns 0 when told to
    // end.
    return sigwait(&endings, &received);
}

} // namespace

Command ServeCommand() {
    return {"serve",
            "Serve a catalogue and its products on this machine, with a login service for the accounts of --config",
            {{"DIR", "The folder of the catalogue and of the items' folders"},
             {"--port", "By default any free one; the address is printed", Command::Parameter::Optional},
             {"--rate", "Send files at most this many KiB a second, as a slow network would",
              Command::Parameter::Optional}},
            &Serve};
}

} // namespace Tool
