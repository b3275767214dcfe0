#include "platform/linux_platform.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace fwplat {

namespace {

// Terminal state saved while a key is awaited, so that a signal arriving in
// the middle of the wait can put the terminal back before the program dies.
int g_tty_fd = -1;
struct termios g_saved_tio;
volatile sig_atomic_t g_tio_saved = 0;
const int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction g_old_actions[4];

void restore_terminal() {
    if (g_tio_saved && g_tty_fd >= 0) tcsetattr(g_tty_fd, TCSANOW, &g_saved_tio);
    g_tio_saved = 0;
}

void on_signal(int sig) {
    restore_terminal();
    signal(sig, SIG_DFL);
    raise(sig);
}

// A signal that the run catches to stop (see stop_signals.cpp) keeps its
// handler: it ends the wait, and the key read puts the terminal back.
bool g_handler_set[4];

void install_handlers() {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    for (int i = 0; i < 4; ++i) {
        g_handler_set[i] = !catches_to_stop(kSignals[i]);
        if (g_handler_set[i]) sigaction(kSignals[i], &sa, &g_old_actions[i]);
    }
}

void remove_handlers() {
    for (int i = 0; i < 4; ++i)
        if (g_handler_set[i]) sigaction(kSignals[i], &g_old_actions[i], nullptr);
}

// Scan codes of the keys that a PC console reports as extended keys.
struct EscapeKey {
    const char* seq;  // the bytes after ESC
    int prefix;       // 0 or 224
    int scan;
};
const EscapeKey kEscapeKeys[] = {
    {"[A", 224, 72},    {"[B", 224, 80},    {"[C", 224, 77},  {"[D", 224, 75},  {"[H", 224, 71},
    {"[F", 224, 79},    {"OH", 224, 71},    {"OF", 224, 79},  {"[1~", 224, 71}, {"[7~", 224, 71},
    {"[4~", 224, 79},   {"[8~", 224, 79},   {"[2~", 224, 82}, {"[3~", 224, 83}, {"[5~", 224, 73},
    {"[6~", 224, 81},   {"OP", 0, 59},      {"OQ", 0, 60},    {"OR", 0, 61},    {"OS", 0, 62},
    {"[11~", 0, 59},    {"[12~", 0, 60},    {"[13~", 0, 61},  {"[14~", 0, 62},  {"[15~", 0, 63},
    {"[17~", 0, 64},    {"[18~", 0, 65},    {"[19~", 0, 66},  {"[20~", 0, 67},  {"[21~", 0, 68},
    {"[23~", 224, 133}, {"[24~", 224, 134},
};

// Whether the terminal open on fd holds input not yet read: whole lines
// in line editing (canonical), else any byte, a line begun too.
bool input_waiting(int fd, bool canonical) {
    if (canonical) {
        int n = 0;
        return ioctl(fd, FIONREAD, &n) == 0 && n > 0;
    }
    struct pollfd p = {fd, POLLIN, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
}

// The bytes as the terminal's normal mode would have taken them in: its
// input mapping (ICRNL: a carriage return read as a line feed, and the
// rest) applied, which the raw mode of the key wait leaves out.
std::string as_normal_mode_reads(const std::string& raw, const struct termios& normal) {
    const tcflag_t in = normal.c_iflag;
    std::string text;
    for (const char byte : raw) {
        auto c = static_cast<unsigned char>(byte);
        if (in & ISTRIP) c &= 0x7F;
        if ((in & IUCLC) && (normal.c_lflag & IEXTEN)) c = static_cast<unsigned char>(tolower(c));
        if (c == '\r') {
            if (in & IGNCR) continue;
            if (in & ICRNL) c = '\n';
        } else if (c == '\n' && (in & INLCR)) {
            c = '\r';
        }
        text += static_cast<char>(c);
    }
    return text;
}

}  // namespace

LinuxPlatform::LinuxPlatform(std::string tty_path, int text_fd)
    : tty_path_(std::move(tty_path)), text_fd_(text_fd) {}

bool LinuxPlatform::reads_text_from(int fd) const {
    struct stat tty, text;
    if (text_fd_ < 0 || fstat(fd, &tty) != 0 || fstat(text_fd_, &text) != 0) return false;
    if (!S_ISCHR(tty.st_mode) || !S_ISCHR(text.st_mode)) return false;
    if (tty.st_rdev == text.st_rdev) return true;
    // /dev/tty is a device of its own standing for the controlling
    // terminal, the one whose session is this process's.
    const pid_t session = tcgetsid(fd);
    return session >= 0 && isatty(text_fd_) == 1 && tcgetsid(text_fd_) == session;
}

void LinuxPlatform::take_paste(int fd, int first, const struct termios& normal) {
    std::string raw(1, static_cast<char>(first));
    char buf[4096];  // the most a terminal holds unread
    // What has come so far (fd does not block)...
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0)
            raw.append(buf, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    // ...and what came before the terminal was back in its normal mode,
    // which it gives, as it came, as one line of its own.  What comes later
    // is read by the text reader itself.
    restore_terminal();
    int queued = 0;
    if (ioctl(fd, FIONREAD, &queued) == 0 && queued > 0) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0) raw.append(buf, static_cast<size_t>(n));
    }
    pasted_ += as_normal_mode_reads(raw, normal);
}

