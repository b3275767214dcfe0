// The lines of the files a run reads and writes, through both programs with
// the default dictionaries, without a terminal: a lone CR ends a line of
// the text however it reaches the program (by name, or on standard input
// without one), and the output, appended to, is written in whole lines, so
// that runs side by side appending to one file tear none of each other's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/plain_sentences.h"
#include "tests/e2e/process_end.h"
#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace {

using e2e::TempDir;

// Runs the shell command in the folder, without a controlling terminal
// (no key wait); its exit status.
int without_terminal(const TempDir& dir, const std::string& command) {
    return e2e::shell_in(dir,
                         "setsid -w sh -c '" + command + "' >stdout.txt 2>stderr.txt </dev/null");
}

std::string program_path(const std::string& program) {
    return std::string(FW_BIN_DIR "/") + program;
}

// Standard output without morvelw's meaning-label lines (" \word\=> label").
std::string text_of(const std::string& out) {
    return std::regex_replace(out, std::regex(" \\\\[^\\\\\n]*\\\\=> [^\n]*\n"), "");
}

// ---- a lone CR on standard input ----

// Text with lone CRs (old Mac text), and CR LF beside them, given on
// standard input without a name (through a pipe, or a file the shell opens
// there), with and without an output file, keeps its lines: the output is
// what the same text gives by name, and input.txt holds the lines as they
// were read, each with a line end, a lone CR's an LF.
TEST(FilesLines, LoneCrOnStandardInputEndsALine) {
    const struct {
        const char* name;
        std::string text;
        size_t lines;        // lines of the output
        std::string logged;  // what input.txt gets
    } texts[] = {
        {"list", "Shopping list\r\r1) Buy milk\r2) Buy bread\r\rThe end.\r", 6,
         "Shopping list\n\n1) Buy milk\n2) Buy bread\n\nThe end.\n"},
        {"no last end", "The dog ran.\rIt is here.", 2, "The dog ran.\nIt is here.\n"},
        {"with CR LF", "They plant trees.\r\nJohn went home.\rGod is my witness.\n\r", 4,
         "They plant trees.\r\nJohn went home.\nGod is my witness.\n\n"},
    };
    const struct {
        const char* name;
        const char* feed;   // before the program
        const char* input;  // after it: the redirection of standard input
        bool output_file;
    } ways[] = {
        {"pipe", "cat text.txt | ", "", false},
        {"pipe, output file", "cat text.txt | ", "", true},
        {"file on standard input", "", " <text.txt", false},
        {"file on standard input, output file", "", " <text.txt", true},
    };
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const auto& t : texts) {
            // The same text by name.
            TempDir named;
            named.write("text.txt", t.text);
            ASSERT_EQ(without_terminal(named, "\"" + program_path(program) + "\" text.txt -SE-"), 0)
                << named.read("stderr.txt");
            const std::string by_name = text_of(named.read("stdout.txt"));
            EXPECT_EQ(std::count(by_name.begin(), by_name.end(), '\n'),
                      static_cast<std::ptrdiff_t>(t.lines))
                << by_name;
            EXPECT_EQ(by_name.find('\r'), std::string::npos) << by_name;
            for (const auto& w : ways) {
                SCOPED_TRACE(std::string(program) + ", " + t.name + ", " + w.name);
                TempDir dir;
                dir.write("text.txt", t.text);
                const std::string command = std::string(w.feed) + "\"" + program_path(program) +
                                            "\" -SE-" + (w.output_file ? " -O out.txt" : "") +
                                            w.input;
                ASSERT_EQ(without_terminal(dir, command), 0) << dir.read("stderr.txt");
                const std::string written =
                    w.output_file ? dir.read("out.txt") : text_of(dir.read("stdout.txt"));
                EXPECT_EQ(written, by_name);
                EXPECT_EQ(dir.read("input.txt"), t.logged);
            }
        }
    }
}

// ---- lines around the edges of the pieces they are read in ----

