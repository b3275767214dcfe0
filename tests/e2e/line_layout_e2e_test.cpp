// How the lines of a text come back, through both programs with the
// default dictionaries: marks alone at the start of a line close on the
// word that ends the line before, a line that ends its sentence keeps its
// line end, and with -F (the output keeps the source's lines, broken at
// blanks to the width) no line wider than the width holds a blank but for
// its indentation, the first run of a sentence that follows another on its
// line included.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"
#include "tests/e2e/written_back.h"

namespace {

using e2e::TempDir;

// Each text ends its last sentence at its last line's end, so that the
// next one starts a sentence of its own.
const e2e::Line kLineStarts[] = {
    {"Go (now\n) please.", "Go (now) please."},
    {"Call me (now\n), please.", "Call me (now), please."},
    {"He said \"wait\n\" and went.", "He said \"wait\" and went."},
    {"He said \"wait\"\n.", "He said \"wait\"."},
    {"They came (at last\n).", "They came (at last)."},
    {"He asked (why not\n?) and went.", "He asked (why not?) and went."},
    {"Go now\n!", "Go now!"},
    // The line before is no short last line of its paragraph, and marks
    // that could be read as a list marker are none.
    {"\"He will come, my dear\n!\" cried her husband, and went out of the room at once.",
     "\"He will come, my dear!\" cried her husband, and went out of the room at once."},
    {"\"We shall dine without him\n.\"", "\"We shall dine without him.\""},
    // A full stop alone inside a sentence is a word of its own, written on
    // to the word before all the same.
    {"Then type the command cd\n. and press Enter.", "Then type the command cd. and press Enter."},
    // Indented lines: the indentation goes with the line end.
    {"  Go (now\n  ) please.", "  Go (now) please."},
    // The blank the writer put before a mark stays.
    {"Go (now ) please.", nullptr},
    // A line end where a sentence ends stays, before such marks too, and
    // after a semicolon or a colon.
    {"\"Go now!\n\"", nullptr},
    {"She had been ill;\nnow she was better.", nullptr},
    {"He said this:\nthe doctor was pleased.", nullptr},
};

TEST(LineJoins, MarksAloneAtALineStartCloseOnTheWordBefore) {
    e2e::expect_written_back(kLineStarts);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The output file of `program` run on `in` with `options`, the way `way`
// says ("" without a terminal, else the driver's key option).
std::string run(const std::string& program, const std::string& way, const std::string& in,
                const std::string& options) {
    TempDir dir;
    dir.write("in.txt", in);
    const std::string args = "in.txt out.txt -SE- -N " + options;
    const e2e::ShellRun r =
        way.empty() ? e2e::run_program(dir, program, args, "</dev/null >/dev/null 2>stderr.txt",
                                       "setsid -w ")
                    : e2e::run_program(dir, "drive_" + program, way + " " + args,
                                       "</dev/null >/dev/null 2>stderr.txt");
    EXPECT_EQ(r.status, 0) << r.command << "\n" << dir.read("stderr.txt");
    return dir.read("out.txt");
}

struct LayoutCase {
    const char* name;
    const char* in;
    int width;
    const char* out;
};

TEST(LayoutWidth, ASentenceAfterAnotherGoesOnTheNextLineWhereItsFirstRunDoesNotFit) {
    const LayoutCase cases[] = {
        {"after a semicolon", "The weather was awful; nevertheless, the match went ahead.\n", 25,
         "The weather was awful;\nnevertheless, the match\nwent ahead.\n"},
        {"after a full stop", "The man said that it was late. Tomorrow we go home.\n", 32,
         "The man said that it was late.\nTomorrow we go home.\n"},
        {"after a question mark and a quote", "\"Did you see the man?\" Everybody said no.\n", 25,
         "\"Did you see the man?\"\nEverybody said no.\n"},
        {"after an ellipsis", "We waited and waited... Nothing happened.\n", 25,
         "We waited and waited...\nNothing happened.\n"},
        {"after a full stop and a bracket", "He went home (it was late.) Nobody saw him at all.\n",
         30, "He went home (it was late.)\nNobody saw him at all.\n"},
        {"a run with its glued marks", "The little church (St. Mary's) was old.\n", 25,
         "The little church (St.\nMary's) was old.\n"},
        {"a run wider than the width", "It is. Supercalifragilisticexpialidocious indeed.\n", 25,
         "It is.\nSupercalifragilisticexpialidocious\nindeed.\n"},
        {"a third sentence keeps the line's indentation",
         "  The little church (St. Mary's) was old. It stood on the hill by the river and the "
         "road.\n",
         30,
         "  The little church (St.\n  Mary's) was old. It stood on\n  the hill by the river and\n  "
         "the road.\n"},
        {"a sentence that fits stays on the line", "The dog ran. The cat sat.\n", 25,
         "The dog ran. The cat sat.\n"},
    };
    for (const char* program : e2e::kBothPrograms) {
        for (const char* way : {"", "--key 13", "--key 1"}) {
            for (const LayoutCase& c : cases) {
                SCOPED_TRACE(std::string(program) + " " + way + " -R " + std::to_string(c.width) +
                             ": " + c.name);
                EXPECT_EQ(run(program, way, c.in, "-F -R " + std::to_string(c.width)), c.out);
            }
        }
    }
}

// The corpus laid out at every width from 25 to 200 in one run: before each
// copy an option line sets the width, and a no-translate block (written as
// it stands) names it in the output.
class LayoutSweep : public ::testing::TestWithParam<const char*> {};

TEST_P(LayoutSweep, NoLineWiderThanTheWidthHoldsABlankButItsIndentation) {
    namespace fs = std::filesystem;
    std::vector<fs::path> parts;
    for (const fs::directory_entry& e :
         fs::directory_iterator(FW_SOURCE_DIR "/tests/fidelity/corpus"))
        parts.push_back(e.path());
    std::sort(parts.begin(), parts.end());
    std::string corpus;
    for (const fs::path& p : parts) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        corpus += ss.str();
    }
    ASSERT_GT(corpus.size(), 100000u);
    const std::string marker = "=== width ";
    std::string text;
    for (int width = 25; width <= 200; ++width) {
        const std::string w = std::to_string(width);
        text += "\n{~-R " + w + "\n{~\n" + marker + w + "\n~}\n" + corpus;
    }
    const std::vector<std::string> out = lines_of(run(GetParam(), "", text, "-F"));

    int widths = 0;
    int width = 0;
    std::vector<std::string> over;
    for (const std::string& line : out) {
        if (line.rfind(marker, 0) == 0) {
            width = std::stoi(line.substr(marker.size()));
            ++widths;
            continue;
        }
        const size_t text_from = line.find_first_not_of(' ');
        if (width > 0 && static_cast<int>(line.size()) > width &&
            line.find_first_of(" \t", text_from) != std::string::npos)
            over.push_back("-R " + std::to_string(width) + ": " + line);
    }
    EXPECT_EQ(widths, 176);
    EXPECT_GT(out.size(), 176u * 3000u);
    EXPECT_TRUE(over.empty()) << over.size() << " lines, the first: " << over.front();
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, LayoutSweep, ::testing::ValuesIn(e2e::kBothPrograms));

}  // namespace
