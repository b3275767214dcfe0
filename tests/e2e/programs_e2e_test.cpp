// The two programs run as a user runs them: from a shell, no terminal,
// each run in a temporary directory of its own, with the 600-word sample
// dictionaries and the word files of the build's sample-dict folder (FWLIB),
// so that the figures and texts below do not move with the real lexicon.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/temp_dir.h"

namespace {

using e2e::TempDir;

struct Outcome {
    int status;
    std::string out, err;
};

class Programs : public ::testing::Test {
  protected:
    Outcome run(const std::string& program, const std::string& args,
                const std::string& stdin_file = "/dev/null") {
        const std::string cmd = "cd '" + dir.path() +
                                "' && FWLIB='" FW_SAMPLE_DIC_DIR "/' '" FW_BIN_DIR "/" + program +
                                "' " + args + " <" + stdin_file + " >stdout.txt 2>stderr.txt";
        const int raw = std::system(cmd.c_str());
        Outcome o;
        o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        o.out = dir.read("stdout.txt");
        o.err = dir.read("stderr.txt");
        return o;
    }
    TempDir dir;
};

// The date of the listing header and the figures of time and speed change
// from run to run.
std::string masked(std::string text) {
    text = std::regex_replace(
        text, std::regex("[A-Z][a-z][a-z] [ 0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9] [0-9]{4}"),
        "<date>");
    text = std::regex_replace(text, std::regex("Time [0-9]+:[0-9]{2}:[0-9]{2}"), "Time <t>");
    text = std::regex_replace(text, std::regex("\nWords per min: [0-9]+ *"), "");
    return text;
}

// Text of words that translate to themselves and of words no dictionary
// knows (which are written as they are): three lines, two paragraphs.
const char* kInput =
    "The old man came home. Zorp blat.\n"
    "\n"
    "    She was happy\n"
    "with her dog.\n";
// Words: the old man came home zorp blat she was happy with her dog = 13;
// zorp and blat are unknown: found 11 (84 %).
const char* kTranslation =
    "The old man came home. Zorp blat.\n"
    "\n"
    "    She was happy with her dog.\n";

// A literal piece of an expected-output pattern.
std::string lit(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, "\\$&");
}

// The opening block of a run: a line break, the banner of the program (its
// last line is free text), the prompt line (free text after "TORMAZIK - ")
// and its fixed second line, a line break, the 72-column listing header
// (names in capitals from column 1, the date ending in column 72) and an
// empty line.
std::string opening_pattern(const std::string& program, const std::string& names) {
    const std::string banner =
        program == "quiblexw"
            ? lit("\nQUIBLEX, English Natural Language Parser, Version 3.0\n") + "[^\n]+\n"
            : lit("\nMORVELANT\n English Syntactical and Semantical Parser.\n Vers. 1.0, ") +
                  "[^\n]+\n";
    const std::string blanks(71 - names.size() - 20, ' ');
    return banner + "TORMAZIK - [^\n]*\n" +
           lit("Type or paste a sentence to ask me or tell me and press Enter\n") + lit(names) +
           blanks + "<date>\n\n";
}

// The closing block: an empty line after the text, the statistics line
// (time masked; the words-per-minute piece, shown only when time passed,
// removed) and the charge at .10 a word, and an empty line.
std::string closing(const std::string& counts, int words) {
    char charge[64];
    std::snprintf(charge, sizeof charge, "Charge per Word: .10 Amount Payable: %-8.2f",
                  words * 0.1);
    return "\n\n" + counts + "Time <t> " + charge + "\n\n";
}

