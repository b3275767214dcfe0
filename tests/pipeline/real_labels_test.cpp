// Meaning labels with the real default dictionaries, through the whole
// program object: the most used common nouns and verbs each get a label,
// and a word's labels do not depend on where its sentence stands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/temp_dir.h"
#include "tests/pipeline/pipeline_fixture.h"

namespace {

// The label action appends to files in the current folder: the tests run
// in a temporary folder of their own.
class InTempFolder {
  public:
    InTempFolder() {
        if (getcwd(old_, sizeof old_) == nullptr || chdir(dir_.path().c_str()) != 0) old_[0] = '\0';
    }
    ~InTempFolder() {
        if (old_[0] != '\0' && chdir(old_) != 0) std::perror("chdir");
    }
    InTempFolder(const InTempFolder&) = delete;
    InTempFolder& operator=(const InTempFolder&) = delete;

  private:
    e2e::TempDir dir_;
    char old_[PATH_MAX] = {};
};

struct LabelLine {
    std::string word, label;
};

// The label lines printed while the program reads `text`, in order.
std::vector<LabelLine> labels_of(pipetest::StartedEngine& s, const std::string& text) {
    testing::internal::CaptureStdout();
    s.feed(text);
    s.finish_paragraph();
    const std::string out = testing::internal::GetCapturedStdout();
    s.take_output();
    std::vector<LabelLine> lines;
    size_t p = 0;
    while (p < out.size()) {
        size_t e = out.find('\n', p);
        if (e == std::string::npos) e = out.size();
        const std::string line = out.substr(p, e - p);
        p = e + 1;
        const size_t a = line.find('\\');
        const size_t b = a == std::string::npos ? a : line.find("\\=> ", a + 1);
        if (b == std::string::npos || line.find_first_not_of(' ') != a) continue;
        const size_t l = line.find_first_not_of(' ', b + 4);
        lines.push_back(
            {line.substr(a + 1, b - a - 1), l == std::string::npos ? "" : line.substr(l)});
    }
    return lines;
}

class RealLabels : public ::testing::Test {
  protected:
    InTempFolder folder_;
    pipetest::StartedEngine s_{{}, FW_BIN_DIR};
};

// Each of the most used common nouns and verbs (WordNet's sense counts),
// in a sentence that makes it a noun or a verb, gets a label line of its
// own other than "unknown word".
TEST_F(RealLabels, FrequentNounsAndVerbsGetALabel) {
    ASSERT_EQ(s_.result, 0) << s_.init_err;
    std::ifstream list(FW_SOURCE_DIR "/tests/pipeline/frequent_nouns_verbs.txt");
    ASSERT_TRUE(list) << "frequency list missing";
    const std::set<std::string> frame = {"We", "found", "the", "there", "will", "it"};
    std::string pos, word, missing;
    int words = 0, unlabelled = 0;
    while (list >> pos >> word) {
        ++words;
        const std::string text =
            pos == "n" ? "We found the " + word + " there.\n" : "We will " + word + " it.\n";
        bool labelled = false;
        for (const LabelLine& l : labels_of(s_, text))
            labelled = labelled || (frame.count(l.word) == 0 && l.label != "unknown word");
        if (!labelled) {
            ++unlabelled;
            missing += " " + pos + ":" + word;
        }
    }
    EXPECT_EQ(words, 3000);
    EXPECT_EQ(unlabelled, 0) << "without a label:" << missing;
}

// The same sentence gets the same label lines first, between others and
// last in a text, also after sentences with plural nouns.
TEST_F(RealLabels, LabelsDoNotDependOnWhereTheSentenceStands) {
    ASSERT_EQ(s_.result, 0) << s_.init_err;
    // "baby" and "water" get their labels from the sense stems of their
    // translations.
    const std::string probe = "The baby drank the water by the river.\n";
    const std::string others =
        "Two children carried baskets of apples to the market.\n"
        "The engineers checked the bridges after the storms.\n"
        "She reads the newspapers every morning.\n";
    const std::vector<std::string> texts = {
        probe + others, others + probe, others.substr(0, others.find('\n') + 1) + probe + others};
    std::vector<std::vector<std::string>> seen;
    for (const std::string& text : texts) {
        std::vector<std::string> probe_lines;
        for (const LabelLine& l : labels_of(s_, text))
            if (probe.find(l.word) != std::string::npos &&
                others.find(" " + l.word + " ") == std::string::npos)
                probe_lines.push_back(l.word + " => " + l.label);
        ASSERT_FALSE(probe_lines.empty()) << text;
        seen.push_back(probe_lines);
    }
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(seen[2], seen[0]);
}

// Words of several readings, through the program as a user runs it on a
// file: each word gets the labels of its own meaning, none of the rare
// senses that a synonym has elsewhere ("had" is no "suffer", "gone" no
// "die"), nor those of a word it merely ends ("remember" is no "member") or
// merely begins ("factory" is no "factory farm").
TEST(RealProgramLabels, CommonWordsKeepToTheirOwnMeanings) {
    e2e::TempDir dir;
    dir.write("in.txt",
              "She had wound the clock.\n"
              "The children were in the garden.\n"
              "He had gone home.\n"
              "I remember the day.\n"
              "Please pass me the water.\n"
              "The factory is closed.\n"
              "He smokes tobacco.\n"
              "He is a regular visitor.\n");
    const std::string cmd = "cd '" + dir.path() +
                            "' && '" FW_BIN_DIR
                            "/morvelw' in.txt out.txt -SE- -N </dev/null >stdout.txt 2>stderr.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << dir.read("stderr.txt");
    std::map<std::string, std::set<std::string>> labels;  // word -> its labels
    std::istringstream out(dir.read("stdout.txt"));
    for (std::string line; std::getline(out, line);) {
        const size_t a = line.find('\\');
        const size_t b = a == std::string::npos ? a : line.find("\\=> ", a + 1);
        if (b == std::string::npos) continue;
        labels[line.substr(a + 1, b - a - 1)].insert(
            line.substr(line.find_first_not_of(' ', b + 4)));
    }
    struct Case {
        const char* word;
        std::vector<const char*> has, lacks;
    };
    const Case cases[] = {
        {"had", {}, {"suffer", "receive", "accept", "cause"}},
        {"were", {}, {"cost"}},
        {"garden", {"garden"}, {"device"}},
        {"gone", {"go"}, {"die", "survive", "belong"}},
        {"remember", {"remember"}, {"member"}},
        {"water", {"water"}, {"urine"}},
        {"clock", {"clock"}, {}},
        // Sense stems of two words ("factory farm", "tobacco pipe", "regular
        // army") do not take their first word alone.
        {"factory", {"factory"}, {"agriculture"}},
        {"tobacco", {"tobacco"}, {"pipe"}},
        {"regular", {}, {"army"}},
    };
    for (const Case& c : cases) {
        const std::set<std::string>& got = labels[c.word];
        std::string all;
        for (const std::string& l : got) all += " [" + l + "]";
        for (const char* l : c.has)
            EXPECT_EQ(got.count(l), 1u) << c.word << " lacks " << l << ":" << all;
        for (const char* l : c.lacks)
            EXPECT_EQ(got.count(l), 0u) << c.word << " has " << l << ":" << all;
    }
}

}  // namespace
