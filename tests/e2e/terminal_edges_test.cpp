// The edges of a run at a terminal, through the real executables on a
// pseudo-terminal: the terminal closing while the person types (a hang-up,
// which stops the run as SIGHUP does, and never ends the text as Ctrl+D
// does), the reader of a pipe on standard output leaving while the keys are
// answered (a silent end by SIGPIPE), and Alt with a control key at a wait
// (one keypress, one key).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/plain_sentences.h"
#include "tests/e2e/process_end.h"
#include "tests/e2e/temp_dir.h"
#include "tests/e2e/terminal_run.h"

namespace {

using e2e::class_lines;
using e2e::ends_within;
using e2e::in_syscall;
using e2e::OnTerminal;
using e2e::parent_of;
using e2e::reading_keys;
using e2e::run_state;
using e2e::ShellTerminal;
using e2e::Start;
using e2e::start_on_terminal;
using e2e::TempDir;

const std::vector<std::string> kBash = {"bash", "--norc", "--noprofile", "--noediting", "-i"};
const std::vector<std::string> kDash = {"dash", "-i"};

// The terminal closes while the run reads from it, through an interactive
// shell (bash, which passes the hang-up on to its jobs, and dash, which
// does not): at a key wait; after a line begun at the wait (pasted there,
// the "The dogs is barkng" without a line end), which is being
// edited; or while a line is typed in the terminal's line mode after the
// wait.  Each is a stop, as SIGHUP is: the sentence asked about is written
// (as the rule pass left it), nothing of the line begun reaches input.txt
// or the output, "stopped" is said on the error stream, and the exit
// status is 128 + SIGHUP.
TEST(TerminalEdges, AHangUpIsAStopThatDropsTheLineBegun) {
    enum When { kAtAWait, kLineBegunAtAWait, kLineTypedAfterAWait };
    const std::string line = "The trees is tall.";
    const std::string begun = "The dogs is barkng";
    for (const std::vector<std::string>& shell : {kBash, kDash}) {
        for (const char* program : {"morvelw", "quiblexw"}) {
            for (const When when : {kAtAWait, kLineBegunAtAWait, kLineTypedAfterAWait}) {
                SCOPED_TRACE(shell[0] + " " + program + " " + std::to_string(when));
                TempDir dir;
                ShellTerminal sh(dir, shell);
                const pid_t pid = sh.start(program, true);
                ASSERT_GT(pid, 0);
                const pid_t subshell = parent_of(pid);
                ASSERT_TRUE(sh.type(line + "\r"));
                ASSERT_TRUE(sh.until([&] {
                    return run_state(pid) == 'S' && sh.in_key_mode() &&
                           class_lines(dir.read("stderr.txt")).size() == 1;
                }));
                if (when == kLineBegunAtAWait) {
                    // The wait ends as for Enter, and the line is edited in
                    // key mode, shown on the terminal.
                    ASSERT_TRUE(sh.type(begun));
                    ASSERT_TRUE(sh.until([&] {
                        return dir.read("out.txt") == line + "\n" && sh.in_key_mode() &&
                               run_state(pid) == 'S' && sh.shown().find(begun) != std::string::npos;
                    }));
                } else if (when == kLineTypedAfterAWait) {
                    ASSERT_TRUE(sh.type("\r"));
                    ASSERT_TRUE(sh.until([&] {
                        return dir.read("out.txt") == line + "\n" && !sh.in_key_mode() &&
                               in_syscall(pid, SYS_ppoll);
                    }));
                    ASSERT_TRUE(sh.type(begun));
                    ASSERT_TRUE(
                        sh.until([&] { return sh.shown().find(begun) != std::string::npos; }));
                }
                sh.hang_up();
                ASSERT_TRUE(ends_within(pid, 30000));
                ASSERT_TRUE(ends_within(subshell, 30000));
                EXPECT_EQ(dir.read("status.txt"), std::to_string(128 + SIGHUP) + "\n");
                EXPECT_EQ(dir.read("input.txt"), line + "\n");
                EXPECT_EQ(dir.read("out.txt"), line + "\n");
                const std::string said = dir.read("stderr.txt");
                EXPECT_EQ(class_lines(said).size(), 1u);
                EXPECT_TRUE(said.size() >= 8 && said.substr(said.size() - 8) == "stopped\n")
                    << said;
            }
        }
    }
}

// The terminal closes while a run with an input file goes on, started from
// an interactive shell (bash, which passes the hang-up on to its jobs, and
// dash, which does not): a terminal gone is never a pipe whose reader left.
// Where the run was started with SIGHUP ignored (`trap '' HUP`, as a
// launcher that ignores it leaves it), it goes on to its end: its waits go
// straight through, every line is in the output, and the exit status is 0.
// Otherwise it is a stop, as SIGHUP is, also where the first to find the
// terminal gone is a write to it (morvelw's meaning labels, quiblexw's
// text): "stopped" on the error stream (a file here), no failed write said,
// and the exit status is 128 + SIGHUP.
TEST(TerminalEdges, AClosedTerminalIsAHangUpNeverAPipesReaderLeaving) {
    enum When { kAtTheFirstWait, kDuringALabelPause, kWithKeysTypedAhead };
    // The years-lines pause before a label (morvelw, with a terminal).
    const std::string years = "The years is long.\n";
    std::string labelled;
    for (int i = 0; i < 20; ++i) labelled += years;
    const std::string plain = e2e::plain_text(2);
    const struct {
        const char* program;
        const char* args;
        const char* hang_up;  // the subshell's trap: "''" leaves SIGHUP ignored
        When when;
    } cases[] = {
        {"morvelw", "in.txt out.txt -SE-", "''", kAtTheFirstWait},
        {"quiblexw", "in.txt out.txt -SE-", "''", kAtTheFirstWait},
        {"morvelw", "in.txt -SE- 2>err.txt", ":", kDuringALabelPause},
        {"morvelw", "in.txt -SE- 2>err.txt", ":", kWithKeysTypedAhead},
        {"quiblexw", "in.txt -SE- 2>err.txt", ":", kAtTheFirstWait},
    };
    for (const std::vector<std::string>& shell : {kBash, kDash}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(shell[0] + " " + c.program + " " + c.args + " trap " + c.hang_up + " " +
                         std::to_string(c.when));
            const bool goes_on = std::string(c.hang_up) == "''";
            const std::string& text = c.when == kAtTheFirstWait ? plain : labelled;
            TempDir dir;
            dir.write("in.txt", text);
            ShellTerminal sh(dir, shell);
            const pid_t pid = sh.start(c.program, c.args, c.hang_up);
            ASSERT_GT(pid, 0);
            const pid_t subshell = parent_of(pid);
            if (c.when == kAtTheFirstWait) {
                ASSERT_TRUE(sh.until([&] { return sh.in_key_mode() && run_state(pid) == 'S'; }));
            } else {
                if (c.when == kWithKeysTypedAhead) {
                    ASSERT_TRUE(sh.until([&] { return sh.in_key_mode(); }));
                    ASSERT_TRUE(sh.type("\r\r\r\r\r\r"));
                }
                ASSERT_TRUE(sh.until([&] {
                    return !sh.in_key_mode() &&
                           (in_syscall(pid, SYS_clock_nanosleep) || in_syscall(pid, SYS_nanosleep));
                }));
            }
            sh.hang_up();
            ASSERT_TRUE(ends_within(pid, 60000));
            ASSERT_TRUE(ends_within(subshell, 30000));
            if (goes_on) {
                EXPECT_EQ(dir.read("status.txt"), "0\n");
                EXPECT_EQ(dir.read("out.txt"), text);
            } else {
                EXPECT_EQ(dir.read("status.txt"), std::to_string(128 + SIGHUP) + "\n");
                const std::string said = dir.read("err.txt");
                EXPECT_EQ(said.find("Error"), std::string::npos) << said;
                EXPECT_TRUE(said.size() >= 8 && said.substr(said.size() - 8) == "stopped\n")
                    << said;
            }
        }
    }
}

