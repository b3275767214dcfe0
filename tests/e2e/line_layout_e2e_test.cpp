// How the lines of a text come back, through both programs with the
// default dictionaries: marks alone at the start of a line close on the
// word that ends the line before, a line that ends its sentence keeps its
// line end, and with -F (the output keeps the source's lines, broken at
// blanks to the width) no line wider than the width holds a blank but for
// its indentation, the first run of a sentence that follows another on its
// line included; a paragraph written back word for word comes back in the
// writer's lines, and a line whose words changed is filled up to where the
// writer's ended, with no blank at its end.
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
    int width;  // 0: the default
    const char* out;
};

// Each case through both programs, the ways given: without a terminal
// (""), or with the driver's key at every wait.
void expect_laid_out(const std::vector<LayoutCase>& cases,
                     const std::vector<const char*>& ways = {"", "--key 13", "--key 1"}) {
    for (const char* program : e2e::kBothPrograms) {
        for (const char* way : ways) {
            for (const LayoutCase& c : cases) {
                const std::string width = c.width ? " -R " + std::to_string(c.width) : "";
                SCOPED_TRACE(std::string(program) + " " + way + width + ": " + c.name);
                EXPECT_EQ(run(program, way, c.in, "-F" + width), c.out);
            }
        }
    }
}

TEST(LayoutWidth, ASentenceAfterAnotherGoesOnTheNextLineWhereItsFirstRunDoesNotFit) {
    expect_laid_out({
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
    });
}

// Hard-wrapped prose at the default width (0) or the one given, without a
// terminal and with Ctrl+A (the grammar passes).  Where the words are the
// writer's, his lines come back byte for byte; where a contraction is
// written out, a line is filled up to where the writer's ended (a word
// begun before that is finished) and the rest goes on the next line.
TEST(LayoutKept, TheWritersLinesComeBackAndAChangedLineIsFilledUpToHis) {
    const char* const kAshby =
        "  Mrs Ashby had lived at Lowfield for nine-and-twenty years, and in all\n"
        "that time she had never once been known to leave the parish before the\n"
        "hay was in.  It was therefore a matter of some wonder, when the carrier\n"
        "brought word on a wet Tuesday in June, that she meant to go up to town\n"
        "on the Thursday following.\n";
    const char* const kColes =
        "\"Only the Coles and the Perrys, and Miss Bates, of course; and perhaps\n"
        "Colonel Brandon, if he is come back from town.  He sent word by the\n"
        "Colonel; he promised to be here by four, and he is always punctual when\n"
        "there is a dinner in question.\"\n";
    const char* const kTherefore =
        "She had not slept; she had heard the clock strike every hour.  Therefore\n"
        "she rose early, and went down before the servants were about.\n";
    const char* const kLetter =
        "      \"My dear Aunt,--I am ordered home, and I confess I am glad of it.\n"
        "      I shall be with you, if the roads allow, on the twentieth.  Do not\n"
        "      put yourself to any trouble on my account.\"\n";
    const char* const kItem =
        "  * A list item that runs on over more than one line, so that the\n"
        "    next line is indented to its text.  It ends here.\n";
    const char* const kHeading =
        "                    THE VICARAGE AT LOWFIELD\n"
        "                       A Tale in Three Parts\n";
    expect_laid_out(
        {
            {"a paragraph written word for word", kAshby, 0, kAshby},
            {"sentences that begin inside a line", kColes, 0, kColes},
            {"a sentence that begins at the end of a line", kTherefore, 0, kTherefore},
            {"an indented block", kLetter, 0, kLetter},
            {"a list item", kItem, 0, kItem},
            {"a heading", kHeading, 0, kHeading},
            {"contractions written out",
             "I know that he won't come to the party, and I'd say\n"
             "that it's a pity.  She said, \"I'm sure he'll be there\n"
             "when it's time.\"  Nobody believed her.\n",
             0,
             "I know that he will not come to the party, and I would\n"
             "say that it is a pity.  She said, \"I am sure he will\n"
             "be there when it's time.\"  Nobody believed her.\n"},
            {"a contraction written out in the rest of a line",
             "\"Sit down, my dear,\" said Mrs Ashby.  \"I've something to tell you, and\n"
             "I'd rather you heard it from me than from the village.  Your cousin\n"
             "Frederick is coming home.\"\n",
             0,
             "\"Sit down, my dear,\" said Mrs Ashby.  \"I have something to tell you, and\n"
             "I would rather you heard it from me than from the village.  Your cousin\n"
             "Frederick is coming home.\"\n"},
            {"a line that begins with marks alone",
             "He said \"wait\n\" and went home at once, and nobody saw him again.\n", 0,
             "He said \"wait\"\nand went home at once, and nobody saw him again.\n"},
            {"an indentation wider than the width", "                            Preamble\n", 25,
             "                            Preamble\n"},
            {"a list marker that leaves no room for the first run",
             "          (d) Notwithstanding the above, no licence is granted.\n", 25,
             "          (d)\n              Notwithstanding\n              the above,\n"
             "              no licence\n              is granted.\n"},
        },
        {"", "--key 1"});
}

