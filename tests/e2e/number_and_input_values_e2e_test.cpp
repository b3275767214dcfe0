// Two values of the command line, through both programs as a user runs
// them: a hexadecimal number is the same number as its decimal writing
// (beyond 32 bits it saturates or is refused exactly as the decimal one,
// never wraps round to a small number), and an input named twice (by
// position and by -I, or by -I twice) is refused naming both, never read
// with the other name dropped.  Each run is in a temporary folder of its
// own, without a terminal, with the 600-word sample dictionaries (FWLIB).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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
    std::string out;  // out.txt, or "<missing>"
};

// Runs the program in the folder with the arguments (as a shell reads
// them), standard input from /dev/null, standard output to stdout.txt, the
// error stream to stderr.txt.
Outcome run(const TempDir& dir, const std::string& program, const std::string& args) {
    std::remove((dir.path() + "/out.txt").c_str());
    const e2e::ShellRun r =
        e2e::run_program(dir, program, args, e2e::kToFiles, e2e::fwlib(FW_SAMPLE_DIC_DIR));
    return {r.status, r.err, dir.read("out.txt")};
}

const char* const kPrograms[] = {"morvelw", "quiblexw"};

// Five lines of about 30 characters: a start line, an end line, a start
// offset or a column read wrongly changes what is written.
const char kText[] =
    "The cats are here today.\n"
    "The dogs were barking loudly.\n"
    "The trees are tall and green.\n"
    "A man walked to the old house.\n"
    "She reads a book every night.\n";

// The messages with the value as written, in the first line that names it
// ("Bad option: -R 4294967368"), made "N".
std::string value_left_out(std::string err, const std::string& value) {
    const size_t line_end = err.find('\n');
    const size_t at = err.find(value);
    if (at != std::string::npos && at < line_end) err.replace(at, value.size(), "N");
    return err;
}

// Every option form that reads a number (the help's `n`), with numbers
// beyond 32 bits whose low 32 bits fall in the forms' ranges (2^32 + 5,
// + 72, + 100: a wrap would read 5, 72 or 100 and be taken), the 32-bit
// numbers above INT32_MAX, the largest 11 hexadecimal digits and a small
// number: written in hexadecimal after '$', each gives what the same
// number in decimal gives (exit status, the output file, the messages but
// for the value as written), on the command line and on a line of an
// option file.
TEST(CommandLineNumbers, HexadecimalReadsAsTheSameNumberInDecimal) {
    std::vector<std::string> forms;
    for (const OptionForm& f : option_forms())
        if (f.value == "n") forms.push_back(f.form);
    ASSERT_GE(forms.size(), 14u);
    const struct {
        const char* decimal;
        const char* hex;
    } numbers[] = {
        {"72", "$48"},
        {"4294967301", "$100000005"},
        {"4294967368", "$100000048"},
        {"4294967396", "$100000064"},
        {"2147483648", "$80000000"},
        {"4294967295", "$FFFFFFFF"},
        {"17592186044415", "$FFFFFFFFFFF"},
    };
    int taken_by_both = 0, refused_by_both = 0;
    for (const char* program : kPrograms) {
        TempDir dir;
        dir.write("in.txt", kText);
        for (const std::string& form : forms) {
            for (const auto& n : numbers) {
                SCOPED_TRACE(std::string(program) + " " + form + " " + n.decimal + " / " + n.hex);
                const Outcome dec =
                    run(dir, program, "in.txt out.txt -SE- " + form + " " + n.decimal);
                const Outcome hex =
                    run(dir, program, "in.txt out.txt -SE- " + form + " '" + n.hex + "'");
                EXPECT_EQ(hex.status, dec.status) << hex.err;
                EXPECT_EQ(hex.out, dec.out);
                EXPECT_EQ(value_left_out(hex.err, n.hex), value_left_out(dec.err, n.decimal));
                (dec.status == 0 ? taken_by_both : refused_by_both) += hex.status == dec.status;
            }
        }
        // On a line of an option file, as on the command line.
        for (const char* line : {"-LB 4294967298|-LB $100000002", "-R 4294967368|-R $100000048",
                                 "-CB 4294967301|-CB $100000005"}) {
            SCOPED_TRACE(std::string(program) + " option file " + line);
            const std::string both(line);
            dir.write("dec.opt", both.substr(0, both.find('|')) + "\n");
            dir.write("hex.opt", both.substr(both.find('|') + 1) + "\n");
            const Outcome dec = run(dir, program, "in.txt out.txt -SE- @dec.opt");
            const Outcome hex = run(dir, program, "in.txt out.txt -SE- @hex.opt");
            EXPECT_EQ(hex.status, dec.status) << hex.err;
            EXPECT_EQ(hex.out, dec.out);
        }
    }
    // Both ways of ending occur: numbers taken (saturated) and refused.
    EXPECT_GT(taken_by_both, 0);
    EXPECT_GT(refused_by_both, 0);
}

