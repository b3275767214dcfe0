// What the programs write, as a user relies on it, through the real
// executables with the default dictionaries.  A batch run (no terminal)
// writes its output and its console streams in blocks and loses nothing; an
// output that fails half-way through the run is reported with the reason and
// a status that is not 0; a run on a terminal has written every line, also
// to a file or pipe behind the console streams, before it waits for a key.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/plain_sentences.h"
#include "tests/e2e/process_end.h"
#include "tests/e2e/program_start.h"
#include "tests/e2e/temp_dir.h"
#include "tests/e2e/terminal_run.h"

namespace {

using e2e::ends_within;
using e2e::grows_beyond;
using e2e::open_in;
using e2e::read_to_end;
using e2e::TempDir;
using e2e::wait_status;

const auto& kSentences = e2e::kPlainSentences;
constexpr size_t kCount = std::size(kSentences);

using e2e::plain_text;

using e2e::children;
using e2e::class_lines;
using e2e::exit_status;
using e2e::in_syscall;
using e2e::OnTerminal;
using e2e::reading_keys;
using e2e::run_state;
using e2e::ShellTerminal;
using e2e::Start;
using e2e::start;
using e2e::start_on_terminal;
using e2e::TerminalConsole;

// Runs the program without a terminal; its error stream is read through a
// pipe, which no file-size limit touches.
struct Outcome {
    int status;
    std::string err;
};
Outcome run_batch(const TempDir& dir, Start s) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return {-1, ""};
    s.err_fd = pipe_fds[1];
    const pid_t pid = start(dir, s);
    close(pipe_fds[1]);
    const std::string err = read_to_end(pipe_fds[0]);
    close(pipe_fds[0]);
    return {exit_status(pid), err};
}

// A batch run long enough to fill every buffer many times: the output holds
// every sentence and the error stream every word-class line, in order.
TEST(ConsoleStreams, BatchRunWritesEverythingInOrder) {
    constexpr size_t kRepeats = 300;
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        TempDir dir;
        const std::string text = plain_text(kRepeats);
        dir.write("in.txt", text);
        const Outcome o =
            run_batch(dir, {program, {"in.txt", "out.txt", "-SE-", "-N"}, "stdout.txt", -1});
        EXPECT_EQ(o.status, 0) << o.err.substr(0, 400);
        EXPECT_EQ(dir.read("out.txt"), text);
        // The same sentences give the same lines, repeat after repeat.
        const std::vector<std::string> lines = class_lines(o.err);
        ASSERT_EQ(lines.size(), kCount * kRepeats);
        for (size_t i = kCount; i < lines.size(); ++i)
            ASSERT_EQ(lines[i], lines[i % kCount]) << "line " << i;
        size_t bytes = 0;
        for (const std::string& l : lines) bytes += l.size();
        EXPECT_EQ(bytes, o.err.size());  // nothing else, nothing cut
        if (std::string(program) == "quiblexw") {
            EXPECT_EQ(dir.read("output.txt"), text);
        }
    }
}

