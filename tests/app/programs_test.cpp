// The two programs as a new user meets them: run from a shell without a
// terminal, standard input empty or a file, in a directory of their own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/messages.h"
#include "tests/app/app_fixture.h"

namespace {

using apptest::TempDir;

struct Outcome {
    int status;
    std::string out, err;
};

class Programs : public ::testing::Test {
protected:
    // A dictionary directory with the program's data files but no
    // dictionaries, so that every dictionary of the default list is missing.
    void SetUp() override {
        const std::string cmd = "mkdir -p '" + lib() + "' && for f in '" FW_BIN_DIR "'/*; do case \"$f\" in "
                                "*.dic|*.dig) ;; *) [ -x \"$f\" ] || cp \"$f\" '" + lib() + "/' ;; esac; done";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        if (dir.read("lib/prefde.pre") == "<missing>") dir.write("lib/prefde.pre", "ge\nver\n");
    }
    std::string lib() const { return dir.path() + "/lib"; }

    Outcome run(const std::string& program, const std::string& args, const std::string& input = "/dev/null",
                const std::string& env = "") {
        const std::string cmd = "cd '" + dir.path() + "' && FWLIB='" + lib() + "' " + env + " '" FW_BIN_DIR "/" +
                                program + "' " + args + " <" + input + " >stdout.txt 2>stderr.txt";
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
        EXPECT_EQ(o.out, "") << program;                                      // no run, no banner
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

TEST_F(Programs, BadOptionSaysBadArgumentAndNothingAboutMemory) {
    for (const char* args : {"-R 20", "-LH 99 in.txt", "-? -R 20", "- - - -X", "-I"}) {
        const Outcome o = run("morvelw", args);
        EXPECT_EQ(o.status, 1) << args;
        ASSERT_GE(o.err.size(), 12u) << args;
        EXPECT_EQ(o.err.substr(o.err.size() - 12), "Bad argument") << args;
        EXPECT_NE(o.err.find("Usage: morvelw"), std::string::npos) << args;
        EXPECT_EQ(o.err.find("No memory"), std::string::npos) << args;
        EXPECT_EQ(o.out, "") << args;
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
    EXPECT_EQ(o.out, "");
}

TEST_F(Programs, MissingDictionariesAreReportedAndStartUpGoesOn) {
    const Outcome o = run("morvelw", "");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find("\nDictionary " + lib() + "/basedeen.dic Not Loaded\n"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("\nDictionary " + lib() + "/baseen.dig Not Loaded\n"), std::string::npos) << o.err;
    EXPECT_NE(o.out.find("Type or paste a sentence to ask me or tell me and press Enter"), std::string::npos);
}

TEST_F(Programs, QuiblexShowsItsOwnBanner) {
    const Outcome o = run("quiblexw", "");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("\nQUIBLEX, English Natural Language Parser, Version 3.0\n"), std::string::npos) << o.out;
    const Outcome m = run("quiblexw", "-MR");
    EXPECT_NE(m.out.find("\n\x92\xE0\xA0\xAD\xE1\xAB\xA8\xE0\xAE\xA2\xA0\xAD\xAE DAVREN 2.1\n"), std::string::npos);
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
        writer.ClearSettings();
        writer.settings_block.set_program_kind(2);
        writer.SetDefaultSettings();
        writer.SetDirectories(nullptr);
        writer.SetLibDir(lib().c_str());
        writer.settings_block.set_project_path(dir.file("work.pro").c_str());
        writer.DeriveProjectFileNames(dir.file("work.pro").c_str());
        ASSERT_EQ(writer.CreateDicSystem(1), 1);
        const short written = writer.WriteProject(1, 0, dir.file("work.pro").c_str());
        writer.DestroyDicSystem();
        std::memcpy(prompt_text, saved_prompt, sizeof saved_prompt);
        ASSERT_EQ(written, 0);
    }
    const Outcome o = run("morvelw", "work.pro -U");
    EXPECT_EQ(o.status, 0) << o.err;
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
    EXPECT_NE(o.err.find("Error 2 opening file " + dir.file("no-such-input.txt")), std::string::npos) << o.err;
    const Outcome w = run("morvelw", "-SE- -O " + dir.path() + "/no/such/dir/out.txt");
    EXPECT_EQ(w.status, 255);
    EXPECT_NE(w.err.find("Error 2 opening file"), std::string::npos) << w.err;
}

TEST_F(Programs, AMissingRequiredFileIsNamed) {
    ASSERT_EQ(std::remove((lib() + "/prefde.pre").c_str()), 0);
    const Outcome o = run("morvelw", "");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("Error 2 opening file " + lib() + "/prefde.pre"), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find("No memory"), std::string::npos) << o.err;
}

TEST_F(Programs, OptionFileNamingItselfEnds) {
    const std::string opt = dir.file("loop.opt");
    dir.write("loop.opt", "-SE-\n@" + opt + "\n-X\n");
    const Outcome o = run("morvelw", "@" + opt);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "");  // -SE- applied: no banner, no trailer
}

TEST_F(Programs, HelpFileMissingShowsNothing) {
    const Outcome o = run("morvelw", "-?", "/dev/null", "FWBIN='" + dir.path() + "'");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err.find("Usage"), std::string::npos);
}

}  // namespace
