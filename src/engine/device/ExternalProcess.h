#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// Another program, started without a shell and fed through a pipe to its standard input. Its output goes where the
/// application's does. It is never waited for: once its input is closed it is let go, and reaped when it exits.
class ExternalProcess {
public:
    ExternalProcess(const ExternalProcess&) = delete;
    ExternalProcess& operator=(const ExternalProcess&) = delete;
    /// Closes its input.
    ~ExternalProcess();

    /// `program` is looked for on the PATH unless it holds a slash; each argument reaches it as it stands. None, after
    /// logging why, when it cannot be started.
    static std::unique_ptr<ExternalProcess> Start(const std::string& program,
                                                  const std::vector<std::string>& arguments);

    /// Blocks while the pipe is full. False once the program has stopped reading (it exited, or its input was
    /// closed); no signal is raised for that.
    bool Write(std::span<const std::byte> bytes);
    /// Ends its input, which tells most programs to finish. Harmless twice.
    void CloseInput();

    int Id() const { return mId; }
    /// The processes started here that have not exited yet.
    static int RunningCount();

private:
    ExternalProcess(int id, int input) : mId(id), mInput(input) {}

    int mId;
    int mInput;
};

} // namespace Engine
