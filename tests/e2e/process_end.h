// Starting a program as a shell at a terminal starts it, and waiting for it
// to end, bounded in time.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

// Called in a child between fork() and exec(): every signal as a shell at a
// terminal leaves it to the programs it starts (its default action, none
// blocked), whatever the test run was started with (`nohup` ignores SIGHUP,
// a background job of a script SIGINT and SIGQUIT), but for those a case
// names: ignored, as `nohup` or `trap '' HUP` leave them to the program.
inline void signals_as_a_shell_leaves_them(const std::vector<int>& ignored = {}) {
    for (int sig = 1; sig < NSIG; ++sig)
        if (sig != SIGKILL && sig != SIGSTOP) signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (const int sig : ignored) signal(sig, SIG_IGN);
}

// Whether the process ends within the time given: waits for it in poll()
// on a descriptor of the process, which needs no sleep.
inline bool ends_within(pid_t pid, int ms) {
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    // A process that is gone already, reaped by its parent (a shell's
    // subshell), has no pidfd left to open: it has ended.
    if (fd < 0) return errno == ESRCH;
    struct pollfd p = {fd, POLLIN, 0};
    const bool ended = poll(&p, 1, ms) == 1;
    close(fd);
    return ended;
}

// Polls `done` until it holds (true), the process has ended or the time
// given has passed (false).
template <typename Done>
bool holds_within(pid_t pid, int ms, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        if (ends_within(pid, 0)) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// The raw wait status of a child that ends within the time given; one that
// does not is killed, the test fails saying so, and -1 is given.
inline int wait_status(pid_t pid, int ms = 60000) {
    const bool ended = ends_within(pid, ms);
    if (!ended) {
        ADD_FAILURE() << "process " << pid << " did not end within " << ms / 1000 << " s";
        kill(pid, SIGKILL);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return ended ? status : -1;
}

// The exit status of a child that ends within a minute; -1 where it ended
// by a signal or did not end (see wait_status).
inline int exit_status(pid_t pid) {
    const int status = wait_status(pid);
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What can be read from fd until its other end is closed (end of file, or
// EIO from a terminal's master side once the program has closed the
// terminal), within the time given; the test fails where it is not.
inline std::string read_to_end(int fd, int ms = 60000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::string got;
    char buf[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        struct pollfd p = {fd, POLLIN, 0};
        const int r = left.count() > 0 ? poll(&p, 1, static_cast<int>(left.count())) : 0;
        if (r < 0 && errno == EINTR) continue;
        if (r == 0) {
            ADD_FAILURE() << "no end of the output within " << ms / 1000 << " s";
            return got;
        }
        const ssize_t n = r > 0 ? read(fd, buf, sizeof buf) : -1;
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return got;
        got.append(buf, static_cast<size_t>(n));
    }
}

}  // namespace e2e
