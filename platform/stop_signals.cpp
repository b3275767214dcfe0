// A run stopped by SIGINT, SIGTERM or SIGHUP ends the line it is at, puts
// the terminal back and says so, instead of dying half-way through a write.
//
// The handler only notes the signal; the run asks stop_signal() after each
// line.  It is installed with SA_RESTART, so a read or write that the
// signal interrupts goes on as if nothing came, and no write is cut.  Where
// the program waits for input (console text, a key), it waits in ppoll(),
// which a signal always ends: the stop signals are blocked from the check
// of the note until ppoll() lets them through, so that a signal that comes
// just before the wait cannot be missed by it.
//
// Reads and writes of a FIFO named by the user wait in read(2) and write(2)
// themselves, which SA_RESTART takes up again after the signal.  So the
// handler ends those waits: each FIFO open_named opened (noted here) is put
// into non-blocking mode where its wait could go on, and the read or write
// taken up again fails with EAGAIN at once instead of waiting.  A FIFO read
// is ended so whatever it holds; a FIFO written only when it is full, so
// that a reader that is still reading gets the rest of the run's lines.
// Standard output and the error stream, where they are pipes or FIFOs, are
// noted alike.  Such a pipe is shared with the processes around the program
// (the rest of a shell's pipeline): before the program ends, a pipe the
// handler put into non-blocking mode is given back in blocking mode.
//
// A pipe takes what fits of a long write and holds the writer for the rest:
// a stop then would leave the reader half a line.  So the files the run
// writes by name go to a pipe in pieces it takes whole (write_to_pipe), each
// ending at a line end where its line fits in one.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace fwplat {

namespace {

const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile sig_atomic_t g_stop = 0;
volatile sig_atomic_t g_stops = 0;  // the stop signals caught so far
volatile sig_atomic_t g_reader_left = 0;
volatile sig_atomic_t g_hung_up = 0;
bool g_catching = false;
sigset_t g_caught;  // the stop signals caught

// The FIFOs opened by name, changed only with the stop signals blocked, so
// that the handler never reads half an entry.  A descriptor closed since,
// or reused for another file, is told by its device and inode and left
// alone.
struct NotedFifo {
    int fd;
    dev_t dev;
    ino_t ino;
    bool reading;
    volatile sig_atomic_t made_nonblocking;  // by the handler
};
constexpr int kNotedMax = 32;
NotedFifo g_fifos[kNotedMax];
volatile sig_atomic_t g_fifo_count = 0;

// Whether the noted descriptor is still open on the FIFO noted.
bool still_noted(const NotedFifo& n) {
    struct stat st;
    return fstat(n.fd, &st) == 0 && S_ISFIFO(st.st_mode) && st.st_dev == n.dev &&
           st.st_ino == n.ino;
}

// Called in the handler: only async-signal-safe calls.
void end_fifo_waits() {
    for (int i = 0; i < g_fifo_count; ++i) {
        NotedFifo& n = g_fifos[i];
        if (!still_noted(n)) continue;
        if (!n.reading) {
            struct pollfd p = {n.fd, POLLOUT, 0};
            if (poll(&p, 1, 0) != 0) continue;  // room for the next write
        }
        const int flags = fcntl(n.fd, F_GETFL);
        if (flags < 0 || (flags & O_NONBLOCK) != 0) continue;
        if (fcntl(n.fd, F_SETFL, flags | O_NONBLOCK) == 0) n.made_nonblocking = 1;
    }
}

// At the program's end, after a stop: what the standard streams still
// hold goes out as far as their files take it (a stop signal ends a write
// held up there too) and the rest is dropped, since a pipe back in
// blocking mode would keep the end waiting for a reader that does not
// read; then each pipe the handler changed is given back in blocking mode,
// and no stop signal changes one again.
void give_back_blocking_mode() {
    if (g_stop == 0) return;
    for (FILE* f : {stdout, stderr}) std::fflush(f);
    sigprocmask(SIG_BLOCK, &g_caught, nullptr);
    for (FILE* f : {stdout, stderr}) __fpurge(f);
    for (int i = 0; i < g_fifo_count; ++i) {
        const NotedFifo& n = g_fifos[i];
        if (!n.made_nonblocking || !still_noted(n)) continue;
        const int flags = fcntl(n.fd, F_GETFL);
        if (flags >= 0) fcntl(n.fd, F_SETFL, flags & ~O_NONBLOCK);
    }
}

void on_stop(int sig) {
    const int saved = errno;
    if (g_stop == 0) g_stop = sig;
    g_stops = g_stops + 1;
    end_fifo_waits();
    errno = saved;
}

}  // namespace

