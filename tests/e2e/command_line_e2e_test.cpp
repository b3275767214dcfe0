// The command line and the files a run reads, as a user meets them through
// the two programs: every name given is the file it names or the run is
// refused with a message; a switch leaves the name after it a name; a
// damaged project file is refused; every refusal says its real reason.
// Each run is in a temporary folder of its own, without a terminal, with
// the 600-word sample dictionaries and word files (FWLIB).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/options.h"
#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace {

using e2e::TempDir;

struct Outcome {
    int status;
    std::string err;
};

// Runs the program in the folder with the arguments (as a shell reads
// them), standard input from `input`, standard output to stdout.txt and the
// error stream to stderr.txt; FWLIB names `lib`.
Outcome run(const TempDir& dir, const std::string& program, const std::string& args,
            const std::string& input = "/dev/null", const std::string& lib = FW_SAMPLE_DIC_DIR) {
    const e2e::ShellRun r = e2e::run_program(
        dir, program, args, "<" + input + " >stdout.txt 2>stderr.txt", e2e::fwlib(lib));
    return {r.status, r.err};
}

const char* const kPrograms[] = {"morvelw", "quiblexw"};

// A run refused for the option `bad`: it is named, the help follows, then
// "Bad argument", exit status 1, and no file is written.
void expect_refused(const Outcome& o, const TempDir& dir, const std::string& bad) {
    const std::string named = "Bad option: " + bad + "\n";
    EXPECT_EQ(o.status, 1) << o.err;
    EXPECT_EQ(o.err.substr(0, named.size()), named) << o.err;
    EXPECT_NE(o.err.find("\nUsage: "), std::string::npos) << o.err;
    EXPECT_TRUE(o.err.ends_with("\nBad argument\n")) << o.err;
    EXPECT_EQ(dir.read("out.txt"), "<missing>");
    EXPECT_EQ(dir.read("stdout.txt"), "");
}
const char kText[] = "Zorp blat.\n";

// A name after a lone '-' is the file it names (the console is the input);
// a name after a letter the programs do not know is a name, on the command
// line as in an option file.  Where the names are too many, the run is
// refused and the name is said.
TEST(CommandLine, NoNameIsDropped) {
    const struct {
        const char* args;
        const char* input;  // standard input
        int status;
        const char* written;  // the file that holds the text, or none
        const char* says;     // on the error stream, when refused
    } cases[] = {
        {"- o9.txt -SE-", "in.txt", 0, "o9.txt", nullptr},
        {"-SE- - o9.txt", "in.txt", 0, "o9.txt", nullptr},
        {"- 'my o9.txt' -SE-", "in.txt", 0, "my o9.txt", nullptr},
        {"in.txt -K out.txt -SE-", "/dev/null", 0, "out.txt", nullptr},
        {"in.txt -SE- -Vx out.txt", "/dev/null", 0, "out.txt", nullptr},
        {"in.txt @k.opt -SE-", "/dev/null", 0, "out.txt", nullptr},
        {"in.txt - out.txt -SE-", "/dev/null", 1, nullptr, "Bad option: out.txt\n"},
        {"in.txt other.txt -K out.txt", "/dev/null", 1, nullptr, "Bad option: out.txt\n"},
    };
    for (const char* program : kPrograms) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program) + " " + c.args);
            TempDir dir;
            dir.write("in.txt", kText);
            dir.write("k.opt", "-K out.txt\n");
            const Outcome o = run(dir, program, c.args, c.input);
            EXPECT_EQ(o.status, c.status) << o.err;
            if (c.written) {
                EXPECT_EQ(dir.read(c.written), kText);
            }
            if (c.says) {
                EXPECT_EQ(o.err.substr(0, std::string(c.says).size()), c.says) << o.err;
            }
            for (const char* name : {"o9.txt", "my o9.txt", "out.txt", "other.txt"}) {
                if (!c.written || std::string(name) != c.written) {
                    EXPECT_EQ(dir.read(name), "<missing>") << name;
                }
            }
        }
    }
}

