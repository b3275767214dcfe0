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
#include <poll.h>
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace fwplat {

namespace {

const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile sig_atomic_t g_stop = 0;
bool g_catching = false;
sigset_t g_caught;  // the stop signals caught

void on_stop(int sig) {
    if (g_stop == 0) g_stop = sig;
}

// Bytes that the stream's buffer holds, read from the file but not yet
// taken by the program (glibc's stream fields, as gnulib's freadahead).
bool holds_bytes(FILE* f) { return f->_IO_read_ptr < f->_IO_read_end; }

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
}

int stop_signal() { return g_stop; }

bool catches_to_stop(int sig) { return g_catching && sigismember(&g_caught, sig) == 1; }

int poll_until_stopped(struct pollfd* p, int timeout_ms) {
    if (!g_catching) return poll(p, 1, timeout_ms);
    sigset_t before;
    if (sigprocmask(SIG_BLOCK, &g_caught, &before) != 0) return poll(p, 1, timeout_ms);
    int r = -1;
    int error = EINTR;
    if (g_stop == 0) {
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

bool wait_for_input(FILE* f) {
    if (!g_catching || f == nullptr || holds_bytes(f)) return true;
    struct pollfd p = {fileno(f), POLLIN, 0};
    for (;;) {
        if (poll_until_stopped(&p, -1) >= 0) return true;
        if (g_stop != 0) return false;
        if (errno != EINTR) return true;  // the read itself will tell
    }
}

}  // namespace fwplat