// An output that stops taking bytes in the middle of the run (here a file
// size limit, which does not kill the program; a full disk alike) ends the
// run with the reason and status 255.  The failure shows at the next write
// of the output's buffer, not after a given sentence: the file holds the
// start of what a run without the limit writes, up to the limit.  (Beside
// an output file, standard output goes to /dev/null, which no limit
// touches.)
TEST(ConsoleStreams, OutputFailingHalfWayIsReported) {
    constexpr rlim_t kLimit = 8 * 1024;
    const struct {
        const char* program;
        bool to_file;  // the output file, else standard output
        const char* says;
    } cases[] = {
        {"morvelw", true, "Error 27 writing file out.txt: File too large\n"},
        {"quiblexw", true, "Error 27 writing file out.txt: File too large\n"},
        {"morvelw", false, "Error 27 writing file (standard output): File too large\n"},
        {"quiblexw", false, "Error 27 writing file (standard output): File too large\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + (c.to_file ? " to a file" : " to standard output"));
        TempDir dir;
        dir.write("in.txt", plain_text(150));
        Start s{c.program, {"in.txt", "-SE-", "-N"}, "stdout.txt", -1};
        if (c.to_file) {
            s.args.insert(s.args.begin() + 1, "out.txt");
            s.out_fd = open("/dev/null", O_WRONLY);
        }
        const char* output = c.to_file ? "out.txt" : "stdout.txt";
        ASSERT_EQ(run_batch(dir, s).status, 0);
        const std::string whole = dir.read(output);
        ASSERT_GT(whole.size(), 4 * kLimit);
        s.file_limit = kLimit;
        const Outcome o = run_batch(dir, s);
        EXPECT_EQ(o.status, 255);
        EXPECT_NE(o.err.find(c.says), std::string::npos)
            << o.err.substr(o.err.size() > 400 ? o.err.size() - 400 : 0);
        EXPECT_EQ(dir.read(output), whole.substr(0, kLimit));
        if (s.out_fd >= 0) close(s.out_fd);
    }
}

// A run of the program on the terminal whose master side is given, its
// error stream stderr.txt in the folder: every key wait is answered with
// Enter, once the program sleeps for the key, until the run ends or 60 s
// pass (then it is killed).  at_wait(n) is called at the n-th wait,
// before the key is typed.  The waits counted; *status, the run's wait
// status, -1 when it did not end.
template <typename AtWait>
size_t answer_every_wait(const TempDir& dir, pid_t pid, int master, int* status, AtWait at_wait) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool done = false;
    *status = -1;
    auto exited = [&] { return done = done || waitpid(pid, status, WNOHANG) == pid; };
    size_t waits = 0;
    while (!done && std::chrono::steady_clock::now() < deadline) {
        // The next wait, or the end of the run.
        while (!exited() && !(reading_keys(master) && run_state(pid) == 'S') &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (done || !reading_keys(master)) break;
        at_wait(++waits);
        if (write(master, "\r", 1) != 1) break;
        // The key is taken once the terminal reads lines again or the
        // next word-class line is out.
        while (!exited() && reading_keys(master) &&
               class_lines(dir.read("stderr.txt")).size() == waits &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!done) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return waits;
}

// On a terminal, the output file and the console streams, here files that
// the C library would otherwise hold in blocks, have every line when the
// program asks for a key: the output up to the sentence before, the
// word-class line of the sentence now read.
TEST(ConsoleStreams, TerminalRunHasWrittenEverythingWhenAKeyIsAsked) {
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        TempDir dir;
        const std::string text = plain_text(1);
        dir.write("in.txt", text);
        int master = -1;
        const pid_t pid = start_on_terminal(
            dir, {program, {"in.txt", "out.txt", "-SE-", "-N"}, "stdout.txt", -1}, &master);
        ASSERT_GT(pid, 0);
        int status = -1;
        const size_t waits = answer_every_wait(dir, pid, master, &status, [&](size_t wait) {
            EXPECT_EQ(class_lines(dir.read("stderr.txt")).size(), wait);
            std::string before;
            for (size_t i = 0; i + 1 < wait && i < kCount; ++i)
                before += std::string(kSentences[i]) + "\n";
            EXPECT_EQ(dir.read("out.txt"), before);
        });
        close(master);
        EXPECT_NE(status, -1) << "the run did not end";
        EXPECT_EQ(waits, kCount);
        EXPECT_EQ(dir.read("out.txt"), text);
    }
}

// Text typed or piped in line by line while a person watches on the
// terminal: the output of a line is out before the program waits for the
// next one, which here never comes until the output is seen.
TEST(ConsoleStreams, ConsoleLineIsAnsweredBeforeTheNextIsRead) {
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        TempDir dir;
        int master = -1, slave = -1;
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        int lines[2];
        ASSERT_EQ(pipe(lines), 0);
        const int err = open_in(dir, "stderr.txt");
        ASSERT_GE(err, 0);
        // CON: the input is the console.
        Start s{program, {"CON", "out.txt", "-SE-", "-N"}, "stdout.txt", err, slave};
        s.in_fd = lines[0];
        const pid_t pid = start(dir, s);
        close(slave);
        close(err);
        close(lines[0]);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Answers every key wait until the program's output is `want`.
        auto answer_until = [&](const std::string& want) {
            while (dir.read("out.txt") != want && std::chrono::steady_clock::now() < deadline) {
                if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
                if (reading_keys(master)) {
                    if (write(master, "\r", 1) != 1) return false;
                    while (reading_keys(master) && std::chrono::steady_clock::now() < deadline)
                        std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            return dir.read("out.txt") == want;
        };
        const std::string first = std::string(kSentences[0]) + "\n";
        const std::string second = std::string(kSentences[1]) + "\n";
        ASSERT_EQ(write(lines[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
        EXPECT_TRUE(answer_until(first)) << dir.read("out.txt");
        ASSERT_EQ(write(lines[1], second.data(), second.size()),
                  static_cast<ssize_t>(second.size()));
        close(lines[1]);
        EXPECT_TRUE(answer_until(first + second)) << dir.read("out.txt");
        if (waitpid(pid, nullptr, WNOHANG) != pid) {
            answer_until("<missing>");  // any waits left, until the end of the run
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(master);
    }
}

// Lines pasted on the terminal are text, never the answer to a key wait:
// pasted ahead of the waits, the waits they meet end as for Enter; pasted
// during a wait, the paste is the next text, whole, read line by line with
// the terminal's own line ends, also where the terminal marks it as a
// paste (bracketed paste).  The wait that no text meets takes the key
// (Ctrl+A here: the grammar passes mend the last sentence).  Every line
// reaches the output and input.txt whole, without a carriage return or a
// mark, and is shown on the terminal as typed lines are.  The marking of
// pastes is off again when the run ends.
TEST(ConsoleStreams, TextPastedOnTheTerminalIsNeverTakenAsAKey) {
    const std::string typed = "It rains.\n";
    const std::string pasted = "A dog are barking.\nThe trees is tall.\n";
    auto replaced = [](std::string text, const std::string& by) {
        std::string out;
        for (const char c : text) out += c == '\n' ? by : std::string(1, c);
        return out;
    };
    enum When { kAhead, kDuringAWait, kMarkedDuringAWait };
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const When when : {kAhead, kDuringAWait, kMarkedDuringAWait}) {
            SCOPED_TRACE(std::string(program) + " " + std::to_string(when));
            TempDir dir;
            TerminalConsole t(dir, program);
            if (when == kAhead) {
                ASSERT_TRUE(t.type(replaced(typed + pasted, "\r")));
            } else {
                ASSERT_TRUE(t.type(replaced(typed, "\r")));
                ASSERT_TRUE(t.waits_for_key(1));
                const std::string paste = replaced(pasted, "\r");
                ASSERT_TRUE(
                    t.type(when == kDuringAWait ? paste : "\x1b[200~" + paste + "\x1b[201~"));
            }
            // The first wait that takes a key: the last sentence's.
            EXPECT_TRUE(t.waits_for_key(3)) << dir.read("out.txt");
            EXPECT_TRUE(t.type("\x01"));
            EXPECT_EQ(t.end_of_input(), 0);
            EXPECT_EQ(dir.read("out.txt"), "It rains.\nA dog are barking.\nThe trees are tall.\n");
            EXPECT_EQ(dir.read("input.txt"), typed + pasted);
            EXPECT_EQ(class_lines(dir.read("stderr.txt")).size(), 3u);
            const std::string& shown = t.shown();
            EXPECT_NE(shown.find(replaced(pasted, "\r\n")), std::string::npos) << shown;
            const size_t marking = shown.rfind("\x1b[?2004");
            if (marking != std::string::npos) {
                EXPECT_EQ(shown.substr(marking, 8), "\x1b[?2004l") << shown;
            }
        }
    }
}

// Keys pressed at the waits of a console run on a terminal are keys: Ctrl+A
// runs the grammar passes, an ordinary key and an arrow key (an escape
// sequence, several bytes at once) leave the sentence as the rule pass
// left it.
TEST(ConsoleStreams, KeysAtTheWaitsOfATerminalRunAreKeys) {
    const struct {
        const char* line;
        const char* key;
        const char* written;
    } steps[] = {
        {"The trees is tall.", "\x01", "The trees are tall."},
        {"A dog are barking.", "x", "A dog are barking."},
        {"The trees is tall.", "\x1b[A", "The trees is tall."},
    };
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        TempDir dir;
        TerminalConsole t(dir, program);
        std::string typed, written;
        size_t waits = 0;
        for (const auto& step : steps) {
            ASSERT_TRUE(t.key_taken());
            ASSERT_TRUE(t.type(std::string(step.line) + "\r"));
            ASSERT_TRUE(t.waits_for_key(++waits)) << step.line;
            ASSERT_TRUE(t.type(step.key));
            typed += std::string(step.line) + "\n";
            written += std::string(step.written) + "\n";
        }
        EXPECT_EQ(t.end_of_input(), 0);
        EXPECT_EQ(dir.read("out.txt"), written);
        EXPECT_EQ(dir.read("input.txt"), typed);
    }
}

// One keypress is one key, whatever its bytes: a letter of two bytes, an
// escape sequence (the Linux console's F1 is ESC [ [ A, two codes), Alt and
// a letter.  A key held down, or pressed several times quickly, is several
// keys, each answering a wait in turn as keys typed ahead with an input
// file do, also where the presses after the first come once the wait has
// ended, before the next line is typed.  None of them is text: input.txt
// holds the lines typed, whole, and the output their sentences.
TEST(ConsoleStreams, OneKeypressIsOneKeyAndNeverText) {
    const struct {
        const char* at_wait;  // sent at the first wait, in one write
        const char* after;    // sent once that wait has ended, before the next line
        size_t later;         // the waits after the first that these keys answer
        bool passes;          // the keys are Ctrl+A: the grammar passes run
    } cases[] = {
        {"\xc3\xa9", "", 0, false},    {"\xc3\xbc", "", 0, false},     {"\x1b[[A", "", 1, false},
        {"\x1bx", "", 0, false},       {"\x01\x01\x01", "", 2, true},  {"xxxx", "", 3, false},
        {"\x01", "\x01\x01", 2, true}, {"\x1b[A", "\x1b[B", 3, false},
    };
    const std::string line = "The trees is tall.";
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program) + " case " + std::to_string(&c - cases));
            TempDir dir;
            TerminalConsole t(dir, program);
            const std::string written = c.passes ? "The trees are tall.\n" : line + "\n";
            ASSERT_TRUE(t.type(line + "\r"));
            ASSERT_TRUE(t.waits_for_key(1));
            ASSERT_TRUE(t.type(c.at_wait));
            ASSERT_TRUE(t.key_taken());
            ASSERT_TRUE(t.type(c.after));
            std::string typed = line + "\n", out = written;
            for (size_t i = 0; i < c.later; ++i) {
                ASSERT_TRUE(t.type(line + "\r"));
                typed += line + "\n";
                out += written;
            }
            // The first wait that no key pressed before answers.
            ASSERT_TRUE(t.type("A dog are barking.\r"));
            EXPECT_TRUE(t.waits_for_key(c.later + 2)) << dir.read("input.txt");
            EXPECT_TRUE(t.type("\x01"));
            EXPECT_EQ(t.end_of_input(), 0);
            EXPECT_EQ(dir.read("input.txt"), typed + "A dog are barking.\n");
            EXPECT_EQ(dir.read("out.txt"), out + "A dog is barking.\n");
        }
    }
}

