#include "platform/linux_platform.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <stdio_ext.h>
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

// The terminal while a key is awaited, where the signal handlers reach it:
// a signal that ends the program puts the terminal back as the wait found
// it, Ctrl+Z does so for as long as the run is stopped, and the key mode
// comes back when the run goes on (`fg`).  Everything the handlers call is
// async-signal-safe.
int g_tty_fd = -1;
struct termios g_found;                   // the terminal as the wait found it
struct termios g_key_mode;                // keys one by one, no echo
volatile sig_atomic_t g_waiting = 0;      // a wait is on: key mode is wanted
volatile sig_atomic_t g_in_key_mode = 0;  // the terminal is in key mode
volatile sig_atomic_t g_paste_marks = 0;  // pastes are asked to come marked
volatile sig_atomic_t g_resumes = 0;      // the times the run went on after a stop

// Bracketed paste: while it is on, the terminal sends a paste between
// kPasteStart and kPasteEnd.
constexpr char kPasteMarksOn[] = "\x1b[?2004h";
constexpr char kPasteMarksOff[] = "\x1b[?2004l";
constexpr char kPasteStart[] = "\x1b[200~";
constexpr char kPasteEnd[] = "\x1b[201~";

// Writes to the terminal, which is open without blocking: a full terminal
// is waited for, until a stop signal.
void put_tty(const char* text, size_t n) {
    while (n > 0) {
        const ssize_t w = write(g_tty_fd, text, n);
        if (w < 0 && errno == EAGAIN) {
            struct pollfd p = {g_tty_fd, POLLOUT, 0};
            if (poll_until_stopped(&p, -1) < 0 && errno != EINTR) return;
            if (stop_signal() != 0) return;
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        text += w;
        n -= static_cast<size_t>(w);
    }
}

// Text shown on the terminal for the person (an echo), noted as the last
// the program put there.
void show_on_tty(const char* text, size_t n) {
    if (n == 0) return;
    put_tty(text, n);
    note_terminal_output(text[n - 1]);
}

// Whether the run's process group is the foreground of the terminal open on
// fd.  A terminal that tells none (not the controlling one, or no group in
// front) is read as it is.
bool in_foreground(int fd) {
    const pid_t foreground = tcgetpgrp(fd);
    return foreground <= 0 || foreground == getpgrp();
}

void leave_key_mode() {
    if (!g_in_key_mode) return;
    g_in_key_mode = 0;
    tcsetattr(g_tty_fd, TCSANOW, &g_found);
    if (g_paste_marks) put_tty(kPasteMarksOff, sizeof kPasteMarksOff - 1);
}

// Key mode, while a wait is on, also again after a stop, when the shell
// may have put its own modes back.  The terminal as it is found then, out
// of key mode, is the one put back.  A run in the background of its
// terminal (its shell's `bg`) leaves the terminal alone, which it may not
// change there; it gets key mode when it comes to the foreground.
void enter_key_mode() {
    if (!g_waiting || !in_foreground(g_tty_fd)) return;
    if (!g_in_key_mode) {
        struct termios found;
        if (tcgetattr(g_tty_fd, &found) == 0) g_found = found;
        g_key_mode = g_found;
        g_key_mode.c_lflag &= ~(ICANON | ECHO);
        g_key_mode.c_iflag &= ~(ICRNL | INLCR | IXON);
        g_key_mode.c_cc[VMIN] = 1;
        g_key_mode.c_cc[VTIME] = 0;
        g_in_key_mode = 1;
    }
    tcsetattr(g_tty_fd, TCSANOW, &g_key_mode);
    if (g_paste_marks) put_tty(kPasteMarksOn, sizeof kPasteMarksOn - 1);
}

void end_wait() {
    g_waiting = 0;
    leave_key_mode();
}

// Whether the terminal open on fd is gone: hung up, or its other side
// closed (a pseudo-terminal's).  A read of it then finds nothing (0 or EIO)
// and never will: it is noted as a hang-up, a stop.
bool terminal_gone(int fd) {
    struct pollfd p = {fd, POLLIN, 0};
    struct termios tio;
    const bool gone = (poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR)) != 0) ||
                      (tcgetattr(fd, &tio) != 0 && errno == EIO);
    if (gone) note_hang_up();
    return gone;
}

// An open of the controlling terminal that failed because the run has none
// any more: it hung up.
void note_if_terminal_gone(int error) {
    if (error == ENXIO || error == EIO) note_hang_up();
}

// A signal that ends the program.
void on_end(int sig) {
    end_wait();
    signal(sig, SIG_DFL);
    raise(sig);
}

// Ctrl+Z: the terminal as it was found while the run is stopped; key mode
// again when it goes on.
struct sigaction g_on_suspend;