TEST_F(Programs, InputFileGivesBannerHeaderTextAndStatistics) {
    for (const char* program : {"morvelw", "quiblexw"}) {
        dir.write("in.txt", kInput);
        std::remove((dir.path() + "/out.txt").c_str());
        const Outcome o = run(program, "in.txt out.txt");
        EXPECT_EQ(o.status, 0) << program << o.err;
        const std::string out = masked(dir.read("out.txt"));
        // 4 lines of 34, 1, 18 and 14 characters with their line breaks.
        const std::string expected =
            opening_pattern(program, "IN.TXT OUT.TXT") + lit(kTranslation) +
            lit(closing("Lines: 4 Chars: 67 Words: 13 Found: 11 (84 %) ", 13));
        EXPECT_TRUE(std::regex_match(out, std::regex(expected))) << program << "\n" << out;
    }
}

TEST_F(Programs, WithoutHeaderTheBareText) {
    dir.write("in.txt", kInput);
    const Outcome o = run("morvelw", "in.txt out.txt -SE-");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(dir.read("out.txt"), kTranslation);
}

TEST_F(Programs, AppendsToAnOutputFileUnlessAskedForANewOne) {
    dir.write("in.txt", "Zorp blat.\n");
    dir.write("out.txt", "before\n");
    run("morvelw", "in.txt out.txt -SE-");
    EXPECT_EQ(dir.read("out.txt"), "before\nZorp blat.\n");
    run("morvelw", "in.txt out.txt -SE- -N");
    EXPECT_EQ(dir.read("out.txt"), "Zorp blat.\n");
}

TEST_F(Programs, PipedInputIsReadAsTheConsoleAndLogged) {
    const std::string typed = "Zorp blat.\nFlim 100% glop.\n";
    dir.write("typed.txt", typed);
    const Outcome o = run("morvelw", "-SE-", "typed.txt");
    EXPECT_EQ(o.status, 0) << o.err;
    // The rule pass's meaning-label lines (" \word\=> label") share
    // standard output with the text.
    EXPECT_EQ(std::regex_replace(o.out, std::regex(" \\\\[^\\\\\n]*\\\\=> [^\n]*\n"), ""), typed);
    EXPECT_EQ(dir.read("input.txt"), typed);
    // A second run appends to the log.
    run("morvelw", "-SE-", "typed.txt");
    EXPECT_EQ(dir.read("input.txt"), typed + typed);
    // With an output file the text goes there, the log is the same.
    run("morvelw", "CON out.txt -SE-", "typed.txt");
    EXPECT_EQ(dir.read("out.txt"), typed);
}

TEST_F(Programs, MissingInputFileIsReported) {
    const Outcome o = run("morvelw", "x out.txt");
    EXPECT_EQ(o.status, 255);
    EXPECT_NE(o.err.find("Error 2 opening file x"), std::string::npos) << o.err;
    // The input is opened first: the output is not made.
    EXPECT_EQ(dir.read("out.txt"), "<missing>");
}

TEST_F(Programs, UnwritableOutputIsReportedBeforeAnything) {
    dir.write("in.txt", "Zorp.\n");
    const Outcome o = run("morvelw", "in.txt nodir/out.txt");
    EXPECT_EQ(o.status, 255);
    EXPECT_NE(o.err.find("Error 2 opening file nodir/out.txt"), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "");
}

TEST_F(Programs, SyntacticParserAlsoWritesOutputTxt) {
    dir.write("in.txt", "Zorp blat. Flim 100% glop.\n");
    run("quiblexw", "in.txt out.txt -SE-");
    EXPECT_EQ(dir.read("output.txt"), "Zorp blat. Flim 100% glop.\n");
    run("morvelw", "in.txt out2.txt -SE-");
    EXPECT_EQ(dir.read("output.txt"), "Zorp blat. Flim 100% glop.\n");  // morvelw adds nothing
    // In layout mode the lines go out as the source had them, and nothing
    // is appended.
    run("quiblexw", "in.txt out3.txt -SE- -F");
    EXPECT_EQ(dir.read("out3.txt"), "Zorp blat. Flim 100% glop.\n");
    EXPECT_EQ(dir.read("output.txt"), "Zorp blat. Flim 100% glop.\n");
}

