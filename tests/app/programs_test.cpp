// The two programs as a new user meets them: run from a shell without a
// terminal, standard input empty or a file, in a directory of their own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/messages.h"
#include "app/options.h"
#include "tests/app/app_fixture.h"

namespace {

using apptest::TempDir;

struct Outcome {
    int status;
    std::string out, err;
};

class Programs : public ::testing::Test {
  protected:
    // A dictionary directory of the test's own with the program's data
    // files, copied, and its dictionaries, linked.
    void SetUp() override {
        const std::string cmd = "mkdir -p '" + lib() +
                                "' && for f in '" FW_BIN_DIR
                                "'/*; do case \"$f\" in "
                                "*.dic|*.dig) ln -s \"$f\" '" +
                                lib() +
                                "/' ;; "
                                "*) [ -x \"$f\" ] || cp \"$f\" '" +
                                lib() + "/' ;; esac; done";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        if (dir.read("lib/prefde.pre") == "<missing>") dir.write("lib/prefde.pre", "ge\nver\n");
    }
    std::string lib() const { return dir.path() + "/lib"; }

    // Standard output goes to stdout.txt unless `out` says where (as a
    // shell redirection, ">>doc.txt").
    Outcome run(const std::string& program, const std::string& args,
                const std::string& input = "/dev/null", const std::string& env = "",
                const std::string& out = ">stdout.txt") {
        const std::string cmd = "cd '" + dir.path() + "' && FWLIB='" + lib() + "' " + env +
                                " '" FW_BIN_DIR "/" + program + "' " + args + " <" + input + " " +
                                out + " 2>stderr.txt";
        const int raw = std::system(cmd.c_str());
        Outcome o;
        o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        o.out = dir.read("stdout.txt");
        o.err = dir.read("stderr.txt");
        return o;
    }

    TempDir dir;
};

TEST_F(Programs, QuestionMarkShowsHelpOnTheErrorStreamAndEndsWell) {
    for (const char* program : {"morvelw", "quiblexw"}) {
        const Outcome o = run(program, "-?");
        EXPECT_EQ(o.status, 0) << program;
        EXPECT_NE(o.err.find("Usage: morvelw"), std::string::npos) << program;
        EXPECT_EQ(o.err.find("* Help text"), std::string::npos) << program;  // comment lines hidden
        EXPECT_EQ(o.out, "") << program;                                     // no run, no banner
    }
}

// The help says what the options do: layout mode, the token count of the
// paragraph test, the line-per-sentence switch that only an option line of
// the text keeps, and logs that -U creates and nothing fills.
TEST_F(Programs, HelpDescribesWhatTheOptionsDo) {
    const Outcome o = run("morvelw", "-?");
    for (const char* line : {" -F -F-            layout mode on / off",
                             " -EW n             a line of at most n tokens ends the paragraph",
                             "line of the text ({~-\\N), not on the command line",
                             " -U -U-            create the unknown-word logs on / off"})
        EXPECT_NE(o.err.find(line), std::string::npos) << line;
    dir.write("in.txt", "Zorp blat flim.\n");
    ASSERT_EQ(run("morvelw", "in.txt out.txt -SE- -U").status, 0);
    for (const char* log : {"unkndeen.unw", "unknen.ung"}) {
        EXPECT_TRUE(std::filesystem::exists(dir.file(log))) << log;
        EXPECT_EQ(dir.read(log), "") << log;
    }
    EXPECT_NE(dir.read("out.txt"), "");
}

// The help names every form of every option the programs take, as the
// option table lists them (the letter with what may follow it), each as a
// word of its own: a form missing from it is one a user cannot find.  A
// two-letter switch is shown on; the help says once that '-' after one
// turns it off.
TEST_F(Programs, HelpShowsEveryOption) {
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        const Outcome o = run(program, "-?");
        ASSERT_EQ(o.status, 0);
        std::set<std::string> words;
        std::string text = o.err;
        for (char& c : text)
            if (c == ',' || c == ';' || c == '(' || c == ')') c = ' ';
        std::istringstream in(text);
        for (std::string w; in >> w;) words.insert(w);
        for (const OptionForm& f : option_forms())
            EXPECT_EQ(words.count(f.form), 1u) << "not shown: " << f.form;
        EXPECT_NE(o.err.find("is turned off by '-' after it"), std::string::npos);
    }
}

