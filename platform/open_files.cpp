// Files named by the user (the input, the output, the logs, option and
// project files) are opened here, so that a FIFO with nobody at its other
// end cannot keep the run waiting beyond a stop signal.
//
// open(2) of a FIFO waits for a process at the other end, and a stop signal,
// caught with SA_RESTART, only restarts that wait.  So every open starts
// without waiting (O_NONBLOCK):
// - For reading, that open never waits; a FIFO is then waited on in
//   poll_until_stopped() until a writer has come (poll() tells nothing of a
//   FIFO before its first writer).
// - For writing, a FIFO with no reader refuses it (ENXIO).  No call waits
//   for a reader other than open(2) itself, so that open goes on in a thread
//   of its own with the stop signals blocked, while the program waits for
//   its end where a stop signal can end the wait.  A run stopped there ends
//   with the thread still waiting; the process takes it along.
// Once open, the descriptor is put back into blocking mode, and a FIFO is
// noted, so that a stop signal also ends a read or write that waits for its
// other end (note_fifo).
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "platform/platform.h"

namespace fwplat {

namespace {

// A FIFO opened for reading without waiting: waits for its first writer.
// False when a stop signal came first.
bool wait_for_writer(int fd) {
    struct pollfd p = {fd, POLLIN, 0};
    for (;;) {
        if (poll_until_stopped(&p, -1) >= 0) return true;
        if (errno != EINTR) return true;  // the reads will tell
        if (stop_signal() != 0) return false;
    }
}

// An open(2) that may wait, done by a thread of its own.  The state is
// shared, so that a thread left waiting when the run stops keeps what it
// uses.
struct Opening {
    std::string name;
    int flags = 0;
    mode_t mode = 0;
    int fd = -1;
    int error = 0;
    int done[2] = {-1, -1};  // written to once the open has ended
    ~Opening() {
        for (int d : done)
            if (d >= 0) ::close(d);
    }
};

int open_in_a_thread(const char* name, int flags, mode_t mode) {
    auto o = std::make_shared<Opening>();
    o->name = name;
    o->flags = flags;
    o->mode = mode;
    if (pipe2(o->done, O_CLOEXEC) != 0) return -1;
    // The stop signals are for the program to see, not for the thread.
    sigset_t stops, before;
    sigemptyset(&stops);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, sig);
    pthread_sigmask(SIG_BLOCK, &stops, &before);
    std::thread opener;
    try {
        opener = std::thread([o] {
            o->fd = ::open(o->name.c_str(), o->flags, o->mode);
            o->error = errno;
            const char byte = 1;
            while (::write(o->done[1], &byte, 1) < 0 && errno == EINTR) {
            }
        });
    } catch (...) {
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        errno = EAGAIN;
        return -1;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    struct pollfd p = {o->done[0], POLLIN, 0};
    while (poll_until_stopped(&p, -1) < 0 && errno == EINTR) {
        if (stop_signal() != 0) {
            opener.detach();
            errno = EINTR;
            return -1;
        }
    }
    opener.join();
    errno = o->error;
    return o->fd;
}

}  // namespace

int open_named(const char* name, int flags, mode_t mode) {
    if (name == nullptr) {
        errno = EFAULT;
        return -1;
    }
    const int access = flags & O_ACCMODE;
    int fd = ::open(name, flags | O_NONBLOCK, mode);
    if (fd < 0) {
        // A FIFO without a reader (ENXIO): wait for one, as open(2) does.
        const int error = errno;
        struct stat st;
        if (error == ENXIO && access != O_RDONLY && stat(name, &st) == 0 && S_ISFIFO(st.st_mode)) {
            fd = open_in_a_thread(name, flags, mode);
            if (fd >= 0) note_fifo(fd, false);
            return fd;
        }
        errno = error;
        return -1;
    }
    struct stat st;
    const bool fifo = fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode);
    if (fifo && access == O_RDONLY && !wait_for_writer(fd)) {
        ::close(fd);
        errno = EINTR;
        return -1;
    }
    if ((flags & O_NONBLOCK) == 0) {
        const int fl = fcntl(fd, F_GETFL);
        if (fl >= 0) fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    }
    if (fifo) note_fifo(fd, access == O_RDONLY);
    return fd;
}

FILE* fopen_named(const char* name, const char* mode) {
    if (name == nullptr || mode == nullptr) {
        errno = EFAULT;
        return nullptr;
    }
    const bool update = std::strchr(mode, '+') != nullptr;
    int flags;
    switch (mode[0]) {
        case 'r':
            flags = update ? O_RDWR : O_RDONLY;
            break;
        case 'w':
            flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
            break;
        case 'a':
            flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
            break;
        default:
            errno = EINVAL;
            return nullptr;
    }
    const int fd = open_named(name, flags, 0666);
    if (fd < 0) return nullptr;
    // fdopen takes the mode letters without "t" (the text modes of other
    // systems mean nothing here).
    char m[4] = {mode[0], update ? '+' : '\0', '\0', '\0'};
    FILE* f = fdopen(fd, m);
    if (f == nullptr) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return f;
}

void open_closed_standard_descriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int null = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null < 0 || null == fd) continue;
        dup2(null, fd);
        ::close(null);
    }
}

void discard_stream(FILE* f) {
    if (f == nullptr) return;
    __fpurge(f);
    const int fd = fileno(f);
    const int null = ::open("/dev/null", O_WRONLY);
    if (fd >= 0 && null >= 0 && null != fd) dup2(null, fd);
    if (null >= 0 && null != fd) ::close(null);
}

void file_size_limit_fails_writes() { signal(SIGXFSZ, SIG_IGN); }

void end_standard_files_in_whole_lines() {
    for (FILE* f : {stdout, stderr}) {
        std::fflush(f);
        const int fd = fileno(f) >= 0 ? fileno(f) : (f == stdout ? STDOUT_FILENO : STDERR_FILENO);
        struct stat st;
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) continue;
        // The descriptor is open for writing only, as a rule: its file is
        // read through a descriptor of its own.
        char last = '\n';
        char path[32];
        std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
        const int reader = ::open(path, O_RDONLY | O_CLOEXEC);
        const bool read = reader >= 0 && pread(reader, &last, 1, st.st_size - 1) == 1;
        if (reader >= 0) ::close(reader);
        if (read && last != '\n')
            while (::write(fd, "\n", 1) < 0 && errno == EINTR) {
            }
    }
}

namespace {

// Whether the standard descriptor is a pipe or FIFO that no one reads.  A
// terminal that hung up answers the poll alike, and is no such pipe.
bool reader_gone(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISCHR(st.st_mode)) return false;
    struct pollfd p = {fd, POLLOUT, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & POLLERR) != 0;
}

// The reader of standard output or the error stream left: the run stops at
// the end of its line, as at a stop signal, and then ends by SIGPIPE
// (end_as_reader_left), so that what it wrote into its files up to there
// is there in whole lines.  A SIGPIPE while both readers are there (sent
// with kill, or from a named FIFO whose reader left) changes nothing: the
// write, if any, fails with EPIPE.
void on_broken_pipe(int) {
    const int saved = errno;
    note_reader_left_if_gone();
    errno = saved;
}

}  // namespace

bool note_reader_left_if_gone() {
    if (!reader_gone(STDOUT_FILENO) && !reader_gone(STDERR_FILENO)) return false;
    note_reader_left();
    return true;
}

void broken_pipes_fail_writes() {
    struct sigaction old;
    if (sigaction(SIGPIPE, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return;
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_broken_pipe;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &sa, nullptr);
}

}  // namespace fwplat