struct FileCase {
    const char* name;
    std::string input;
    const char* options;
    std::string output;
};

// Input files through the whole program, bare text out: the words are
// unknown to the dictionaries and come out as they went in, so the
// expected text follows from the line and sentence handling alone.
TEST_F(Programs, InputFilesAsTheyComeOut) {
    const FileCase cases[] = {
        {"LF", "Zorp blat.\nFlim glop.\n", "", "Zorp blat.\nFlim glop.\n"},
        {"CR LF", "Zorp blat.\r\nFlim glop.\r\n", "", "Zorp blat.\nFlim glop.\n"},
        {"CR", "Zorp blat.\rFlim glop.\r", "", "Zorp blat.\nFlim glop.\n"},
        {"no line end at the end", "Zorp blat.\nFlim glop.", "", "Zorp blat.\nFlim glop.\n"},
        {"abbreviation and glued end", "Mr. Zorp blat.Flim glop.\n", "",
         "Mr. Zorp blat.Flim glop.\n"},
        {"empty lines", "zorp blat\n\n\nflim glop\n", "", "zorp blat\n\n\nflim glop\n"},
        {"bullets", "zorp blat\n  1) flim flam glop\n  2) glop flim flam\n", "",
         "zorp blat\n  1) flim flam glop\n  2) glop flim flam\n"},
        // A line that begins with a number before a word starts a paragraph
        // of its own, though the number is no marker and the text is not
        // moved past it.
        {"numbered lines without a mark", "zorp blat\n1 flim flam glop\n2 glop flim flam\n", "",
         "zorp blat\n1 flim flam glop\n2 glop flim flam\n"},
        {"block", "zorp blat\n{~\nraw   text {x}\n~}\nflim.\n", "",
         "raw   text {x}\nzorp blat flim.\n"},
        {"span", "Zorp {~Blat Flim~} glop.\n", "", "Zorp Blat Flim glop.\n"},
        {"line window", "Aaa zorp.\nBbb blat.\nCcc flim.\nDdd glop.\n", "-LB 2 -LE 3",
         "Bbb blat.\nCcc flim.\n"},
        {"ANSI input",
         "Zorp m\xE4"
         "dchen.\n",
         "-FI ansi",
         "Zorp m\x84"
         "dchen.\n"},
        {"KOI8 bytes under a Latin source are kept", "Zorp \xF0\xD2\xC9\xD7\xC5\xD4.\n", "-FI koi8",
         "Zorp \xF0\xD2\xC9\xD7\xC5\xD4.\n"},
        // Russian letters of code page 1251 or KOI8-R under a Russian or
        // English source become code page 866 inside and stay so in OEM
        // output; KOI8-R output gives the input bytes back.
        {"ANSI Russian under an English source", "Zorp \xCF\xF0\xE8\xE2\xE5\xF2.\n",
         "-L EN -FI ansi", "Zorp \x8F\xE0\xA8\xA2\xA5\xE2.\n"},
        {"ANSI Russian out as ANSI", "Zorp \xCF\xF0\xE8\xE2\xE5\xF2.\n", "-L EN -FI ansi -FO ansi",
         "Zorp \xCF\xF0\xE8\xE2\xE5\xF2.\n"},
        {"KOI8 Russian under a Russian source", "Zorp \xF0\xD2\xC9\xD7\xC5\xD4.\n",
         "-L RU -FI koi8", "Zorp \x8F\xE0\xA8\xA2\xA5\xE2.\n"},
        {"KOI8 Russian out as KOI8", "Zorp \xF0\xD2\xC9\xD7\xC5\xD4.\n", "-L RU -FI koi8 -FO koi8",
         "Zorp \xF0\xD2\xC9\xD7\xC5\xD4.\n"},
        {"one sentence per line", "{~\\N\nzorp blat.\nflim\n", "", "zorp blat.\nflim\n"},
    };
    for (const FileCase& c : cases) {
        dir.write("in.txt", c.input);
        std::remove((dir.path() + "/out.txt").c_str());
        const Outcome o = run("morvelw", std::string("in.txt out.txt -SE- ") + c.options);
        EXPECT_EQ(o.status, 0) << c.name << o.err;
        EXPECT_EQ(dir.read("out.txt"), c.output) << c.name;
    }
}