TEST_F(Programs, BadOptionIsNamedThenHelpThenBadArgument) {
    const struct {
        const char* args;
        const char* named;
    } cases[] = {
        {"-R 20", "-R 20"},    {"-LH 99 in.txt", "-LH 99 in.txt"},
        {"-? -R 20", "-R 20"}, {"- - - -X", "-"},
        {"-I", "-I"},          {"a.txt b.txt c.txt", "c.txt"},
    };
    for (const auto& c : cases) {
        const Outcome o = run("morvelw", c.args);
        EXPECT_EQ(o.status, 1) << c.args;
        const std::string named = std::string("Bad option: ") + c.named + "\n";
        EXPECT_EQ(o.err.substr(0, named.size()), named) << c.args << o.err;
        ASSERT_GE(o.err.size(), 13u) << c.args;
        EXPECT_EQ(o.err.substr(o.err.size() - 13), "Bad argument\n") << c.args;
        EXPECT_NE(o.err.find("Usage: morvelw"), std::string::npos) << c.args;
        EXPECT_EQ(o.err.find("No memory"), std::string::npos) << c.args;
        EXPECT_EQ(o.out, "") << c.args;
    }
}

TEST_F(Programs, AbsolutePathsAreNamesNotOptions) {
    dir.write("in.txt", "A short text.\n");
    const std::string in = dir.file("in.txt");
    const std::string out = dir.file("result.txt");
    const Outcome o = run("morvelw", in + " " + out);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err.find("Bad argument"), std::string::npos);
    const std::string written = dir.read("result.txt");
    EXPECT_NE(written.find("\nMORVELANT\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\nIN.TXT RESULT.TXT "), std::string::npos) << written;
    EXPECT_EQ(o.out.find("MORVELANT"), std::string::npos);  // only meaning labels on the screen
}

// A dictionary that cannot be loaded is said with the system's reason, or
// with what is wrong with the file; one whose body a look-up finds garbled
// is said once.  The run goes on without it, and ends with status 1, so
// that a run without its dictionaries is not taken for a good one.
TEST_F(Programs, DictionaryTroubleIsSaidAndFailsTheRun) {
    const std::string dic = lib() + "/basedeen.dic";
    // A small dictionary whose section of "cat" does not begin at an entry.
    const std::string writer = std::string(FW_BIN_DIR) + "/dictwriter";
    dir.write("entries.txt", "cat*N\nzebra*N\n");
    const std::string small = dir.file("small.dic");
    ASSERT_EQ(std::system(("'" + writer + "' -k C '" + dir.file("entries.txt") + "' '" + small +
                           "' >/dev/null")
                              .c_str()),
              0);
    std::string garbled = dir.read("small.dic");
    const size_t cat = garbled.find("\ncat*");
    ASSERT_NE(cat, std::string::npos);
    garbled[cat] = 'x';
    const std::string real = dir.read("lib/basedeen.dic");
    const struct {
        const char* what;
        std::string content;  // what stands as basedeen.dic; empty: no file
        bool folder;
        std::string says;
    } cases[] = {
        {"missing", "", false, "\nDictionary " + dic + " Not Loaded: No such file or directory\n"},
        {"a folder", "", true, "\nDictionary " + dic + " Not Loaded: Is a directory\n"},
        {"not a dictionary", std::string(300, 'x'), false,
         "\nDictionary " + dic +
             " Not Loaded: it is not a dictionary file (its header names no dictionary)\n"},
        {"header only", real.substr(0, 141), false,
         "\nDictionary " + dic + " Not Loaded: the file is shorter than its header says\n"},
        {"cut in its header", real.substr(0, 100), false,
         "\nDictionary " + dic + " Not Loaded: the file is shorter than a dictionary header\n"},
        {"garbled body", garbled, false,
         "\nDictionary " + dic + " is damaged: its index does not match its body\n"},
    };
    dir.write("text.txt", "The cat sat on the mat.\nThe cat sat on the mat.\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dic);
        if (c.folder) std::filesystem::create_directory(dic);
        if (!c.content.empty()) dir.write("lib/basedeen.dic", c.content);
        std::filesystem::remove(dir.file("out.txt"));
        for (const char* program : {"morvelw", "quiblexw"}) {
            const Outcome o = run(program, "text.txt out.txt -SE-");
            EXPECT_EQ(o.status, 1) << program << o.err;
            const size_t at = o.err.find(c.says);
            EXPECT_NE(at, std::string::npos) << program << o.err;
            EXPECT_EQ(o.err.find(c.says, at + 1), std::string::npos)
                << program << o.err;  // said once
            EXPECT_EQ(o.err.find("baseen.dig"), std::string::npos) << program << o.err;
        }
        // The run went on: the text is written back.
        EXPECT_EQ(dir.read("out.txt"),
                  "The cat sat on the mat.\nThe cat sat on the mat.\n"
                  "The cat sat on the mat.\nThe cat sat on the mat.\n");
    }
    // With its dictionaries the same run ends well.
    std::filesystem::remove_all(dic);
    std::filesystem::create_symlink(FW_BIN_DIR "/basedeen.dic", dic);
    const Outcome o = run("morvelw", "text.txt out.txt -SE-");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err.find("Dictionary"), std::string::npos) << o.err;
}

