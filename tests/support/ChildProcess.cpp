/*
 * Starts a program with posix_spawn, feeds it through a pipe and collects its exit status. The
 * constructor leaves a process id and the pipe's write end; writing and closing use the pipe,
 * while polling, waiting and terminating all settle one stored status. A child can be reaped only
 * once, so that status is looked at before any wait or signal: after the reaping the id may belong
 * to another process.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace journey {

namespace {

constexpr std::chrono::milliseconds kPollInterval{5};

// A child that stops reading must not kill the test with SIGPIPE; the failed write reports it instead.
void ignoreBrokenPipes() {
    static const bool ignored = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

// The pointers aim into the strings, so the vector passed in must outlive the list and stay
// unchanged. The closing null marks the end of argv and envp.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> list;
    list.reserve(texts.size() + 1);
    for (auto& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

// An exit(3) becomes {false, 3}, and an end by SIGKILL becomes {true, 9}.
ExitStatus fromWaitStatus(int status) {
    if (WIFSIGNALED(status)) return {.signalled = true, .number = WTERMSIG(status)};
    return {.signalled = false, .number = WEXITSTATUS(status)};
}

}  // namespace

std::string ExitStatus::describe() const {
    if (signalled) return "was killed by signal " + std::to_string(number) + " (" + strsignal(number) + ")";
    return "exited with code " + std::to_string(number);
}

ChildProcess::ChildProcess(const LaunchPlan& launch) {
    ignoreBrokenPipes();
    int pipe[2];
    // Close-on-exec keeps the write end out of this child and later ones; a stray copy there would
    // keep the reader from ever seeing the end of its input. The copy made for standard input
    // below stays open across exec.
    if (pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, launch.standardOutput.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, launch.standardError.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The child starts with the signals as a program usually finds them, not as the test process holds them.
    sigset_t none, broken;
    sigemptyset(&none);
    sigemptyset(&broken);
    sigaddset(&broken, SIGPIPE);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // Group 0 stands for a new group numbered like the child, which is why terminate can signal
    // -m_pid and reach the child's own children in that group.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setsigmask(&attributes, &none);
    // An ignored signal stays ignored across exec, so the child would otherwise inherit the
    // SIGPIPE setting made above.
    posix_spawnattr_setsigdefault(&attributes, &broken);

    std::vector<std::string> arguments{launch.program.string()};
    arguments.insert(arguments.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<std::string> environment = launch.environment;
    auto argv = pointers(arguments);
    auto envp = pointers(environment);
    const int result = posix_spawn(&m_pid, launch.program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pipe[0]);
    // posix_spawn returns the error number instead of setting errno. The destructor does not run
    // after a throw from here, so the write end has to be closed by hand.
    if (result != 0) {
        ::close(pipe[1]);
        m_pid = -1;
        throw std::runtime_error("cannot start " + launch.program.string() + ": " + std::strerror(result));
    }
    m_input = pipe[1];
}

ChildProcess::~ChildProcess() {
    closeInput();
    if (!poll()) terminate();
}

bool ChildProcess::write(std::string_view text) {
    // A pipe may take only part of the text; the loop drops what went through and offers the rest.
    while (!text.empty()) {
        if (m_input < 0) return false;
        const ssize_t written = ::write(m_input, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void ChildProcess::closeInput() {
    if (m_input >= 0) ::close(m_input);
    m_input = -1;
}

std::optional<ExitStatus> ChildProcess::poll() {
    if (m_status || m_pid < 0) return m_status;
    int status = 0;
    pid_t reaped;
    do {
        reaped = ::waitpid(m_pid, &status, WNOHANG);
    } while (reaped < 0 && errno == EINTR);
    // With WNOHANG a child that still runs gives 0, which leaves the status empty.
    if (reaped == m_pid) m_status = fromWaitStatus(status);
    return m_status;
}

std::optional<ExitStatus> ChildProcess::waitFor(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (auto status = poll()) return status;
        // Checked after the poll, so even a zero timeout looks once.
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
}

ExitStatus ChildProcess::terminate(std::chrono::milliseconds grace) {
    if (auto status = poll()) return *status;
    ::kill(-m_pid, SIGTERM);
    if (auto status = waitFor(grace)) return *status;
    ::kill(-m_pid, SIGKILL);
    int status = 0;
    // SIGKILL cannot be caught, so this wait may block; it repeats only when a signal interrupts
    // it.
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_status = fromWaitStatus(status);
    return *m_status;
}

}  // namespace journey
