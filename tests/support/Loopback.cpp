/*
 * Finds and probes TCP ports on the loopback address and starts child programs directly with
 * posix_spawn. A caller takes a port, passes it to a child in its arguments and then polls until
 * that port accepts a connection.
 */
#include "support/Loopback.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace Testing {

int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel choose a free port, which getsockname then reads back. The probe is
    // closed so that the caller's program can bind the port.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// Connects and hangs up at once, so a listening server sees a connection that sends nothing.
bool Accepts(int port) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const bool accepted = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(client);
    return accepted;
}

namespace {

// The first argument is run as a path, with no search of PATH, so the list must not be empty. The
// child gets this process's environment.
pid_t Spawn(const std::vector<std::string>& arguments, bool quiet) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t id = 0;
    const int failure = posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::runtime_error("Cannot start " + arguments[0]);
    return id;
}

} // namespace

int RunProgram(const std::vector<std::string>& arguments) {
    int status = 0;
    waitpid(Spawn(arguments, true), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) : mId(Spawn(arguments, true)) {}

ChildProcess::~ChildProcess() {
    kill(mId, SIGTERM);
    // Reaps the child, so that it has ended by the time the destructor returns.
    waitpid(mId, nullptr, 0);
}

bool ChildProcess::AwaitListening(int port) const {
    // 1000 tries, 10 ms apart, make up the ten seconds.
    constexpr int kAttempts = 1000;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (Accepts(port))
            return true;
        if (waitpid(mId, nullptr, WNOHANG) == mId)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace Testing
