// The two programs run as a user runs them: from a shell, no terminal,
// each run in a temporary directory of its own, with the 600-word sample
// dictionaries and the word files of the build's sample-dict folder (FWLIB),
// so that the figures and texts below do not move with the real lexicon.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/project.h"
#include "tests/app/app_fixture.h"
#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace {

using e2e::TempDir;

struct Outcome {
    int status;
    std::string out, err;
};

// Runs a program in the folder with the shell's redirections given
// (standard output to stdout.txt and the error stream to stderr.txt unless
// they say otherwise), the dictionaries and word files from `lib`; `feed`
// is a shell command whose output is piped into the program.
Outcome run_in(const TempDir& dir, const std::string& program, const std::string& args,
               const std::string& redirections, const std::string& lib = FW_SAMPLE_DIC_DIR,
               const std::string& feed = "") {
    const e2e::ShellRun r = e2e::run_program(dir, program, args, redirections,
                                             (feed.empty() ? "" : feed + " | ") + e2e::fwlib(lib));
    return {r.status, r.out, r.err};
}

class Programs : public ::testing::Test {
  protected:
    Outcome run(const std::string& program, const std::string& args,
                const std::string& stdin_file = "/dev/null") {
        return run_in(dir, program, args, "<" + stdin_file + " >stdout.txt 2>stderr.txt");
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

// Words per minute are shown once the clock has moved on a second or more
// while the text was read (the text comes a second late through a pipe),
// on a line of their own, and a figure of five digits or more stays apart
// from the charge after it.
TEST_F(Programs, WordsPerMinuteStandApartFromTheCharge) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += kInput;  // 2,600 words
    dir.write("in.txt", text);
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        std::remove((dir.path() + "/out.txt").c_str());
        const Outcome o = run_in(dir, program, "CON out.txt", ">stdout.txt 2>stderr.txt",
                                 FW_SAMPLE_DIC_DIR, "{ sleep 1.2; cat in.txt; }");
        EXPECT_EQ(o.status, 0) << o.err;
        const std::string out = dir.read("out.txt");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(out, m, std::regex("\nWords per min: ([0-9]+)( *)Charge")))
            << out;
        EXPECT_GE(m[1].str().size(), 5u) << out;
        EXPECT_EQ(m[2].str(), " ") << out;
    }
}

// A project file as a program using the engine leaves it after a run long
// ago: the sample dictionaries, the input in.txt and a charge of .20 a
// word, and in the stored record that run's counters and times (100 lines,
// 1,000 characters, 50 words, its clock in 2001), set at their offsets.
void write_project_of_an_old_run(const TempDir& dir, const std::string& name) {
    const std::string path = dir.path() + "/" + name;
    {
        fwplat::ScriptedPlatform platform;
        fwplat::ScopedPlatform scoped{platform};
        CEngine writer(0, nullptr);
        apptest::set_startup_settings(writer);
        writer.SetLibDir(FW_SAMPLE_DIC_DIR);
        ASSERT_EQ(writer.CreateDicSystem(1), 1);
        writer.SetListEntry(0, writer.dic_list_current, "basedeen.dic");
        writer.SetListEntry(1, writer.dic_list_current, "baseen.dig");
        writer.dic_list_current[1].priority = 1;
        writer.SetInputName("in.txt");
        writer.SetPriceText(".20");
        writer.settings_block.set_project_path(path.c_str());
        const short written = writer.WriteProject(1, 0, path.c_str());
        writer.DestroyDicSystem();
        ASSERT_EQ(written, 0);
    }
    std::string bytes = dir.read(name);
    ASSERT_GE(bytes.size(), kProjectHeaderSize + kProjectBodyFixed);
    uint8_t* record =
        reinterpret_cast<uint8_t*>(bytes.data()) + kProjectHeaderSize + kProjectBodyOffSettings;
    EngineSettings stored;
    stored.read_from(record);
    stored.set_lines_read(100);
    stored.set_lines_written(90);
    stored.set_chars_read(1000);
    stored.set_words(50);
    stored.set_sentences(10);
    stored.set_start_time(1000000000);
    stored.set_last_time(1000000000);
    stored.set_translate_seconds(3600);
    stored.set_elapsed_seconds(7200);
    stored.write_to(record);
    dir.write(name, bytes);
}