// Every form of the option table that reads no value (every two-letter
// switch, on and off, among them) leaves the word after it a name: the
// output file named after it is written.  A switch added to the table is
// tried here with the rest.  (The help forms end the run before any file.)
TEST(CommandLine, ASwitchLeavesTheNameAfterItAName) {
    std::vector<std::string> switches;
    for (const OptionForm& f : option_forms()) {
        if (f.takes_value || f.form == "-?" || f.form == "-H") continue;
        switches.push_back(f.form);
        if (f.two_letter_switch) switches.push_back(f.form + "-");
    }
    ASSERT_GT(switches.size(), 40u);
    for (const char* program : kPrograms) {
        for (const std::string& form : switches) {
            SCOPED_TRACE(std::string(program) + " in.txt -SE- " + form + " out.txt");
            TempDir dir;
            dir.write("in.txt", kText);
            const Outcome o = run(dir, program, "in.txt -SE- '" + form + "' out.txt");
            EXPECT_EQ(o.status, 0) << o.err;
            EXPECT_NE(dir.read("out.txt"), "<missing>") << o.err;
        }
    }
}

// Every form of the option table that reads a number ("-LB n") takes one
// number and no name: a value followed by a further word, a value with no
// digit and a name in the value's place (one with a digit after its first
// letter too) are refused as a bad option (the
// option named, the help, "Bad argument", exit status 1, no file written),
// on the command line as on a line of an option file.  A digit followed by
// other characters in one word (25x) is said, character by character, and
// the number counts.  A number form added to the table is tried here.
TEST(CommandLine, ANumberOptionTakesNoName) {
    std::vector<std::string> numbers;
    for (const OptionForm& f : option_forms())
        if (f.value == "n") numbers.push_back(f.form);
    ASSERT_GE(numbers.size(), 14u);
    for (const char* program : kPrograms) {
        for (const std::string& form : numbers) {
            SCOPED_TRACE(std::string(program) + " " + form);
            TempDir dir;
            dir.write("in.txt", kText);
            // A number the option takes, as the help's ranges allow.
            std::string value;
            for (const char* v : {"5", "25", "81"}) {
                if (run(dir, program, "in.txt -SE- " + form + " " + v).status == 0) {
                    value = v;
                    break;
                }
            }
            ASSERT_FALSE(value.empty());
            const std::string taken = form + " " + value;
            dir.write("k.opt", taken + " out.txt\n");
            dir.write("n.opt", form + " out.txt\n");
            const struct {
                std::string args;
                std::string bad;  // the option named, or empty when the run goes on
            } cases[] = {
                {"in.txt -SE- " + taken + " out.txt", taken + " out.txt"},
                {"in.txt -SE- " + form + " out.txt", form + " out.txt"},
                {"in.txt -SE- " + form + " o9.txt", form + " o9.txt"},
                {"in.txt -SE- " + form + " zz -N out.txt", form + " zz"},
                {"in.txt -SE- @k.opt", taken + " out.txt"},
                {"in.txt -SE- @n.opt", form + " out.txt"},
                {"in.txt out.txt -SE- " + taken + "x", ""},
            };
            for (const auto& c : cases) {
                SCOPED_TRACE(c.args);
                std::remove((dir.path() + "/out.txt").c_str());
                const Outcome o = run(dir, program, c.args);
                if (c.bad.empty()) {
                    EXPECT_EQ(o.status, 0) << o.err;
                    EXPECT_NE(dir.read("out.txt"), "<missing>");
                    const std::string said = "\nError: Invalid decimal digit x.\n";
                    EXPECT_EQ(o.err.substr(0, said.size()), said) << o.err;
                    EXPECT_EQ(o.err.find("Error", said.size()), std::string::npos) << o.err;
                    continue;
                }
                expect_refused(o, dir, c.bad);
            }
        }
    }
}

