// A program started as a child of the test process: its standard input is a pipe we write to, its standard output
// and error go to files, so that it never waits for us to read. It leads a process group of its own, and whatever
// is still running of it when the owner goes is killed and reaped.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace journey {

struct ExitStatus {
    bool signalled = false;
    int number = 0;  // the exit code, or the signal that ended it

    bool succeeded() const { return !signalled && number == 0; }
    std::string describe() const;
};

struct LaunchPlan {
    std::filesystem::path program;
    std::vector<std::string> arguments;    // after the program's name
    std::vector<std::string> environment;  // the whole environment, "NAME=value"
    std::filesystem::path standardOutput;  // created or truncated
    std::filesystem::path standardError;
};

class ChildProcess {
public:
    // Throws std::runtime_error when the program cannot be started.
    explicit ChildProcess(const LaunchPlan& launch);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // All of the text or false, when the child has closed its input (it ended, or stopped reading).
    bool write(std::string_view text);
    // The child sees the end of its input.
    void closeInput();

    // The exit status once the child has ended; never waits.
    std::optional<ExitStatus> poll();
    // Waits at most the timeout for the child to end.
    std::optional<ExitStatus> waitFor(std::chrono::milliseconds timeout);
    // Asks the whole group to end, then kills it if it has not ended within the grace time, and reaps the child.
    ExitStatus terminate(std::chrono::milliseconds grace = std::chrono::milliseconds{2000});

    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_input = -1;
    std::optional<ExitStatus> m_status;
};

}  // namespace journey
