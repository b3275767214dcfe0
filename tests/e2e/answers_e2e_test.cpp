// The answers both programs print to plain English, through the real
// executables with the default dictionaries: the weather questions after
// "it rains" and "it snows", the "I don't know whether" answer to a yes-no
// question about a living thing, and the themes of a clause whose subject is
// a personal pronoun.  They rest on the classes of the closed-class words
// (a personal pronoun is R, "did" a past verb, "rains" a verb) and on the
// person letter of the pronouns.  Each sentence runs alone, without a
// terminal, in a folder of its own; the sentence is written back as it came.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace {

struct AnswerCase {
    const char* sentence;
    std::vector<const char*> lines;  // printed in this order; none: no answer at all
};

const AnswerCase kAnswers[] = {
    {"It rains.", {"Do you have an umbrella?\n"}},
    {"It never rains.", {"From where do you get water when it is so dry?\n"}},
    {"It snows.", {"Are you going skiing?\n"}},
    {"It never snows.", {"Are you living in the warm south?\n"}},
    {"It rains in London.", {"Do you have an umbrella?\n"}},
    {"Did the man die?", {"I don't know whether man has died.\n"}},
    {"Did the man go?", {"I don't know whether man can go.\n"}},
    {"Does the man die?", {"I don't know whether man has died.\n"}},
    // Not a question; not "it"; the plural noun.
    {"Did the man die.", {}},
    {"He rains.", {}},
    {"The rains came early this year.", {}},
};

struct Outcome {
    std::string out;      // standard output
    std::string written;  // out.txt
};

Outcome run(const std::string& program, const std::string& sentence) {
    e2e::TempDir dir;
    dir.write("in.txt", sentence + "\n");
    const e2e::ShellRun r = e2e::run_program(dir, program, "in.txt out.txt -SE- -N",
                                             "</dev/null >stdout.txt 2>/dev/null");
    EXPECT_EQ(r.status, 0) << r.command;
    return {r.out, dir.read("out.txt")};
}

bool prints_an_answer(const std::string& out) {
    for (const char* start : {"Do you have", "From where", "Are you", "I don't know whether"})
        if (out.find(start) != std::string::npos) return true;
    return false;
}

TEST(AnswersEndToEnd, WeatherAndLivingThingQuestionsInBothPrograms) {
    for (const char* program : {"morvelw", "quiblexw"}) {
        for (const AnswerCase& c : kAnswers) {
            SCOPED_TRACE(std::string(program) + ": " + c.sentence);
            const Outcome r = run(program, c.sentence);
            EXPECT_EQ(r.written, std::string(c.sentence) + "\n");
            if (c.lines.empty()) {
                EXPECT_FALSE(prints_an_answer(r.out)) << r.out;
                continue;
            }
            size_t at = 0;
            for (const char* line : c.lines) {
                const size_t found = r.out.find(line, at);
                EXPECT_NE(found, std::string::npos) << "no \"" << line << "\" in order in:\n"
                                                    << r.out;
                if (found != std::string::npos) at = found + std::string(line).size();
            }
        }
    }
}

// A personal pronoun carries the person letter: the themes read it on the
// subject as they read it on "the man".
TEST(AnswersEndToEnd, APronounSubjectIsAPersonForTheThemes) {
    const struct {
        const char* sentence;
        const char* line;
    } cases[] = {
        {"He killed the deer.", "\n He => theme: hunting"},
        {"You visit your mother.", "\n You => theme: visit relative"},
        {"He married the woman.", "\n He => theme: marriage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        const Outcome r = run("morvelw", c.sentence);
        EXPECT_EQ(r.written, std::string(c.sentence) + "\n");
        EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
    }
    // "it" is no person.
    const Outcome it = run("morvelw", "It killed the deer.");
    EXPECT_EQ(it.out.find("theme: hunting"), std::string::npos) << it.out;
}

// Lines the rules write without a line end: quiblexw's answer to "let's"
// and a verb, and a theme line, after which the next label goes on in the
// same line.
TEST(AnswersEndToEnd, AnswersAndThemeLinesEndWithoutALineEnd) {
    EXPECT_EQ(run("quiblexw", "Let's go. Let's eat.").out, "OK, let's go.OK, let's eat.");
    const Outcome r = run("morvelw", "He killed the deer.");
    EXPECT_NE(r.out.find("\n He => theme: hunting\n He => theme: killing \\killed\\=> kill\n"),
              std::string::npos)
        << r.out;
}

}  // namespace