bool LinuxPlatform::take_pasted_line(std::string* into) {
    if (pasted_taken_ >= pasted_.size()) return false;
    const size_t end = pasted_.find('\n', pasted_taken_);
    const size_t next = end == std::string::npos ? pasted_.size() : end + 1;
    into->append(pasted_, pasted_taken_, next - pasted_taken_);
    pasted_taken_ = next;
    if (pasted_taken_ == pasted_.size()) {
        pasted_.clear();
        pasted_taken_ = 0;
    }
    return true;
}

LinuxPlatform::~LinuxPlatform() = default;

int LinuxPlatform::read_byte(int timeout_ms) {
    struct pollfd p = {g_tty_fd, POLLIN, 0};
    for (;;) {
        int r = poll_until_stopped(&p, timeout_ms);
        if (r < 0 && errno == EINTR) {
            if (stop_signal() != 0) return -1;
            continue;
        }
        if (r <= 0) return -1;
        unsigned char c;
        ssize_t n = read(g_tty_fd, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        return n == 1 ? c : -1;
    }
}

int LinuxPlatform::translate_escape() {
    char seq[8];
    size_t n = 0;
    int c = read_byte(30);
    if (c < 0) return 27;  // a lone Escape key
    seq[n++] = static_cast<char>(c);
    if (c == '[' || c == 'O') {
        // Read up to the final byte of the sequence.
        for (;;) {
            c = read_byte(30);
            if (c < 0) break;
            if (n < sizeof seq - 1) seq[n++] = static_cast<char>(c);
            if (c >= 0x40 && c <= 0x7E) break;
        }
    }
    seq[n] = '\0';
    for (const EscapeKey& k : kEscapeKeys) {
        if (std::strcmp(k.seq, seq) == 0) {
            pending_ = k.scan;
            return k.prefix;
        }
    }
    return 27;
}

int LinuxPlatform::read_key() {
    if (pending_ >= 0) {
        int k = pending_;
        pending_ = -1;
        return k;
    }
    // Without a terminal (found once for the run) there is nothing to read.
    if (!has_terminal()) return -1;
    // Text waiting for the text reader is the next input, not the answer:
    // the rest of a paste taken from the terminal, or lines on it.
    constexpr int kEnter = 13;
    if (pasted_taken_ < pasted_.size()) return kEnter;
    int fd = open(tty_path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return -1;
    struct termios tio;
    if (tcgetattr(fd, &tio) != 0) {
        close(fd);
        return -1;
    }
    const bool text_here = reads_text_from(fd);
    if (text_here && input_waiting(fd, true)) {
        close(fd);
        return kEnter;
    }
    g_tty_fd = fd;
    g_saved_tio = tio;
    g_tio_saved = 1;
    install_handlers();
    tio.c_lflag &= ~(ICANON | ECHO);
    tio.c_iflag &= ~(ICRNL | INLCR | IXON);
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &tio);

    int key = kEnter;
    // Out of line editing, a line begun but not ended shows too.
    if (!(g_saved_tio.c_lflag & ICANON) || !(text_here && input_waiting(fd, false))) {
        key = read_byte(-1);
        if (key >= 0 && key != 27 && text_here && input_waiting(fd, false)) {
            // More bytes than one key's at once: a paste, the next text.
            take_paste(fd, key, g_saved_tio);
            key = kEnter;
        } else if (key == 27) {
            key = translate_escape();
        } else if (key == 127) {
            key = 8;  // Backspace as the PC console reports it
        } else if (key == '\n') {
            key = kEnter;
        }
    }

    restore_terminal();
    remove_handlers();
    g_tty_fd = -1;
    close(fd);
    return key;
}

void LinuxPlatform::sleep_ms(unsigned ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::time_t LinuxPlatform::now() { return std::time(nullptr); }

bool LinuxPlatform::stdout_is_terminal() { return isatty(STDOUT_FILENO) == 1; }

bool LinuxPlatform::has_terminal() {
    // A run keeps or lacks its terminal from start to end: one open() tells.
    if (terminal_ < 0) {
        const int fd = open(tty_path_.c_str(), O_RDWR | O_NOCTTY);
        terminal_ = fd >= 0 && isatty(fd) == 1 ? 1 : 0;
        if (fd >= 0) close(fd);
    }
    return terminal_ == 1;
}

namespace {
LinuxPlatform& default_platform() {
    static LinuxPlatform p;
    return p;
}
Platform* g_current = nullptr;
void (*g_held_flush)(void*) = nullptr;
void* g_held_context = nullptr;
char g_error_buffer[64 * 1024];
int g_flush_errors[2];  // of standard output and the error stream, the first
}  // namespace

Platform& current() { return g_current ? *g_current : default_platform(); }

void set_current(Platform* p) { g_current = p; }

Platform* installed() { return g_current; }

void flush_before_wait() {
    for (int i = 0; i < 2; ++i) {
        FILE* f = i == 0 ? stdout : stderr;
        errno = 0;
        if (std::fflush(f) != 0 && g_flush_errors[i] == 0) g_flush_errors[i] = errno ? errno : EIO;
    }
    if (g_held_flush != nullptr) g_held_flush(g_held_context);
}

int flush_error(FILE* f) {
    return f == stdout ? g_flush_errors[0] : f == stderr ? g_flush_errors[1] : 0;
}

void put_stdout(const char* text, size_t n) {
    if (n == 0) return;
    errno = 0;
    if (std::fwrite(text, 1, n, stdout) == n) return;
    if (g_flush_errors[0] == 0) g_flush_errors[0] = errno ? errno : EIO;
}

void put_stdout(const char* text) { put_stdout(text, std::strlen(text)); }

void set_held_output(void (*flush)(void*), void* context) {
    g_held_flush = flush;
    g_held_context = flush != nullptr ? context : nullptr;
}

bool watched() { return current().has_terminal(); }

void read_text_from(FILE* f) { current().read_text_from(f != nullptr ? fileno(f) : -1); }

bool take_pasted_line(FILE* f, std::string* into) {
    return !holds_read_bytes(f) && current().take_pasted_line(into);
}

// glibc's stream fields, as gnulib's freadahead reads them.
bool holds_read_bytes(FILE* f) { return f->_IO_read_ptr < f->_IO_read_end; }

void buffer_error_stream() {
    if (isatty(STDERR_FILENO) != 1)
        std::setvbuf(stderr, g_error_buffer, _IOFBF, sizeof g_error_buffer);
}

char* mark_large_pages(void* p, size_t n) {
    const auto at = reinterpret_cast<uintptr_t>(p);
    const uintptr_t first = (at + kLargePageSize - 1) & ~(kLargePageSize - 1);
    const uintptr_t end = (at + n) & ~(kLargePageSize - 1);
    if (end <= first) return nullptr;
    madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    return reinterpret_cast<char*>(first);
}

void heap_in_large_pages() {
    constexpr size_t kReserve = size_t{32} << 20;
    // Every block, large ones too, comes from the one heap, which grows and
    // is never given back during the run...
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // ...and whose next kReserve bytes are marked for large pages: the block
    // below takes them from the system untouched, and freed it stays at the
    // heap's top for the blocks to come.
    void* p = std::malloc(kReserve);
    if (p == nullptr) return;
    const char* first = mark_large_pages(p, kReserve);
    const size_t below = first != nullptr ? static_cast<size_t>(first - static_cast<char*>(p)) : 0;
    std::free(p);
    // The bytes up to the first large page are held, untouched, so that the
    // blocks to come begin there.
    static void* below_first = nullptr;
    if (below_first == nullptr && below >= kLargePageSize / 16) below_first = std::malloc(below);
}

int getch_noecho() {
    if (watched()) flush_before_wait();
    return current().read_key();
}

void sleep_ms(unsigned ms) {
    flush_before_wait();
    current().sleep_ms(ms);
}

void pause_ms(unsigned ms) {
    if (watched()) sleep_ms(ms);
}

std::time_t time_now() { return current().now(); }

bool stdout_is_tty() { return current().stdout_is_terminal(); }

std::string program_dir() {
    char buf[PATH_MAX + 1];
    ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0) return std::string();
    buf[n] = '\0';
    std::string path(buf);
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    return path.substr(0, slash);
}

bool file_mtime(const char* path, int32_t* mtime) {
    struct stat st;
    if (path == nullptr || stat(path, &st) != 0) return false;
    if (mtime) *mtime = static_cast<int32_t>(st.st_mtime);
    return true;
}

int write_through(FILE* f) {
    if (f == nullptr) return -1;
    if (std::fflush(f) != 0) return -1;
    return fsync(fileno(f)) == 0 ? 0 : -1;
}

bool is_console_name(const char* name) { return name && strcasecmp(name, "CON") == 0; }

}  // namespace fwplat