// A key pressed while the program is busy before a wait (morvelw's pause
// before a meaning label, or right behind the line, before the program has
// read it) answers that wait, and never enters the text.
TEST(ConsoleStreams, AKeyPressedWhileBusyAnswersTheNextWait) {
    const struct {
        const char* program;
        const char* line;
        const char* written;  // with Ctrl+A
        bool in_pause;        // the key is pressed in the pause, else with the line
    } cases[] = {
        {"morvelw", "The years is long.", "The years are long.", true},
        {"morvelw", "The trees is tall.", "The trees are tall.", false},
        {"quiblexw", "The trees is tall.", "The trees are tall.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.line);
        TempDir dir;
        TerminalConsole t(dir, c.program);
        if (c.in_pause) {
            ASSERT_TRUE(t.type(std::string(c.line) + "\r"));
            ASSERT_TRUE(t.pauses());
            ASSERT_TRUE(t.type("\x01"));
        } else {
            ASSERT_TRUE(t.type(std::string(c.line) + "\r\x01"));
        }
        const std::string written = std::string(c.written) + "\n";
        EXPECT_TRUE(t.writes("out.txt", written)) << dir.read("out.txt");
        ASSERT_TRUE(t.type("It rains.\r"));
        EXPECT_TRUE(t.waits_for_key(2)) << dir.read("input.txt");
        EXPECT_TRUE(t.type("x"));
        EXPECT_EQ(t.end_of_input(), 0);
        EXPECT_EQ(dir.read("input.txt"), std::string(c.line) + "\nIt rains.\n");
        EXPECT_EQ(dir.read("out.txt"), written + "It rains.\n");
    }
}

// The lines a terminal shows after the bytes given, as it draws them:
// carriage return, line feed and backspace move the cursor, text writes
// over what is under it, ESC [ K clears the rest of the line, other escape
// sequences (the marking of pastes) show nothing.  Blanks at the end of a
// line are left out.
std::vector<std::string> screen_lines(const std::string& bytes) {
    std::vector<std::string> lines(1);
    size_t col = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        std::string& line = lines.back();
        if (c == '\x1b') {
            size_t end = i + 1;
            if (end < bytes.size() && bytes[end] == '[') {
                ++end;
                while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
                if (end < bytes.size() && bytes[end] == 'K' && col < line.size()) line.erase(col);
            }
            i = end;
        } else if (c == '\r') {
            col = 0;
        } else if (c == '\n') {
            lines.emplace_back();
            col = 0;
        } else if (c == '\b') {
            if (col > 0) --col;
        } else {
            if (line.size() <= col) line.resize(col + 1, ' ');
            line[col++] = c;
        }
    }
    for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
    return lines;
}

// A line begun at a key wait (pasted, marked or not, after whole lines or
// alone) is the start of the next line, edited as a typed line is:
// Backspace, Ctrl+U and Ctrl+W erase on the screen and in the text alike.
// It is shown on a line of its own after the output of the sentence that
// waited, and what the text holds, in input.txt and the output, is what
// the screen showed.  The waits go on as ever: the edited line's wait
// takes Ctrl+A.
TEST(ConsoleStreams, ALineBegunAtAWaitIsEditedAsATypedLine) {
    const std::string first = "The trees is tall.";
    const struct {
        const char* pasted;              // at the first wait
        const char* typed;               // once the line begun is shown
        std::vector<std::string> lines;  // the whole lines pasted, then the line edited
        const char* written;             // the edited line's sentence, with Ctrl+A
    } cases[] = {
        {"\x1b[200~The dogs is barkng\x1b[201~",
         "\x7f\x7f\x7fking.\r",
         {"The dogs is barking."},
         "The dogs are barking."},
        {"\x1b[200~The dogs is barkng\x1b[201~",
         "\x15"
         "A dog are barking.\r",
         {"A dog are barking."},
         "A dog is barking."},
        {"\x1b[200~The dogs is barkng\x1b[201~",
         "\x17"
         "barking.\r",
         {"The dogs is barking."},
         "The dogs are barking."},
        {"The dogs is barkng",
         "\x7f\x7f\x7fking.\r",
         {"The dogs is barking."},
         "The dogs are barking."},
        {"\x1b[200~A dog are barking.\rThe dogs is barkng\x1b[201~",
         "\x7f\x7f\x7fking.\r",
         {"A dog are barking.", "The dogs is barking."},
         "The dogs are barking."},
    };
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program) + " case " + std::to_string(&c - cases));
            TempDir dir;
            TerminalConsole t(dir, program, true);
            ASSERT_TRUE(t.type(first + "\r"));
            ASSERT_TRUE(t.waits_for_key(1));
            ASSERT_TRUE(t.type(c.pasted));
            // The whole lines are through (each shown twice: typed or
            // pasted, and written); the line begun waits for its end.
            auto through = [&] {
                const std::string& shown = t.shown();
                for (size_t i = 0; i < c.lines.size(); ++i) {
                    const std::string whole = (i == 0 ? first : c.lines[i - 1]) + "\r\n";
                    size_t times = 0;
                    for (size_t at = shown.find(whole); at != std::string::npos;
                         at = shown.find(whole, at + 1))
                        ++times;
                    if (times < 2) return false;
                }
                return t.sleeps_for_input();
            };
            ASSERT_TRUE(t.until(through)) << dir.read("input.txt");
            ASSERT_TRUE(t.type(c.typed));
            EXPECT_TRUE(t.waits_for_key(c.lines.size() + 1)) << dir.read("input.txt");
            EXPECT_TRUE(t.type("\x01"));
            EXPECT_EQ(t.end_of_input(), 0);
            std::string typed = first + "\n";
            for (const std::string& line : c.lines) typed += line + "\n";
            EXPECT_EQ(dir.read("input.txt"), typed);
            // The echo of the line typed, the whole lines pasted (shown at
            // the wait), the output of each line before the edited one, the
            // edited line and its output.
            std::vector<std::string> screen{first};
            for (size_t i = 0; i + 1 < c.lines.size(); ++i) screen.push_back(c.lines[i]);
            screen.push_back(first);
            for (size_t i = 0; i + 1 < c.lines.size(); ++i) screen.push_back(c.lines[i]);
            screen.push_back(c.lines.back());
            screen.push_back(c.written);
            screen.emplace_back();
            // Beside them, the meaning labels of the words (" \\dogs\\=> dog").
            std::vector<std::string> shown = screen_lines(t.shown());
            std::erase_if(shown, [](const std::string& l) { return l.rfind(" \\", 0) == 0; });
            EXPECT_EQ(shown, screen) << t.shown();
        }
    }
}

// A sentence that Ctrl+D ends, the end typed on its line or on the next
// one typed ahead, gets its key wait as any other (Ctrl+A mends it); then
// the run ends at the end of the text.  Two sentences so ended get a wait
// each; a line without a sentence mark gets its wait at the end.
TEST(ConsoleStreams, ASentenceEndedByCtrlDGetsItsKeyWait) {
    const struct {
        const char* typed;
        size_t waits;
        const char* written;  // with Ctrl+A at every wait
    } cases[] = {
        {"The trees is tall.\x04\x04", 1, "The trees are tall.\n"},
        {"The trees is tall.\r\x04", 1, "The trees are tall.\n"},
        {"The trees is tall. A dog are barking.\x04\x04", 2,
         "The trees are tall. A dog is barking.\n"},
        {"The trees is tall\x04\x04", 1, "The trees are tall\n"},
    };
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program) + " case " + std::to_string(&c - cases));
            TempDir dir;
            TerminalConsole t(dir, program);
            ASSERT_TRUE(t.type(c.typed));
            for (size_t wait = 1; wait <= c.waits; ++wait) {
                if (!t.waits_for_key(wait)) {
                    ADD_FAILURE() << "no wait " << wait << "; written: " << dir.read("out.txt");
                    break;
                }
                ASSERT_TRUE(t.type("\x01"));
            }
            EXPECT_EQ(t.ends(), 0);
            EXPECT_EQ(dir.read("out.txt"), c.written);
            EXPECT_EQ(class_lines(dir.read("stderr.txt")).size(), c.waits);
        }
    }
}

// At the key wait of the one line typed: Ctrl+A, then Ctrl+D to end the
// run; the terminal is as it was before the run, the line is in input.txt
// and the output holds it as the grammar passes write it.
void answer_with_ctrl_a_and_end(ShellTerminal& sh, const TempDir& dir, pid_t pid,
                                const std::string& line, const std::string& written) {
    ASSERT_TRUE(sh.type("\x01"));
    ASSERT_TRUE(sh.until([&] { return !sh.in_key_mode(); }));
    ASSERT_TRUE(sh.type("\x04"));
    EXPECT_TRUE(sh.until([&] {
        const char state = run_state(pid);
        return state == '\0' || state == 'Z';
    }));
    ASSERT_TRUE(sh.run("stty -a >after.txt"));
    EXPECT_EQ(dir.read("after.txt"), dir.read("before.txt"));
    EXPECT_TRUE(sh.leave());
    EXPECT_EQ(dir.read("input.txt"), line + "\n");
    EXPECT_EQ(dir.read("out.txt"), written + "\n");
}