// A plain paste: at the first prompt, before the program has asked the
// terminal to mark pastes, lines are pasted and Enter pressed after them.
// The program reads the first line and comes to its wait while the rest of
// the paste is still coming; here it is held there, writing to a terminal
// whose screen is full, with the second line begun at the terminal, until
// the rest of the paste and the Enter have come.  The paste keeps its
// lines: every wait ends as for Enter until the text is all read, the
// screen shows no carriage return as ^M, and input.txt and the output hold
// the lines, with LF line ends.
TEST(TerminalEdges, APlainPasteKeepsItsLinesWhateverComesWhileItIsRead) {
    const std::string text = e2e::plain_text(2);
    const size_t lines = 2 * std::size(e2e::kPlainSentences);
    std::string pasted = text;  // as the terminal sends it, and no last line end
    std::replace(pasted.begin(), pasted.end(), '\n', '\r');
    pasted.pop_back();
    const size_t second = pasted.find('\r') + 1;
    for (const std::vector<std::string>& shell : {kBash, kDash}) {
        for (const char* program : {"morvelw", "quiblexw"}) {
            SCOPED_TRACE(shell[0] + " " + program);
            TempDir dir;
            ShellTerminal sh(dir, shell, {"TERM=xterm"});
            const pid_t pid = sh.start(program);
            ASSERT_GT(pid, 0);
            // Waiting for the first line, in the terminal's line mode.
            ASSERT_TRUE(sh.until([&] { return !sh.in_key_mode() && in_syscall(pid, SYS_ppoll); }));
            ASSERT_TRUE(sh.hold_screen());
            ASSERT_TRUE(sh.type(pasted.substr(0, second + 10)));
            ASSERT_TRUE(sh.until([&] {
                return class_lines(dir.read("stderr.txt")).size() == 1 && sh.in_key_mode() &&
                       run_state(pid) == 'S';
            }));
            ASSERT_TRUE(sh.type(pasted.substr(second + 10)));
            ASSERT_TRUE(sh.type("\r"));
            sh.release_screen();
            // No key is pressed until the last sentence waits.
            EXPECT_TRUE(sh.until([&] {
                return class_lines(dir.read("stderr.txt")).size() == lines && sh.in_key_mode() &&
                       run_state(pid) == 'S';
            })) << class_lines(dir.read("stderr.txt")).size()
                << " sentences read";
            ASSERT_TRUE(sh.type("\r"));
            ASSERT_TRUE(sh.until([&] { return dir.read("out.txt") == text; }))
                << dir.read("out.txt");
            ASSERT_TRUE(sh.until([&] { return !sh.in_key_mode() && in_syscall(pid, SYS_ppoll); }));
            ASSERT_TRUE(sh.type("\x04"));
            ASSERT_TRUE(ends_within(pid, 30000));
            EXPECT_EQ(dir.read("input.txt"), text);
            EXPECT_EQ(sh.shown().find("^M"), std::string::npos) << sh.shown();
        }
    }
}

