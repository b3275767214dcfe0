// What two options of the writer make of a text, through both programs with
// the default dictionaries: -X (romanised output) replaces only what its
// table names and copies every other character, and -F (the output keeps
// the source's lines, broken at blanks to the width) never breaks a run
// without blanks, marks glued to a word included.  Each text runs without a
// terminal (no key wait) and with every key wait answered by an ordinary
// key and by Ctrl+A, which runs the grammar passes (drive_morvelw and
// drive_quiblexw, see bench/drive_program.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace {

using e2e::TempDir;

struct Case {
    const char* name;
    std::string in;
    std::string out;
};

// The output file of `program` run on `in` with `options`, the way `way`
// ("" without a terminal, else the driver's key option).
std::string run(const char* program, const char* way, const std::string& in,
                const std::string& options) {
    TempDir dir;
    dir.write("in.txt", in);
    const std::string args = "in.txt out.txt -SE- -N " + options;
    const e2e::ShellRun r =
        way[0] == '\0' ? e2e::run_program(dir, program, args, e2e::kToFiles, "setsid -w ")
                       : e2e::run_program(dir, std::string("drive_") + program, way + (" " + args));
    EXPECT_EQ(r.status, 0) << r.command << "\n" << r.err;
    return dir.read("out.txt");
}

template <size_t N>
void expect_written(const Case (&cases)[N], const std::string& options) {
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const char* way : {"", "--key 13", "--key 1"}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(program) + " " + way + " " + options + ": " + c.name);
                EXPECT_EQ(run(program, way, c.in, options), c.out);
            }
        }
    }
}

TEST(WriterOptions, RomanisedOutputKeepsTheWritersMarks) {
    const Case cases[] = {
        {"signs of a sum", "Is it 2 + 2 = 4?\n", "Is it 2 + 2 = 4?\n"},
        {"ampersand and exclamation, the semicolon as a comma", "Tom & Jerry; fine!\n",
         "Tom & Jerry, fine!\n"},
        {"quotes", "\"Yes,\" she said.\n", "\"Yes,\" she said.\n"},
        {"per cent, hash, dollar, star and slash; the at sign as two colons",
         "50% of #1 @ $5, a*b/c.\n", "50% of #1 :: $5, a*b/c.\n"},
        {"brackets as parentheses, other marks as they stand",
         "Use <b> and [c] here | and ~ and ^ and \\ and `d' too.\n",
         "Use (b) and (c) here | and ~ and ^ and \\ and `d' too.\n"},
        {"contractions keep their apostrophes", "Isn't it? Let's see what you've got.\n",
         "Isn't it? Let's see what you have got.\n"},
        {"Russian letters of code page 866 in Latin capitals",
         "The word \x99\xE3\xAA\xA0 means pike.\n", "The word SCUKA means pike.\n"},
    };
    expect_written(cases, "-X");
}

TEST(WriterOptions, LayoutMovesARunWithItsGluedMarksWhole) {
    const Case cases[] = {
        {"closing quote after the question mark", "\"Did you hear that noise?\" she asked.\n",
         "\"Did you hear that\nnoise?\" she asked.\n"},
        {"quotes inside the line", "He asked \"Is it?\" and she said \"Why not?\" then.\n",
         "He asked \"Is it?\" and she\nsaid \"Why not?\" then.\n"},
        {"the full stop with its word, one past the width",
         "The dog ran and the cat and the man in the houses.\n",
         "The dog ran and the cat\nand the man in the\nhouses.\n"},
        {"a run right at the width", "He said \"Go away now.\" We left.\n",
         "He said \"Go away now.\" We\nleft.\n"},
    };
    expect_written(cases, "-F -R 25");
}

// A line end that falls inside a run without blanks of the input: the last
// run of an output line and the first run of the next make one run of the
// input that neither is alone.
std::vector<std::string> broken_runs(const std::string& in, const std::string& out) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' ||
               c == '\0';
    };
    const auto runs_of = [&](const std::string& text) {
        std::vector<std::string> runs;
        std::string run;
        for (const char c : text) {
            if (!blank(c)) {
                run += c;
            } else if (!run.empty()) {
                runs.push_back(run);
                run.clear();
            }
        }
        if (!run.empty()) runs.push_back(run);
        return runs;
    };
    const std::vector<std::string> in_runs = runs_of(in);
    const std::set<std::string> input(in_runs.begin(), in_runs.end());
    std::vector<std::string> lines;
    for (size_t from = 0; from < out.size();) {
        size_t to = out.find('\n', from);
        if (to == std::string::npos) to = out.size();
        lines.push_back(out.substr(from, to - from));
        from = to + 1;
    }
    std::vector<std::string> broken;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::vector<std::string> a = runs_of(lines[i]);
        const std::vector<std::string> b = runs_of(lines[i + 1]);
        if (a.empty() || b.empty() || blank(lines[i].back())) continue;
        const std::string& last = a.back();
        const std::string& first = b.front();
        if (input.count(last + first) && (!input.count(last) || !input.count(first)))
            broken.push_back(last + " | " + first);
    }
    return broken;
}

TEST(WriterOptions, LayoutBreaksRandomBytesOnlyAtBlanks) {
    // 60 kB of bytes from a fixed seed: runs of every byte, with sentence
    // ends inside them and glued to them.
    std::string text;
    uint32_t x = 12345;
    for (int i = 0; i < 60000; ++i) {
        x = x * 1103515245u + 12345u;
        text += static_cast<char>(x >> 23);
    }
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const char* options : {"-F", "-F -R 40"}) {
            SCOPED_TRACE(std::string(program) + " " + options);
            const std::string out = run(program, "", text, options);
            ASSERT_GT(out.size(), text.size() / 2);
            const std::vector<std::string> broken = broken_runs(text, out);
            EXPECT_TRUE(broken.empty())
                << broken.size() << " runs broken, the first: " << broken.front();
        }
    }
}

}  // namespace