// Ctrl+Z through a shell's job control, at a key wait, while the person
// types a line, or while the program is busy (morvelw's pause before a
// meaning label), then `fg`: while the run is stopped, the terminal is as
// the shell had it before the run (`stty -a` shows the same), and the run
// goes on in the mode it was in: at a key wait, keys one by one without
// echo (Ctrl+A runs the grammar passes, and is no line of text).  After
// the run the terminal is as before it.  bash puts its own terminal modes
// back when a job stops; dash does not.
TEST(ConsoleStreams, CtrlZAndFgGiveTheTerminalBackAndTakeItAgain) {
    enum State { kAtAWait, kTyping, kBusy };
    const struct {
        std::vector<std::string> shell;
        const char* program;
        State state;
    } cases[] = {
        {{"bash", "--norc", "--noprofile", "--noediting", "-i"}, "morvelw", kAtAWait},
        {{"bash", "--norc", "--noprofile", "--noediting", "-i"}, "quiblexw", kAtAWait},
        {{"dash", "-i"}, "morvelw", kAtAWait},
        {{"dash", "-i"}, "quiblexw", kAtAWait},
        {{"bash", "--norc", "--noprofile", "--noediting", "-i"}, "quiblexw", kTyping},
        {{"dash", "-i"}, "morvelw", kBusy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shell[0] + " " + c.program + " " + std::to_string(c.state));
        TempDir dir;
        ShellTerminal sh(dir, c.shell);
        ASSERT_TRUE(sh.run("stty -a >before.txt"));
        const pid_t pid = sh.start(c.program);
        ASSERT_GT(pid, 0);
        const std::string line = c.state == kBusy ? "The years is long." : "The trees is tall.";
        const std::string written =
            c.state == kBusy ? "The years are long." : "The trees are tall.";
        auto at_key_wait = [&] {
            return run_state(pid) == 'S' && sh.in_key_mode() &&
                   class_lines(dir.read("stderr.txt")).size() == 1;
        };
        auto waits_for_line = [&] {
            return in_syscall(pid, SYS_ppoll) && !sh.in_key_mode() &&
                   class_lines(dir.read("stderr.txt")).empty();
        };
        if (c.state == kAtAWait) {
            ASSERT_TRUE(sh.type(line + "\r"));
            ASSERT_TRUE(sh.until(at_key_wait));
        } else if (c.state == kTyping) {
            ASSERT_TRUE(sh.until(waits_for_line));
        } else {
            ASSERT_TRUE(sh.type(line + "\r"));
            ASSERT_TRUE(sh.until([&] { return in_syscall(pid, SYS_clock_nanosleep); }));
        }
        ASSERT_TRUE(sh.type("\x1a"));
        ASSERT_TRUE(sh.until([&] { return run_state(pid) == 'T'; }));
        ASSERT_TRUE(sh.run("stty -a >during.txt"));
        EXPECT_EQ(dir.read("during.txt"), dir.read("before.txt"));
        ASSERT_TRUE(sh.type("fg\r"));
        if (c.state == kTyping) {
            ASSERT_TRUE(sh.until([&] { return run_state(pid) != 'T' && waits_for_line(); }));
            ASSERT_TRUE(sh.type(line + "\r"));
        }
        EXPECT_TRUE(sh.until(at_key_wait)) << "no key mode after fg";
        answer_with_ctrl_a_and_end(sh, dir, pid, line, written);
    }
}

// Every way back from Ctrl+Z at a key wait leads back to that wait: `fg`;
// `bg`, then `fg`; `kill -CONT`, then `fg`.  Continued in the background
// the run stops again (a program reading its terminal there does) and
// leaves the terminal as the shell has it; what the shell reads there is
// never a key.  After `fg` the sentence waits, unwritten, and the key then
// pressed (Ctrl+A) is its own; the terminal is as before the run at every
// stop and after it.
TEST(ConsoleStreams, EveryWayBackFromCtrlZReturnsToTheWait) {
    enum Way { kFg, kBgThenFg, kContinueThenFg };
    const std::vector<std::vector<std::string>> shells = {
        {"bash", "--norc", "--noprofile", "--noediting", "-i"}, {"dash", "-i"}};
    const std::string line = "The trees is tall.";
    for (const std::vector<std::string>& shell : shells) {
        for (const char* program : {"morvelw", "quiblexw"}) {
            for (const Way way : {kFg, kBgThenFg, kContinueThenFg}) {
                SCOPED_TRACE(shell[0] + " " + program + " " + std::to_string(way));
                TempDir dir;
                ShellTerminal sh(dir, shell);
                ASSERT_TRUE(sh.run("stty -a >before.txt"));
                const pid_t pid = sh.start(program);
                ASSERT_GT(pid, 0);
                auto at_key_wait = [&] {
                    return run_state(pid) == 'S' && sh.in_key_mode() &&
                           class_lines(dir.read("stderr.txt")).size() == 1;
                };
                ASSERT_TRUE(sh.type(line + "\r"));
                ASSERT_TRUE(sh.until(at_key_wait));
                ASSERT_TRUE(sh.type("\x1a"));
                ASSERT_TRUE(sh.until([&] { return run_state(pid) == 'T'; }));
                if (way != kFg) {
                    ASSERT_TRUE(sh.run(way == kBgThenFg ? std::string("bg")
                                                        : "kill -CONT " + std::to_string(pid)));
                    // Going on in the background: stopped again, or asleep.
                    ASSERT_TRUE(sh.until(
                        [&] { return run_state(pid) == 'T' || in_syscall(pid, SYS_ppoll); }));
                }
                ASSERT_TRUE(sh.run("stty -a >during.txt"));
                EXPECT_EQ(dir.read("during.txt"), dir.read("before.txt"));
                ASSERT_TRUE(sh.type("fg\r"));
                sh.until([&] { return at_key_wait() || !dir.read("out.txt").empty(); });
                const bool waits = at_key_wait();
                EXPECT_TRUE(waits) << "no key wait after fg";
                EXPECT_EQ(dir.read("out.txt"), "") << "written without a key";
                if (!waits) continue;
                answer_with_ctrl_a_and_end(sh, dir, pid, line, "The trees are tall.");
            }
        }
    }
}

// A signal ignored when the program starts (nohup ignores SIGHUP, a shell's
// trap '' INT ignores SIGINT) stays ignored at a key wait too, sent or
// typed (Ctrl+C, Ctrl+\): the run neither ends nor stops, and writes every
// line.
TEST(ConsoleStreams, ASignalIgnoredAtStartStaysIgnoredAtAKeyWait) {
    const struct {
        const char* program;
        int sig;
        const char* typed;  // the key that sends it, else it is sent
    } cases[] = {
        {"morvelw", SIGHUP, nullptr}, {"quiblexw", SIGHUP, nullptr}, {"quiblexw", SIGINT, "\x03"},
        {"morvelw", SIGINT, "\x03"},  {"morvelw", SIGQUIT, "\x1c"},  {"quiblexw", SIGTERM, nullptr},
    };
    const std::string text = plain_text(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + std::to_string(c.sig));
        TempDir dir;
        dir.write("in.txt", text);
        Start s{c.program, {"in.txt", "out.txt", "-SE-", "-N"}, "stdout.txt", -1};
        s.ignored = {c.sig};
        int master = -1;
        const pid_t pid = start_on_terminal(dir, s, &master);
        ASSERT_GT(pid, 0);
        int status = -1;
        const size_t waits = answer_every_wait(dir, pid, master, &status, [&](size_t wait) {
            // At the second wait, the signal; the run waits on.
            if (wait != 2) return;
            if (c.typed != nullptr) {
                EXPECT_EQ(write(master, c.typed, 1), 1);
            } else {
                kill(pid, c.sig);
            }
        });
        close(master);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(waits, kCount);
        EXPECT_EQ(dir.read("out.txt"), text);
        EXPECT_EQ(dir.read("stderr.txt").find("stopped"), std::string::npos);
    }
}