// A run's statistics count that run alone: a project named as input brings
// its settings (the charge per word) but not the counters and times of the
// run that saved it.  The time is below a minute, as the run's own (the
// words per minute, shown when the clock's second turned, left out).
TEST_F(Programs, ProjectBringsItsSettingsButNotAnEarlierRunsStatistics) {
    dir.write("in.txt", "The man walks home.\n");
    write_project_of_an_old_run(dir, "work.pro");
    const std::regex statistics("\nLines: [^\n]*\n");
    const std::regex per_minute("\nWords per min: [0-9]+ *");
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        struct {
            const char* args;
            const char* charge;
        } runs[] = {{"in.txt", "Charge per Word: .10 Amount Payable: 0.40"},
                    {"work.pro", "Charge per Word: .20 Amount Payable: 0.80"}};
        for (const auto& r : runs) {
            const Outcome o = run(program, r.args);
            EXPECT_EQ(o.status, 0) << r.args << "\n" << o.err;
            const std::string out = std::regex_replace(o.out, per_minute, "");
            std::smatch m;
            ASSERT_TRUE(std::regex_search(out, m, statistics)) << r.args << "\n" << o.out;
            const std::string line = std::regex_replace(
                m.str(), std::regex("Time 0:00:[0-5][0-9] "), "Time <under a minute> ");
            EXPECT_EQ(line, std::string("\nLines: 1 Chars: 20 Words: 4 Found: 4 (100%) Time "
                                        "<under a minute> ") +
                                r.charge + "    \n")
                << r.args;
        }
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
    // A line of unknown words longer than the line buffer, read in pieces.
    std::string long_line = "Zorp";
    while (long_line.size() < 5000) long_line += " blat flim";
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
        // A block ends the paragraph before it, which is written first.
        {"block", "zorp blat\n{~\nraw   text {x}\n~}\nflim.\n", "",
         "zorp blat\nraw   text {x}\nflim.\n"},
        {"span", "Zorp {~Blat Flim~} glop.\n", "", "Zorp Blat Flim glop.\n"},
        {"line window", "Aaa zorp.\nBbb blat.\nCcc flim.\nDdd glop.\n", "-LB 2 -LE 3",
         "Bbb blat.\nCcc flim.\n"},
        {"ANSI input",
         "Zorp m\xE4"
         "dchen.\n",
         "-FI ansi",
         "Zorp m\x84"
         "dchen.\n"},
        // The glue character of ANSI input stays where it stood, beside the
        // mark or the word (a number too) it was written by.
        {"ANSI glue",
         "Zorp \x1f(blat) flim \x1f"
         "12 glop.\nGlop blat\x1f\n",
         "-FI ansi",
         "Zorp \x1f(blat) flim \x1f"
         "12 glop.\nGlop blat\x1f\n"},
        // Russian letters of code page 1251 or KOI8-R under any source
        // become code page 866 inside and stay so in OEM output; KOI8-R
        // output gives the input bytes back.
        {"KOI8 Russian under the default source", "Zorp \xF0\xD2\xC9\xD7\xC5\xD4.\n", "-FI koi8",
         "Zorp \x8F\xE0\xA8\xA2\xA5\xE2.\n"},
        {"ANSI Russian under an English source", "Zorp \xCF\xF0\xE8\xE2\xE5\xF2.\n",
         "-L EN -FI ansi", "Zorp \x8F\xE0\xA8\xA2\xA5\xE2.\n"},
        {"ANSI Russian out as ANSI", "Zorp \xCF\xF0\xE8\xE2\xE5\xF2.\n", "-L EN -FI ansi -FO ansi",
         "Zorp \xCF\xF0\xE8\xE2\xE5\xF2.\n"},
        {"KOI8 Russian under a Russian source", "Zorp \xF0\xD2\xC9\xD7\xC5\xD4.\n",
         "-L RU -FI koi8", "Zorp \x8F\xE0\xA8\xA2\xA5\xE2.\n"},
        {"KOI8 Russian out as KOI8", "Zorp \xF0\xD2\xC9\xD7\xC5\xD4.\n", "-L RU -FI koi8 -FO koi8",
         "Zorp \xF0\xD2\xC9\xD7\xC5\xD4.\n"},
        {"one sentence per line", "{~\\N\nzorp blat.\nflim\n", "", "zorp blat.\nflim\n"},
        // The pieces of a long line are one line, and so one sentence.
        {"one sentence per line, longer than the buffer", "{~\\N\n" + long_line + ".\nflim\n", "",
         long_line + ".\nflim\n"},
    };
    for (const FileCase& c : cases) {
        dir.write("in.txt", c.input);
        std::remove((dir.path() + "/out.txt").c_str());
        const Outcome o = run("morvelw", std::string("in.txt out.txt -SE- ") + c.options);
        EXPECT_EQ(o.status, 0) << c.name << o.err;
        EXPECT_EQ(dir.read("out.txt"), c.output) << c.name;
    }
}