// A run with an input file, its keys from a pseudo-terminal of its own
// (its controlling terminal), its error stream stderr.txt in the folder.
class KeysOnTerminal : public OnTerminal {
  public:
    KeysOnTerminal(const TempDir& dir, Start s) : dir_(dir) {
        int master = -1;
        const pid_t pid = start_on_terminal(dir, std::move(s), &master);
        watch(master, pid);
    }
    // Waits until the program waits for a key with at least `classes`
    // word-class lines written; false when it ended first.
    bool waits_for_key(size_t classes) {
        return until([&] {
            return reading_keys(master_) && run_state(pid_) == 'S' &&
                   class_lines(dir_.read("stderr.txt")).size() >= classes;
        });
    }
    // Answers every wait with Enter until the run ends: its wait status,
    // -1 when it did not end in time.
    int answer_with_enter_to_the_end() {
        while (waits_for_key(0) && type("\r") &&
               until([&] { return !reading_keys(master_) || run_state(pid_) != 'S'; })) {
        }
        return ended() ? status() : -1;
    }

  private:
    const TempDir& dir_;
};

// The reader of a pipe on standard output leaves (after the first line, or
// after three, as `| head -3` does) while a run with a terminal goes on,
// its waits answered with Enter: the run ends silently by SIGPIPE, with
// no message on the error stream, which holds whole lines.
TEST(TerminalEdges, APipesReaderLeavingAtATerminalEndsTheRunSilently) {
    const std::string text =
        "The trees is tall.\nA dog are barking.\nThe cats are here.\nIt is late.\n"
        "The sun is hot.\nThe roads are wet.\n";
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const size_t lines_read : {1u, 3u}) {
            SCOPED_TRACE(std::string(program) + " " + std::to_string(lines_read));
            TempDir dir;
            dir.write("story.txt", text);
            int out[2];
            ASSERT_EQ(pipe(out), 0);
            Start s{program, {"story.txt", "-SE-"}, "", -1};
            s.out_fd = out[1];
            KeysOnTerminal t(dir, s);
            close(out[1]);
            // The reader takes its lines as the waits are answered, then
            // leaves.
            std::string got;
            auto lines_got = [&] {
                return static_cast<size_t>(std::count(got.begin(), got.end(), '\n'));
            };
            for (size_t wait = 1; lines_got() < lines_read; ++wait) {
                ASSERT_TRUE(t.waits_for_key(wait));
                ASSERT_TRUE(t.type("\r"));
                ASSERT_TRUE(t.until([&] {
                    struct pollfd p = {out[0], POLLIN, 0};
                    char buf[4096];
                    const ssize_t n = poll(&p, 1, 0) == 1 ? read(out[0], buf, sizeof buf) : 0;
                    if (n > 0) got.append(buf, static_cast<size_t>(n));
                    return lines_got() >= wait;
                }));
            }
            close(out[0]);
            const int status = t.answer_with_enter_to_the_end();
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
            const std::string said = dir.read("stderr.txt");
            EXPECT_EQ(said.find("Error"), std::string::npos) << said;
            EXPECT_TRUE(!said.empty() && said.back() == '\n') << said;
        }
    }
}

