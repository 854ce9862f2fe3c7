#include "engine/device/ExternalProcess.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <system_error>
#include <thread>

namespace Engine {

namespace {

std::atomic<int> running = 0;

std::string Message(int error) {
    return std::generic_category().message(error);
}

/// Writes with the broken-pipe signal held back on this thread, and drops it if the write raised one, so that a
/// reader that went away is a failed write rather than the end of the application.
ssize_t WriteQuietly(int file, const std::byte* bytes, std::size_t size) {
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    const bool wasPending = sigismember(&pending, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    ssize_t written;
    do {
        written = write(file, bytes, size);
    } while (written < 0 && errno == EINTR);
    const int error = errno;
    // A write cut short by the reader's exit raises the signal too, though it reports the bytes that it took.
    sigpending(&pending);
    if (!wasPending && sigismember(&pending, SIGPIPE)) {
        const timespec now{0, 0};
        while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return written;
}

} // namespace

std::unique_ptr<ExternalProcess> ExternalProcess::Start(const std::string& program,
                                                        const std::vector<std::string>& arguments) {
    int pipe[2];
    // Close-on-exec, so that no other child holds the writing end open and keeps this one from seeing its end.
    if (pipe2(pipe, O_CLOEXEC) != 0) {
        Log::Error("Cannot start {}: {}", program, Message(errno));
        return nullptr;
    }
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[0], STDIN_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The child starts with the signals as a program expects them, whatever this one holds back or ignores.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[0]);
    if (error != 0) {
        close(pipe[1]);
        Log::Error("Cannot start {}: {}", program, Message(error));
        return nullptr;
    }
    ++running;
    std::thread([child] {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        --running;
    }).detach();
    return std::unique_ptr<ExternalProcess>(new ExternalProcess(child, pipe[1]));
}

ExternalProcess::~ExternalProcess() {
    CloseInput();
}

bool ExternalProcess::Write(std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        if (mInput < 0)
            return false;
        const ssize_t written = WriteQuietly(mInput, bytes.data(), bytes.size());
        if (written < 0)
            return false;
        bytes = bytes.subspan(std::size_t(written));
    }
    return true;
}

void ExternalProcess::CloseInput() {
    if (mInput >= 0)
        close(mInput);
    mInput = -1;
}

int ExternalProcess::RunningCount() {
    return running;
}

} // namespace Engine