TEST_F(Programs, QuiblexShowsItsOwnBanner) {
    const Outcome o = run("quiblexw", "");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("\nQUIBLEX, English Natural Language Parser, Version 3.0\n"),
              std::string::npos)
        << o.out;
    const Outcome m = run("quiblexw", "-MR");
    EXPECT_NE(m.out.find("\n\x92\xE0\xA0\xAD\xE1\xAB\xA8\xE0\xAE\xA2\xA0\xAD\xAE DAVREN 2.1\n"),
              std::string::npos);
}

TEST_F(Programs, UnknownWordLogsAreCreatedAndKeepWhatTheyHeld) {
    Outcome o = run("morvelw", "-SE-");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(dir.read("unkndeen.unw"), "<missing>");  // without -U nothing is touched
    o = run("morvelw", "-U -SE-");
    EXPECT_EQ(o.status, 0) << o.err;
    for (const char* log : {"unkndeen.unw", "unknen.ung"}) {
        EXPECT_TRUE(std::filesystem::exists(dir.file(log))) << log;
        EXPECT_EQ(dir.read(log), "") << log;
    }
    dir.write("unkndeen.unw", "earlier*\n");
    dir.write("unknen.ung", "older*N\n");
    o = run("morvelw", "-U -SE-");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(dir.read("unkndeen.unw"), "earlier*\n");
    EXPECT_EQ(dir.read("unknen.ung"), "older*N\n");
}

// A project named as input sets the run: its prompt opens the run, and the
// unknown-word logs keep their own names, not names made from the project's.
TEST_F(Programs, ProjectNamedAsInputBringsItsPrompt) {
    {
        char saved_prompt[kPromptSize];
        std::memcpy(saved_prompt, prompt_text, sizeof saved_prompt);
        std::snprintf(prompt_text, sizeof prompt_text, "%s", "Ask the project something");
        fwplat::ScriptedPlatform platform;
        fwplat::ScopedPlatform scoped{platform};
        CEngine writer(0, nullptr);
        apptest::set_startup_settings(writer);
        writer.SetLibDir(lib().c_str());
        writer.settings_block.set_project_path(dir.file("work.pro").c_str());
        writer.DeriveProjectFileNames(dir.file("work.pro").c_str());
        ASSERT_EQ(writer.CreateDicSystem(1), 1);
        writer.SetListEntry(0, writer.dic_list_current, "own.dic");
        const short written = writer.WriteProject(1, 0, dir.file("work.pro").c_str());
        writer.DestroyDicSystem();
        std::memcpy(prompt_text, saved_prompt, sizeof saved_prompt);
        ASSERT_EQ(written, 0);
    }
    const Outcome o = run("morvelw", "work.pro -U");
    EXPECT_EQ(o.status, 1) << o.err;  // its dictionary is missing
    // The project and the start-up both try its dictionaries: each missing
    // one is said once.
    const size_t at = o.err.find("/own.dic Not Loaded: No such file or directory\n");
    EXPECT_NE(at, std::string::npos) << o.err;
    EXPECT_EQ(o.err.find("/own.dic Not Loaded", at + 1), std::string::npos) << o.err;
    EXPECT_NE(o.out.find("\nAsk the project something\n"), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("TORMAZIK"), std::string::npos) << o.out;
    for (const char* log : {"unkndeen.unw", "unknen.ung"}) {
        EXPECT_TRUE(std::filesystem::exists(dir.file(log))) << log;
        EXPECT_EQ(dir.read(log), "") << log;
    }
    EXPECT_EQ(dir.read("WORK.UNW"), "<missing>");
}

TEST_F(Programs, ConsoleNamesNeverBecomeFiles) {
    dir.write("in.txt", "Text.\n");
    for (const char* args : {"in.txt CON", "in.txt con", "in.txt -O CON", "- -", "in.txt -"}) {
        const Outcome o = run("morvelw", args, dir.file("in.txt"));
        EXPECT_EQ(o.status, 0) << args << o.err;
        EXPECT_EQ(dir.read("CON"), "<missing>") << args;
        EXPECT_EQ(dir.read("con"), "<missing>") << args;
        EXPECT_NE(o.out.find("MORVELANT"), std::string::npos) << args;
    }
}

TEST_F(Programs, FilesThatCannotBeOpenedEndWithStatus255) {
    const Outcome o = run("morvelw", dir.file("no-such-input.txt"));
    EXPECT_EQ(o.status, 255);
    EXPECT_NE(o.err.find("Error 2 opening file " + dir.file("no-such-input.txt")),
              std::string::npos)
        << o.err;
    const Outcome w = run("morvelw", "-SE- -O " + dir.path() + "/no/such/dir/out.txt");
    EXPECT_EQ(w.status, 255);
    EXPECT_NE(w.err.find("Error 2 opening file"), std::string::npos) << w.err;
}

