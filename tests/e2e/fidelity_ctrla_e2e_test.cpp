// The grammar passes (Ctrl+A at the key wait) change no sentence the rules
// mean to keep: through the real executables on a terminal of their own,
// every sentence comes back with Ctrl+A as with an ordinary key, and one
// without a contraction as it came in.  fidelity_check starts the program
// and types the keys (--pty) and prints what it wrote.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace {

struct CtrlALine {
    const char* in;
    bool written_out;  // holds a contraction the rules write out in full
};

// Sentences the grammar passes changed before.
const CtrlALine kCtrlALines[] = {
    // The verb after a noun that is not plainly its subject keeps the
    // agreement the writer gave it: a relative clause, an of-phrase, a
    // coordination, a gerund, a collective, a plural in its singular form,
    // a noun in -s of its own, a name, a pronoun, a measure.
    {"He who minds his own business is never unemployed.", false},
    {"A man who keeps stealing mopeds is asking for trouble.", false},
    {"The second category are the neighbours who never visit.", false},
    {"\"My feet are killing me,\" groaned Bill.", false},
    {"The trees on the hill are bent by the wind.", false},
    {"Which of the two routes is shorter?", false},
    {"Building translators is good clean fun.", false},
    {"The fish are stratified in barrels.", false},
    {"No news is good news.", false},
    {"Wales is a country.", false},
    {"You are the one-millionth user to log into our system.", false},
    {"The distance between the two villages is 6 miles.", false},
    // The writer's article, number, capital and words stay.
    {"She had one question for the manager: \"Why?\"", false},
    {"Tourists have been warned to avoid the area after a series of thefts.", false},
    {"A program should be light and agile, its subroutines connected like a strings of pearls.",
     false},
    {"Still, the IBM world is united by its distrust of icons and imagery.", false},
    {"Soak the beans overnight in plenty of cold water.", false},
    {"It is an EBBS (Ectoplasmic Bulletin Board System).", false},
    {"Neither the teacher nor the pupils had seen the snake.", false},
    {"Neither sound nor thoughts can travel through a vacuum.", false},
    // Words a pass moves to read the sentence keep the writer's order.
    {"The village has \"no attractions of any kind\".", false},
    {"Every program is a part of some other program, and rarely fits.", false},
    {"Most hackers are aware of these nuances but blithely ignore them.", false},
    {"It was read in the standard little-endian way.", false},
    {"The audience asked the lecturer to please speak up.", false},
    // A contraction written out keeps its verb, and the words of a phrase a
    // pass deletes keep their place ("they will be quiet"); a split clitic,
    // a comma read as a clause joint and the blank before it stay.
    {"I'd rather walk than wait for the bus.", true},
    {"They'd rather stay at home than go out in this weather.", true},
    {"They've promised they'll be quiet.", true},
    {"We'll be happy.", true},
    {"It's OK to add extra lines if needed.", true},
    {"There's plenty of food, so help yourselves.", true},
    {"Whose scarf is this, yours or Ian's?", false},
    {"Is this Peter's or Paul's?", false},
    {"He was damnably , politely , endlessly persistent!", false},
    // A comma a pass deletes after a closing bracket stays on the bracket.
    {"I choose not to wrap open(), as open() is used by many other functions.", false},
};

struct CheckRun {
    int status;
    std::string out;
};

// fidelity_check with `options` over in.txt of `dir`, run on `program`.
CheckRun run_check(const char* program, const std::string& options, const e2e::TempDir& dir) {
    const std::string cmd = std::string("'" FW_BIN_DIR "/fidelity_check' ") + options + " '" +
                            FW_BIN_DIR "/" + program + "' '" + dir.path() + "/in.txt'";
    CheckRun run{-1, ""};
    run.out = e2e::shell_output(cmd, &run.status);
    return run;
}

// The lines `program` wrote for in.txt of `dir`, its key waits answered as
// `how` says.
std::vector<std::string> print_lines(const char* program, const char* how,
                                     const e2e::TempDir& dir) {
    const CheckRun run = run_check(program, std::string("--print ") + how, dir);
    EXPECT_EQ(run.status, 0) << program << " " << how;
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Writes in.txt of `dir`: the texts `in` of the lines, one a line.
template <typename Lines>
void write_input(const e2e::TempDir& dir, const Lines& lines) {
    std::string text;
    for (const auto& l : lines) text += std::string(l.in) + "\n";
    dir.write("in.txt", text);
}

TEST(FidelityCtrlA, TheGrammarPassesChangeNoSentence) {
    e2e::TempDir dir;
    write_input(dir, kCtrlALines);
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        const std::vector<std::string> plain = print_lines(program, "--pty --key 13", dir);
        const std::vector<std::string> ctrl_a = print_lines(program, "--pty --key 1", dir);
        ASSERT_EQ(plain.size(), std::size(kCtrlALines));
        ASSERT_EQ(ctrl_a.size(), std::size(kCtrlALines));
        for (size_t i = 0; i < ctrl_a.size(); ++i) {
            const CtrlALine& l = kCtrlALines[i];
            SCOPED_TRACE(l.in);
            EXPECT_EQ(ctrl_a[i], plain[i]);
            if (!l.written_out) {
                EXPECT_EQ(ctrl_a[i], l.in);
            }
        }
    }
}