// A "{~=...~}" span comes out as its transcription in Russian letters (code
// page 866), capitalised as the writer wrote it, wherever the rules place it.
TEST_F(Programs, TranscribedWordsKeepTheirLettersAndCapital) {
    const std::string ivan = "\x88\xA2\xA0\xAD";  // "Ivan"
    const std::string in =
        "Zorp {~=Ivan~} blat.\n"
        "He met {~=Ivan~} in the garden.\n"
        "{~=ivan~} blat.\n";
    const std::string out = "Zorp " + ivan +
                            " blat.\n"
                            "He met " +
                            ivan +
                            " in the garden.\n"
                            "\xA8\xA2\xA0\xAD blat.\n";
    dir.write("in.txt", in);
    for (const char* program : {"morvelw", "quiblexw"}) {
        std::remove((dir.path() + "/out.txt").c_str());
        const Outcome o = run(program, "in.txt out.txt -SE-");
        EXPECT_EQ(o.status, 0) << program << o.err;
        EXPECT_EQ(dir.read("out.txt"), out) << program;
    }
}

// The words of a text, in order.
std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// A physical line far longer than the line buffer is handed on in pieces;
// every piece ends between two words, so each word comes out whole, from a
// file (plain and layout) and from the console.
TEST_F(Programs, LongLinesKeepEveryWord) {
    // Unknown words of 2 to 9 letters, so that a cut at any byte would split one.
    std::string line;
    for (int i = 0; line.size() < 10000; ++i)
        line += std::string("zorpblatfl").substr(0, 2 + i % 8) + " ";
    line += "glop.\n";
    dir.write("in.txt", line);
    const std::vector<std::string> in = words_of(line);
    ASSERT_GT(in.size(), 1500u);
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const char* opts : {"", "-F"}) {
            SCOPED_TRACE(std::string(program) + " " + opts);
            std::remove((dir.path() + "/out.txt").c_str());
            const Outcome o = run(program, std::string("in.txt out.txt -SE- ") + opts);
            EXPECT_EQ(o.status, 0) << o.err;
            EXPECT_EQ(words_of(dir.read("out.txt")), in);
        }
        SCOPED_TRACE(std::string(program) + " console");
        const Outcome o = run(program, "-SE-", "in.txt");
        EXPECT_EQ(o.status, 0) << o.err;
        const std::string text =
            std::regex_replace(o.out, std::regex(" \\\\[^\\\\\n]*\\\\=> [^\n]*\n"), "");
        EXPECT_EQ(words_of(text), in);
        EXPECT_EQ(dir.read("input.txt"), line);
        std::remove((dir.path() + "/input.txt").c_str());
    }
}

TEST_F(Programs, SampleTextRuns) {
    const Outcome o = run("morvelw", "'" FW_SOURCE_DIR "/samples/sample.txt' out.txt -SE-");
    EXPECT_EQ(o.status, 0) << o.err;
    const std::string out = dir.read("out.txt");
    EXPECT_NE(out.find("The old man"), std::string::npos) << out;
    EXPECT_NE(out.find("  1) The children play in the garden after school."), std::string::npos)
        << out;
}