TEST_F(Programs, AMissingRequiredFileIsNamed) {
    ASSERT_EQ(std::remove((lib() + "/prefde.pre").c_str()), 0);
    const Outcome o = run("morvelw", "");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("Error 2 opening file " + lib() + "/prefde.pre"), std::string::npos)
        << o.err;
    EXPECT_EQ(o.err.find("No memory"), std::string::npos) << o.err;
}

// An option file that names itself, directly or through another, would be
// read without end; files nested deeper than 8 are taken for such a loop.
// Both are refused as a bad option is: said, named, the help, "Bad
// argument", status 1.  Eight files nested are read.
TEST_F(Programs, OptionFilesThatLoopAreRefused) {
    const std::string loop = dir.file("loop.opt");
    dir.write("loop.opt", "-SE-\n@" + loop + "\n-X\n");
    dir.write("a.opt", "@b.opt\n");
    dir.write("b.opt", "-SE-\n@a.opt\n");
    for (int i = 1; i <= 9; ++i)
        dir.write("n" + std::to_string(i) + ".opt", "@n" + std::to_string(i + 1) + ".opt\n");
    dir.write("n10.opt", "-SE-\n");
    dir.write("m.opt", "@n4.opt\n");
    const struct {
        std::string args;
        int status;
        std::string says;  // on the error stream, first
    } cases[] = {
        {"@" + loop, 1,
         "Option file " + loop + " is read already: it names itself\nBad option: @" + loop + "\n"},
        {"@a.opt", 1, "Option file a.opt is read already: it names itself\nBad option: @a.opt\n"},
        {"@n1.opt", 1,
         "Option file n9.opt is nested deeper than 8 option files\nBad option: @n9.opt\n"},
        {"@m.opt", 0, ""},  // m.opt and n4.opt to n10.opt: 8 files
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = run("morvelw", c.args);
        EXPECT_EQ(o.status, c.status) << o.err;
        EXPECT_EQ(o.err.substr(0, c.says.size()), c.says);
        if (c.status == 0) {
            EXPECT_EQ(o.out, "");  // -SE- applied: no banner, no trailer
            continue;
        }
        EXPECT_NE(o.err.find("Usage: morvelw"), std::string::npos);
        EXPECT_EQ(o.err.substr(o.err.size() - 13), "Bad argument\n");
    }
}

TEST_F(Programs, HelpFileMissingShowsNothing) {
    const Outcome o = run("morvelw", "-?", "/dev/null", "FWBIN='" + dir.path() + "'");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err.find("Usage"), std::string::npos);
}

// ---- files: a user's mistakes never cost a file ----

// Every file of the run's folder (not the captured streams, not the
// dictionary folder, not the links whose files are here) with its content.
std::map<std::string, std::string> snapshot(const TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && !e.is_symlink() && name != "stdout.txt" && name != "stderr.txt")
            files[name] = dir.read(name);
    }
    return files;
}

class UserFiles : public Programs {
  protected:
    void SetUp() override {
        Programs::SetUp();
        dir.write("doc.txt", "The cat sat on the mat.\n");
        dir.write("my story.txt", "A dog runs.\n");
        dir.write("story.txt", "Once upon a time.\n");
        dir.write("results.txt", "Results kept from yesterday.\n");
        dir.write("opts.txt", "-SE-\n");
        dir.write("notes.pro", "Not a project at all.\n");
        dir.write("output.txt", "An earlier sentence line.\n");
        dir.write("input.txt", "An earlier console line.\n");
        dir.write("meaning.txt", "earlier\n");
        dir.write("unkndeen.unw", "earlier*\n");
        ASSERT_EQ(::link(dir.file("doc.txt").c_str(), dir.file("doc-link.txt").c_str()), 0);
        std::filesystem::create_symlink("output.txt", dir.file("output-link.txt"));
        // Option files that name files, and ones with mistakes.
        dir.write("clash.opt", "doc.txt doc-link.txt\n");
        dir.write("console.opt", "doc.txt CON\n");
        dir.write("bad.opt", "story.txt results.txt\n-N\n-R 20\n");
        dir.write("three.opt", "story.txt results.txt\nextra.txt\n");
    }
    // The files a run changed, added or removed.
    std::set<std::string> changed(const std::map<std::string, std::string>& before) {
        const auto after = snapshot(dir);
        std::set<std::string> names;
        for (const auto& [name, text] : after)
            if (!before.count(name) || before.at(name) != text) names.insert(name);
        for (const auto& [name, text] : before)
            if (!after.count(name)) names.insert(name);
        return names;
    }
};

