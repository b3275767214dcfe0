// Sentences through the real executables with the default dictionaries, as
// a user runs them: without a terminal (no key wait), and on a terminal of
// their own where every key wait is answered by an ordinary key or by
// Ctrl+A, which runs the grammar passes.  fidelity_check starts the program
// and types the keys (--pty) and prints what it wrote.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace e2e {

struct Line {
    const char* in;
    const char* out;                // null: written back unchanged
    const char* quiblex = nullptr;  // quiblexw's, where it differs
};

// The lines `program` wrote for the file `input`, run the way `how` says
// (fidelity_check's options).
inline std::vector<std::string> written_back(const std::string& program, const std::string& how,
                                             const std::string& input) {
    const std::string cmd = "'" FW_BIN_DIR "/fidelity_check' --print " + how + " '" FW_BIN_DIR "/" +
                            program + "' '" + input + "'";
    int status = -1;
    std::istringstream out(shell_output(cmd, &status));
    EXPECT_EQ(status, 0) << cmd;
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    return lines;
}

// The lines `program` wrote for in.txt of `dir`, run from a shell with the
// options `options` (no terminal: no key wait).
inline std::vector<std::string> written_back_with(const std::string& program,
                                                  const std::string& options, const TempDir& dir) {
    const ShellRun r = run_program(dir, program, "in.txt out.txt -SE- -N " + options,
                                   "</dev/null >/dev/null 2>&1");
    EXPECT_EQ(r.status, 0) << r.command;
    std::vector<std::string> lines;
    std::string text = dir.read("out.txt");
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Both programs, and the ways a text goes through them: without a
// terminal, on a terminal with an ordinary key, on a terminal with Ctrl+A.
inline constexpr const char* kBothPrograms[] = {"morvelw", "quiblexw"};
inline constexpr const char* kEveryWay[] = {"", "--pty --key 13", "--pty --key 1"};

// Checks the lines one program wrote against the table; an entry whose
// text comes back on several lines gives them parted by LF.
template <size_t N>
void expect_lines(const Line (&lines)[N], const std::string& program,
                  const std::vector<std::string>& out) {
    std::vector<std::string> wanted;
    for (const Line& l : lines) {
        std::string want = l.out != nullptr ? l.out : l.in;
        if (l.quiblex != nullptr && program == "quiblexw") want = l.quiblex;
        for (size_t at = 0;;) {
            const size_t end = want.find('\n', at);
            wanted.push_back(want.substr(at, end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
    }
    std::string written;
    for (const std::string& line : out) written += line + "\n";
    ASSERT_EQ(out.size(), wanted.size()) << written;
    for (size_t i = 0; i < wanted.size(); ++i) EXPECT_EQ(out[i], wanted[i]) << "line " << i + 1;
}

// Runs `text` through both programs, without a terminal and with each key,
// and hands what each run wrote to `check(program, how, lines)`.
template <typename Check>
void for_every_run(const std::string& text, Check check) {
    TempDir dir;
    dir.write("in.txt", text);
    for (const char* program : kBothPrograms) {
        for (const char* how : kEveryWay) {
            SCOPED_TRACE(std::string(program) + " " + how);
            check(std::string(program), std::string(how),
                  written_back(program, how, dir.path() + "/in.txt"));
        }
    }
}

// Runs the lines as one text through both programs, without a terminal and
// with each key, and checks every line written back.
template <size_t N>
void expect_written_back(const Line (&lines)[N]) {
    std::string text;
    for (const Line& l : lines) text += std::string(l.in) + "\n";
    for_every_run(text,
                  [&](const std::string& program, const std::string&,
                      const std::vector<std::string>& out) { expect_lines(lines, program, out); });
}

// The same with parsing switched off: by -G- on the command line, and by an
// option line "{~-G-" ahead of the text (which writes nothing), without a
// terminal and with each key.
template <size_t N>
void expect_written_back_unparsed(const Line (&lines)[N]) {
    TempDir dir;
    std::string text;
    for (const Line& l : lines) text += std::string(l.in) + "\n";
    for (const char* program : kBothPrograms) {
        SCOPED_TRACE(std::string(program) + " -G-");
        dir.write("in.txt", text);
        expect_lines(lines, program, written_back_with(program, "-G-", dir));
    }
    dir.write("in.txt", "{~-G-\n" + text);
    for (const char* program : kBothPrograms) {
        for (const char* how : kEveryWay) {
            SCOPED_TRACE(std::string(program) + " {~-G- " + how);
            expect_lines(lines, program, written_back(program, how, dir.path() + "/in.txt"));
        }
    }
}

}  // namespace e2e