// In ANSI, the Latin letters of an English text come back as the same
// letters, with the default direction and with an English source; there, a
// word in Russian letters comes back as well.
TEST_F(Programs, AnsiLettersComeBackAsTheyCame) {
    const struct {
        const char* options;
        std::string text;
    } cases[] = {
        {"-FI ansi -FO ansi", "Zorp na\xEFve caf\xE9, \xC9t\xE9 \xE0 la carte.\n"},
        {"-L EN -FI ansi -FO ansi",
         "Zorp na\xEFve caf\xE9, \xC9t\xE9 \xE0 la carte \xCF\xF0\xE8\xE2\xE5\xF2.\n"},
    };
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program) + " " + c.options);
            dir.write("in.txt", c.text);
            std::remove((dir.path() + "/out.txt").c_str());
            const Outcome o = run(program, std::string("in.txt out.txt -SE- ") + c.options);
            EXPECT_EQ(o.status, 0) << o.err;
            EXPECT_EQ(dir.read("out.txt"), c.text);
        }
    }
}

// "no" in small letters ends its sentence before a capital and at the end
// of a line; "No. 5" and "no. 5" number a thing, and "Mr." stays an
// abbreviation: one word-class line on the error stream per sentence.
TEST_F(Programs, SmallNoEndsItsSentence) {
    const struct {
        const char* text;
        long sentences;
    } cases[] = {
        {"She said no. He left.\n", 2}, {"Answer yes or no.\nThen go.\n", 2},
        {"Room No. 5 is free.\n", 1},   {"See item no. 5 below.\n", 1},
        {"Mr. Smith came.\n", 1},
    };
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program) + " " + c.text);
            dir.write("in.txt", c.text);
            const Outcome o = run(program, "in.txt out.txt -SE- -N");
            EXPECT_EQ(o.status, 0) << o.err;
            const std::string marker = "Parts-of-Speech=";
            long lines = 0;
            for (size_t at = o.err.find(marker); at != std::string::npos;
                 at = o.err.find(marker, at + 1))
                ++lines;
            EXPECT_EQ(lines, c.sentences) << o.err;
            EXPECT_EQ(dir.read("out.txt"), c.text);
        }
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
// file (plain and layout) and from the console.  Its one sentence is
// written on one line, as it came.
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
            if (!*opts) {
                EXPECT_EQ(dir.read("out.txt"), line);
            }
        }
        SCOPED_TRACE(std::string(program) + " console");
        const Outcome o = run(program, "-SE-", "in.txt");
        EXPECT_EQ(o.status, 0) << o.err;
        const std::string text =
            std::regex_replace(o.out, std::regex(" \\\\[^\\\\\n]*\\\\=> [^\n]*\n"), "");
        EXPECT_EQ(words_of(text), in);
        EXPECT_EQ(text, line);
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

// The names in the folder, links included, without the captured streams.
std::set<std::string> names_in(const TempDir& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        if (name != "stdout.txt" && name != "stderr.txt") names.insert(name);
    }
    return names;
}