// Every form of the option table whose value is one word by nature (a
// code, "-FI code"; a language, "-L EN"; a letter, "-TU letter") takes that
// word and no name: a further word after it is refused as a bad option, on
// the command line as on a line of an option file, and so is a -TU letter
// of more than one character (a name in its place).  The value alone, after
// the names, is taken.  The blanks between -D and its folder are none of
// the folder's name, on the command line as in an option file.
TEST(CommandLine, AOneWordValueTakesNoName) {
    const struct {
        const char* value;  // as the option table writes it
        const char* taken;  // a value the option takes
    } values[] = {{"code", "koi8"}, {"EN", "EN"}, {"letter", "x"}};
    std::vector<std::string> taken;  // "-FI koi8"
    for (const OptionForm& f : option_forms())
        for (const auto& v : values)
            if (f.value == v.value) taken.push_back(f.form + " " + v.taken);
    ASSERT_EQ(taken.size(), 4u);
    const std::string lib = FW_SAMPLE_DIC_DIR "/";
    for (const char* program : kPrograms) {
        TempDir dir;
        dir.write("in.txt", kText);
        dir.write("d.opt", "-D- " + lib + "\n");
        struct Case {
            std::string args;
            std::string bad;  // the option named, or empty when the run goes on
        };
        std::vector<Case> cases = {
            {"in.txt -SE- -TU out.txt", "-TU out.txt"},
            {"in.txt -SE- -TU xy -N out.txt", "-TU xy"},
            {"in.txt out.txt -SE- -D- " + lib, ""},
            {"in.txt out.txt -SE- @d.opt", ""},
        };
        for (const std::string& t : taken) {
            const std::string opt = "k" + std::to_string(cases.size()) + ".opt";
            dir.write(opt, t + " out.txt\n");
            cases.push_back({"in.txt -SE- " + t + " out.txt", t + " out.txt"});
            cases.push_back({"in.txt -SE- @" + opt, t + " out.txt"});
            cases.push_back({"in.txt out.txt -SE- " + t, ""});
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(program) + " " + c.args);
            std::remove((dir.path() + "/out.txt").c_str());
            const Outcome o = run(dir, program, c.args);
            if (c.bad.empty()) {
                EXPECT_EQ(o.status, 0) << o.err;
                EXPECT_EQ(o.err.find("Error"), std::string::npos) << o.err;
                EXPECT_NE(dir.read("out.txt"), "<missing>");
                continue;
            }
            expect_refused(o, dir, c.bad);
        }
    }
}

// The words that read a file of their own name none alone: '@', '#' and
// '+' without a name are refused, also after -I and on a line of an option
// file.  The blank after -I- is no part of the name: -I- o2.txt reads
// o2.txt.  A code page the programs do not know is the default one.
TEST(CommandLine, AFileWordWithoutItsNameIsRefused) {
    const struct {
        const char* args;
        int status;
        const char* says;  // the start of the error stream
    } cases[] = {
        {"in.txt out.txt @", 1, "Bad option: @\n"},
        {"in.txt out.txt +", 1, "Bad option: +\n"},
        {"in.txt out.txt '#'", 1, "Bad option: #\n"},
        {"in.txt out.txt -I @", 1, "Bad option: -I @\n"},
        {"in.txt out.txt @at.opt", 1, "Bad option: @\n"},
        {"-I- in.txt -O out.txt -SE-", 0, ""},
        {"in.txt out.txt -SE- -FI zz -FO zz", 0, ""},
    };
    for (const char* program : kPrograms) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program) + " " + c.args);
            TempDir dir;
            dir.write("in.txt", kText);
            dir.write("at.opt", "@\n");
            const Outcome o = run(dir, program, c.args);
            EXPECT_EQ(o.status, c.status) << o.err;
            EXPECT_EQ(o.err.substr(0, std::string(c.says).size()), c.says) << o.err;
            EXPECT_EQ(dir.read("out.txt"), c.status == 0 ? kText : "<missing>") << o.err;
        }
    }
}

// A project file without its body, or with a body that does not begin with
// the body's signature (the fuzz corpus's no_body_signature.pro), is
// damaged: it is said, exit status 1, and no file is made; it is not read
// as the input text.
TEST(CommandLine, AProjectWithoutItsBodyIsRefused) {
    std::ifstream file(FW_SOURCE_DIR "/tests/fuzz/corpus/project/no_body_signature.pro",
                       std::ios::binary);
    const std::string seed{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GT(seed.size(), 176u);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"the fuzz corpus's file", seed},
        {"the header alone", seed.substr(0, 176)},
        {"a body of zeros", seed.substr(0, 176) + std::string(6300, '\0')},
    };
    for (const char* program : kPrograms) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program) + ": " + c.what);
            TempDir dir;
            dir.write("work.pro", c.bytes);
            const Outcome o = run(dir, program, "work.pro out.txt");
            EXPECT_EQ(o.status, 1);
            EXPECT_EQ(o.err,
                      "Project work.pro not loaded: it is not a project file, or it is damaged\n");
            EXPECT_EQ(dir.read("out.txt"), "<missing>");
            EXPECT_EQ(dir.read("stdout.txt"), "");
        }
    }
}