// Ended by a signal while it waits for a key (Ctrl+C, a hang-up, a kill),
// the program gives the terminal back as it found it, and what it wrote
// before the wait is kept.
// A stop signal during a key wait ends the wait: the sentence asked about
// is written, the terminal reads lines again, and the run says it stopped
// and ends with 128 + the signal.
TEST(ConsoleStreams, SignalDuringAKeyWaitRestoresTheTerminalAndKeepsTheLines) {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        TempDir dir;
        dir.write("in.txt", plain_text(1));
        int master = -1;
        const pid_t pid = start_on_terminal(
            dir, {"quiblexw", {"in.txt", "out.txt", "-SE-", "-N"}, "stdout.txt", -1}, &master);
        ASSERT_GT(pid, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The second key wait: the first sentence is out.
        int waits = 0;
        while (waits < 2 && std::chrono::steady_clock::now() < deadline) {
            if (reading_keys(master) && ++waits < 2) {
                ASSERT_EQ(write(master, "\r", 1), 1);
                while (reading_keys(master) && class_lines(dir.read("stderr.txt")).size() < 2 &&
                       std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_EQ(waits, 2);
        kill(pid, sig);
        const int status = wait_status(pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + sig) << status;
        EXPECT_FALSE(reading_keys(master));
        close(master);
        EXPECT_EQ(dir.read("out.txt"), std::string(kSentences[0]) + "\n" + kSentences[1] + "\n");
        const std::string said = dir.read("stderr.txt");
        EXPECT_EQ(class_lines(said).size(), 2u);
        EXPECT_EQ(said.substr(said.size() - 8), "stopped\n");
    }
}

// SIGINT, SIGTERM or SIGHUP in the middle of a long batch run: the run ends
// the line it is at, writes out what it holds, says it stopped and ends
// with 128 + the signal.  The output is the start of what the whole run
// writes, cut at a line end.
TEST(ConsoleStreams, AStoppedRunEndsWithAWholeLine) {
    const std::string text = plain_text(3000);
    const struct {
        const char* program;
        int sig;
        bool to_file;  // the output file, else standard output
    } cases[] = {
        {"quiblexw", SIGTERM, true}, {"morvelw", SIGINT, true}, {"quiblexw", SIGHUP, false},
        {"quiblexw", SIGINT, false}, {"morvelw", SIGHUP, true}, {"morvelw", SIGTERM, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + std::to_string(c.sig) +
                     (c.to_file ? " to a file" : ""));
        TempDir dir;
        dir.write("in.txt", text);
        const int err = open_in(dir, "stderr.txt");
        ASSERT_GE(err, 0);
        Start s{c.program, {"in.txt", "-SE-", "-N"}, "stdout.txt", err};
        if (c.to_file) s.args.insert(s.args.begin() + 1, "out.txt");
        const char* output = c.to_file ? "out.txt" : "stdout.txt";
        const pid_t pid = start(dir, s);
        close(err);
        ASSERT_TRUE(grows_beyond(dir, output, 0, pid))
            << "the run ended before it could be stopped";
        kill(pid, c.sig);
        EXPECT_EQ(exit_status(pid), 128 + c.sig);
        const std::string written = dir.read(output);
        ASSERT_FALSE(written.empty());
        EXPECT_LT(written.size(), text.size());
        EXPECT_EQ(written.back(), '\n');
        EXPECT_EQ(text.substr(0, written.size()), written);
        const std::string said = dir.read("stderr.txt");
        ASSERT_GE(said.size(), 8u);
        EXPECT_EQ(said.substr(said.size() - 8), "stopped\n");
        EXPECT_EQ(said.find("Lines:"), std::string::npos);
        if (std::string(c.program) == "quiblexw" && c.to_file) {
            const std::string log = dir.read("output.txt");
            EXPECT_EQ(text.substr(0, log.size()), log);
        }
    }
}

// A run waiting for console input stops at once: the line begun but not
// ended is not taken, and input.txt holds the lines read.
TEST(ConsoleStreams, AStoppedRunWaitingForInputEndsAtOnce) {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        TempDir dir;
        int text[2];
        ASSERT_EQ(pipe(text), 0);
        const int err = open_in(dir, "stderr.txt");
        ASSERT_GE(err, 0);
        Start s{"quiblexw", {"-SE-"}, "stdout.txt", err};
        s.in_fd = text[0];
        const pid_t pid = start(dir, s);
        close(text[0]);
        close(err);
        const std::string typed = std::string(kSentences[0]) + "\nYou are nev";
        ASSERT_EQ(write(text[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
        // The first line is read and logged: the run waits for the rest.
        ASSERT_TRUE(grows_beyond(dir, "input.txt", 0, pid));
        kill(pid, sig);
        EXPECT_EQ(exit_status(pid), 128 + sig);
        close(text[1]);
        EXPECT_EQ(dir.read("stdout.txt"), std::string(kSentences[0]) + "\n");
        EXPECT_EQ(dir.read("input.txt"), std::string(kSentences[0]) + "\n");
        const std::string said = dir.read("stderr.txt");
        EXPECT_EQ(said.substr(said.size() - 8), "stopped\n");
    }
}

// Control characters of the text (a bell, an escape that would start a
// terminal command) reach a terminal in caret form, on standard output and
// on the error stream alike; an output file gets them as they came.
TEST(ConsoleStreams, ControlCharactersReachATerminalInCaretForm) {
    const std::string text = "Hello\a world \x1b[31m red.\nThe cat\x07sat on\x1b the mat.\n";
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const bool to_file : {false, true}) {
            SCOPED_TRACE(std::string(program) + (to_file ? " to a file" : ""));
            TempDir dir;
            dir.write("in.txt", text);
            int master = -1, slave = -1;
            ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
            // The terminal is standard output and the error stream, but not
            // the controlling terminal: no key waits.
            Start s{program, {"in.txt", "-SE-", "-N"}, "", slave};
            s.out_fd = slave;
            if (to_file) s.args.insert(s.args.begin() + 1, "out.txt");
            const pid_t pid = start(dir, s);
            close(slave);
            const std::string shown = read_to_end(master);
            close(master);
            EXPECT_EQ(exit_status(pid), 0);
            EXPECT_EQ(shown.find('\a'), std::string::npos) << shown;
            EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
            EXPECT_NE(shown.find("^G"), std::string::npos) << shown;
            EXPECT_NE(shown.find("^["), std::string::npos) << shown;
            if (to_file) {
                const std::string out = dir.read("out.txt");
                EXPECT_NE(out.find("Hello\a world \x1b[31m red."), std::string::npos) << out;
            } else {
                EXPECT_NE(shown.find("Hello^G world ^[[31m red."), std::string::npos) << shown;
            }
        }
    }
}

// Waits, without sleeping, until the process is asleep in the system (in a
// batch run without a terminal it sleeps only where it waits for a FIFO's
// other end); false when it ended first, or did not sleep within a minute.
bool asleep(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
        const char state = run_state(pid);
        if (state == '\0' || state == 'Z') return false;
        if (state == 'S') return true;
        sched_yield();
    }
    ADD_FAILURE() << "process " << pid << " did not wait within a minute";
    return false;
}

// A FIFO with no process at its other end keeps an open waiting, as the
// run's input, output, option file or project file, and as every other
// file the programs read (the prefix list, the words not to translate and
// the replacement list, named or in the current folder, the help in the
// program folder); a stop signal ends that wait as it ends any other: the
// run says it stopped and ends with 128 + the signal, within a second,
// having made no file.
TEST(ConsoleStreams, AStopSignalEndsTheWaitForAFifo) {
    const struct {
        const char* program;
        const char* fifo;
        std::vector<std::string> args;
        int sig;
        bool program_folder = false;  // the FIFO's folder is the program folder
    } cases[] = {
        {"quiblexw", "text", {"text", "out.txt", "-SE-"}, SIGTERM},
        {"morvelw", "result", {"in.txt", "result", "-SE-"}, SIGINT},
        {"quiblexw", "more.opt", {"@more.opt", "in.txt", "out.txt"}, SIGHUP},
        {"morvelw", "work.pro", {"work.pro", "out.txt"}, SIGTERM},
        {"morvelw", "list.pre", {"in.txt", "out.txt", "+list.pre"}, SIGTERM},
        {"quiblexw", "list.pre", {"in.txt", "out.txt", "-N", "+list.pre"}, SIGINT},
        {"quiblexw", "stop.not", {"in.txt", "out.txt", "#stop.not"}, SIGTERM},
        {"morvelw", "stop.not", {"in.txt", "out.txt", "#stop.not"}, SIGHUP},
        {"quiblexw", "words.not", {"in.txt", "out.txt"}, SIGINT},
        {"morvelw", "changes.cha", {"in.txt", "out.txt"}, SIGTERM},
        {"morvelw", "razuzuda.diz", {"-?"}, SIGTERM, true},
        {"quiblexw", "razuzuda.diz", {"-?"}, SIGHUP, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.fifo + " " + std::to_string(c.sig));
        TempDir dir;
        dir.write("in.txt", plain_text(1));
        ASSERT_EQ(mkfifo((dir.path() + "/" + c.fifo).c_str(), 0644), 0);
        const int err = open_in(dir, "stderr.txt");
        ASSERT_GE(err, 0);
        Start s{c.program, c.args, "stdout.txt", err};
        if (c.program_folder) s.env = {"FWBIN=" + dir.path(), "FWLIB=" FW_BIN_DIR};
        const pid_t pid = start(dir, s);
        close(err);
        ASSERT_TRUE(asleep(pid)) << "the run ended before it waited";
        kill(pid, c.sig);
        const bool ended = ends_within(pid, 1000);
        if (!ended) kill(pid, SIGKILL);
        const int status = exit_status(pid);
        ASSERT_TRUE(ended) << "the run went on waiting";
        EXPECT_EQ(status, 128 + c.sig);
        EXPECT_EQ(dir.read("stderr.txt"), "stopped\n");
        EXPECT_EQ(dir.read("out.txt"), "<missing>");
        EXPECT_EQ(dir.read("stdout.txt"), "");
    }
}

// A word file in the current folder that is a FIFO is waited for and read
// to its end as a file is: its words are not looked up ("cat" has no
// class), its replacements are made.
TEST(ConsoleStreams, AWordFileThatIsAFifoIsReadAsAFile) {
    const struct {
        const char* program;
        const char* fifo;
        const char* written;
        const char* classes;  // the word-class line
        const char* out;      // the output file
    } cases[] = {
        {"morvelw", "words.not", "cat\n", "*T#Z*", "The cat sleeps.\n"},
        {"quiblexw", "words.not", "cat\n", "*T#Z*", "The cat sleeps.\n"},
        {"morvelw", "changes.cha", "cat=dog\n", "*TNZ*", "The dog sleeps.\n"},
        {"quiblexw", "changes.cha", "cat=dog\n", "*TNZ*", "The dog sleeps.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.fifo);
        TempDir dir;
        dir.write("in.txt", "The cat sleeps.\n");
        const std::string fifo = dir.path() + "/" + c.fifo;
        ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
        const int err = open_in(dir, "stderr.txt");
        ASSERT_GE(err, 0);
        const pid_t pid = start(dir, {c.program, {"in.txt", "out.txt", "-SE-"}, "stdout.txt", err});
        close(err);
        const bool waited = asleep(pid);
        // The run holds the FIFO open for reading: the writer does not wait.
        const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            const ssize_t n = static_cast<ssize_t>(std::strlen(c.written));
            EXPECT_EQ(write(writer, c.written, static_cast<size_t>(n)), n);
            close(writer);
        }
        const bool ended = ends_within(pid, 10000);
        if (!ended) kill(pid, SIGKILL);
        const int status = exit_status(pid);
        ASSERT_TRUE(waited) << "the run did not wait for the FIFO";
        ASSERT_TRUE(ended);
        EXPECT_EQ(status, 0);
        const std::vector<std::string> lines = class_lines(dir.read("stderr.txt"));
        ASSERT_EQ(lines.size(), 1u) << dir.read("stderr.txt");
        EXPECT_EQ(lines[0], std::string("\n  Parts-of-Speech=") + c.classes + "\n");
        EXPECT_EQ(dir.read("out.txt"), c.out);
    }
}

// A FIFO whose other end is there but does not go on: a writer that stops
// in the middle of a line of an option file, the help, the prefix list or
// a word file, a reader that takes no more of the output or of the log of
// typed lines.
// The run waits in the read or the write itself; a stop signal ends that
// wait too: the run says it stopped, on a line of its own, and ends with
// 128 + the signal within a second.
TEST(ConsoleStreams, AStopSignalEndsAReadOrWriteThatWaitsOnAFifo) {
    const struct {
        const char* program;
        const char* fifo;
        std::vector<std::string> args;
        const char* written;  // by a writer that stays, else a reader that reads nothing
        int sig;
        bool program_folder = false;  // the FIFO's folder is the program folder
        bool typed = false;           // the text comes on standard input
    } cases[] = {
        {"quiblexw", "more.opt", {"@more.opt", "in.txt", "out.txt"}, "-SE", SIGTERM},
        {"morvelw", "razuzuda.diz", {"-?"}, "Usage: mor", SIGINT, true},
        {"quiblexw", "list.pre", {"in.txt", "out.txt", "+list.pre"}, "ab", SIGHUP},
        {"quiblexw", "changes.cha", {"in.txt", "out.txt"}, "cat=", SIGTERM},
        {"morvelw", "words.not", {"in.txt", "out.txt"}, "ca", SIGHUP},
        {"morvelw", "result", {"in.txt", "result", "-SE-"}, nullptr, SIGTERM},
        {"quiblexw", "result", {"in.txt", "result"}, nullptr, SIGINT},
        {"morvelw", "input.txt", {"-SE-"}, nullptr, SIGHUP, false, true},
        {"quiblexw", "input.txt", {"-O", "out.txt"}, nullptr, SIGTERM, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.fifo + " " + std::to_string(c.sig));
        TempDir dir;
        dir.write("in.txt", plain_text(3000));  // beyond what a FIFO holds
        const std::string fifo = dir.path() + "/" + c.fifo;
        ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
        // Opened for reading and writing, a FIFO waits for no other end.
        const int other_end =
            c.written ? open(fifo.c_str(), O_RDWR) : open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(other_end, 0);
        if (c.written) {
            const ssize_t n = static_cast<ssize_t>(std::strlen(c.written));
            ASSERT_EQ(write(other_end, c.written, static_cast<size_t>(n)), n);
        }
        const int err = open_in(dir, "stderr.txt");
        const int in = c.typed ? open((dir.path() + "/in.txt").c_str(), O_RDONLY) : -1;
        ASSERT_GE(err, 0);
        Start s{c.program, c.args, "stdout.txt", err};
        s.in_fd = in;
        if (c.program_folder) s.env = {"FWBIN=" + dir.path(), "FWLIB=" FW_BIN_DIR};
        const pid_t pid = start(dir, s);
        close(err);
        if (in >= 0) close(in);
        ASSERT_TRUE(asleep(pid)) << "the run ended before it waited";
        kill(pid, c.sig);
        const bool ended = ends_within(pid, 1000);
        if (!ended) kill(pid, SIGKILL);
        const int status = exit_status(pid);
        close(other_end);
        ASSERT_TRUE(ended) << "the run went on waiting";
        EXPECT_EQ(status, 128 + c.sig);
        const std::string said = dir.read("stderr.txt");
        ASSERT_GE(said.size(), 8u);
        EXPECT_EQ(said.substr(said.size() - 8), "stopped\n");
        if (said.size() > 8) {
            EXPECT_EQ(said[said.size() - 9], '\n') << said;
        }
        EXPECT_EQ(said.find("Error"), std::string::npos) << said;
    }
}

// An option file that is a FIFO whose writer has sent part of a line and
// goes on no further, and a stop signal, sent or typed on the terminal
// (Ctrl+C): the part is no option.  The run says it stopped, and nothing
// else, and ends with 128 + the signal.
TEST(ConsoleStreams, AStopSignalWhileAnOptionFileIsReadSaysOnlyStopped) {
    const struct {
        const char* program;
        const char* written;
        int sig;
        const char* typed;  // the key that sends it, else it is sent
    } cases[] = {
        {"quiblexw", "-R 7", SIGTERM, nullptr},
        {"morvelw", "-R 7", SIGINT, "\x03"},
        {"morvelw", "-R 7", SIGHUP, nullptr},
        {"quiblexw", "-SE\n-R", SIGINT, "\x03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.written + " " + std::to_string(c.sig));
        TempDir dir;
        dir.write("in.txt", plain_text(1));
        const std::string fifo = dir.path() + "/more.opt";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
        // Opened for reading and writing, a FIFO waits for no other end.
        const int writer = open(fifo.c_str(), O_RDWR);
        ASSERT_GE(writer, 0);
        const ssize_t n = static_cast<ssize_t>(std::strlen(c.written));
        ASSERT_EQ(write(writer, c.written, static_cast<size_t>(n)), n);
        int master = -1;
        const pid_t pid = start_on_terminal(
            dir, {c.program, {"@more.opt", "in.txt", "out.txt"}, "stdout.txt", -1}, &master);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(asleep(pid)) << "the run ended before it waited";
        if (c.typed != nullptr) {
            ASSERT_EQ(write(master, c.typed, 1), 1);
        } else {
            kill(pid, c.sig);
        }
        const bool ended = ends_within(pid, 5000);
        if (!ended) kill(pid, SIGKILL);
        const int status = exit_status(pid);
        close(writer);
        close(master);
        ASSERT_TRUE(ended) << "the run went on waiting";
        EXPECT_EQ(status, 128 + c.sig);
        EXPECT_EQ(dir.read("stderr.txt"), "stopped\n");
        EXPECT_EQ(dir.read("out.txt"), "<missing>");
    }
}

// Standard output or the error stream on a pipe whose reader does not read
// (`morvelw big.txt | sleep 60`): the run waits in the write that the full
// pipe holds up, and a stop signal ends that wait: 128 + the signal within
// a second, "stopped" where the error stream takes it, the output file
// whole lines.  The pipe, shared with the processes around the program, is
// left in blocking mode.  A reader that leaves ends the run silently by
// SIGPIPE, as pipes do.
TEST(ConsoleStreams, AStopSignalEndsAWriteThatAPipeHoldsUp) {
    const struct {
        const char* program;
        bool errors;  // the error stream is the pipe, else standard output
        int sig;      // 0: the reader leaves
    } cases[] = {
        {"morvelw", false, SIGTERM}, {"quiblexw", false, SIGINT}, {"morvelw", false, SIGHUP},
        {"quiblexw", true, SIGTERM}, {"morvelw", true, SIGINT},   {"quiblexw", true, SIGHUP},
        {"morvelw", false, 0},       {"quiblexw", true, 0},
    };
    const std::string text = plain_text(3000);  // beyond what a pipe and a buffer hold
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + (c.errors ? " error stream " : " standard output ") +
                     std::to_string(c.sig));
        TempDir dir;
        dir.write("in.txt", text);
        int pipe_fds[2];
        ASSERT_EQ(pipe(pipe_fds), 0);
        const int file = open_in(dir, "stream.txt");
        ASSERT_GE(file, 0);
        // Beside the pipe, the other standard stream is stream.txt; with the
        // error stream on the pipe the text goes to out.txt.
        Start s{c.program, {"in.txt", "-SE-"}, "", c.errors ? pipe_fds[1] : file};
        s.out_fd = c.errors ? file : pipe_fds[1];
        if (c.errors) s.args.insert(s.args.begin() + 1, "out.txt");
        const pid_t pid = start(dir, s);
        close(file);
        ASSERT_TRUE(asleep(pid)) << "the run ended before the pipe was full";
        if (c.sig != 0) {
            kill(pid, c.sig);
        } else {
            close(pipe_fds[0]);
            pipe_fds[0] = -1;
        }
        const bool ended = ends_within(pid, 1000);
        if (!ended) kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(ended) << "the run went on waiting";
        const int flags = fcntl(pipe_fds[1], F_GETFL);
        close(pipe_fds[1]);
        if (pipe_fds[0] >= 0) close(pipe_fds[0]);
        const std::string beside = dir.read("stream.txt");
        EXPECT_EQ(beside.find("Error"), std::string::npos);
        if (c.sig == 0) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
            EXPECT_EQ(beside.find("stopped"), std::string::npos);
            continue;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + c.sig) << status;
        EXPECT_EQ(flags & O_NONBLOCK, 0);
        if (c.errors) {
            const std::string written = dir.read("out.txt");
            EXPECT_EQ(text.substr(0, written.size()), written);
            EXPECT_TRUE(written.empty() || written.back() == '\n');
        } else {
            ASSERT_GE(beside.size(), 8u);
            EXPECT_EQ(beside.substr(beside.size() - 8), "stopped\n");
        }
    }
}

