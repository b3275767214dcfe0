// The programs run as a person runs them: in a folder of their own, on a
// pseudo-terminal (its controlling terminal, and standard input and output
// where the case says so) or through an interactive shell with job control
// on one.  What the person types is written to the terminal's master side,
// and every wait for the process is bounded.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/process_end.h"
#include "tests/e2e/temp_dir.h"

namespace e2e {

// The word-class lines, one written before every key wait.
inline std::vector<std::string> class_lines(const std::string& err) {
    static const std::string marker = "\n  Parts-of-Speech=";
    std::vector<std::string> lines;
    for (size_t at = err.find(marker); at != std::string::npos; at = err.find(marker, at + 1)) {
        const size_t end = err.find('\n', at + marker.size());
        lines.push_back(
            err.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at));
    }
    return lines;
}

// How the program is started: in its folder, standard input empty, in a
// session of its own (with the terminal given, or none).
struct Start {
    std::string program;
    std::vector<std::string> args;
    std::string stdout_name;  // in the folder
    int err_fd;               // the error stream
    int terminal = -1;        // a pseudo-terminal's slave, or none
    int in_fd = -1;           // standard input, else empty
    int out_fd = -1;          // standard output, else the file stdout_name
    rlim_t file_limit = RLIM_INFINITY;
    std::vector<std::string> env = {};  // NAME=value, set for the program
    std::vector<int> ignored = {};      // signals ignored, as nohup or trap '' leave them
};

inline pid_t start(const TempDir& dir, const Start& s) {
    const std::string path = std::string(FW_BIN_DIR) + "/" + s.program;
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : s.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(dir.path().c_str()) != 0) _exit(127);
    setsid();
    if (s.terminal >= 0 && ioctl(s.terminal, TIOCSCTTY, 0) != 0) _exit(127);
    const int in = s.in_fd >= 0 ? s.in_fd : open("/dev/null", O_RDONLY);
    const int out =
        s.out_fd >= 0 ? s.out_fd : open(s.stdout_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(s.err_fd, 2);
    // No other end of the test's pipes stays open in the program.
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    // Every signal as a terminal's shell leaves it, whatever the test run
    // inherited (under nohup SIGHUP is ignored, and would stay so), but for
    // those the case ignores.  SIGXFSZ so too: the program itself makes a
    // write past the limit fail with EFBIG, as on a full disk.
    signals_as_a_shell_leaves_them(s.ignored);
    for (const std::string& e : s.env) putenv(const_cast<char*>(e.c_str()));
    const struct rlimit limit = {s.file_limit, s.file_limit};
    setrlimit(RLIMIT_FSIZE, &limit);
    execv(argv[0], argv.data());
    _exit(127);
}

