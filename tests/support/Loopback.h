#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Testing {

/// A loopback port that was free a moment ago.
int FreePort();
/// Something listens on that loopback port.
bool Accepts(int port);

/// Runs a program without a shell, its output discarded, and gives its exit status (-1 if it did not end normally).
int RunProgram(const std::vector<std::string>& arguments);

/// A program started without a shell, and stopped by its process id when this goes.
class ChildProcess {
public:
    /// `arguments` start with the program's path. Throws if it cannot start.
    explicit ChildProcess(const std::vector<std::string>& arguments);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits up to 10 s for the process to listen on `port`; false if it did not, or ended.
    bool AwaitListening(int port) const;

private:
    pid_t mId = 0;
};

} // namespace Testing