void on_suspend(int) {
    const int saved = errno;
    leave_key_mode();
    signal(SIGTSTP, SIG_DFL);
    sigset_t suspend;
    sigemptyset(&suspend);
    sigaddset(&suspend, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &suspend, nullptr);
    raise(SIGTSTP);  // stopped here until continued
    sigaction(SIGTSTP, &g_on_suspend, nullptr);
    enter_key_mode();
    errno = saved;
}

// Going on after any stop (SIGSTOP too, after which the shell may have
// put its own terminal modes back).
void on_continue(int) {
    const int saved = errno;
    g_resumes = g_resumes + 1;
    enter_key_mode();
    errno = saved;
}

// Key mode where a wait is on and the terminal is not in it: after the run
// came to the foreground without a SIGCONT after it (the handler ran while
// the run was still in the background).
void key_mode_again() {
    if (!g_waiting || g_in_key_mode) return;
    sigset_t stops, before;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTSTP);
    sigaddset(&stops, SIGCONT);
    sigprocmask(SIG_BLOCK, &stops, &before);
    enter_key_mode();
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

// Whether a read of the terminal from the background would stop the run:
// SIGTTIN is neither ignored nor blocked.
bool stops_in_background() {
    struct sigaction action;
    sigset_t blocked;
    if (sigaction(SIGTTIN, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) return false;
    return sigprocmask(SIG_BLOCK, nullptr, &blocked) == 0 && sigismember(&blocked, SIGTTIN) == 0;
}

// Until the run is in the foreground of the terminal open on fd (at once
// where it is): in the background the run stops (SIGTTIN), as any program
// that reads its terminal from there does, and stops again when it is
// continued there (`bg`, `kill -CONT`); where that signal is ignored or
// blocked, it looks again every tenth of a second.  Nothing is read from
// the terminal meanwhile: what is typed there is the shell's.  False when a
// stop signal came first.
bool until_foreground(int fd) {
    while (!in_foreground(fd)) {
        if (stop_signal() != 0) return false;
        if (stops_in_background()) kill(0, SIGTTIN);  // stopped here until continued
        if (stop_signal() != 0) return false;
        if (in_foreground(fd)) break;
        struct pollfd none = {-1, 0, 0};
        poll_until_stopped(&none, 100);
    }
    return stop_signal() == 0;
}

// The signals the wait handles while it has the terminal in key mode.  A
// signal that the run catches to stop (see stop_signals.cpp) keeps its
// handler: it ends the wait, and the wait puts the terminal back.  A
// signal ignored, or handled by anyone else, stays as it is.
struct WaitSignal {
    int sig;
    void (*handler)(int);
    struct sigaction old;
    bool set;
};
WaitSignal g_wait_signals[] = {
    {SIGINT, on_end, {}, false},      {SIGTERM, on_end, {}, false},
    {SIGHUP, on_end, {}, false},      {SIGQUIT, on_end, {}, false},
    {SIGTSTP, on_suspend, {}, false}, {SIGCONT, on_continue, {}, false},
};

void install_handlers() {
    for (WaitSignal& w : g_wait_signals) {
        w.set = false;
        if (catches_to_stop(w.sig)) continue;
        if (sigaction(w.sig, nullptr, &w.old) != 0 || w.old.sa_handler != SIG_DFL) continue;
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sa.sa_handler = w.handler;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        if (w.sig == SIGTSTP) g_on_suspend = sa;
        w.set = sigaction(w.sig, &sa, nullptr) == 0;
    }
}

void remove_handlers() {
    for (WaitSignal& w : g_wait_signals)
        if (w.set) sigaction(w.sig, &w.old, nullptr);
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
    {"[23~", 224, 133}, {"[24~", 224, 134}, {"[[A", 0, 59},   {"[[B", 0, 60},   {"[[C", 0, 61},
    {"[[D", 0, 62},     {"[[E", 0, 63},
};

constexpr unsigned char kEsc = 27;
constexpr int kEnter = 13;
constexpr int kResumed = -2;  // read_byte(): the run went on after a stop

bool line_end(unsigned char c) { return c == '\r' || c == '\n'; }

// A character of text: a printable one, a blank, or a byte above 0x7F (a
// letter of the text's code page, or part of a UTF-8 character).
bool text_byte(unsigned char c) { return c == '\t' || (c >= 0x20 && c != 0x7F); }

bool starts(const std::string& s, size_t at, const char* what) {
    return s.compare(at, std::strlen(what), what) == 0;
}

// The bytes of the key that begins at s[at]: an escape sequence (the Linux
// console's "ESC [ [ A" forms too; ESC and a character or a control key,
// as Alt and that key send it), a UTF-8 character, or one byte.  *whole is
// false when s ends inside the key, so that bytes still to come may
// lengthen it.
size_t key_length(const std::string& s, size_t at, bool* whole) {
    const size_t n = s.size();
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    *whole = true;
    const unsigned char c = byte(at);
    if (c == kEsc) {
        if (at + 1 >= n) {
            *whole = false;
            return 1;
        }
        const unsigned char d = byte(at + 1);
        if (d == '[') {
            size_t i = at + 2;
            if (i < n && byte(i) == '[') {
                if (i + 1 < n) return 4;
                *whole = false;
                return n - at;
            }
            // Parameter and intermediate bytes, then the final byte.
            while (i < n && byte(i) >= 0x20 && byte(i) <= 0x3F) ++i;
            if (i >= n) {
                *whole = false;
                return n - at;
            }
            return byte(i) >= 0x40 && byte(i) <= 0x7E ? i + 1 - at : i - at;
        }
        if (d == 'O') {
            if (at + 2 < n) return 3;
            *whole = false;
            return 2;
        }
        // Alt with a control key (Backspace's DEL, Enter's CR, Ctrl+B) is
        // ESC and that key's byte; ESC ESC is Escape pressed twice.
        if (d == kEsc) return 1;
        if (!text_byte(d)) return 2;
        return 1 + key_length(s, at + 1, whole);
    }
    if (c >= 0xC0 && c <= 0xF4) {
        const size_t bytes = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        size_t i = 1;
        while (i < bytes && at + i < n && (byte(at + i) & 0xC0) == 0x80) ++i;
        if (i < bytes && at + i >= n) *whole = false;
        return i;
    }
    return 1;
}

// Whether s ends inside a key or inside a paste that came marked.
bool ends_inside(const std::string& s, bool* in_paste) {
    const size_t start = s.rfind(kPasteStart);
    *in_paste = start != std::string::npos && s.find(kPasteEnd, start) == std::string::npos;
    bool whole = true;
    for (size_t at = 0; at < s.size(); at += key_length(s, at, &whole)) {
    }
    return !whole;
}

// The escape sequence after ESC as the table has it: the modifier
// parameter of Shift, Alt or Ctrl with a key ("[1;5A", "[3;5~") left out.
std::string without_modifiers(std::string seq) {
    const size_t semicolon = seq.find(';');
    if (seq.size() < 3 || seq[0] != '[' || semicolon == std::string::npos) return seq;
    seq.erase(semicolon, seq.size() - 1 - semicolon);
    if (seq.size() == 3 && seq[1] == '1' && seq[2] != '~') seq.erase(1, 1);
    return seq;
}

// Whether the terminal open on fd (in line mode) has something to read:
// a line, or the end of input typed.
bool readable(int fd) {
    struct pollfd p = {fd, POLLIN, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0;
}

// Whether the reader of f is at the start of a line: it has read nothing
// yet, or the last byte it read from its file ends a line (glibc's stream
// fields).
bool at_line_start(FILE* f) {
    return f->_IO_read_end == f->_IO_read_base || f->_IO_read_end[-1] == '\n';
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

// Text as the terminal's normal mode echoes what is typed: nothing without
// echo, control characters in caret form where it shows them so.
std::string as_echoed(const std::string& text, const struct termios& normal) {
    std::string shown;
    if (!(normal.c_lflag & ECHO)) return shown;
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c < 0x20 || c == 0x7F) && c != '\t' && c != '\n' && (normal.c_lflag & ECHOCTL)) {
            shown += '^';
            shown += static_cast<char>(c ^ 0x40);
        } else {
            shown += byte;
        }
    }
    return shown;
}

