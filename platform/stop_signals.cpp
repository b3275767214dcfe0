// A run stopped by SIGINT, SIGTERM or SIGHUP ends the line it is at, puts
// the terminal back and says so, instead of dying half-way through a write.
//
// The signals are blocked for the whole run and let through only inside
// ppoll(), where the program waits for input: a signal that comes while
// the program works stays pending until the run asks for it after the line
// (sigpending), and a signal that comes while it waits ends the wait with
// EINTR.  So no read or write of the run is ever interrupted half-way, and
// no wait can miss a signal that came just before it began.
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
sigset_t g_caught;     // the stop signals caught
sigset_t g_wait_mask;  // the mask inside a wait: the caught ones let through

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
    sigset_t before;
    if (sigprocmask(SIG_BLOCK, &g_caught, &before) != 0) return;
    g_wait_mask = before;
    for (int sig : kStopSignals)
        if (sigismember(&g_caught, sig)) sigdelset(&g_wait_mask, sig);
    g_catching = true;
}

int stop_signal() {
    if (g_stop != 0 || !g_catching) return g_stop;
    sigset_t pending;
    if (sigpending(&pending) != 0) return 0;
    for (int sig : kStopSignals)
        if (sigismember(&g_caught, sig) && sigismember(&pending, sig)) {
            g_stop = sig;
            break;
        }
    return g_stop;
}

bool wait_for_input(FILE* f) {
    if (!g_catching || f == nullptr || holds_bytes(f)) return true;
    struct pollfd p = {fileno(f), POLLIN, 0};
    for (;;) {
        if (g_stop != 0) return false;
        if (ppoll(&p, 1, nullptr, &g_wait_mask) >= 0) return true;
        if (errno != EINTR) return true;  // the read itself will tell
    }
}

const sigset_t* stop_wait_mask() { return g_catching ? &g_wait_mask : nullptr; }

bool catches_to_stop(int sig) { return g_catching && sigismember(&g_caught, sig) == 1; }

}  // namespace fwplat