// Starts the program as s says on a pseudo-terminal of its own, its
// controlling terminal (and its standard input where text_here says so,
// its standard output where output_here does), the error stream going to
// stderr.txt in the folder; the terminal's master side in *master.  -1
// when no terminal or file could be had.
inline pid_t start_on_terminal(const TempDir& dir, Start s, int* master, bool text_here = false,
                               bool output_here = false) {
    int slave = -1;
    if (openpty(master, &slave, nullptr, nullptr, nullptr) != 0) return -1;
    s.err_fd = open((dir.path() + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    s.terminal = slave;
    if (text_here) s.in_fd = slave;
    if (output_here) s.out_fd = slave;
    const pid_t pid = s.err_fd >= 0 ? start(dir, s) : -1;
    close(slave);
    if (s.err_fd >= 0) close(s.err_fd);
    return pid;
}

// The fields of /proc/PID/stat after the program's name ("S ppid ..."),
// empty when the process is gone.
inline std::string stat_fields(pid_t pid) {
    const std::string stat = "/proc/" + std::to_string(pid) + "/stat";
    char buf[512] = "";
    const int fd = open(stat.c_str(), O_RDONLY);
    const ssize_t n = fd >= 0 ? read(fd, buf, sizeof buf - 1) : -1;
    if (fd >= 0) close(fd);
    if (n <= 0) return {};
    buf[n] = '\0';
    const char* after = std::strrchr(buf, ')');  // "pid (name) S ppid ..."
    return after == nullptr || after[1] == '\0' ? std::string() : std::string(after + 2);
}

// The state of the process as the system shows it ('R' running, 'S'
// asleep, 'Z' ended), '\0' when it is gone.
inline char run_state(pid_t pid) {
    const std::string fields = stat_fields(pid);
    return fields.empty() ? '\0' : fields[0];
}

// Whether the program has switched the terminal to reading single keys.
inline bool reading_keys(int master) {
    struct termios tio;
    return tcgetattr(master, &tio) == 0 && (tio.c_lflag & ICANON) == 0;
}

// Whether the process is blocked in the system call numbered nr.
inline bool in_syscall(pid_t pid, long nr) {
    const std::string path = "/proc/" + std::to_string(pid) + "/syscall";
    char buf[64] = "";
    const int fd = open(path.c_str(), O_RDONLY);
    const ssize_t n = fd >= 0 ? read(fd, buf, sizeof buf - 1) : -1;
    if (fd >= 0) close(fd);
    return n > 0 && std::strtol(buf, nullptr, 10) == nr && run_state(pid) == 'S';
}

// A process on the master side of a pseudo-terminal: what a person types
// is written to the terminal, and what the terminal shows is read as it
// comes, so that the process never waits for a full terminal.  Every wait
// is bounded; the process is killed when it has not ended with the object.
class OnTerminal {
  public:
    ~OnTerminal() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }
    OnTerminal(const OnTerminal&) = delete;
    OnTerminal& operator=(const OnTerminal&) = delete;

    // The terminal closes (its window is closed): the master side is
    // closed, and the terminal hangs up.
    void hang_up() {
        if (master_ >= 0) close(master_);
        master_ = -1;
    }
    // What the person types or pastes: written at once, as a terminal sends
    // it (Enter is a carriage return).
    bool type(const std::string& bytes) {
        return write(master_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    // Everything the terminal has shown so far: the echo of what is typed,
    // and what the processes write to the terminal itself.
    const std::string& shown() {
        take_shown();
        return shown_;
    }
    // The screen is no longer read, and is filled up to what the terminal
    // holds: a process that writes to the terminal then waits for room
    // until release_screen().  False where it could not be filled within
    // 30 s.  A write to the terminal is refused once its buffers are full,
    // but the system moves what they hold on to the master side's own
    // input buffer a moment later, which makes room again: the screen is
    // filled until that buffer is full too (it holds a byte less than its
    // 4,096), and then once more, so that no room comes after.
    bool hold_screen() {
        take_shown();
        screen_held_ = true;
        const char* slave = ptsname(master_);
        const int fd = slave != nullptr ? open(slave, O_WRONLY | O_NONBLOCK | O_NOCTTY) : -1;
        if (fd < 0) return false;
        const std::string filler(4096, '.');
        auto fill = [&] {
            ssize_t n;
            while ((n = write(fd, filler.data(), filler.size())) > 0) {
            }
            return n < 0 && errno == EAGAIN;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        bool held = false;
        while (!held && fill() && std::chrono::steady_clock::now() < deadline) {
            int queued = 0;
            held = ioctl(master_, FIONREAD, &queued) == 0 && queued >= 4095 && fill();
            if (!held) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        close(fd);
        return held;
    }
    // The screen is read again, and what waited for room is shown.
    void release_screen() {
        screen_held_ = false;
        take_shown();
    }
    // Polls `done` until it holds (true), the process ends or 30 s pass
    // (false).
    template <typename Done>
    bool until(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
            if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
            if (ended_) return false;
            if (done()) return true;
            take_shown();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

  protected:
    OnTerminal() = default;
    // The process pid runs on the terminal whose master side is master.
    void watch(int master, pid_t pid) {
        master_ = master;
        pid_ = pid;
        if (master_ >= 0) fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    // Waits until the process ends: its exit status, -1 when it did not end
    // in time.
    int exit_status() {
        until([] { return false; });
        return ended_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

    // Whether the process has ended (seen by until()), and its wait status.
    bool ended() const { return ended_; }
    int status() const { return status_; }

    int master_ = -1;
    pid_t pid_ = -1;

  private:
    void take_shown() {
        if (screen_held_) return;
        char buf[4096];
        ssize_t n;
        while ((n = read(master_, buf, sizeof buf)) > 0) shown_.append(buf, static_cast<size_t>(n));
    }

    std::string shown_;
    bool screen_held_ = false;
    bool ended_ = false;
    int status_ = 0;
};

// A person at a terminal running the program without an input file: the
// terminal (a pseudo-terminal here) is the program's controlling terminal
// and its standard input, with the line editing a shell leaves; the text
// goes to out.txt (or, where output_on_screen says so, to the terminal),
// the word classes to stderr.txt.
class TerminalConsole : public OnTerminal {
  public:
    TerminalConsole(const TempDir& dir, const char* program, bool output_on_screen = false)
        : dir_(dir) {
        int master = -1;
        Start s{program, {"-SE-", "-O", "out.txt"}, "stdout.txt", -1};
        if (output_on_screen) s.args = {"-SE-"};
        s.env = {"TERM=xterm"};  // a terminal that marks pastes
        const pid_t pid = start_on_terminal(dir, s, &master, true, output_on_screen);
        watch(master, pid);
    }

    // Waits until the program waits for a key with `classes` word-class
    // lines written; false when it ended or the time ran out first.
    // The program has its terminal out of line editing before it looks for
    // text already there and then sleeps for the key: a key sent before it
    // sleeps would be text typed ahead.
    bool waits_for_key(size_t classes) {
        return until([&] {
            return reading_keys(master_) && run_state(pid_) == 'S' &&
                   class_lines(dir_.read("stderr.txt")).size() >= classes;
        });
    }
    // Waits until the key is taken: the terminal edits lines again.
    bool key_taken() {
        return until([&] { return !reading_keys(master_); });
    }
    // Waits until the program pauses (sleeps) with the terminal in its line
    // mode: morvelw's pause before a meaning label.
    bool pauses() {
        return until([&] {
            return !reading_keys(master_) &&
                   (in_syscall(pid_, SYS_clock_nanosleep) || in_syscall(pid_, SYS_nanosleep));
        });
    }
    // Waits until the file `name` holds `text`.
    bool writes(const std::string& name, const std::string& text) {
        return until([&] { return dir_.read(name) == text; });
    }
    // Whether the program sleeps for what the terminal gives next (in
    // ppoll(): a key, or text).
    bool sleeps_for_input() { return in_syscall(pid_, SYS_ppoll); }
    // Waits until the run ends: its exit status, -1 when it did not end in
    // time.
    int ends() { return exit_status(); }
    // Ends the input (Ctrl+D on an empty line) and waits for the end of the
    // run: its exit status, -1 when it did not end in time.
    int end_of_input() {
        if (!key_taken() || !type("\x04")) return -1;
        return exit_status();
    }

  private:
    const TempDir& dir_;
};

// The parent of process pid, 0 when it is gone.
inline pid_t parent_of(pid_t pid) {
    const std::string fields = stat_fields(pid);  // "S ppid ..."
    return fields.size() > 2 ? static_cast<pid_t>(std::atoi(fields.c_str() + 2)) : 0;
}

// The processes whose parent is pid.
inline std::vector<pid_t> children(pid_t pid) {
    std::vector<pid_t> found;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) return found;
    while (const struct dirent* e = readdir(proc)) {
        const pid_t p = static_cast<pid_t>(std::atoi(e->d_name));
        if (p > 0 && parent_of(p) == pid) found.push_back(p);
    }
    closedir(proc);
    return found;
}

// A person's interactive shell with job control on a pseudo-terminal, in
// the folder given: commands are typed, and a command run with run() is
// known done by a file it makes.  The program it starts is found among its
// children.
class ShellTerminal : public OnTerminal {
  public:
    // env: NAME=value, set for the shell and what it runs.
    ShellTerminal(const TempDir& dir, std::vector<std::string> shell,
                  std::vector<std::string> env = {})
        : dir_(dir) {
        int master = -1;
        const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
        if (pid != 0) {
            watch(master, pid);
            return;
        }
        if (chdir(dir.path().c_str()) != 0) _exit(127);
        setenv("HISTFILE", "/dev/null", 1);
        setenv("PS1", "$ ", 1);
        unsetenv("ENV");
        for (std::string& e : env) putenv(e.data());
        for (int fd = 3; fd < 1024; ++fd) close(fd);
        // A person's shell at a new terminal, whatever the test run was
        // started with (under nohup its jobs would ignore SIGHUP).
        signals_as_a_shell_leaves_them();
        std::vector<char*> argv;
        for (std::string& a : shell) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    ~ShellTerminal() {
        if (program_ > 0) kill(program_, SIGKILL);
    }

    bool run(const std::string& command) {
        const std::string done = ".done" + std::to_string(++runs_);
        return type(command + "; : >" + done + "\r") &&
               until([&] { return access((dir_.path() + "/" + done).c_str(), F_OK) == 0; });
    }
    // Starts the program in the foreground, its text from the terminal;
    // its pid, -1 when it did not start.
    // Where keep_status says so, the program runs in a subshell that
    // writes its exit status to status.txt, also once the terminal and the
    // shell are gone (a hang-up is trapped there, and the program gets it).
    pid_t start(const char* program, bool keep_status = false) {
        return start(program, "-SE- -O out.txt >stdout.txt 2>stderr.txt",
                     keep_status ? ":" : nullptr);
    }
    // Starts the program in the foreground with `args` (its arguments and
    // redirections, as the shell reads them); its pid, -1 when it did not
    // start.  Where hang_up is given, the program runs in a subshell that
    // traps a hang-up with that action (":", which leaves the program
    // SIGHUP's default action; "''", which leaves it ignored, as a launcher
    // that ignores it does) and writes its exit status to status.txt, also
    // once the terminal and the shell are gone.
    pid_t start(const char* program, const std::string& args, const char* hang_up) {
        const std::string command = std::string("'") + FW_BIN_DIR + "/" + program + "' " + args;
        const bool keep_status = hang_up != nullptr;
        if (!type(keep_status ? std::string("(trap ") + hang_up + " HUP; " + command +
                                    "; echo $? >status.txt)\r"
                              : command + "\r"))
            return -1;
        until([&] {
            std::vector<pid_t> below = children(pid_);
            for (size_t i = 0, n = below.size(); keep_status && i < n; ++i)
                for (const pid_t p : children(below[i])) below.push_back(p);
            for (const pid_t p : below) {
                char exe[4096];
                const std::string link = "/proc/" + std::to_string(p) + "/exe";
                const ssize_t n = readlink(link.c_str(), exe, sizeof exe - 1);
                if (n <= 0) continue;
                exe[n] = '\0';
                const char* slash = std::strrchr(exe, '/');
                if (slash != nullptr && std::strcmp(slash + 1, program) == 0) program_ = p;
            }
            return program_ > 0;
        });
        return program_;
    }
    // Whether the terminal reads single keys without echo.
    bool in_key_mode() {
        struct termios tio;
        return tcgetattr(master_, &tio) == 0 && (tio.c_lflag & (ICANON | ECHO)) == 0;
    }
    // Leaves the shell; false when it does not end.
    bool leave() { return type("exit\r") && exit_status() == 0; }

  private:
    const TempDir& dir_;
    pid_t program_ = -1;
    int runs_ = 0;
};

}  // namespace e2e
