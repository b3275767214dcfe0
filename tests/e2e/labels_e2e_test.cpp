// The meaning labels morvelw prints for a word, through the real executable
// with the default dictionaries: how many times each label line of a word
// comes.  The table's rows kept by hand print every line they give ("objects"
// as a plural noun meets two of them, both "object"); the generated rows add
// only labels that no other row gives the word.  Each sentence runs alone,
// without a terminal, in a folder of its own.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace {

struct LabelCase {
    const char* sentence;
    const char* line;  // a label line, without its leading blank and line end
    int times;         // how often the run prints it
};

const LabelCase kCases[] = {
    // A plural noun: the two rows kept by hand for "objects".
    {"The objects are on the table.", "\\objects\\=> object", 2},
    {"These objects fell.", "\\objects\\=> object", 2},
    // As a verb, one of them.
    {"He objects to the plan.", "\\objects\\=> object", 1},
    // Only generated rows know these words: a word's text, its ending and
    // its grammar features each hold, and the label comes once.
    {"The students went to the hospital.", "\\students\\=> student", 1},
    {"The students went to the hospital.", "\\hospital\\=> hospital", 1},
    {"She opened the file.", "\\file\\=> file", 1},
    // A possessive ends in "s" and reads as a plural noun, which the noun
    // rows label.
    {"I met James's brother.", "\\James's\\=> person", 1},
};

std::string labels_of(const std::string& sentence) {
    e2e::TempDir dir;
    dir.write("in.txt", sentence + "\n");
    const e2e::ShellRun r = e2e::run_program(dir, "morvelw", "in.txt out.txt -SE- -N",
                                             "</dev/null >stdout.txt 2>/dev/null");
    EXPECT_EQ(r.status, 0) << r.command;
    EXPECT_EQ(dir.read("out.txt"), sentence + "\n");
    return r.out;
}

int count_lines(const std::string& text, const std::string& line) {
    int n = 0;
    const std::string whole = " " + line + "\n";
    for (size_t at = text.find(whole); at != std::string::npos; at = text.find(whole, at + 1))
        if (at == 0 || text[at - 1] == '\n') ++n;
    return n;
}

TEST(LabelsEndToEnd, EachLabelOfAWordComesAsOftenAsItsRowsGiveIt) {
    for (const LabelCase& c : kCases) {
        SCOPED_TRACE(std::string(c.sentence) + " " + c.line);
        const std::string out = labels_of(c.sentence);
        EXPECT_EQ(count_lines(out, c.line), c.times) << out;
    }
}

}  // namespace