// Lines of `length` bytes without their line end, each followed by a short
// one: a word of letters before blanks and the mark that ends the
// sentence, after blanks, tabs or several blanks; a word before a run of
// stops; words of two letters before " .".
std::string lines_of_length(size_t length) {
    const auto word = [&](size_t n) { return std::string(n, 'b'); };
    std::string words;
    while (words.size() + 3 <= length - 2) words += "ab ";
    words.resize(length - 2, ' ');
    const std::string lines[] = {
        "A " + word(length - 4) + " .",
        "A " + word(length - 5) + "  !",
        "A " + word(length - 4) + "\t?",
        "The cat " + std::string(length - 8, '.'),
        words + " .",
    };
    std::string text;
    for (const std::string& line : lines) text += line + "\nThe end.\n";
    return text;
}

// Where `got` first differs from `want`: the line's number and both its
// ends; empty when they are the same.
std::string first_difference(const std::string& want, const std::string& got) {
    if (got == want) return "";
    size_t at = 0;
    while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
    const size_t line = static_cast<size_t>(std::count(want.begin(), want.begin() + at, '\n'));
    const size_t from = at < 40 ? 0 : at - 40;
    return "line " + std::to_string(line + 1) + ": wanted ..." + want.substr(from, 60) +
           "... got ..." + got.substr(from, 60) + "...";
}

// A line longer than a piece of the reader (2,047 bytes; on standard input
// without a name the line length -LS less one) is read in pieces, which
// gathered are the line byte for byte: the blanks before the mark that
// ends its sentence come back at every length, and no piece of its line end
// alone adds an empty line.  Lengths around one and two pieces and the line
// buffer of 3,072 bytes, read by name and from standard input (input.txt
// holding each line whole).  At 2,047 and 2,048 bytes the blanks at the
// start of the last piece were lost ("b ." came back "b."), a line of 2,047
// bytes and its line end came back with an empty line after it.
TEST(FilesLines, APieceOfALineStaysTheLineAtEveryLength) {
    std::string text;
    for (const auto& range : {std::pair<size_t, size_t>{2040, 2056}, {3068, 3078}, {4088, 4100}})
        for (size_t n = range.first; n < range.second; ++n) text += lines_of_length(n);
    std::string short_pieces;  // -LS 100: pieces of 99 bytes
    for (size_t n = 95; n < 105; ++n) short_pieces += lines_of_length(n);
    for (size_t n = 195; n < 205; ++n) short_pieces += lines_of_length(n);
    const struct {
        const char* name;
        const std::string& text;
        const char* command;  // after the program
        bool logged;          // into input.txt
    } ways[] = {
        {"by name", text, " text.txt out.txt -SE-", false},
        {"standard input", text, " -SE- -O out.txt <text.txt", true},
        {"standard input, -LS 100", short_pieces, " -SE- -LS 100 -O out.txt <text.txt", true},
    };
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const auto& w : ways) {
            SCOPED_TRACE(std::string(program) + ", " + w.name);
            TempDir dir;
            dir.write("text.txt", w.text);
            ASSERT_EQ(without_terminal(dir, "\"" + program_path(program) + "\"" + w.command), 0)
                << dir.read("stderr.txt");
            EXPECT_EQ(first_difference(w.text, dir.read("out.txt")), "");
            if (w.logged) {
                EXPECT_EQ(first_difference(w.text, dir.read("input.txt")), "");
            }
        }
    }
}

// ---- runs side by side appending to one output ----

// A run started in its own folder, reading its text from a pipe (given as
// "-") and appending its output to `output`; standard output and the error
// stream go to files in its folder.  *feed is the pipe's end to write.
pid_t start_appending(const TempDir& dir, const std::string& program, const std::string& output,
                      int* feed) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const std::string path = program_path(program);
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();  // no controlling terminal: no key wait
        if (chdir(dir.path().c_str()) != 0) _exit(127);
        const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) _exit(127);
        dup2(fds[0], 0);
        dup2(out, 1);
        dup2(err, 2);
        for (int fd = 3; fd < 1024; ++fd) close(fd);
        e2e::signals_as_a_shell_leaves_them();
        execl(path.c_str(), path.c_str(), "-", output.c_str(), "-SE-", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[0]);
    *feed = fds[1];
    return pid;
}