// A FIFO the run writes (the output, a log) whose reader leaves is a write
// that failed, as on a full disk: the run says which file and why, and ends
// with 255, not silently by SIGPIPE.  A log lost so goes on with the run.
TEST(ConsoleStreams, AFifoWhoseReaderLeavesIsAFailedWrite) {
    const struct {
        const char* program;
        const char* fifo;
        std::vector<std::string> args;
        bool typed;          // the text comes on standard input
        const char* output;  // the output file, written whole, or none
    } cases[] = {
        {"quiblexw", "result", {"in.txt", "result", "-SE-"}, false, nullptr},
        {"morvelw", "result", {"in.txt", "result"}, false, nullptr},
        {"quiblexw", "output.txt", {"in.txt", "out.txt", "-SE-"}, false, "out.txt"},
        {"morvelw", "input.txt", {"-SE-"}, true, nullptr},
        {"quiblexw", "input.txt", {"-O", "out.txt", "-SE-"}, true, "out.txt"},
    };
    // Beyond what a FIFO holds (about 180 KB), so the run still writes when
    // the reader leaves; no more, since a run that loses only a log reads
    // the whole text, slowly under the sanitizers.
    const std::string text = plain_text(600);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.fifo);
        TempDir dir;
        dir.write("in.txt", text);
        const std::string fifo = dir.path() + "/" + c.fifo;
        ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
        const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        const int err = open_in(dir, "stderr.txt");
        const int in = c.typed ? open((dir.path() + "/in.txt").c_str(), O_RDONLY) : -1;
        ASSERT_GE(err, 0);
        Start s{c.program, c.args, "stdout.txt", err};
        s.in_fd = in;
        const pid_t pid = start(dir, s);
        close(err);
        if (in >= 0) close(in);
        // The reader takes the first lines and leaves.
        struct pollfd p = {reader, POLLIN, 0};
        const bool read_some = poll(&p, 1, 10000) == 1;
        char buf[64];
        const ssize_t got = read_some ? read(reader, buf, sizeof buf) : -1;
        close(reader);
        const bool ended = ends_within(pid, 60000);
        if (!ended) kill(pid, SIGKILL);
        const int status = exit_status(pid);
        ASSERT_GT(got, 0) << "nothing came through the FIFO";
        ASSERT_TRUE(ended);
        EXPECT_EQ(status, 255);
        const std::string said = dir.read("stderr.txt");
        const std::string says = "Error 32 writing file " + std::string(c.fifo) + ": Broken pipe\n";
        ASSERT_GE(said.size(), says.size());
        EXPECT_EQ(said.substr(said.size() - says.size()), says);
        // The run goes on with its output when a log is lost.
        if (c.output) {
            EXPECT_EQ(dir.read(c.output), text);
        }
    }
}

