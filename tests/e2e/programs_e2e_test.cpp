// The two programs run as a user runs them: from a shell, no terminal,
// each run in a temporary directory of its own, with the sample
// dictionaries and data files that the build puts beside them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

class TempDir {
  public:
    TempDir() {
        char tmpl[] = "/tmp/e2e_XXXXXX";
        const char* d = mkdtemp(tmpl);
        path_ = d ? d : "/tmp";
    }
    ~TempDir() {
        const std::string cmd = "rm -rf '" + path_ + "'";
        if (std::system(cmd.c_str()) != 0)
            std::fprintf(stderr, "could not remove %s\n", path_.c_str());
    }
    const std::string& path() const { return path_; }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream f(path_ + "/" + name, std::ios::binary);
        f << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream f(path_ + "/" + name, std::ios::binary);
        if (!f) return "<missing>";
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }

  private:
    std::string path_;
};

struct Outcome {
    int status;
    std::string out, err;
};

class Programs : public ::testing::Test {
  protected:
    Outcome run(const std::string& program, const std::string& args,
                const std::string& stdin_file = "/dev/null") {
        const std::string cmd = "cd '" + dir.path() + "' && '" FW_BIN_DIR "/" + program + "' " +
                                args + " <" + stdin_file + " >stdout.txt 2>stderr.txt";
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
    text = std::regex_replace(text, std::regex("Time [0-9:]+"), "Time <t>");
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

TEST_F(Programs, InputFileGivesBannerHeaderTextAndStatistics) {
    for (const char* program : {"morvelw", "quiblexw"}) {
        dir.write("in.txt", kInput);
        std::remove((dir.path() + "/out.txt").c_str());
        const Outcome o = run(program, "in.txt out.txt");
        EXPECT_EQ(o.status, 0) << program << o.err;
        const std::string out = masked(dir.read("out.txt"));
        // Banner and prompt lead, then the listing header: both names and
        // the date, then an empty line.
        EXPECT_EQ(out.rfind("\n", 0), 0u) << out;
        const size_t prompt =
            out.find("Type or paste a sentence to ask me or tell me and press Enter\n");
        ASSERT_NE(prompt, std::string::npos) << out;
        const size_t header = out.find("IN.TXT OUT.TXT", prompt);
        ASSERT_NE(header, std::string::npos) << out;
        const size_t header_end = out.find("<date>\n\n", header);
        ASSERT_NE(header_end, std::string::npos) << out;
        const size_t text_at = header_end + std::string("<date>\n\n").size();
        const size_t trailer = out.find("\n\nLines: ", text_at);
        ASSERT_NE(trailer, std::string::npos) << out;
        EXPECT_EQ(out.substr(text_at, trailer - text_at), kTranslation) << program;
        // 4 lines, characters of the lines with their line breaks.
        EXPECT_NE(out.find("Lines: 4 Chars: 67 Words: 13 Found: 11 (84 %) Time <t>", trailer),
                  std::string::npos)
            << out;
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
    // The output was opened first and got the banner, but no text and no
    // statistics.
    EXPECT_EQ(dir.read("out.txt").find("Lines:"), std::string::npos);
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

TEST_F(Programs, SampleTextRuns) {
    const Outcome o = run("morvelw", "'" FW_SOURCE_DIR "/samples/sample.txt' out.txt -SE-");
    EXPECT_EQ(o.status, 0) << o.err;
    const std::string out = dir.read("out.txt");
    EXPECT_NE(out.find("The old man"), std::string::npos) << out;
    EXPECT_NE(out.find("  1) The children play in the garden after school."), std::string::npos)
        << out;
}

}  // namespace