void catch_stop_signals() {
    if (g_catching) return;
    sigemptyset(&g_caught);
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_stop;
    sigemptyset(&sa.sa_mask);
    for (int sig : kStopSignals) sigaddset(&sa.sa_mask, sig);
    sa.sa_flags = SA_RESTART;
    for (int sig : kStopSignals) {
        struct sigaction old;
        if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        if (sigaction(sig, &sa, nullptr) == 0) sigaddset(&g_caught, sig);
    }
    g_catching = true;
    note_fifo(STDOUT_FILENO, false);
    note_fifo(STDERR_FILENO, false);
    std::atexit(give_back_blocking_mode);
}

int stop_signal() { return g_stop; }

void note_reader_left() {
    g_reader_left = 1;
    if (g_stop == 0) g_stop = SIGPIPE;
}

bool reader_left() { return g_reader_left != 0; }

void note_hang_up() {
    g_hung_up = 1;
    if (g_stop == 0 && catches_to_stop(SIGHUP)) g_stop = SIGHUP;
}

bool hung_up() { return g_hung_up != 0; }

void end_as_reader_left() {
    // Every stream still open goes out whole (the one whose reader left
    // takes nothing more), then the program ends by the signal itself.
    std::fflush(nullptr);
    struct sigaction now;
    if (sigaction(SIGPIPE, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) _exit(128 + SIGPIPE);
    signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
    raise(SIGPIPE);
    _exit(128 + SIGPIPE);
}

void note_fifo(int fd, bool reading) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode)) return;
    // A descriptor noted before (closed and opened again) takes its old
    // entry.
    sigset_t before;
    const bool blocked = g_catching && sigprocmask(SIG_BLOCK, &g_caught, &before) == 0;
    int at = 0;
    while (at < g_fifo_count && g_fifos[at].fd != fd) ++at;
    if (at < kNotedMax) {
        g_fifos[at] = {fd, st.st_dev, st.st_ino, reading, 0};
        if (at == g_fifo_count) g_fifo_count = g_fifo_count + 1;
    }
    if (blocked) sigprocmask(SIG_SETMASK, &before, nullptr);
}

bool catches_to_stop(int sig) { return g_catching && sigismember(&g_caught, sig) == 1; }

namespace {

// poll() of one descriptor, the stop signals caught let through only for
// its length, so that one that comes just before it is not missed: -1 with
// errno EINTR where go_on() (asked with them held off) is false before the
// wait, or a signal ended it.
template <typename GoOn>
int poll_while(struct pollfd* p, int timeout_ms, GoOn go_on) {
    if (!g_catching) return poll(p, 1, timeout_ms);
    sigset_t before;
    if (sigprocmask(SIG_BLOCK, &g_caught, &before) != 0) return poll(p, 1, timeout_ms);
    int r = -1;
    int error = EINTR;
    if (go_on()) {
        sigset_t inside = before;
        for (int sig : kStopSignals)
            if (sigismember(&g_caught, sig)) sigdelset(&inside, sig);
        const struct timespec limit = {timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
        r = ppoll(p, 1, timeout_ms < 0 ? nullptr : &limit, &inside);
        error = errno;
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return r;
}

// Waits until the pipe open on fd takes more (its reader read, or left:
// the write tells) or a stop signal comes after the ones already come: false
// then.
bool wait_for_room(int fd) {
    const sig_atomic_t stops = g_stops;
    struct pollfd p = {fd, POLLOUT, 0};
    for (;;) {
        if (poll_while(&p, -1, [&] { return g_stops == stops; }) > 0) return true;
        if (g_stops != stops || errno != EINTR) return false;
    }
}

}  // namespace

int poll_until_stopped(struct pollfd* p, int timeout_ms) {
    return poll_while(p, timeout_ms, [] { return g_stop == 0; });
}

int write_to_pipe(int fd, const char* text, size_t n) {
    bool in_line = false;  // the last piece written ended inside a line
    while (n > 0) {
        size_t piece = n < PIPE_BUF ? n : PIPE_BUF;
        if (piece < n)
            if (const void* end = memrchr(text, '\n', piece))
                piece = static_cast<size_t>(static_cast<const char*>(end) - text) + 1;
        const ssize_t done = ::write(fd, text, piece);
        if (done < 0 && errno == EINTR) continue;
        // A stop found the pipe full in the middle of a line longer than a
        // piece: the line is finished as the reader takes it.
        if (done < 0 && errno == EAGAIN && in_line && g_stop != 0 && wait_for_room(fd)) continue;
        if (done < 0) return errno != 0 ? errno : EIO;
        if (done == 0) return ENOSPC;
        in_line = text[done - 1] != '\n';
        text += done;
        n -= static_cast<size_t>(done);
    }
    return 0;
}

bool wait_for_input(FILE* f) {
    if (!g_catching || f == nullptr || holds_read_bytes(f) || std::feof(f)) return true;
    struct pollfd p = {fileno(f), POLLIN, 0};
    for (;;) {
        if (poll_until_stopped(&p, -1) >= 0) return true;
        if (g_stop != 0) return false;
        if (errno != EINTR) return true;  // the read itself will tell
    }
}

}  // namespace fwplat