// One FIFO in two roles of a run would have the run wait for itself at its
// other end: it is refused, by its name, before any file is opened, exit
// 255, as two roles of one file are.
TEST(ConsoleStreams, OneFifoInTwoRolesIsRefused) {
    const struct {
        const char* program;
        const char* fifo;
        const char* link;  // a link to the FIFO, or none
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {"quiblexw", "f", nullptr, {"f", "f", "-SE-"}, "Output file f is the input file f"},
        {"morvelw", "f", "g", {"f", "g", "-SE-"}, "Output file g is the input file f"},
        {"quiblexw",
         "output.txt",
         nullptr,
         {"in.txt", "output.txt", "-SE-"},
         "Output file output.txt is the log output.txt"},
        {"morvelw",
         "thematic.txt",
         "o",
         {"in.txt", "o", "-N"},
         "Output file o is the log thematic.txt"},
        {"morvelw",
         "meaning.txt",
         nullptr,
         {"meaning.txt", "out.txt", "-SE-"},
         "Log meaning.txt is the input file meaning.txt"},
        {"quiblexw", "input.txt", "output.txt", {"-SE-"}, "Log output.txt is the log input.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.fifo);
        TempDir dir;
        dir.write("in.txt", plain_text(1));
        ASSERT_EQ(mkfifo((dir.path() + "/" + c.fifo).c_str(), 0644), 0);
        if (c.link) {
            ASSERT_EQ(symlink(c.fifo, (dir.path() + "/" + c.link).c_str()), 0);
        }
        const int err = open_in(dir, "stderr.txt");
        ASSERT_GE(err, 0);
        const pid_t pid = start(dir, {c.program, c.args, "stdout.txt", err});
        close(err);
        const bool ended = ends_within(pid, 5000);
        if (!ended) kill(pid, SIGKILL);
        const int status = exit_status(pid);
        ASSERT_TRUE(ended) << "the run waited for itself";
        EXPECT_EQ(status, 255);
        EXPECT_EQ(dir.read("stderr.txt"), std::string(c.says) + ": nothing written\n");
        EXPECT_EQ(dir.read("stdout.txt"), "");
        EXPECT_EQ(dir.read("out.txt"), "<missing>");
    }
}

// ---- text held for a span's close marker ----

// What the terminal shows while text is held for a span's close marker: a
// line saying so the first time, then a prompt before every line typed.
const char kHeldCue[] = "Text held until ~}\r\n> ";

// Whether the text shows the cue, or a line begun by its prompt.
bool shows_cue(const std::string& text) {
    return text.find("Text held") != std::string::npos || text.rfind("> ", 0) == 0 ||
           text.find("\n> ") != std::string::npos;
}

// No file the run wrote holds the cue.
void expect_no_cue_in_files(const TempDir& dir) {
    for (const char* name : {"out.txt", "input.txt", "stderr.txt", "stdout.txt"})
        EXPECT_FALSE(shows_cue(dir.read(name))) << name << ": " << dir.read(name);
}

// At the terminal, the lines after a paragraph that leaves a span open are
// held until its close marker (or the next open marker, or the end of the
// input) is read.  That hold is shown as a shell shows an open quote: after
// the paragraph's wait, a line says the text is held, and a prompt comes
// before every line typed while it is held; nothing of it reaches a file.
// Once the close marker is read the held lines are answered, and the next
// line is typed without a prompt.  Ctrl+D at the prompt ends the input: the
// prompt's line is ended and the held lines are answered.  (The terminal
// showed nothing at all: no output, no word-class line, no wait, as if the
// program hung.)
TEST(ConsoleStreams, TextHeldForASpansCloseMarkerIsShownHeld) {
    const struct {
        const char* name;
        const char* ends_hold;  // typed after the held line
        bool closes;            // ends_hold is a line with the close marker
        const char* written;
    } cases[] = {
        {"closed", "it's london ~} now.\r", true,
         "Keep it's london.\nThe dogs is barking.\nit's london now.\nIt is late.\n"},
        {"ended by Ctrl+D", "\x04", false, "Keep it's london.\nThe dogs is barking.\n"},
    };
    class HeldConsole : public TerminalConsole {
      public:
        using TerminalConsole::exit_status;
        using TerminalConsole::TerminalConsole;
    };
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program) + ": " + c.name);
            TempDir dir;
            HeldConsole t(dir, program);
            ASSERT_TRUE(t.type("Keep {~ it's london.\r"));
            ASSERT_TRUE(t.waits_for_key(1));
            const size_t before = t.shown().size();
            ASSERT_TRUE(t.type("x"));
            // The cue comes once the next line is waited for, and again, as
            // the prompt alone, after the held line.
            ASSERT_TRUE(t.until([&] {
                return t.shown().find(kHeldCue, before) != std::string::npos;
            })) << t.shown();
            ASSERT_TRUE(t.type("The dogs is barking.\r"));
            const std::string held = std::string(kHeldCue) + "The dogs is barking.\r\n> ";
            EXPECT_TRUE(t.until([&] { return t.shown().find(held, before) != std::string::npos; }))
                << t.shown();
            EXPECT_EQ(class_lines(dir.read("stderr.txt")).size(), 1u);
            ASSERT_TRUE(t.type(c.ends_hold));
            if (c.closes) {
                ASSERT_TRUE(t.waits_for_key(2)) << t.shown();
                const size_t after = t.shown().size();
                ASSERT_TRUE(t.type("x"));
                ASSERT_TRUE(t.key_taken());
                ASSERT_TRUE(t.type("It's late.\r"));
                ASSERT_TRUE(t.waits_for_key(3));
                EXPECT_FALSE(shows_cue(t.shown().substr(after))) << t.shown();
                ASSERT_TRUE(t.type("x"));
                EXPECT_EQ(t.end_of_input(), 0);
                EXPECT_EQ(dir.read("input.txt"),
                          "Keep {~ it's london.\nThe dogs is barking.\nit's london ~} now.\n"
                          "It's late.\n");
            } else {
                // Any wait left is answered; the prompt's line was ended.
                for (size_t waits = 2; t.waits_for_key(waits); ++waits) ASSERT_TRUE(t.type("x"));
                EXPECT_EQ(t.exit_status(), 0);
                EXPECT_NE(t.shown().find(held + "\r\n", before), std::string::npos) << t.shown();
                EXPECT_EQ(dir.read("input.txt"), "Keep {~ it's london.\nThe dogs is barking.\n");
            }
            EXPECT_EQ(dir.read("out.txt"), c.written);
            EXPECT_EQ(t.shown().find(kHeldCue, t.shown().find(kHeldCue) + 1), std::string::npos)
                << "said held twice: " << t.shown();
            expect_no_cue_in_files(dir);
        }
    }
}