// With Ctrl+A, "is"/"are" and "has"/"have" right after a noun that plainly
// opens its clause follow the number the noun's form shows; after a noun in
// a phrase the writer's verb stays.  With an ordinary key nothing changes.
TEST(FidelityCtrlA, TheVerbAfterAPlainSubjectFollowsItsNumber) {
    const struct {
        const char* in;
        const char* ctrl_a;  // null: as it came
    } lines[] = {
        {"The trees has grown tall.", "The trees have grown tall."},
        {"The boys has a dog.", "The boys have a dog."},
        {"A dog have a bone.", "A dog has a bone."},
        {"The trees is tall.", "The trees are tall."},
        {"A dog are barking.", "A dog is barking."},
        {"The doctors at the hospital has warned us.", nullptr},
        {"The man has a dog.", nullptr},
        {"They have a farm.", nullptr},
    };
    e2e::TempDir dir;
    write_input(dir, lines);
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        const std::vector<std::string> plain = print_lines(program, "--pty --key 13", dir);
        const std::vector<std::string> ctrl_a = print_lines(program, "--pty --key 1", dir);
        ASSERT_EQ(plain.size(), std::size(lines));
        ASSERT_EQ(ctrl_a.size(), std::size(lines));
        for (size_t i = 0; i < std::size(lines); ++i) {
            SCOPED_TRACE(lines[i].in);
            EXPECT_EQ(plain[i], lines[i].in);
            EXPECT_EQ(ctrl_a[i], lines[i].ctrl_a != nullptr ? lines[i].ctrl_a : lines[i].in);
        }
    }
}

// With Ctrl+A the passes fold "will be" and the word after it at a
// sentence end into the verb; the words they fold keep the writer's form: a
// word the finder read as a form of another headword is never written as
// that headword (a plural as its singular, an adverb as its adjective, a
// rare word as a near one), with its capitals and a prefix cut off it.  An
// adverb moved before the next word takes none of the forms its entry lists
// ("evened" is no "evened2evened").  With Enter nothing changes either.
TEST(FidelityCtrlA, AWordAfterWillBeKeepsItsForm) {
    const char* const words[] = {// written as another word of their family before
                                 "alit", "executables", "internals", "atomically", "EXECUTABLES",
                                 "non-executables", "evened",
                                 // their sound neighbours
                                 "alien", "executable", "internal", "atomic", "quiet", "dogs",
                                 "children", "better"};
    const struct {
        const char* in;
        const char* out;  // with Ctrl+A and with Enter
    } frames[] = {
        {"It'll be %s.", "It will be %s."},
        {"They'll be %s.", "They will be %s."},
        {"It'll be %s today.", "It will be %s today."},
    };
    struct Line {
        std::string in, out;
    };
    std::vector<Line> lines;
    const auto fill = [](const char* frame, const char* word) {
        std::string s = frame;
        s.replace(s.find("%s"), 2, word);
        return s;
    };
    for (const auto& f : frames)
        for (const char* w : words) lines.push_back({fill(f.in, w), fill(f.out, w)});
    e2e::TempDir dir;
    write_input(dir, lines);
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        for (const char* how : {"--pty --key 1", "--pty --key 13"}) {
            SCOPED_TRACE(how);
            const std::vector<std::string> got = print_lines(program, how, dir);
            ASSERT_EQ(got.size(), lines.size());
            for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(got[i], lines[i].out);
        }
    }
}

// The check counts that agreement as a change the rules mean: with either
// program on a terminal of its own and Ctrl+A, every sentence comes back as
// meant and no word is lost.
TEST(FidelityCtrlA, TheCheckCountsTheAgreementAsMeant) {
    const struct {
        const char* in;
        const char* note;  // what the check says of the change
    } lines[] = {
        {"The trees is tall.", "meant: is  ->  are"},
        {"A dog are barking.", "meant: are  ->  is"},
        {"The dogs has a bone.", "meant: has  ->  have"},
    };
    e2e::TempDir dir;
    write_input(dir, lines);
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        const CheckRun run =
            run_check(program, "--pty --key 1 --min-sentences 100 --no-loss --show 10", dir);
        EXPECT_EQ(run.status, 0) << run.out;
        for (const auto& l : lines)
            EXPECT_NE(run.out.find(std::string("\n    ") + l.note + "\n"), std::string::npos)
                << l.in << "\n"
                << run.out;
    }
}

}  // namespace