// Runs that cannot do what was asked change no file at all, say why on the
// error stream and end with a status that is not 0; runs that can write
// only their output and the logs the README names.  Every file a run writes
// (the output, or the file behind standard output, and the logs) is
// compared with the input and with each other, however they are named.
TEST_F(UserFiles, OnlyTheOutputAndTheLogsChange) {
    const struct {
        const char* program;
        const char* args;
        const char* input;  // standard input, in the folder
        const char* out;    // where standard output goes
        int status;
        std::set<std::string> changes;
        const char* says;
    } cases[] = {
        // The output is the input.
        {"quiblexw",
         "doc.txt doc.txt",
         "",
         "",
         255,
         {},
         "Output file doc.txt is the input file doc.txt: nothing written\n"},
        {"quiblexw",
         "doc.txt doc.txt -N",
         "",
         "",
         255,
         {},
         "Output file doc.txt is the input file doc.txt"},
        {"morvelw",
         "doc.txt doc-link.txt -N",
         "",
         "",
         255,
         {},
         "Output file doc-link.txt is the input file doc.txt"},
        {"morvelw",
         "doc.txt ./doc.txt -N -U",
         "",
         "",
         255,
         {},
         "Output file ./doc.txt is the input file doc.txt"},
        {"morvelw",
         "-I doc.txt -O doc-link.txt -N",
         "",
         "",
         255,
         {},
         "Output file doc-link.txt is the input file doc.txt"},
        {"quiblexw",
         "@clash.opt -N",
         "",
         "",
         255,
         {},
         "Output file doc-link.txt is the input file doc.txt"},
        // Standard output, for the console names, is the input: the run
        // would read its own output back without end.
        {"morvelw",
         "doc.txt CON",
         "",
         ">>doc.txt",
         255,
         {},
         "Standard output is the input file doc.txt: nothing written\n"},
        {"morvelw",
         "doc.txt con",
         "",
         ">>doc.txt",
         255,
         {},
         "Standard output is the input file doc.txt"},
        {"quiblexw",
         "doc.txt '*.*'",
         "",
         ">>doc.txt",
         255,
         {},
         "Standard output is the input file doc.txt"},
        {"quiblexw",
         "doc.txt -O CON",
         "",
         ">>doc-link.txt",
         255,
         {},
         "Standard output is the input file doc.txt"},
        {"quiblexw",
         "doc.txt -",
         "",
         ">>doc.txt",
         255,
         {},
         "Standard output is the input file doc.txt"},
        {"quiblexw",
         "doc.txt",
         "",
         ">>doc.txt",
         255,
         {},
         "Standard output is the input file doc.txt"},
        {"quiblexw",
         "@console.opt",
         "",
         ">>doc.txt",
         255,
         {},
         "Standard output is the input file doc.txt"},
        {"quiblexw",
         "CON CON",
         "doc.txt",
         ">>doc.txt",
         255,
         {},
         "Standard output is standard input: nothing written\n"},
        {"morvelw",
         "- -",
         "doc.txt",
         ">>doc-link.txt",
         255,
         {},
         "Standard output is standard input"},
        {"morvelw",
         "-I CON -O con",
         "doc.txt",
         ">>doc.txt",
         255,
         {},
         "Standard output is standard input"},
        {"quiblexw", "-SE-", "doc.txt", ">>doc.txt", 255, {}, "Standard output is standard input"},
        // Beside an output file, morvelw's labels go to standard output.
        {"morvelw",
         "doc.txt results.txt",
         "",
         ">>doc.txt",
         255,
         {},
         "Standard output is the input file doc.txt"},
        // A log is the input: the refusal names the log, not the output.
        {"quiblexw",
         "output.txt new.txt -N",
         "",
         "",
         255,
         {},
         "Log output.txt is the input file output.txt: nothing written\n"},
        {"quiblexw",
         "output-link.txt new.txt -N",
         "",
         "",
         255,
         {},
         "Log output.txt is the input file output-link.txt"},
        {"morvelw",
         "meaning.txt results.txt -N",
         "",
         "",
         255,
         {},
         "Log meaning.txt is the input file meaning.txt"},
        {"morvelw", "-SE-", "input.txt", "", 255, {}, "Log input.txt is standard input"},
        {"quiblexw",
         "-U unkndeen.unw",
         "",
         "",
         255,
         {},
         "Log unkndeen.unw is the input file unkndeen.unw"},
        // The output is a log: it would be overwritten, or written into.
        {"quiblexw",
         "doc.txt output.txt -N",
         "",
         "",
         255,
         {},
         "Output file output.txt is the log output.txt: nothing written\n"},
        {"quiblexw",
         "doc.txt output.txt",
         "",
         "",
         255,
         {},
         "Output file output.txt is the log output.txt"},
        {"quiblexw",
         "doc.txt output-link.txt -N",
         "",
         "",
         255,
         {},
         "Output file output-link.txt is the log output.txt"},
        {"morvelw",
         "doc.txt theme.txt -N",
         "",
         "",
         255,
         {},
         "Output file theme.txt is the log theme.txt"},
        {"morvelw",
         "doc.txt -O ./meaning.txt",
         "",
         "",
         255,
         {},
         "Output file ./meaning.txt is the log meaning.txt"},
        {"morvelw",
         "doc.txt thematic.txt",
         "",
         "",
         255,
         {},
         "Output file thematic.txt is the log thematic.txt"},
        {"quiblexw",
         "-O input.txt -N",
         "story.txt",
         "",
         255,
         {},
         "Output file input.txt is the log input.txt"},
        {"morvelw",
         "doc.txt unknen.ung -U",
         "",
         "",
         255,
         {},
         "Output file unknen.ung is the log unknen.ung"},
        {"quiblexw",
         "doc.txt CON",
         "",
         ">>output.txt",
         255,
         {},
         "Standard output is the log output.txt"},
        {"morvelw",
         "doc.txt",
         "",
         ">>meaning.txt",
         255,
         {},
         "Standard output is the log meaning.txt"},
        {"quiblexw",
         "-SE-",
         "story.txt",
         ">>input.txt",
         255,
         {},
         "Standard output is the log input.txt"},
        // Runs that write their output.
        {"quiblexw", "'my story.txt' results.txt -N", "", "", 0, {"results.txt", "output.txt"}, ""},
        {"quiblexw",
         "@opts.txt story.txt results.txt -N",
         "",
         "",
         0,
         {"results.txt", "output.txt"},
         ""},
        {"quiblexw",
         "'my story.txt' -N results.txt -SE- @opts.txt",
         "",
         "",
         0,
         {"results.txt", "output.txt"},
         ""},
        {"quiblexw", "doc.txt CON", "", "", 0, {"output.txt"}, ""},
        {"quiblexw", "-SE-", "story.txt", "", 0, {"output.txt", "input.txt"}, ""},
        // Files that cannot be opened, and mistakes on the command line or
        // in an option file: nothing is written.
        {"quiblexw",
         "typo.txt results.txt -N",
         "",
         "",
         255,
         {},
         "Error 2 opening file typo.txt: No such file or directory\n"},
        {"morvelw", "typo.txt results.txt -N -U", "", "", 255, {}, "Error 2 opening file typo.txt"},
        {"morvelw",
         "notes.pro results.txt -N",
         "",
         "",
         1,
         {},
         "Project notes.pro not loaded: it is not a project file, or it is damaged\n"},
        {"quiblexw", "my story.txt results.txt -N", "", "", 1, {}, "Bad option: results.txt\n"},
        {"quiblexw",
         "story.txt results.txt -N third.txt",
         "",
         "",
         1,
         {},
         "Bad option: third.txt\n"},
        {"quiblexw",
         "@missing.opt story.txt results.txt -N",
         "",
         "",
         1,
         {},
         "Error 2 opening file missing.opt: No such file or directory\nBad option: @missing.opt\n"},
        {"quiblexw", "@bad.opt", "", "", 1, {}, "Bad option: -R 20\n"},
        {"quiblexw", "@three.opt -N", "", "", 1, {}, "Bad option: extra.txt\n"},
        {"morvelw",
         "doc.txt /dev/full -U",
         "",
         "",
         255,
         {},
         "Error 28 writing file /dev/full: No space left on device\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.args + " <" + c.input + " " + c.out);
        const auto before = snapshot(dir);
        const Outcome o = run(c.program, c.args, *c.input ? dir.file(c.input) : "/dev/null", "",
                              *c.out ? c.out : ">stdout.txt");
        EXPECT_EQ(o.status, c.status) << o.err;
        EXPECT_EQ(changed(before), c.changes);
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        if (c.status != 0) {
            EXPECT_EQ(o.err.find("Parts-of-Speech"), std::string::npos) << o.err;  // nothing read
        }
    }
    // The last run that wrote it started it anew, without a banner.
    EXPECT_EQ(dir.read("results.txt"), "A dog runs.\n");
}

// The error stream led into the input would feed it too: the run is
// refused, and nothing is written into the input, not even the refusal (nor
// what was said before it).
TEST_F(UserFiles, AnErrorStreamIntoTheInputIsRefused) {
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const char* args :
             {"doc.txt results.txt", "doc.txt CON", "doc.txt results.txt -CDEEN missing.dic:1"}) {
            SCOPED_TRACE(std::string(program) + " " + args);
            const std::string cmd = "cd '" + dir.path() + "' && FWLIB='" + lib() +
                                    "' '" FW_BIN_DIR "/" + program + "' " + args +
                                    " </dev/null >>doc.txt 2>>doc.txt";
            const int raw = std::system(cmd.c_str());
            EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 255);
            EXPECT_EQ(dir.read("doc.txt"), "The cat sat on the mat.\n");
            EXPECT_EQ(dir.read("results.txt"), "Results kept from yesterday.\n");
        }
    }
}