// A file of the dictionary folder that is there but cannot serve is said
// with its real reason: a prefix list that is empty, holds only comments
// or is a folder stops the run before any file is opened; a word file of
// 16,000 bytes or more, or a folder, is said and left out, and the run,
// which goes on, ends with status 1.  15,999 bytes load.
TEST(CommandLine, EveryRefusalNamesItsReason) {
    const std::string big_list = "cat=dog\n" + std::string(15999 - 8 - 1, 'x') + "\n";
    const struct {
        const char* change;  // a shell command run in the dictionary folder
        int status;
        const char* out;   // the output file
        const char* says;  // the error stream holds it, the folder's path before it
    } cases[] = {
        {": >prefde.pre", 1, "<missing>", "/prefde.pre not loaded: it holds no prefix line\n"},
        {"printf '* one\\n* two\\n' >prefde.pre", 1, "<missing>",
         "/prefde.pre not loaded: it holds no prefix line\n"},
        {"rm prefde.pre && mkdir prefde.pre", 1, "<missing>", "/prefde.pre: Is a directory\n"},
        {"cp ../big.cha changes.cha", 0, "The dog sleeps.\n", nullptr},
        {"cp ../big.cha changes.cha && echo x >>changes.cha", 1, "The cat sleeps.\n",
         "/changes.cha not loaded: it is longer than 15999 bytes\n"},
        {"rm changes.cha && mkdir changes.cha", 1, "The cat sleeps.\n",
         "/changes.cha not loaded: Is a directory\n"},
        {"cp ../big.cha words.not && echo x >>words.not", 1, "The cat sleeps.\n",
         "/words.not not loaded: it is longer than 15999 bytes\n"},
    };
    for (const char* program : kPrograms) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program) + ": " + c.change);
            TempDir dir;
            dir.write("in.txt", "The cat sleeps.\n");
            dir.write("big.cha", big_list);
            const std::string prepare = "mkdir lib && cp '" FW_SAMPLE_DIC_DIR
                                        "'/* lib/ && cd lib && " +
                                        std::string(c.change);
            ASSERT_EQ(e2e::shell_in(dir, prepare), 0);
            const Outcome o =
                run(dir, program, "in.txt out.txt -SE-", "/dev/null", dir.path() + "/lib");
            EXPECT_EQ(o.status, c.status) << o.err;
            EXPECT_EQ(dir.read("out.txt"), c.out);
            if (c.says) {
                EXPECT_NE(o.err.find(dir.path() + "/lib" + c.says), std::string::npos) << o.err;
            } else {
                EXPECT_EQ(o.err.find("not loaded"), std::string::npos) << o.err;
            }
            EXPECT_EQ(o.err.find("No such file"), std::string::npos) << o.err;
        }
    }
    // A prefix list that cannot be read says so (not when the run may read
    // every file).
    if (geteuid() != 0) {
        TempDir dir;
        dir.write("in.txt", "The cat sleeps.\n");
        ASSERT_EQ(e2e::shell_in(dir, "mkdir lib && cp '" FW_SAMPLE_DIC_DIR
                                     "'/* lib/ && chmod 000 lib/prefde.pre"),
                  0);
        const Outcome o =
            run(dir, "quiblexw", "in.txt out.txt -SE-", "/dev/null", dir.path() + "/lib");
        EXPECT_EQ(o.status, 1);
        EXPECT_NE(o.err.find("/lib/prefde.pre: Permission denied\n"), std::string::npos) << o.err;
    }
}

// The help says that -#- turns the class filter off, and it does: alone,
// -#- and -#+ are accepted and leave the name after them a name.
TEST(CommandLine, TheHelpAndTheClassFilterSwitchAgree) {
    for (const char* program : kPrograms) {
        SCOPED_TRACE(program);
        TempDir dir;
        const Outcome help = run(dir, program, "-?");
        EXPECT_NE(help.err.find(" -#+ -#-  filter on / off"), std::string::npos) << help.err;
        dir.write("in.txt", kText);
        for (const char* form : {"-#-", "-#+"}) {
            const Outcome o = run(dir, program, std::string("in.txt ") + form + " -SE-");
            EXPECT_EQ(o.status, 0) << form << o.err;
            EXPECT_EQ(o.err.find("Bad"), std::string::npos) << form << o.err;
        }
    }
}

}  // namespace
