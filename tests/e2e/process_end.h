// Waiting for a started program to end, bounded in time.
#pragma once

#include <poll.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>

namespace e2e {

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

}  // namespace e2e