// The program on a terminal reading its text from a pipe: the lines the
// look for a span's close marker waits for are no person's typing, and
// the terminal shows no cue.
TEST(ConsoleStreams, TextHeldFromAPipeShowsNoCue) {
    class PipedText : public OnTerminal {
      public:
        PipedText(const TempDir& dir, const char* program) {
            int master = -1;
            int text[2] = {-1, -1};
            if (pipe(text) != 0) return;
            Start s{program, {"-SE-", "-O", "out.txt"}, "stdout.txt", -1};
            s.in_fd = text[0];
            const pid_t pid = start_on_terminal(dir, s, &master);
            close(text[0]);
            writer_ = text[1];
            watch(master, pid);
        }
        ~PipedText() {
            if (writer_ >= 0) close(writer_);
        }
        PipedText(const PipedText&) = delete;
        PipedText& operator=(const PipedText&) = delete;
        bool send(const std::string& text) {
            return write(writer_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        }
        void end_text() {
            close(writer_);
            writer_ = -1;
        }
        // Answers every key wait until the run ends: its exit status.
        int answer_to_the_end() {
            until([&] {
                if (reading_keys(master_) && run_state(pid_) == 'S') {
                    type("x");
                    until([&] { return !reading_keys(master_); });
                }
                return false;
            });
            return exit_status();
        }
        // Waits until the program waits for a key, answers it and waits
        // until it is asleep again, out of the wait (reading the pipe).
        bool answer_and_wait_for_text() {
            return until([&] { return reading_keys(master_) && run_state(pid_) == 'S'; }) &&
                   type("x") &&
                   until([&] { return !reading_keys(master_) && run_state(pid_) == 'S'; });
        }

      private:
        int writer_ = -1;
    };
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        TempDir dir;
        PipedText t(dir, program);
        ASSERT_TRUE(t.send("Keep {~ it's london.\n"));
        ASSERT_TRUE(t.answer_and_wait_for_text());
        ASSERT_TRUE(t.send("The dogs is barking.\n"));
        ASSERT_TRUE(t.send("it's london ~} now.\n"));
        t.end_text();
        EXPECT_EQ(t.answer_to_the_end(), 0);
        EXPECT_EQ(dir.read("out.txt"),
                  "Keep it's london.\nThe dogs is barking.\nit's london now.\n");
        EXPECT_FALSE(shows_cue(t.shown())) << t.shown();
        expect_no_cue_in_files(dir);
    }
}

}  // namespace