// Every option form that reads a number, with a number and the same number
// behind leading zeros that make it longer than 12 characters (decimal and
// hexadecimal, in range, beyond it and beyond 32 bits): the long writing
// gives what the short one gives, on the command line and on a line of an
// option file.  Only the first 12 characters were read: "-LB
// 0000000000003" started at line 0, "-R 0000000000072" was refused as 7.
TEST(CommandLineNumbers, LeadingZerosAreTheSameNumberWhateverTheLength) {
    std::vector<std::string> forms;
    for (const OptionForm& f : option_forms())
        if (f.value == "n") forms.push_back(f.form);
    ASSERT_GE(forms.size(), 14u);
    const std::string zeros(20, '0');
    const std::string numbers[] = {"3", "72", "4294967301", "$48"};
    for (const char* program : kPrograms) {
        TempDir dir;
        dir.write("in.txt", kText);
        for (const std::string& n : numbers) {
            const std::string longer =
                n[0] == '$' ? "$" + zeros + n.substr(1) : zeros + n;  // "$00...048"
            for (const std::string& form : forms) {
                SCOPED_TRACE(std::string(program) + " " + form + " " + n + " / " + longer);
                const Outcome shorter =
                    run(dir, program, "in.txt out.txt -SE- " + form + " '" + n + "'");
                const Outcome zeroed =
                    run(dir, program, "in.txt out.txt -SE- " + form + " '" + longer + "'");
                EXPECT_EQ(zeroed.status, shorter.status) << zeroed.err;
                EXPECT_EQ(zeroed.out, shorter.out);
                EXPECT_EQ(value_left_out(zeroed.err, longer), value_left_out(shorter.err, n));
            }
            SCOPED_TRACE(std::string(program) + " option file -LB " + longer);
            dir.write("short.opt", "-LB " + n + "\n");
            dir.write("long.opt", "-LB " + longer + "\n");
            const Outcome shorter = run(dir, program, "in.txt out.txt -SE- @short.opt");
            const Outcome zeroed = run(dir, program, "in.txt out.txt -SE- @long.opt");
            EXPECT_EQ(zeroed.status, shorter.status) << zeroed.err;
            EXPECT_EQ(zeroed.out, shorter.out);
        }
    }
}

// An input named by position and again by -I (or by -I twice, or by a lone
// '-' and -I) is refused: the run names the -I option and the input named
// first, shows the help, says "Bad argument", exits with 1 and writes no
// file.  -I after the names, or a name after -I and a switch, reads and
// writes as before; -I's name is the rest of the option, blanks included.
TEST(CommandLineNames, AnInputNamedTwiceIsRefused) {
    const struct {
        const char* args;
        const char* refused;  // the start of what is said, or null: the run goes on
        const char* written;  // the file that holds the result, when the run goes on
    } cases[] = {
        {"first.txt -I in.txt -SE-", "Bad option: -I in.txt (the input is first.txt already)\n",
         nullptr},
        {"first.txt out.txt -I in.txt", "Bad option: -I in.txt (the input is first.txt already)\n",
         nullptr},
        {"-I first.txt -I in.txt out.txt",
         "Bad option: -I in.txt out.txt (the input is first.txt already)\n", nullptr},
        {"-I in.txt -SE- -I first.txt", "Bad option: -I first.txt (the input is in.txt already)\n",
         nullptr},
        {"- -I in.txt -SE-", "Bad option: -I in.txt (the input is - already)\n", nullptr},
        {"first.txt @in.opt -SE-", "Bad option: -I in.txt (the input is first.txt already)\n",
         nullptr},
        {"-I in.txt -SE- out.txt", nullptr, "out.txt"},
        // A project file named first gives its settings; -I names the text.
        {"common.pro -I in.txt -SE- out.txt", nullptr, "out.txt"},
        {"in.txt out.txt -SE-", nullptr, "out.txt"},
        {"-I in.txt out.txt -SE- new.txt", nullptr, "new.txt"},
    };
    for (const char* program : kPrograms) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program) + " " + c.args);
            TempDir dir;
            const std::string first = "Other lines.\n";
            dir.write("first.txt", first);
            dir.write("in.txt", kText);
            dir.write("in.txt out.txt", kText);
            dir.write("in.opt", "-I in.txt\n");
            // A project whose dictionaries are not there: said, exit 1.
            ASSERT_EQ(
                e2e::shell_in(dir, "cp '" FW_SOURCE_DIR "/tests/fuzz/corpus/project/common.pro' ."),
                0);
            const e2e::ShellRun r =
                e2e::run_program(dir, program, c.args, "<in.txt >stdout.txt 2>stderr.txt",
                                 e2e::fwlib(FW_SAMPLE_DIC_DIR));
            const int status = r.status;
            const std::string err = r.err;
            EXPECT_EQ(dir.read("first.txt"), first);
            if (c.refused != nullptr) {
                EXPECT_EQ(status, 1) << err;
                EXPECT_EQ(err.substr(0, std::string(c.refused).size()), c.refused) << err;
                EXPECT_TRUE(err.ends_with("\nBad argument\n")) << err;
                EXPECT_EQ(dir.read("stdout.txt"), "");
                EXPECT_EQ(dir.read("out.txt"), "<missing>");
                continue;
            }
            EXPECT_EQ(status, std::string(c.args).starts_with("common.pro") ? 1 : 0) << err;
            const std::string written = dir.read(c.written);
            EXPECT_NE(written.find("The cats are here today."), std::string::npos) << written;
            EXPECT_NE(written.find("She reads a book every night."), std::string::npos) << written;
        }
    }
}

}  // namespace
