// Control characters of the text never reach a terminal raw.
//
// The programs print the reader's words on standard output and on the error
// stream (the text itself, meaning labels, word classes, messages).  A bell
// or an escape byte in the input would ring the bell or start a terminal
// command there.  Where a stream is a terminal it is replaced by a stream
// whose writes show such bytes in caret form; files and pipes are left
// alone, so the output's bytes never change.
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/platform.h"

namespace fwplat {

namespace {

// The last byte the program put on a terminal ended its line (or none came).
bool g_line_ended = true;

bool shown_in_caret_form(unsigned char c) {
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// Writes all n bytes to fd; false on an error.
bool write_all(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t done = ::write(fd, p, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        p += done;
        n -= static_cast<size_t>(done);
    }
    return true;
}

ssize_t write_visible(void* cookie, const char* buf, size_t size) {
    const int fd = static_cast<int>(reinterpret_cast<intptr_t>(cookie));
    size_t from = 0;
    for (size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(buf[i]);
        if (!shown_in_caret_form(c)) continue;
        const char caret[2] = {'^', static_cast<char>(c + 0x40)};
        if (!write_all(fd, buf + from, i - from) || !write_all(fd, caret, 2)) return -1;
        from = i + 1;
    }
    if (!write_all(fd, buf + from, size - from)) return -1;
    if (size > 0) note_terminal_output(buf[size - 1]);
    return static_cast<ssize_t>(size);
}

// A stream that writes to fd through the filter, or nullptr.
FILE* filtered(int fd, int buffering) {
    cookie_io_functions_t io = {nullptr, write_visible, nullptr, nullptr};
    FILE* f = fopencookie(reinterpret_cast<void*>(static_cast<intptr_t>(fd)), "w", io);
    if (f != nullptr) std::setvbuf(f, nullptr, buffering, buffering == _IONBF ? 0 : BUFSIZ);
    return f;
}

}  // namespace

void note_terminal_output(char last) { g_line_ended = last == '\n'; }

bool terminal_line_open() { return !g_line_ended; }

void guard_terminal_streams() {
    // glibc lets a program replace its standard streams.
    if (isatty(STDOUT_FILENO) == 1) {
        if (FILE* f = filtered(STDOUT_FILENO, _IOLBF)) {
            std::fflush(stdout);
            stdout = f;
        }
    }
    if (isatty(STDERR_FILENO) == 1) {
        if (FILE* f = filtered(STDERR_FILENO, _IONBF)) {
            std::fflush(stderr);
            stderr = f;
        }
    }
}

}  // namespace fwplat
