// The lines of the files a run reads and writes, through both programs with
// the default dictionaries, without a terminal: a lone CR ends a line of
// the text however it reaches the program (by name, or on standard input
// without one).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>

#include "tests/e2e/temp_dir.h"

namespace {

using e2e::TempDir;

// Runs the shell command in the folder, without a controlling terminal
// (no key wait); its exit status.
int shell_in(const TempDir& dir, const std::string& command) {
    const std::string cmd = "cd '" + dir.path() + "' && setsid -w sh -c '" + command +
                            "' >stdout.txt 2>stderr.txt </dev/null";
    const int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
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
            ASSERT_EQ(shell_in(named, "\"" + program_path(program) + "\" text.txt -SE-"), 0)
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
                ASSERT_EQ(shell_in(dir, command), 0) << dir.read("stderr.txt");
                const std::string written =
                    w.output_file ? dir.read("out.txt") : text_of(dir.read("stdout.txt"));
                EXPECT_EQ(written, by_name);
                EXPECT_EQ(dir.read("input.txt"), t.logged);
            }
        }
    }
}

}  // namespace