// A link that leads to no file yet makes its file when the run writes
// through it.  Where that file is another file of the run (a log), the run
// is refused before anything is written, and no file is left made: the
// link leads nowhere again.
TEST(FilesOfARun, LinksToFilesNotMadeYetNeverMakeTwoFilesOne) {
    const std::string text = "The man has a dog.\n";
    const struct {
        const char* program;
        const char* link;    // a link of the folder...
        const char* target;  // ...to this name, with no file
        const char* args;
        bool typed;  // the text on standard input, else in in.txt
        int status;
        const char* says;
    } cases[] = {
        {"quiblexw", "o.txt", "output.txt", "in.txt o.txt -SE-", false, 255,
         "Output file o.txt is the log output.txt: nothing written\n"},
        {"morvelw", "o.txt", "meaning.txt", "in.txt o.txt -SE-", false, 255,
         "Output file o.txt is the log meaning.txt: nothing written\n"},
        {"morvelw", "o.txt", "thematic.txt", "in.txt o.txt -N", false, 255,
         "Output file o.txt is the log thematic.txt: nothing written\n"},
        {"quiblexw", "o.txt", "input.txt", "-O o.txt -SE-", true, 255,
         "Output file o.txt is the log input.txt: nothing written\n"},
        // Two logs.
        {"morvelw", "thematic.txt", "meaning.txt", "in.txt out.txt -SE-", false, 255,
         "Log meaning.txt is the log thematic.txt: nothing written\n"},
        {"quiblexw", "output.txt", "input.txt", "-SE-", true, 255,
         "Log output.txt is the log input.txt: nothing written\n"},
        // A link to a file of its own: the output is written there.
        {"quiblexw", "o.txt", "new.txt", "in.txt o.txt -SE-", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.args + ", " + c.link + " -> " + c.target);
        TempDir dir;
        dir.write("in.txt", text);
        std::filesystem::create_symlink(c.target, dir.path() + "/" + c.link);
        const std::set<std::string> before = names_in(dir);
        const Outcome o =
            run_in(dir, c.program, c.args,
                   std::string(c.typed ? "<in.txt" : "</dev/null") + " >stdout.txt 2>stderr.txt");
        EXPECT_EQ(o.status, c.status) << o.err;
        if (c.status == 0) {
            EXPECT_EQ(dir.read(c.target), text);
            continue;
        }
        EXPECT_EQ(o.err, c.says);
        EXPECT_EQ(names_in(dir), before);  // nothing made, not even an empty file
        EXPECT_EQ(dir.read(c.target), "<missing>");
        EXPECT_EQ(dir.read("in.txt"), text);
    }
}