std::string file_text(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The texts of the corpus, in the order of their names.
std::vector<std::string> corpus_texts() {
    namespace fs = std::filesystem;
    std::vector<fs::path> parts;
    for (const fs::directory_entry& e :
         fs::directory_iterator(FW_SOURCE_DIR "/tests/fidelity/corpus"))
        parts.push_back(e.path());
    std::sort(parts.begin(), parts.end());
    std::vector<std::string> texts;
    for (const fs::path& p : parts) texts.push_back(file_text(p));
    return texts;
}

// A text laid out at several widths in one run: before each copy an option
// line sets the width, and a no-translate block (written as it stands)
// names it in the output.
const std::string kWidthMarker = "=== width ";

std::string at_widths(const std::string& text, const std::vector<int>& widths) {
    std::string all;
    for (const int width : widths) {
        const std::string w = std::to_string(width);
        all += "\n{~-R " + w + "\n{~\n" + kWidthMarker + w + "\n~}\n" + text;
    }
    return all;
}

// The output lines written at each width, in the order of the widths.
std::vector<std::pair<int, std::vector<std::string>>> by_width(const std::string& out) {
    std::vector<std::pair<int, std::vector<std::string>>> sections;
    for (const std::string& line : lines_of(out)) {
        if (line.rfind(kWidthMarker, 0) == 0)
            sections.push_back({std::stoi(line.substr(kWidthMarker.size())), {}});
        else if (!sections.empty())
            sections.back().second.push_back(line);
    }
    return sections;
}

// Whether a line wider than the width holds a blank past its indentation.
bool wider_with_a_blank(const std::string& line, int width) {
    const size_t text_from = line.find_first_not_of(' ');
    return static_cast<int>(line.size()) > width &&
           line.find_first_of(" \t", text_from) != std::string::npos;
}

// The corpus laid out at every width from 25 to 200 in one run.
class LayoutSweep : public ::testing::TestWithParam<const char*> {};

TEST_P(LayoutSweep, NoLineWiderThanTheWidthHoldsABlankButItsIndentation) {
    std::string corpus;
    for (const std::string& t : corpus_texts()) corpus += t;
    ASSERT_GT(corpus.size(), 100000u);
    std::vector<int> widths;
    for (int width = 25; width <= 200; ++width) widths.push_back(width);
    const auto sections = by_width(run(GetParam(), "", at_widths(corpus, widths), "-F"));

    size_t lines = 0;
    std::vector<std::string> over;
    for (const auto& [width, out] : sections) {
        lines += out.size();
        for (const std::string& line : out)
            if (wider_with_a_blank(line, width))
                over.push_back("-R " + std::to_string(width) + ": " + line);
    }
    EXPECT_EQ(sections.size(), 176u);
    EXPECT_GT(lines, 176u * 3000u);
    EXPECT_TRUE(over.empty()) << over.size() << " lines, the first: " << over.front();
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, LayoutSweep, ::testing::ValuesIn(e2e::kBothPrograms));

// The words of a text in lines of at most `width` characters, broken at
// blanks.
std::string wrapped(const std::string& text, size_t width) {
    std::istringstream words(text);
    std::string out, line;
    for (std::string word; words >> word;) {
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line + "\n";
}

// Prose as writers wrap it: the corpus, five of its lines a paragraph,
// wrapped at 72; the licences the system keeps in common-licenses, but the
// one whose box of asterisks is lines without a word, written as they
// stand at any width; and a page of fiction.
std::string wrapped_prose() {
    std::string prose;
    for (const std::string& text : corpus_texts()) {
        const std::vector<std::string> lines = lines_of(text);
        for (size_t i = 0; i < lines.size(); i += 5) {
            std::string paragraph;
            for (size_t k = i; k < i + 5 && k < lines.size(); ++k) paragraph += lines[k] + " ";
            prose += wrapped(paragraph, 72) + "\n";
        }
    }
    for (const char* name :
         {"GPL-3", "LGPL-2.1", "Apache-2.0", "Artistic", "GFDL-1.3", "MPL-1.1", "CC0-1.0", "BSD"}) {
        const std::filesystem::path path = std::string("/usr/share/common-licenses/") + name;
        if (std::filesystem::exists(path)) prose += file_text(path) + "\n";
    }
    return prose + file_text(FW_SOURCE_DIR "/tests/e2e/texts/wrapped_fiction.txt");
}

// The paragraphs of a text: the runs of lines between lines that are
// empty once the characters `blanks` are taken off their ends, which come
// off every line.  The writer's lines go without the blanks at their ends,
// as the programs read them; the output's keep all they have.
std::vector<std::vector<std::string>> paragraphs(const std::vector<std::string>& lines,
                                                 const char* blanks) {
    std::vector<std::vector<std::string>> all(1);
    for (const std::string& line : lines) {
        const size_t end = blanks[0] ? line.find_last_not_of(blanks) : line.size() - 1;
        if (line.empty() || end == std::string::npos) {
            if (!all.back().empty()) all.emplace_back();
        } else {
            all.back().push_back(line.substr(0, end + 1));
        }
    }
    if (all.back().empty()) all.pop_back();
    return all;
}

// A paragraph's text: its lines without the blanks around them, joined by
// one blank.
std::string joined(const std::vector<std::string>& paragraph) {
    std::string text;
    for (const std::string& line : paragraph) {
        const size_t from = line.find_first_not_of(" \t");
        if (from == std::string::npos) continue;
        const size_t to = line.find_last_not_of(" \t");
        text += (text.empty() ? "" : " ") + line.substr(from, to + 1 - from);
    }
    return text;
}

// Hard-wrapped prose at widths narrower and wider than its lines: no line
// ends in a blank (the input's lines are read without the blanks at their
// ends), a paragraph written back word for word comes back in the writer's
// lines where they fit the width, and no line wider than the width holds a
// blank but for its indentation.
class LayoutKeptSweep : public ::testing::TestWithParam<const char*> {};

TEST_P(LayoutKeptSweep, WrappedProseComesBackInTheWritersLines) {
    ASSERT_TRUE(std::filesystem::exists("/usr/share/common-licenses/GPL-3"));
    const std::string prose = wrapped_prose();
    const std::vector<std::vector<std::string>> in = paragraphs(lines_of(prose), " \t\r\f\v");
    const std::vector<int> widths = {25, 40, 60, 72, 80, 100};
    const auto sections = by_width(run(GetParam(), "", at_widths(prose, widths), "-F"));
    ASSERT_EQ(sections.size(), widths.size());

    std::vector<std::string> blank_at_end, over, not_his;
    int his = 0;
    for (const auto& [width, lines] : sections) {
        const std::string at = "-R " + std::to_string(width) + ": ";
        for (const std::string& line : lines) {
            if (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
                blank_at_end.push_back(at + "[" + line + "]");
            if (wider_with_a_blank(line, width)) over.push_back(at + line);
        }
        const std::vector<std::vector<std::string>> out = paragraphs(lines, "");
        EXPECT_EQ(out.size(), in.size()) << at << "paragraphs";
        for (size_t i = 0; i < in.size() && out.size() == in.size(); ++i) {
            const bool fits = std::all_of(
                in[i].begin(), in[i].end(),
                [&, w = width](const std::string& l) { return static_cast<int>(l.size()) <= w; });
            if (!fits || joined(in[i]) != joined(out[i])) continue;
            if (out[i] == in[i])
                ++his;
            else
                not_his.push_back(at + in[i].front() + " | " + out[i].front());
        }
    }
    EXPECT_TRUE(blank_at_end.empty())
        << blank_at_end.size() << " lines, the first " << blank_at_end.front();
    EXPECT_TRUE(not_his.empty()) << not_his.size() << " paragraphs, the first (in | out) "
                                 << not_his.front();
    EXPECT_TRUE(over.empty()) << over.size() << " lines, the first " << over.front();
    EXPECT_GT(his, 2000) << "paragraphs written back word for word in lines that fit";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, LayoutKeptSweep, ::testing::ValuesIn(e2e::kBothPrograms));

}  // namespace