// Whether the terminal is one that may mark pastes: a terminal that says
// it is dumb (or nothing) gets no requests it may show as text.
bool terminal_marks_pastes() {
    const char* term = std::getenv("TERM");
    return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

std::string without_paste_marks(std::string s) {
    for (const char* mark : {kPasteStart, kPasteEnd})
        for (size_t at; (at = s.find(mark)) != std::string::npos;) s.erase(at, std::strlen(mark));
    return s;
}

// What the terminal shows of text a key wait took: its whole lines.  A
// line begun there and not ended is shown when it is edited (see
// EditedLine), after what the run writes before it.
void show_whole_lines(const std::string& shown) {
    const size_t end = shown.rfind('\n');
    if (end != std::string::npos) show_on_tty(shown.data(), end + 1);
}

// The columns that text takes on the terminal from the start of a line, as
// the terminal's line mode counts them to erase it: a tab to the next stop
// of eight, a control character two in caret form (none where it is
// echoed raw), a character of several bytes one.
size_t columns(const std::string& text, const struct termios& normal) {
    size_t col = 0;
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == '\t')
            col = (col / 8 + 1) * 8;
        else if (c < 0x20 || c == 0x7F)
            col += (normal.c_lflag & ECHOCTL) ? 2 : 0;
        else if ((c & 0xC0) != 0x80)
            ++col;
    }
    return col;
}