// A full disk met by the console output is reported too.
TEST_F(UserFiles, AFullStandardOutputIsAnError) {
    const std::string cmd = "cd '" + dir.path() + "' && FWLIB='" + lib() +
                            "' '" FW_BIN_DIR "/morvelw' doc.txt </dev/null >/dev/full 2>stderr.txt";
    const int raw = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 255);
    EXPECT_NE(dir.read("stderr.txt")
                  .find("Error 28 writing file (standard output): No space left on device\n"),
              std::string::npos)
        << dir.read("stderr.txt");
}

// A log the run cannot write (a full disk, a folder in its place) is
// reported as the output is, with the system's reason, and the run ends with
// 255; the output itself is complete.  The real dictionaries give the labels
// and the theme that fill the logs.
TEST_F(UserFiles, LogsThatCannotBeWrittenAreErrors) {
    const std::string text = "He was unruffled. The fruit rotted.\nThe room is dirty.\n";
    dir.write("text.txt", text);
    const struct {
        const char* program;
        const char* args;
        const char* input;
        const char* log;
        bool folder;  // a folder in the log's place, else a full disk
        const char* says;
    } cases[] = {
        {"morvelw", "text.txt out.txt -SE- -N", "", "meaning.txt", false,
         "Error 28 writing file meaning.txt: No space left on device\n"},
        {"morvelw", "text.txt out.txt -SE- -N", "", "theme.txt", false,
         "Error 28 writing file theme.txt: No space left on device\n"},
        {"morvelw", "text.txt out.txt -SE- -N", "", "thematic.txt", false,
         "Error 28 writing file thematic.txt: No space left on device\n"},
        {"quiblexw", "text.txt out.txt -SE- -N", "", "output.txt", false,
         "Error 28 writing file output.txt: No space left on device\n"},
        {"quiblexw", "-SE-", "text.txt", "input.txt", false,
         "Error 28 writing file input.txt: No space left on device\n"},
        {"morvelw", "text.txt out.txt -SE- -N", "", "meaning.txt", true,
         "Error 21 opening file meaning.txt: Is a directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.args + ": " + c.log);
        const std::string log = dir.file(c.log);
        std::filesystem::remove_all(log);
        std::filesystem::remove(dir.file("out.txt"));
        if (c.folder)
            std::filesystem::create_directory(log);
        else
            std::filesystem::create_symlink("/dev/full", log);
        const Outcome o =
            run(c.program, c.args, *c.input ? dir.file(c.input) : "/dev/null", "FWLIB=");
        EXPECT_EQ(o.status, 255) << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        if (!*c.input) {
            EXPECT_EQ(dir.read("out.txt"), text);
        }
        std::filesystem::remove_all(log);
    }
    // Logs that take every line: no error.
    for (const char* log : {"meaning.txt", "theme.txt", "thematic.txt"})
        std::filesystem::remove(dir.file(log));
    const Outcome o = run("morvelw", "text.txt out.txt -SE- -N", "/dev/null", "FWLIB=");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(dir.read("meaning.txt"), "calm\n");
    EXPECT_EQ(dir.read("thematic.txt"), "cleaning\n");
}

// Without a banner (-SE-) an output that takes nothing is found before any
// input is read: nothing typed is taken (input.txt stays as it was).
TEST_F(UserFiles, AFullOutputWithoutBannerIsFoundBeforeReading) {
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        const std::string cmd = "cd '" + dir.path() + "' && FWLIB='" + lib() +
                                "' '" FW_BIN_DIR "/" + program +
                                "' -SE- <doc.txt >/dev/full 2>stderr.txt";
        const int raw = std::system(cmd.c_str());
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 255);
        EXPECT_NE(dir.read("stderr.txt")
                      .find("Error 28 writing file (standard output): No space left on device\n"),
                  std::string::npos)
            << dir.read("stderr.txt");
        EXPECT_EQ(dir.read("input.txt"), "An earlier console line.\n");
    }
}