// Alt with a key is one key at a wait, whatever the key: Alt+Backspace
// (ESC DEL), Alt+Enter (ESC CR), Alt+Ctrl+B (ESC ^B), Alt+Tab, Alt+x.  At
// the first wait of a three-sentence file it answers that wait alone; the
// Ctrl+A then pressed answers the second (the grammar passes mend it), and
// Enter the third.
TEST(TerminalEdges, AltWithAnyKeyIsOneKeyAtAWait) {
    const char* const alt_keys[] = {"\x1b\x7f", "\x1b\r", "\x1b\x02", "\x1b\t", "\x1bx"};
    const std::string text = "The trees is tall.\nThe dogs is barking.\nThe cats is here.\n";
    const std::string written = "The trees is tall.\nThe dogs are barking.\nThe cats is here.\n";
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const char* key : alt_keys) {
            SCOPED_TRACE(std::string(program) + " " + std::to_string(key[1]));
            TempDir dir;
            dir.write("in.txt", text);
            KeysOnTerminal t(dir, {program, {"in.txt", "out.txt", "-SE-", "-N"}, "stdout.txt", -1});
            // Where the key is taken as two, the second answers the second
            // wait and the run ends before a third.
            const bool three_waits = t.waits_for_key(1) && t.type(key) && t.waits_for_key(2) &&
                                     t.type("\x01") && t.waits_for_key(3) && t.type("\r");
            EXPECT_TRUE(three_waits);
            const int status = t.answer_with_enter_to_the_end();
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_EQ(dir.read("out.txt"), written);
            EXPECT_EQ(class_lines(dir.read("stderr.txt")).size(), 3u);
        }
    }
}

}  // namespace