// A line edited on the terminal in key mode as the terminal's line mode
// edits a typed line, and shown as its echo shows it (not at all where the
// terminal does not echo).  The line starts at the left of the screen.
class EditedLine {
  public:
    EditedLine(std::string* line, const struct termios& normal)
        : line_(*line), normal_(normal), echo_((normal.c_lflag & ECHO) != 0) {}

    // Shown first, on a line of its own.
    void show(bool after_open_line) {
        if (after_open_line) put("\r\n");
        put(as_echoed(line_, normal_));
    }
    // Shown again after the run went on after a stop (the shell wrote on
    // the screen meanwhile): over the line the cursor is on, where the
    // terminal knows how to clear it, else on the next one.
    void show_again() {
        put(terminal_marks_pastes() ? "\r\x1b[K" : "\r\n");
        put(as_echoed(line_, normal_));
    }
    void add(const std::string& text) {
        line_ += text;
        put(as_echoed(text, normal_));
    }
    // The last character (of as many bytes as it has).
    void erase_character() {
        if (line_.empty()) return;
        size_t cut = line_.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(line_[cut]) & 0xC0) == 0x80) --cut;
        const size_t width = columns(line_, normal_) - columns(line_.substr(0, cut), normal_);
        line_.erase(cut);
        for (size_t i = 0; i < width; ++i) put("\b \b");
    }
    // The last word, and the marks and blanks after it, as the terminal's
    // line mode erases one: letters, digits, `_` and characters of several
    // bytes make the word.
    void erase_word() {
        bool in_word = false;
        while (!line_.empty()) {
            const auto c = static_cast<unsigned char>(line_.back());
            const bool word = c >= 0x80 || std::isalnum(c) != 0 || c == '_';
            if (!word && in_word) return;
            in_word = in_word || word;
            erase_character();
        }
    }
    void erase_line() {
        while (!line_.empty()) erase_character();
    }
    void end() {
        line_ += '\n';
        put("\r\n");
    }
    // The line left unended (a stop signal): what is said next starts on
    // a line of its own.
    void leave() const {
        if (!line_.empty()) put("\r\n");
    }
    bool empty() const { return line_.empty(); }

  private:
    void put(const std::string& shown) const {
        if (echo_) show_on_tty(shown.data(), shown.size());
    }

    std::string& line_;
    const struct termios& normal_;
    bool echo_;
};

}  // namespace

LinuxPlatform::LinuxPlatform(std::string tty_path, FILE* text)
    : tty_path_(std::move(tty_path)), text_(text) {}

LinuxPlatform::~LinuxPlatform() = default;

void LinuxPlatform::read_text_from(FILE* f) {
    text_ = f;
    text_terminal_ = -1;
    text_ended_ = false;
}

bool LinuxPlatform::reads_text_from(int fd) const {
    struct stat tty, text;
    if (text_ == nullptr) return false;
    const int text_fd = fileno(text_);
    if (fstat(fd, &tty) != 0 || fstat(text_fd, &text) != 0) return false;
    if (!S_ISCHR(tty.st_mode) || !S_ISCHR(text.st_mode)) return false;
    if (tty.st_rdev == text.st_rdev) return true;
    // /dev/tty is a device of its own standing for the controlling
    // terminal, the one whose session is this process's.
    const pid_t session = tcgetsid(fd);
    return session >= 0 && isatty(text_fd) == 1 && tcgetsid(text_fd) == session;
}

