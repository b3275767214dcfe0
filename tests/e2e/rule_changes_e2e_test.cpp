// What the rules change in the English written back, and what they leave as
// the writer wrote it, through the real executables (see written_back.h).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"
#include "tests/e2e/written_back.h"

namespace {

using e2e::Line;

// "a" or "an" by the spelling of the next printed word; where the spelling
// does not tell how the word is said, the writer's choice stands.
const Line kArticles[] = {
    {"She ate a apple.", "She ate an apple."},
    {"He bought an book.", "He bought a book."},
    {"A apple fell.", "An apple fell."},
    {"An book fell.", "A book fell."},
    {"She ate an egg and a orange.", "She ate an egg and an orange."},
    {"She wrote an \"book\" about it.", "She wrote a \"book\" about it."},
    {"I saw a (old) man.", "I saw an (old) man."},
    {"He gave an answer to a question.", nullptr},
    {"We waited an hour.", nullptr},
    {"It took a hour.", nullptr},
    {"He is an honest man in a house.", nullptr},
    {"She went to a university.", nullptr},
    {"It is an unique case.", nullptr},
    {"He has an umbrella.", nullptr},
    {"She met a European.", nullptr},
    {"It was a one-off.", nullptr},
    {"It was a once-popular song.", nullptr},
    {"He is an 8-year-old boy.", nullptr},
    {"She is an FBI agent.", nullptr},
    {"It runs on a UNIX system.", nullptr},
    {"He needs an X-ray.", nullptr},
    {"She made a U-turn.", nullptr},
    {"He lives an hour's drive away.", nullptr},
    {"Few signals are slow enough to blink an LED.", nullptr},
    {"He ran an SQL query on an MP3 file.", nullptr},
    // A mark that is said decides as a word would: the writer's article
    // stands before it.
    {"Scopes are preceded by an @ symbol.", nullptr},
    {"The scope must be preceded by an @-symbol.", nullptr},
    {"A -- argument tells the parser to stop.", nullptr},
    {"It needs an & sign and a # sign.", nullptr},
    // Nor does the spelling of a word the dictionary does not know, or
    // knows only as a form of another word.
    {"He has a iPhone.", nullptr},
    {"It reads an nroff source file.", nullptr},
    {"CMake inserts an rpath into the binary.", nullptr},
    {"He was using a ioctl on the device.", nullptr},
    {"Bash is an sh-compatible command language interpreter.", nullptr},
    {"Use it to create an macOS or iOS Framework Bundle.", nullptr},
    // Not an article: a capital "A" inside a sentence, a letter before a
    // word that no article goes before, a letter glued to a mark.
    {"Plan A is ready.", nullptr},
    {"These came from earlier A- and B-tests.", nullptr},
    {"If a is greater than b, swap them.", nullptr},
    {"Part a of the form is long.", nullptr},
    {"If the -a option is used, it prints all.", nullptr},
    {"Run it if a single -a argument is given.", nullptr},
    {"The -an switch lists every name.", nullptr},
};

TEST(RuleChanges, ArticleFollowsTheNextPrintedWord) { e2e::expect_written_back(kArticles); }

// A sense a rule reads in a word is its meaning for the labels and the later
// passes; the English keeps the writer's word.  A rule that corrects a
// fixed phrase writes its text, and says nothing twice.
const Line kSenses[] = {
    {"She drove a fast car.", nullptr},
    {"Large, expensive, ultra-fast computers.", nullptr},
    {"That was the last straw.", nullptr},
    {"Ten grand is a lot of money.", nullptr},
    {"He paid ten bucks.", nullptr},
    {"She is the sole heir.", nullptr},
    {"My career is over.", nullptr},
    {"He paid lip service to it.", nullptr},
    {"We crossed the ditch.", nullptr},
    // A word a rule reads as an adjective made from a verb keeps the
    // writer's form: no "-ing" is added to it.
    {"He had a sour face.", nullptr},
    {"Her advice was simple: \"Read everything.\"", nullptr},
    {"The castle, which stands on a rock, is open to visitors.", nullptr},
    {"The festival, which attracts visitors, was cancelled.", nullptr},
    {"I have lived here since 5 years.", "I have lived here for the past 5 years."},
    {"Since the last 5 years he has worked here.", "For the last 5 years he has worked here."},
    {"The extend of the damage is huge.", "The extent of the damage is huge.",
     "The extend of the damage is huge."},
};

TEST(RuleChanges, SenseChoicesKeepTheWriterWord) { e2e::expect_written_back(kSenses); }

// The meaning reaches morvelw's label lines while the text keeps the word.
TEST(RuleChanges, SenseChoiceReachesTheLabels) {
    e2e::TempDir dir;
    dir.write("in.txt", "She drove a fast car.\n");
    ASSERT_EQ(e2e::run_program(dir, "morvelw", "in.txt out.txt -SE- -N",
                               "</dev/null >stdout.txt 2>/dev/null", "setsid -w ")
                  .status,
              0);
    EXPECT_NE(dir.read("stdout.txt").find(" \\fast\\=> speedy\n"), std::string::npos)
        << dir.read("stdout.txt");
    EXPECT_EQ(dir.read("out.txt"), "She drove a fast car.\n");
}

// The word-class lines morvelw prints for `text` (one sentence a line), run
// without a terminal.
std::vector<std::string> morvelw_class_lines(const std::string& text) {
    e2e::TempDir dir;
    dir.write("in.txt", text);
    const e2e::ShellRun r = e2e::run_program(dir, "morvelw", "in.txt out.txt -SE- -N",
                                             "</dev/null >/dev/null 2>err.txt", "setsid -w ");
    EXPECT_EQ(r.status, 0) << r.command;
    const std::string err = dir.read("err.txt");
    const std::string marker = "Parts-of-Speech=";
    std::vector<std::string> lines;
    for (size_t at = err.find(marker); at != std::string::npos; at = err.find(marker, at)) {
        at += marker.size();
        lines.push_back(err.substr(at, err.find('\n', at) - at));
    }
    return lines;
}

// The start bracket becomes 'B' and the first word a verb only in an order:
// a first word that can be a verb in its base form and opens no subject.  A
// sentence that opens with a subject, a question word, "There", a
// determiner, a quantifier or an adverb keeps its first word's class.
TEST(RuleChanges, OnlyOrdersOpenWithTheImperativeBracket) {
    const struct {
        const char* sentence;
        const char* classes;
    } cases[] = {
        {"Open the door.", "BVTN*"},
        {"Keep cool.", "BVD*"},
        {"Give me the book.", "BVMTN*"},
        {"Let us go.", "BVMV*"},
        {"Use this option to set the size.", "BVLNBVTN*"},
        {"Note that the file is read twice.", "BVLTNXVD*"},
        {"Clear the screen.", "BVTN*"},
        {"Be prepared.", "BVv*"},
        {"Love is blind.", "*NXN*"},
        {"People like music.", "*NPN*"},
        {"Love conquers all.", "*ZZL*"},
        {"Default values are used.", "*NNXE*"},
        {"Empty lines are ignored.", "*ANXE*"},
        {"Debian uses the apt system.", "*NVTAN*"},
        {"Systems fail often.", "*NVD*"},
        {"When I was young, I played outside.", "*QRXA;REP*"},
        {"What you see is what you get.", "*QRVXQRV*"},
        {"There is a problem.", "*DXTN*"},
        {"All men are mortal.", "*LNXD*"},
        {"Many people agree.", "*LNV*"},
        {"This works well.", "*LZD*"},
        {"Never give up.", "*DV*"},
    };
    std::string text;
    for (const auto& c : cases) text += std::string(c.sentence) + "\n";
    const std::vector<std::string> lines = morvelw_class_lines(text);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], cases[i].classes) << cases[i].sentence;
}

}  // namespace