// Standard output beside the output file (morvelw's labels, the answers)
// and the error stream (the word classes, the messages) are files of the
// run too: led onto the output or a log, by a name or a link, each would
// write at its own place in the file, over the other's text.  The run is
// refused before anything is written (-N cuts nothing), exit 255, and
// every file of the run is left as it was: where the error stream is one
// of them (the output, a log, the input, or standard output as the output
// of a console run), the refusal is said nowhere, the exit status alone
// says it; elsewhere the error stream says it.  One file behind both
// standard streams is no clash when they share one place in it (2>&1) or
// both append; opened twice, each at a place of its own (>f 2>f), it is.
TEST(FilesOfARun, AStandardStreamOntoAFileOfTheRunIsRefused) {
    const std::string text = "The man has a dog.\n";
    const std::string before = "before\n";
    const struct {
        const char* program;
        const char* args;
        const char* redirections;  // of standard output and the error stream
        const char* files;         // the files of two roles, a blank between two
        const char* says;
        bool said_nowhere = false;  // the error stream is a file of the run
    } cases[] = {
        {"morvelw", "in.txt out.txt -SE-", ">>out.txt 2>stderr.txt", "out.txt",
         "Standard output is the output file out.txt"},
        {"quiblexw", "in.txt out.txt -SE- -N", ">>out.txt 2>stderr.txt", "out.txt",
         "Standard output is the output file out.txt"},
        {"quiblexw", "in.txt out.txt -SE-", ">>out-link.txt 2>stderr.txt", "out.txt",
         "Standard output is the output file out.txt"},
        {"morvelw", "in.txt out-link.txt -N", ">>out.txt 2>stderr.txt", "out.txt",
         "Standard output is the output file out-link.txt"},
        {"quiblexw", "in.txt out.txt -SE-", ">>output.txt 2>stderr.txt", "output.txt",
         "Standard output is the log output.txt"},
        // The error stream is a file of the run: the output, a log, the
        // input, the file behind standard output as a console run's output.
        {"morvelw", "in.txt out.txt -SE-", ">stdout.txt 2>>out.txt", "out.txt",
         "Error stream is the output file out.txt", true},
        {"quiblexw", "in.txt out.txt -SE- -N", ">stdout.txt 2>>out-link.txt", "out.txt",
         "Error stream is the output file out.txt", true},
        {"morvelw", "in.txt out.txt", ">stdout.txt 2>>thematic.txt", "thematic.txt",
         "Error stream is the log thematic.txt", true},
        {"quiblexw", "-SE-", ">stdout.txt 2>>input.txt", "input.txt",
         "Error stream is the log input.txt", true},
        {"morvelw", "in.txt out.txt -SE-", ">stdout.txt 2>>in.txt", "",
         "Error stream is the input file in.txt", true},
        {"quiblexw", "in.txt -SE-", ">>output.txt 2>&1", "output.txt",
         "Standard output is the log output.txt", true},
        // The clash is another, and the error stream is a file of the run.
        {"quiblexw", "in.txt out.txt -SE-", ">>out.txt 2>>output.txt", "out.txt output.txt",
         "Standard output is the output file out.txt", true},
        {"morvelw", "in.txt out.txt -N", ">>out.txt 2>>meaning.txt", "out.txt meaning.txt",
         "Standard output is the output file out.txt", true},
        // One file behind both standard streams, opened twice ("<>" opens
        // a file without cutting it, as ">" would; here as ">f 2>f").
        {"quiblexw", "in.txt -SE-", "1<>f.txt 2<>f.txt", "f.txt",
         "Error stream is standard output, opened a second time", true},
        {"morvelw", "in.txt -SE-", "1<>f.txt 2<>f.txt", "f.txt",
         "Error stream is standard output, opened a second time", true},
        {"morvelw", "in.txt out.txt -SE-", "1<>f.txt 2<>f.txt", "f.txt",
         "Error stream is standard output, opened a second time", true},
        {"quiblexw", "in.txt out.txt -SE-", ">>f.txt 2<>f.txt", "f.txt",
         "Error stream is standard output, opened a second time", true},
        {"quiblexw", "in.txt -SE-", ">f.txt 2>f.txt", "",
         "Error stream is standard output, opened a second time", true},
        {"morvelw", "in.txt out.txt", ">f.txt 2>f.txt", "",
         "Error stream is standard output, opened a second time", true},
        // One file behind both standard streams, at one place.
        {"morvelw", "in.txt out.txt -SE-", ">stdout.txt 2>&1", "", ""},
        {"quiblexw", "in.txt -SE-", ">stdout.txt 2>&1", "", ""},
        {"morvelw", "-SE-", ">stdout.txt 2>&1", "", ""},
        {"quiblexw", "in.txt -SE-", ">>stdout.txt 2>>stdout.txt", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.args + " " + c.redirections);
        TempDir dir;
        dir.write("in.txt", text);
        std::filesystem::create_symlink("out.txt", dir.path() + "/out-link.txt");
        std::istringstream files(c.files);
        const std::vector<std::string> names{std::istream_iterator<std::string>(files), {}};
        for (const std::string& name : names) dir.write(name, before);
        const Outcome o = run_in(dir, c.program, c.args, std::string("<in.txt ") + c.redirections);
        if (*c.says == '\0') {
            EXPECT_EQ(o.status, 0) << o.out;
            continue;
        }
        EXPECT_EQ(o.status, 255);
        for (const std::string& name : names) EXPECT_EQ(dir.read(name), before) << name;
        EXPECT_EQ(dir.read("in.txt"), text);
        // No file made, and nothing written into one the shell made.
        const auto named = [&](const char* name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        if (!named("out.txt")) {
            EXPECT_EQ(dir.read("out.txt"), "<missing>");
        }
        if (!named("f.txt") && std::strstr(c.redirections, "f.txt")) {
            EXPECT_EQ(dir.read("f.txt"), "");
        }
        EXPECT_EQ(o.err,
                  c.said_nowhere ? "<missing>" : std::string(c.says) + ": nothing written\n");
        // Nothing reached standard output.
        if (std::string(c.redirections).rfind(">stdout.txt", 0) == 0) {
            EXPECT_EQ(o.out, "");
        }
    }
}

// The standard streams a program is started without: a file the run opens
// does not take their place.  A run without standard input reads nothing
// (not a dictionary); without standard output it writes its text nowhere,
// as into /dev/null; without an error stream its word classes go nowhere
// either, not into its output (here the first file the run keeps open: no
// dictionary is there to be opened before it).
TEST(FilesOfARun, AStandardStreamStartedClosedTakesNoFileOfTheRun) {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "Zorp blat flim.\n";  // word classes beyond a buffer
    const struct {
        const char* program;
        const char* args;
        const char* redirections;
        bool dictionaries;
        int status;  // 1: the dictionaries are missing
        const char* file;
        std::string holds;
        const char* out;  // standard output
    } cases[] = {
        {"quiblexw", "-SE-", "<&- >stdout.txt 2>stderr.txt", true, 0, "input.txt", "<missing>", ""},
        {"morvelw", "-SE-", "<&- >stdout.txt 2>stderr.txt", true, 0, "input.txt", "<missing>", ""},
        {"quiblexw", "in.txt -SE-", "</dev/null >&- 2>stderr.txt", true, 0, "output.txt", text,
         "<missing>"},
        {"quiblexw", "CON out.txt -SE-", "<in.txt >stdout.txt 2>&-", false, 1, "out.txt", text, ""},
        {"morvelw", "CON out.txt -SE-", "<in.txt >stdout.txt 2>&-", false, 1, "out.txt", text,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.args + " " + c.redirections);
        TempDir dir;
        dir.write("in.txt", text);
        std::string lib = FW_SAMPLE_DIC_DIR;
        if (!c.dictionaries) {
            // The word files without the dictionaries.
            lib = dir.path() + "/lib";
            std::filesystem::create_directory(lib);
            for (const auto& e : std::filesystem::directory_iterator(FW_SAMPLE_DIC_DIR)) {
                const std::string ext = e.path().extension().string();
                if (ext != ".dic" && ext != ".dig")
                    std::filesystem::copy_file(e.path(), lib + "/" + e.path().filename().string());
            }
        }
        const Outcome o = run_in(dir, c.program, c.args, c.redirections, lib);
        EXPECT_EQ(o.status, c.status) << o.err.substr(0, 300);
        EXPECT_EQ(o.err.find("Error"), std::string::npos) << o.err.substr(0, 300);
        EXPECT_TRUE(dir.read(c.file) == c.holds) << dir.read(c.file).substr(0, 300);
        if (c.out) {
            EXPECT_EQ(o.out, c.out);
        }
    }
}

// Standard output beside an output file (the answers and morvelw's labels)
// and the error stream (the word classes) are written as the output is: a
// write that fails ends the run with status 255, said where the error
// stream still takes it.  The real dictionaries give the answer to "It
// rains.".
TEST(FilesOfARun, AFullStandardStreamBesideTheOutputIsAnError) {
    const std::string text = "It rains. The man has a dog.\n";
    const struct {
        const char* program;
        const char* redirections;
        const char* says;
    } cases[] = {
        {"morvelw", ">/dev/full 2>stderr.txt",
         "Error 28 writing file (standard output): No space left on device\n"},
        {"quiblexw", ">/dev/full 2>stderr.txt",
         "Error 28 writing file (standard output): No space left on device\n"},
        {"morvelw", ">stdout.txt 2>/dev/full", ""},
        {"quiblexw", ">stdout.txt 2>/dev/full", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.redirections);
        TempDir dir;
        dir.write("in.txt", text);
        const Outcome o = run_in(dir, c.program, "in.txt out.txt -SE-",
                                 std::string("</dev/null ") + c.redirections, FW_BIN_DIR);
        EXPECT_EQ(o.status, 255);
        if (*c.says) {
            EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        }
    }
}

// The lines the rules print on standard output beside the output file
// (morvelw's meaning labels, the answer to "It rains.") go through the C
// library's buffer, which writes itself out when it fills.  When that write
// fails on a full disk the reason is the disk's, as for the output itself,
// not "Input/output error": here each input line prints one line, so the
// write that fails is the last of its input line and nothing is left to
// flush after it.
TEST(FilesOfARun, AFullDiskUnderTheRulesLinesIsSaidAsSuch) {
    const struct {
        const char* program;
        const char* line;  // prints one line on standard output
    } cases[] = {
        {"morvelw", "The man.\n"},
        {"quiblexw", "It rains.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        TempDir dir;
        std::string text;
        for (int i = 0; i < 1000; ++i) text += c.line;
        dir.write("in.txt", text);
        const Outcome o = run_in(dir, c.program, "in.txt out.txt -SE-",
                                 "</dev/null >/dev/full 2>stderr.txt", FW_BIN_DIR);
        EXPECT_EQ(o.status, 255);
        EXPECT_NE(o.err.find("Error 28 writing file (standard output): No space left on device\n"),
                  std::string::npos)
            << o.err.substr(o.err.size() > 300 ? o.err.size() - 300 : 0);
    }
}

// A dictionary found damaged gives no more words, from the look-up that
// found it on: its garbled lines never reach the English.  Here the section
// of "borrow" does not begin at an entry and the entry of "borrows" is
// garbled; the word is then one no dictionary knows, written as it came.
TEST(FilesOfARun, ADamagedDictionaryGivesNoWordsFromItsBody) {
    TempDir dir;
    const std::string lib = dir.path() + "/lib";
    std::filesystem::create_directory(lib);
    for (const auto& e : std::filesystem::directory_iterator(FW_SAMPLE_DIC_DIR))
        if (e.path().filename() != "basedeen.dic")
            std::filesystem::copy_file(e.path(), lib + "/" + e.path().filename().string());
    dir.write("entries.txt",
              "a*T[]a\nthe*T[]the\nman*N[]man\nbook*N[]book\nborrow*V[]borrow\n"
              "borrows*V[]borrows\n");
    ASSERT_EQ(e2e::shell_in(
                  dir, e2e::bin("dictwriter") + " -k C entries.txt lib/basedeen.dic >/dev/null"),
              0);
    std::ifstream in(lib + "/basedeen.dic", std::ios::binary);
    std::string dic((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const size_t section = dic.find("\nborrow*");
    const size_t entry = dic.find("borrows*V[]borrows");
    ASSERT_NE(section, std::string::npos);
    ASSERT_NE(entry, std::string::npos);
    dic[section] = 'x';
    dic[entry + 12] = '\xE9';  // "b\xE9rrows"
    std::ofstream(lib + "/basedeen.dic", std::ios::binary) << dic;
    dir.write("in.txt", "The man borrows a book.\n");
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        std::remove((dir.path() + "/out.txt").c_str());
        const Outcome o =
            run_in(dir, program, "in.txt out.txt -SE-", "</dev/null >stdout.txt 2>stderr.txt", lib);
        EXPECT_EQ(o.status, 1);
        const std::string says =
            "Dictionary " + lib + "/basedeen.dic is damaged: its index does not match its body\n";
        const size_t at = o.err.find(says);
        EXPECT_NE(at, std::string::npos) << o.err;
        EXPECT_EQ(o.err.find(says, at + 1), std::string::npos) << o.err;
        EXPECT_EQ(dir.read("out.txt"), "The man borrows a book.\n");
    }
}

// A line of an option file is one option, passed whole, or one group of
// names: what follows an option on its line is no option of its own (so
// "-SE- -N" does not start the output anew).  An option letter the programs
// do not know is accepted and ignored (a name after it is a name, see
// CommandLine.NoNameIsDropped); blanks around a line mean nothing.
TEST(FilesOfARun, AnOptionFileLineIsOneOption) {
    const std::string text = "Zorp blat.\n";
    const struct {
        const char* lines;
        const char* output;  // out.txt after the run
    } cases[] = {
        {"-SE- -N\n", "before\nZorp blat.\n"},
        {"-N\n-SE-\n", "Zorp blat.\n"},
        {"-K\n-SE-\n", "before\nZorp blat.\n"},
        {"  -SE-  \r\n", "before\nZorp blat.\n"},
        {"* in.txt other.txt\n-SE-", "before\nZorp blat.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        TempDir dir;
        dir.write("in.txt", text);
        dir.write("out.txt", "before\n");
        dir.write("run.opt", c.lines);
        for (const char* program : {"morvelw", "quiblexw"}) {
            dir.write("out.txt", "before\n");
            const Outcome o = run_in(dir, program, "in.txt out.txt @run.opt",
                                     "</dev/null >stdout.txt 2>stderr.txt");
            EXPECT_EQ(o.status, 0) << program << o.err;
            EXPECT_EQ(dir.read("out.txt"), c.output) << program;
        }
    }
}

// FWLIB and -D name one dictionary folder: every file looked for there (the
// prefix lists, the dictionaries, the word files) is looked for alike, with
// the same messages and exit status, whether FWLIB names it, -D names it
// over another FWLIB, or -D names it over the program folder.
TEST(FilesOfARun, FwlibAndTheDOptionNameOneDictionaryFolder) {
    const struct {
        const char* change;  // to the folder, a shell command run in it
        int status;
        const char* out;   // the output file
        const char* says;  // on the error stream
    } cases[] = {
        {"echo cat=dog >changes.cha", 0, "The dog sleeps.\n", nullptr},
        {"rm prefde.pre", 1, "<missing>",
         "Error 2 opening file lib/prefde.pre: No such file or directory\n"},
        {"rm basedeen.dic", 1, "The cat sleeps.\n",
         "Dictionary lib/basedeen.dic Not Loaded: No such file or directory\n"},
    };
    const char* const ways[] = {
        "FWLIB=lib '%s' in.txt out.txt -SE- -N",
        "FWLIB=other '%s' in.txt out.txt -SE- -N -D lib",
        "env -u FWLIB '%s' in.txt out.txt -SE- -N -D lib",
    };
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program) + ": " + c.change);
            std::string first_err;
            for (const char* way : ways) {
                TempDir dir;
                dir.write("in.txt", "The cat sleeps.\n");
                const std::string path = FW_BIN_DIR "/" + std::string(program);
                char run[512];
                std::snprintf(run, sizeof run, way, path.c_str());
                const int status = e2e::shell_in(dir, "mkdir lib other && cp '" FW_SAMPLE_DIC_DIR
                                                      "'/* lib/ && (cd lib && " +
                                                          std::string(c.change) + ") && " + run +
                                                          " </dev/null >stdout.txt 2>stderr.txt");
                SCOPED_TRACE(run);
                EXPECT_EQ(status, c.status);
                EXPECT_EQ(dir.read("out.txt"), c.out);
                const std::string err = dir.read("stderr.txt");
                if (c.says) {
                    EXPECT_NE(err.find(c.says), std::string::npos) << err;
                }
                if (first_err.empty()) first_err = err;
                EXPECT_EQ(err, first_err);
            }
        }
    }
}