// The sample dictionaries beside the programs know every English function
// word: a text of nothing else has no unknown word.
TEST_F(Programs, SampleDictionariesKnowEveryFunctionWord) {
    const char* groups[] = {
        "the a an",
        "I you he she it we they me him her us them",
        "my your his its our their whose",
        "myself yourself himself herself itself ourselves themselves",
        "this that these those some any all each every both either neither no other another",
        "many much more most few little one",
        "nothing something everything nobody somebody everybody",
        "and or but if because when while than so although",
        ("of in on at to from with by for about under over after before into through between "
         "without near"),
        "can could will would shall should may might must",
        "do does did is are was were be been am have has had not",
        "who whom what which where why how there here",
    };
    std::string text;
    for (const char* g : groups) text += std::string(g) + "\n\n";
    dir.write("in.txt", text);
    const Outcome o = run("morvelw", "in.txt out.txt -U");
    EXPECT_EQ(o.status, 0) << o.err;
    const std::string out = dir.read("out.txt");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex("Words: ([0-9]+) Found: ([0-9]+) "))) << out;
    EXPECT_EQ(m[1].str(), m[2].str()) << "unknown: " << dir.read("unkndeen.unw");
}

// The sample text as a new user runs the syntactic parser on it.  Every
// word of it is in the sample dictionaries, which give each English word
// itself as translation, so the text comes out as it went in: paragraph
// lines joined, the empty lines copied, the list markers kept in front.
const char* kSampleTranslation =
    "The old man lives in a small house near the river. Every morning he walks to the market "
    "with his dog.\n"
    "\n"
    "His daughter is a doctor at the hospital in the city. She works long hours, but she is "
    "happy with her job.\n"
    "  1) The children play in the garden after school.\n"
    "  2) Their mother reads a book under the big tree.\n"
    "\n"
    "Mr. Brown said: the weather was cold and the wind was strong. Did the rain stop?\n";

// The sentence lines alone: the empty lines are copied as source text and
// never reach "output.txt".
const char* kSampleSentenceLines =
    "The old man lives in a small house near the river. Every morning he walks to the market "
    "with his dog.\n"
    "His daughter is a doctor at the hospital in the city. She works long hours, but she is "
    "happy with her job.\n"
    "  1) The children play in the garden after school.\n"
    "  2) Their mother reads a book under the big tree.\n"
    "Mr. Brown said: the weather was cold and the wind was strong. Did the rain stop?\n";

TEST_F(Programs, SyntacticParserOnTheSampleText) {
    const std::string args = "'" FW_SOURCE_DIR "/samples/sample.txt' out.txt";
    const Outcome o = run("quiblexw", args);
    EXPECT_EQ(o.status, 0) << o.err;
    // 9 lines of 394 characters; 76 words, list numbers not counted.
    const std::string counts = "Lines: 9 Chars: 394 Words: 76 Found: [0-9]+ \\([0-9 ]+%\\) ";
    const std::string out = masked(dir.read("out.txt"));
    const std::string expected = opening_pattern("quiblexw", "SAMPLE.TXT OUT.TXT") +
                                 lit(kSampleTranslation) + lit("\n\n") + counts +
                                 lit("Time <t> Charge per Word: .10 Amount Payable: 7.60    \n\n");
    EXPECT_TRUE(std::regex_match(out, std::regex(expected))) << out;
    // One word-class line on the error stream for each of the 8 sentences.
    const std::regex class_line("\n  Parts-of-Speech=\\*[^\n]*\\*\n");
    const auto lines = std::distance(std::sregex_iterator(o.err.begin(), o.err.end(), class_line),
                                     std::sregex_iterator());
    EXPECT_EQ(lines, 8) << o.err;
    // Each sentence line is appended to "output.txt", run after run; no
    // meaning or theme files.
    EXPECT_EQ(dir.read("output.txt"), kSampleSentenceLines);
    run("quiblexw", args + " -SE-");
    EXPECT_EQ(dir.read("output.txt"), std::string(kSampleSentenceLines) + kSampleSentenceLines);
    for (const char* name : {"meaning.txt", "theme.txt", "thematic.txt"})
        EXPECT_EQ(dir.read(name), "<missing>") << name;
}

}  // namespace