bool write_all(int fd, const char* text, size_t n) {
    while (n > 0) {
        const ssize_t done = write(fd, text, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        text += done;
        n -= static_cast<size_t>(done);
    }
    return true;
}

std::vector<std::string> sorted_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Runs side by side (both programs, alone and together) append their
// output to one file, each run's text fed to it a piece at a time in turn,
// so that the runs keep pace with each other and their writes fall
// between each other's: the file holds every line of every run, whole.  The
// lines are plain sentences, which come back as they were written, one to a
// line, or lines longer than any buffer of the output (a hundred kilobytes
// of sentences each); a line torn by another run's write is no line of any
// run.
TEST(FilesLines, RunsSideBySideAppendWholeLines) {
    const struct {
        const char* name;
        std::vector<const char*> programs;
        size_t sentences_per_line;
    } cases[] = {
        {"quiblexw three times", {"quiblexw", "quiblexw", "quiblexw"}, 1},
        {"morvelw twice", {"morvelw", "morvelw"}, 1},
        {"both", {"morvelw", "quiblexw", "morvelw", "quiblexw"}, 1},
        {"both, long lines", {"quiblexw", "morvelw"}, 4000},
    };
    constexpr size_t kBytesPerRun = 150000;
    constexpr size_t kPiece = 4096;
    // A reader that left shows as a failed write, not as the test's end.
    struct sigaction ignore = {}, old = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir shared;
        const std::string output = shared.path() + "/same.txt";
        std::vector<std::string> texts;
        std::string all;
        for (size_t r = 0; r < c.programs.size(); ++r) {
            std::string text;
            std::string line;
            for (size_t i = 0; text.size() < kBytesPerRun; ++i) {
                const size_t n = std::size(e2e::kPlainSentences);
                line += (line.empty() ? "" : " ") +
                        std::string(e2e::kPlainSentences[(i * (r + 1) + r) % n]);
                if ((i + 1) % c.sentences_per_line != 0) continue;
                text += line + "\n";
                line.clear();
            }
            if (!line.empty()) text += line + "\n";
            texts.push_back(text);
            all += text;
        }
        std::vector<TempDir> dirs(c.programs.size());
        std::vector<pid_t> pids;
        std::vector<int> feeds;
        for (size_t r = 0; r < c.programs.size(); ++r) {
            int feed = -1;
            pids.push_back(start_appending(dirs[r], c.programs[r], output, &feed));
            feeds.push_back(feed);
            ASSERT_GT(pids.back(), 0);
        }
        size_t longest = 0;
        for (const std::string& text : texts) longest = std::max(longest, text.size());
        for (size_t at = 0; at < longest; at += kPiece) {
            for (size_t r = 0; r < texts.size(); ++r) {
                if (at >= texts[r].size()) continue;
                const size_t n = std::min(kPiece, texts[r].size() - at);
                EXPECT_TRUE(write_all(feeds[r], texts[r].data() + at, n)) << "run " << r;
            }
        }
        for (const int feed : feeds) close(feed);
        for (size_t r = 0; r < pids.size(); ++r) {
            const bool ended = e2e::ends_within(pids[r], 120000);
            if (!ended) kill(pids[r], SIGKILL);
            int status = 0;
            while (waitpid(pids[r], &status, 0) < 0 && errno == EINTR) {
            }
            EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "run " << r << ": " << status << " "
                << dirs[r].read("stderr.txt").substr(0, 300);
        }
        const std::string appended = shared.read("same.txt");
        const std::vector<std::string> got = sorted_lines(appended);
        const std::vector<std::string> want = sorted_lines(all);
        std::vector<std::string> torn;
        std::set_difference(got.begin(), got.end(), want.begin(), want.end(),
                            std::back_inserter(torn));
        EXPECT_TRUE(torn.empty()) << torn.size() << " lines torn, the first: "
                                  << (torn.empty() ? "" : torn.front().substr(0, 200));
        EXPECT_EQ(got.size(), want.size());
        EXPECT_TRUE(appended.empty() || appended.back() == '\n');
    }
    sigaction(SIGPIPE, &old, nullptr);
}

}  // namespace