// The entries of the dictionary list that -C<n> does not name keep the
// default dictionaries ("-C3 c.dic", the help's own example, adds c.dic to
// them); after a list, an entry set beyond its end is loaded all the same.
// A dictionary that cannot be loaded is said, and fails the run.  Here
// "zorp" is known only to the user's dictionary, the other words only to
// the defaults.
TEST(FilesOfARun, AnEntryOfTheDictionaryListSetAloneKeepsTheDefaults) {
    const struct {
        std::vector<std::string> options;  // each one argument
        int status;
        const char* found;  // of the 7 words
        const char* says;   // the dictionary said to be missing, or none
    } cases[] = {
        {{"-C3    ./own.dic"}, 0, "7 (100%)", nullptr},
        {{"-C1    ./own.dic"}, 0, "7 (100%)", nullptr},
        {{"-C3    ./missing.dic"}, 1, "6 (85 %)", "./missing.dic"},
        {{"-CDEEN ./own.dic", "-C3    basedeen.dic"}, 0, "7 (100%)", nullptr},
    };
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const auto& c : cases) {
            std::string args = "in.txt out.txt";
            for (const std::string& o : c.options) args += " '" + o + "'";
            SCOPED_TRACE(std::string(program) + " " + args);
            TempDir dir;
            dir.write("in.txt", "The old man came home to zorp.\n");
            dir.write("own.txt", "zorp*N[]zorp\n");
            ASSERT_EQ(
                e2e::shell_in(dir, e2e::bin("dictwriter") + " -k C own.txt own.dic >/dev/null"), 0);
            const Outcome o = run_in(dir, program, args, "</dev/null >stdout.txt 2>stderr.txt");
            EXPECT_EQ(o.status, c.status) << o.err;
            const std::string out = dir.read("out.txt");
            EXPECT_NE(out.find(std::string("Words: 7 Found: ") + c.found), std::string::npos)
                << out;
            if (c.says) {
                EXPECT_NE(o.err.find(std::string("Dictionary ") + c.says +
                                     " Not Loaded: No such file or directory\n"),
                          std::string::npos)
                    << o.err;
            } else {
                EXPECT_EQ(o.err.find("Dictionary"), std::string::npos) << o.err;
            }
        }
    }
}

}  // namespace