// ---- the console reader ----

// Lines typed or piped in arrive whole: a last line without a line end
// keeps its last character, a NUL reads as a blank and does not merge lines
// in input.txt.  input.txt holds each line as it was read, in one piece
// (also a line longer than the reader's buffer), and a last line without a
// line end gets one there, so that the next run's first line is a line of
// its own.
TEST_F(Programs, ConsoleLinesArriveWhole) {
    std::string long_line;
    while (long_line.size() < 5000) long_line += "The cat sat on the mat. ";
    long_line += "\n";
    const struct {
        std::string typed;
        const char* written;  // the output; not checked when null
        std::string logged;
    } cases[] = {
        {"The cat sat on the mat x", "The cat sat on the mat x\n", "The cat sat on the mat x\n"},
        {"The cat sat on the mat x  ", "The cat sat on the mat x\n",
         "The cat sat on the mat x  \n"},
        // As the same text with a blank in place of the NUL.
        {std::string("The cat\0 sleeps.\nA dog runs.\n", 29), "The cat sleeps.\nA dog runs.\n",
         std::string("The cat\0 sleeps.\nA dog runs.\n", 29)},
        {"The cat  sleeps.\nA dog runs.\n", "The cat sleeps.\nA dog runs.\n",
         "The cat  sleeps.\nA dog runs.\n"},
        {long_line + "A dog runs.", nullptr, long_line + "A dog runs.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged.substr(0, 40));
        std::remove(dir.file("input.txt").c_str());
        dir.write("typed.txt", c.typed);
        const Outcome o = run("quiblexw", "-SE-", dir.file("typed.txt"));
        EXPECT_EQ(o.status, 0) << o.err;
        if (c.written) {
            EXPECT_EQ(o.out, c.written);
        }
        EXPECT_EQ(dir.read("input.txt"), c.logged);
    }
    dir.write("typed.txt", "The cat sleeps.\n");
    EXPECT_EQ(run("quiblexw", "-SE-", dir.file("typed.txt")).status, 0);
    EXPECT_EQ(dir.read("input.txt"), long_line + "A dog runs.\nThe cat sleeps.\n");
}

// Runs side by side in one folder append to the same logs: each line goes
// to a log in one write, so no line of one run is torn by another's.  The
// console lines are longer than the reader's buffer, which reads them in
// pieces.
TEST_F(Programs, RunsSideBySideNeverTearALogLine) {
    std::vector<std::string> lines;
    std::string typed;
    const char* const words[] = {"The cat sat on the mat. ", "A dog runs home. ",
                                 "We waited for a bus. "};
    for (int i = 0; i < 12; ++i) {
        std::string line = "Line " + std::to_string(i) + ": ";
        while (line.size() < 2500 + 300 * static_cast<size_t>(i % 4))
            line += words[(i + line.size()) % 3];
        lines.push_back(line);
        typed += line + "\n";
    }
    dir.write("typed.txt", typed);
    constexpr int kRuns = 4;
    std::string cmd = "cd '" + dir.path() + "' && (";
    for (int r = 0; r < kRuns; ++r)
        cmd += "FWLIB='" + lib() + "' '" FW_BIN_DIR "/quiblexw' -SE- -O out" + std::to_string(r) +
               ".txt <typed.txt 2>/dev/null & ";
    cmd += "wait)";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // input.txt: each typed line, whole, once for each run.
    std::map<std::string, int> logged;
    std::istringstream in(dir.read("input.txt"));
    for (std::string line; std::getline(in, line);) ++logged[line];
    std::map<std::string, int> expected;
    for (const std::string& line : lines) expected[line] = kRuns;
    EXPECT_EQ(logged, expected);
    // output.txt: every line one that a run wrote, each run's lines all there.
    std::map<std::string, int> written;
    for (int r = 0; r < kRuns; ++r) {
        std::istringstream out(dir.read("out" + std::to_string(r) + ".txt"));
        for (std::string line; std::getline(out, line);) ++written[line];
    }
    std::map<std::string, int> appended;
    std::istringstream log(dir.read("output.txt"));
    for (std::string line; std::getline(log, line);) ++appended[line];
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(appended, written);
}

// ---- statistics and messages of a run ----

TEST_F(Programs, WordsFoundStayBetweenNoneAndAll) {
    std::string binary;
    for (unsigned i = 0, x = 12345; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        binary += static_cast<char>(x >> 16);
    }
    const struct {
        const char* name;
        std::string text;
    } cases[] = {{"hyphens.txt", "abc-def-ghi-jkl.\n"}, {"binary.bin", binary}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write(c.name, c.text);
        const Outcome o = run("quiblexw", std::string(c.name) + " stats.txt -N");
        EXPECT_EQ(o.status, 0) << o.err;
        const std::string written = dir.read("stats.txt");
        long words = -1, found = -1, percent = -1;
        const size_t at = written.find("Words: ");
        ASSERT_NE(at, std::string::npos) << written;
        ASSERT_EQ(std::sscanf(written.c_str() + at, "Words: %ld Found: %ld (%ld", &words, &found,
                              &percent),
                  3)
            << written.substr(at);
        EXPECT_GE(found, 0);
        EXPECT_LE(found, words);
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
    }
}

// A word longer than the word record holds is written whole, and nothing
// is said about it.
TEST_F(Programs, LongWordsAreWrittenWhole) {
    const std::string a(100, 'a'),
        url = "https://example.org/" + std::string(300, 'x') + "/index.html";
    dir.write("long.txt", "The " + a + " cat.\nSee " + url + " now.\n");
    const Outcome o = run("quiblexw", "long.txt out.txt -N -SE-");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(dir.read("out.txt"), "The " + a + " cat.\nSee " + url + " now.\n");
    EXPECT_EQ(o.err.find("was cut"), std::string::npos) << o.err;
}

}  // namespace