bool LinuxPlatform::text_from_terminal() {
    if (text_terminal_ < 0) {
        text_terminal_ = 0;
        if (text_ != nullptr && has_terminal()) {
            const int fd = open(tty_path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            if (fd >= 0) {
                text_terminal_ = reads_text_from(fd) ? 1 : 0;
                close(fd);
            }
        }
    }
    return text_terminal_ == 1;
}

void LinuxPlatform::push_key(const std::string& bytes) {
    const auto c = static_cast<unsigned char>(bytes[0]);
    if (c == kEsc) {
        const std::string seq = without_modifiers(bytes.substr(1));
        for (const EscapeKey& k : kEscapeKeys) {
            if (seq == k.seq) {
                keys_.push_back(k.prefix);
                keys_.push_back(k.scan);
                return;
            }
        }
        keys_.push_back(27);  // Escape, or a key the console has no code for
    } else if (c == 0) {
        keys_.push_back(0);  // Ctrl+@, an extended key on the PC console
        keys_.push_back(3);
    } else if (c == 0x7F) {
        keys_.push_back(8);  // Backspace as the PC console reports it
    } else if (line_end(c)) {
        keys_.push_back(kEnter);
    } else {
        // A character of several bytes answers with its last one, which is
        // neither 0 nor 224.
        keys_.push_back(static_cast<unsigned char>(bytes.back()));
    }
}

int LinuxPlatform::next_key() {
    const int k = keys_.front();
    keys_.pop_front();
    return k;
}

// c, the first byte of a line read from f, or of what follows keys at its
// start: a key is taken whole (an escape sequence as far as the line goes)
// and true returned; text is given back to f, and false returned.  Enter
// (an empty line) is a key where enter_is_key says so.  ESC followed by a
// character that begins no escape sequence is the Escape key alone: the
// character is the text's.
bool LinuxPlatform::take_key(FILE* f, int c, bool enter_is_key) {
    const auto u = static_cast<unsigned char>(c);
    if ((line_end(u) && !enter_is_key) || text_byte(u)) {
        std::ungetc(c, f);
        return false;
    }
    std::string key(1, static_cast<char>(c));
    while (u == kEsc && holds_read_bytes(f)) {
        const int d = getc_unlocked(f);
        key += static_cast<char>(d);
        bool whole = false;
        size_t length = key_length(key, 0, &whole);
        if (key.size() == 2 && d != '[' && d != 'O') length = 1;
        if (length < key.size()) {
            std::ungetc(d, f);
            key.pop_back();
            break;
        }
        if (whole) break;
    }
    push_key(key);
    return true;
}

bool LinuxPlatform::take_pasted_line(FILE* f, std::string* into) {
    if (pasted_taken_ < pasted_.size()) {
        const size_t end = pasted_.find('\n', pasted_taken_);
        // A line begun and not ended: the person ends it on the terminal.
        if (end == std::string::npos && f == text_) return take_edited_line(into);
        const size_t next = end == std::string::npos ? pasted_.size() : end + 1;
        into->append(pasted_, pasted_taken_, next - pasted_taken_);
        pasted_taken_ = next;
        // A line begun there goes on with what the terminal gives next.
        pasted_line_open_ = end == std::string::npos;
        if (pasted_taken_ == pasted_.size()) {
            pasted_.clear();
            pasted_taken_ = 0;
        }
        return true;
    }
    // The end typed on a line begun by a paste and emptied.
    if (text_ended_ && f == text_) return true;
    // Keys pressed after a wait, before the next line is typed: keys for
    // the waits to come.
    if (pasted_line_open_) {
        pasted_line_open_ = false;
        return false;
    }
    if (f != text_ || std::feof(f) || !at_line_start(f) || !text_from_terminal()) return false;
    if (!wait_for_input(f)) return false;
    for (;;) {
        const int c = getc_unlocked(f);
        if (c == EOF || !take_key(f, c, false) || !holds_read_bytes(f)) return false;
    }
}

// Lines typed ahead on the terminal in its line mode, or the end of input
// typed: keys at the start of the lines are keys; the first text, and the
// end, are the text reader's.  True when the wait is answered so: by the
// first key taken, else as for Enter (text is next).
bool LinuxPlatform::take_keys_ahead(int fd) {
    FILE* f = text_;
    // The text ended (Ctrl+D): what the terminal gives now answers the wait.
    if (std::feof(f)) return false;
    if (!readable(fd)) return false;
    if (!at_line_start(f)) return true;  // the rest of a long line
    for (;;) {
        const int c = getc_unlocked(f);
        // The end typed ahead is the reader's, which meets it after the
        // wait: the keys typed ahead of it answer the wait, else a key
        // pressed now does.
        if (c == EOF) return !keys_.empty();
        if (!take_key(f, c, true)) return true;
        if (!holds_read_bytes(f) && !readable(fd)) return true;
    }
}

// The next byte the terminal gives in key mode, waited for up to timeout_ms
// (-1: for as long as it takes).  -1 when none came in time, a stop signal
// ended the wait, or the terminal did (hung up, closed: noted as a hang-up,
// see terminal_gone()).  A read that finds nothing is no byte: poll() also
// wakes for bytes that the shell takes once the run was stopped (Ctrl+Z)
// and given the terminal back, and the wait goes on; in the background it
// waits until the run is in the foreground again.  Where resumes_seen is
// given, kResumed is returned once the run went on after a stop since
// *resumes_seen, which is then brought up to date.
int LinuxPlatform::read_byte(int timeout_ms, sig_atomic_t* resumes_seen) {
    struct pollfd p = {g_tty_fd, POLLIN, 0};
    for (;;) {
        if (!until_foreground(g_tty_fd)) return -1;
        key_mode_again();
        if (resumes_seen != nullptr && *resumes_seen != g_resumes) {
            *resumes_seen = g_resumes;
            return kResumed;
        }
        const int r = poll_until_stopped(&p, timeout_ms);
        if (r < 0 && errno == EINTR) {
            if (stop_signal() != 0) return -1;
            continue;
        }
        if (r == 0) return -1;
        unsigned char c;
        const ssize_t n = r > 0 ? read(g_tty_fd, &c, 1) : -1;
        if (n == 1) return c;
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // EIO: the run went to the background since the poll.
        if (n < 0 && errno == EIO && !in_foreground(g_tty_fd)) continue;
        // The terminal is gone: never a key, nor the end of a line.
        terminal_gone(g_tty_fd);
        return -1;
    }
}

void LinuxPlatform::read_waiting(std::string* into) {
    char buf[4096];  // the most a terminal holds unread
    for (;;) {
        const ssize_t n = read(g_tty_fd, buf, sizeof buf);
        if (n > 0)
            into->append(buf, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            return;
    }
}

// What the terminal holds when a wait begins was typed in its normal mode,
// taken in (a carriage return as a line feed) and echoed as that mode does;
// a line begun there is held until its end.  It is read in that mode without
// its line editing, before the wait switches to key mode: the bytes that come
// on meanwhile (the rest of a paste) are taken in and echoed alike, and none
// is read raw among them, as it would be once key mode is on.  The signals
// the wait handles are held off until the terminal is back as found.
void LinuxPlatform::read_typed_ahead(std::string* into) {
    struct termios lines_off = g_found;
    lines_off.c_lflag &= ~ICANON;
    lines_off.c_cc[VMIN] = 0;
    lines_off.c_cc[VTIME] = 0;
    sigset_t held, before;
    sigemptyset(&held);
    for (const WaitSignal& w : g_wait_signals) sigaddset(&held, w.sig);
    sigprocmask(SIG_BLOCK, &held, &before);
    if (tcsetattr(g_tty_fd, TCSANOW, &lines_off) == 0) {
        read_waiting(into);
        tcsetattr(g_tty_fd, TCSANOW, &g_found);
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

// What the terminal gave during a wait, raw, the first typed_before bytes
// taken in by its normal mode before the wait (and echoed then): parted
// into keys and text.  Keys come first; text begins with the first
// character of text, or with a paste that came marked, and is text when a
// line end or such a paste follows, or two different characters: else
// those characters are keys too (a key held down, a letter pressed
// alone).  The text, as the normal mode takes it in, goes to the text
// reader; what the normal mode has not echoed is added to *shown.
void LinuxPlatform::part(const std::string& raw, size_t typed_before, const struct termios& normal,
                         bool text_here, std::string* shown) {
    bool whole = true;
    size_t at = 0;
    auto is_text = [&](size_t i) {
        return text_here &&
               (starts(raw, i, kPasteStart) || text_byte(static_cast<unsigned char>(raw[i])));
    };
    while (at < raw.size() && !is_text(at)) {
        const size_t n = key_length(raw, at, &whole);
        push_key(raw.substr(at, n));
        at += n;
    }
    if (at == raw.size()) return;
    bool text = false;
    std::string first;
    for (size_t i = at; i < raw.size() && !text; i += key_length(raw, i, &whole)) {
        const std::string key = raw.substr(i, key_length(raw, i, &whole));
        if (line_end(static_cast<unsigned char>(key[0])) || starts(raw, i, kPasteStart)) {
            text = true;
        } else if (text_byte(static_cast<unsigned char>(key[0]))) {
            if (first.empty()) first = key;
            text = key != first;
        }
    }
    if (!text) {
        while (at < raw.size()) {
            const size_t n = key_length(raw, at, &whole);
            push_key(raw.substr(at, n));
            at += n;
        }
        return;
    }
    const size_t fresh = typed_before > at ? typed_before : at;
    const std::string came = as_normal_mode_reads(without_paste_marks(raw.substr(fresh)), normal);
    pasted_ += raw.substr(at, fresh - at) + came;
    *shown += as_echoed(came, normal);
}

// The wait itself, on the terminal open on fd, which it puts in key mode
// and back: keys answer it; text (see part()) answers it as Enter.  -1
// when a stop signal ends it, or the terminal does.
int LinuxPlatform::wait_in_key_mode(int fd, bool text_here) {
    g_tty_fd = fd;
    tcgetattr(fd, &g_found);
    g_paste_marks = text_here && terminal_marks_pastes() ? 1 : 0;
    install_handlers();
    // What the terminal holds already was typed in its normal mode.
    std::string raw;
    read_typed_ahead(&raw);
    g_waiting = 1;
    enter_key_mode();
    size_t typed_before = raw.size();
    const size_t pasted_before = pasted_.size();
    std::string shown;
    while (keys_.empty() && pasted_.size() == pasted_before) {
        if (raw.empty()) {
            const int c = read_byte(-1);
            if (c < 0) break;
            raw += static_cast<char>(c);
            read_waiting(&raw);
        }
        // A key or a paste whose bytes are still coming is taken whole; a
        // key waits for them a moment, a paste to its end.
        bool in_paste = false;
        while (ends_inside(raw, &in_paste) || (in_paste && text_here)) {
            const int c = read_byte(in_paste ? -1 : 30);
            if (c < 0) break;
            raw += static_cast<char>(c);
            read_waiting(&raw);
        }
        const struct termios normal = g_found;
        part(raw, typed_before, normal, text_here, &shown);
        raw.clear();
        typed_before = 0;
    }
    end_wait();
    remove_handlers();
    const bool took_text = pasted_.size() != pasted_before;
    // Text is followed by what came before the terminal was back in its
    // normal mode, which it gives, as it came, as one line of its own.
    // What comes later is read by the text reader itself.
    int queued = 0;
    if (took_text && ioctl(fd, FIONREAD, &queued) == 0 && queued > 0) {
        std::string late;
        read_waiting(&late);
        const std::string came = as_normal_mode_reads(without_paste_marks(late), g_found);
        pasted_ += came;
        shown += as_echoed(came, g_found);
    }
    show_whole_lines(shown);
    g_tty_fd = -1;
    if (!keys_.empty()) return next_key();
    return took_text ? kEnter : -1;
}

int LinuxPlatform::read_key() {
    if (!keys_.empty()) return next_key();
    // Without a terminal (found once for the run) there is nothing to read.
    if (!has_terminal()) return -1;
    // Text waiting for the text reader is the next input, not the answer:
    // the rest of a paste taken from the terminal.
    if (pasted_taken_ < pasted_.size()) return kEnter;
    const int fd = open(tty_path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        note_if_terminal_gone(errno);
        return -1;
    }
    // A wait reached in the background is the wait of the foreground.
    struct termios tio;
    if (!until_foreground(fd) || tcgetattr(fd, &tio) != 0) {
        terminal_gone(fd);
        close(fd);
        return -1;
    }
    const bool text_here = text_from_terminal();
    int key = -1;
    if (text_here && (holds_read_bytes(text_) || ((tio.c_lflag & ICANON) && take_keys_ahead(fd))))
        key = keys_.empty() ? kEnter : next_key();
    else
        key = wait_in_key_mode(fd, text_here);
    close(fd);
    return key;
}

// The line begun by the text a key wait took (*line, which ends in no line
// end), edited on the terminal as its line mode edits a typed line, after
// everything the run wrote before it: Backspace, Ctrl+U and Ctrl+W (the
// terminal's own erase, kill and word-erase characters) erase, Enter ends
// the line, Ctrl+D hands it on as it stands, or ends the text where the
// line is empty.  Keys are no text: other control keys and escape
// sequences change nothing; a paste adds its text, up to a line end in it.
// What comes after the line's end is parted as at a wait.
LinuxPlatform::Edited LinuxPlatform::edit_line(std::string* line) {
    flush_before_wait();
    const int fd = open(tty_path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        note_if_terminal_gone(errno);
        return stop_signal() != 0 ? Edited::kStopped : Edited::kAsItStands;
    }
    if (!until_foreground(fd) || tcgetattr(fd, &g_found) != 0) {
        terminal_gone(fd);
        close(fd);
        return stop_signal() != 0 ? Edited::kStopped : Edited::kAsItStands;
    }
    g_tty_fd = fd;
    g_paste_marks = terminal_marks_pastes() ? 1 : 0;
    install_handlers();
    g_waiting = 1;
    enter_key_mode();
    const struct termios normal = g_found;
    auto is = [&](int c, int which) {
        return normal.c_cc[which] != _POSIX_VDISABLE && c == normal.c_cc[which];
    };
    EditedLine edited(line, normal);
    edited.show(terminal_line_open());
    sig_atomic_t resumes = g_resumes;
    std::string after;  // what a paste holds after the line's end
    Edited how = Edited::kAsItStands;
    for (;;) {
        const int c = read_byte(-1, &resumes);
        if (c == kResumed) {
            edited.show_again();
            continue;
        }
        if (c < 0) {
            how = stop_signal() != 0 ? Edited::kStopped : Edited::kAsItStands;
            if (how == Edited::kStopped) edited.leave();
            // Gone where SIGHUP is ignored (nohup): the text ends there,
            // without the line begun.
            if (how == Edited::kAsItStands && terminal_gone(fd)) {
                line->clear();
                how = Edited::kEnd;
            }
            break;
        }
        if (line_end(static_cast<unsigned char>(c))) {
            edited.end();
            how = Edited::kLine;
            break;
        }
        if (is(c, VEOF)) {
            how = edited.empty() ? Edited::kEnd : Edited::kAsItStands;
            break;
        }
        if (is(c, VERASE) || c == 0x7F || c == '\b') {
            edited.erase_character();
        } else if (is(c, VKILL)) {
            edited.erase_line();
        } else if ((normal.c_lflag & IEXTEN) && is(c, VWERASE)) {
            edited.erase_word();
        } else if (c == kEsc) {
            std::string raw(1, static_cast<char>(kEsc));
            bool in_paste = false;
            while (ends_inside(raw, &in_paste) || in_paste) {
                const int d = read_byte(in_paste ? -1 : 30);
                if (d < 0) break;
                raw += static_cast<char>(d);
            }
            if (!starts(raw, 0, kPasteStart)) continue;
            const std::string text = as_normal_mode_reads(without_paste_marks(raw), normal);
            const size_t end = text.find('\n');
            edited.add(text.substr(0, end));
            if (end == std::string::npos) continue;
            edited.end();
            after = text.substr(end + 1);
            how = Edited::kLine;
            break;
        } else if (text_byte(static_cast<unsigned char>(c))) {
            edited.add(std::string(1, static_cast<char>(c)));
        }
    }
    end_wait();
    remove_handlers();
    // The rest of a paste is the next text; what was typed after the line's
    // end, before the terminal was back in its normal mode, is parted.
    std::string shown = as_echoed(after, normal);
    pasted_ += after;
    int queued = 0;
    if (how != Edited::kStopped && ioctl(fd, FIONREAD, &queued) == 0 && queued > 0) {
        std::string late;
        read_waiting(&late);
        part(late, 0, normal, true, &shown);
    }
    show_whole_lines(shown);
    g_tty_fd = -1;
    close(fd);
    return how;
}

bool LinuxPlatform::take_edited_line(std::string* into) {
    std::string line = pasted_.substr(pasted_taken_);
    pasted_.clear();
    pasted_taken_ = 0;
    const Edited how = edit_line(&line);
    if (how == Edited::kStopped && line.empty()) return false;
    into->append(line);
    // A line handed on as it stands goes on with what the terminal gives.
    pasted_line_open_ = how != Edited::kLine;
    text_ended_ = how == Edited::kEnd;
    return true;
}

void LinuxPlatform::sleep_ms(unsigned ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::time_t LinuxPlatform::now() { return std::time(nullptr); }

bool LinuxPlatform::stdout_is_terminal() { return isatty(STDOUT_FILENO) == 1; }

bool LinuxPlatform::has_terminal() {
    // A run keeps or lacks its terminal from start to end, but for a hang-up,
    // which takes it away: one open() tells.
    if (hung_up()) return false;
    if (terminal_ < 0) {
        const int fd = open(tty_path_.c_str(), O_RDWR | O_NOCTTY);
        terminal_ = fd >= 0 && isatty(fd) == 1 ? 1 : 0;
        if (fd >= 0) close(fd);
    }
    return terminal_ == 1;
}

bool LinuxPlatform::text_waits_for_person(FILE* f) {
    if (f != text_ || pasted_taken_ < pasted_.size() || !text_from_terminal()) return false;
    // In its line mode the terminal is readable once a whole line is typed.
    struct pollfd p = {fileno(f), POLLIN, 0};
    return poll(&p, 1, 0) == 0;
}

void LinuxPlatform::show_text_prompt(const std::string& text) {
    if (text.empty() || !text_from_terminal()) return;
    flush_before_wait();
    const int fd = open(tty_path_.c_str(), O_WRONLY | O_NOCTTY);
    if (fd < 0) return;
    for (size_t at = 0; at < text.size();) {
        const ssize_t n = write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        at += static_cast<size_t>(n);
    }
    close(fd);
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
        // Where SIGPIPE is ignored, the reader's leaving shows only here.
        if (g_flush_errors[i] == EPIPE) note_reader_left_if_gone();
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
    if (g_flush_errors[0] == EPIPE) note_reader_left_if_gone();
}

void put_stdout(const char* text) { put_stdout(text, std::strlen(text)); }

void set_held_output(void (*flush)(void*), void* context) {
    g_held_flush = flush;
    g_held_context = flush != nullptr ? context : nullptr;
}

bool watched() { return current().has_terminal(); }

void read_text_from(FILE* f) { current().read_text_from(f); }

bool take_pasted_line(FILE* f, std::string* into) {
    return !holds_read_bytes(f) && current().take_pasted_line(f, into);
}

bool text_waits_for_person(FILE* f) {
    return !holds_read_bytes(f) && current().text_waits_for_person(f);
}

bool text_hung_up(FILE* f) {
    struct stat st;
    if (f == nullptr || fstat(fileno(f), &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    return terminal_gone(fileno(f)) && stop_signal() != 0;
}

bool stream_terminal_gone(FILE* f) {
    const int fd = f == stdout ? STDOUT_FILENO : f == stderr ? STDERR_FILENO : -1;
    const int error = errno;  // the failure's, for the caller to report
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || !terminal_gone(fd)) {
        errno = error;
        return false;
    }
    __fpurge(f);
    std::clearerr(f);
    g_flush_errors[fd == STDOUT_FILENO ? 0 : 1] = 0;
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0 && null != fd) {
        dup2(null, fd);
        close(null);
    }
    return true;
}

void show_text_prompt(const std::string& text) { current().show_text_prompt(text); }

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
