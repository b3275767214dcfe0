// morvelw's rule pass keeps what its walk's index knew only after actions
// that changed nothing a match reads: the pass with the index leaves every
// sentence as the plain search does.
#include <gtest/gtest.h>
#include <unistd.h>

#include "rules/morvel/actions.h"
#include "tests/e2e/temp_dir.h"
#include "tests/rules/kept_index.h"

namespace {

using keptindex::Batch;
using keptindex::Made;

class KeptIndex : public ::testing::TestWithParam<Batch> {};

TEST_P(KeptIndex, PassLeavesWhatThePlainSearchLeaves) {
    // The label and theme actions append to their files in the current folder.
    e2e::TempDir dir;
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    keptindex::expect_pass_agrees(morvel::morvel_rule_set(), GetParam());
    ASSERT_EQ(chdir(here), 0);
}

INSTANTIATE_TEST_SUITE_P(Sentences, KeptIndex,
                         ::testing::Values(Batch{1000, 300, 6, '.'}, Batch{2000, 300, 12, '.'},
                                           Batch{3000, 150, 24, '?'}, Batch{4000, 50, 60, '.'},
                                           Batch{5000, 300, 8, '.', 24},
                                           Batch{6000, 150, 16, '?', 24}));

// Sentences made for the paths that write what a match reads in passing:
// the later rows must see what was written.
const Made kMade[] = {
    {"\"can\" becomes an auxiliary without a rebuild", "N:we X:can D:not V:go", '.'},
    {"a preposition's w20 bits", "P:on T:the N:hall{w8:0x4000000,w16:0x10,w20:0x100000} P:of T:the N:town", '.'},
    {"a verb's w20 bits", "N:they V:bat T:the N:ball{w12:0x100} P:at N:noon", '.'},
    {"a possessive before adjectives", "N:John's A:big N:dog V:barks", '.'},
    {"a translation chosen by the article", "T:the N:ditch V:is N:cold", '.'},
};

class MadeSentences : public ::testing::TestWithParam<Made> {};

TEST_P(MadeSentences, PassLeavesWhatThePlainSearchLeaves) {
    // The label and theme actions append to their files in the current folder.
    e2e::TempDir dir;
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    keptindex::expect_pass_agrees(morvel::morvel_rule_set(), GetParam());
    ASSERT_EQ(chdir(here), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, MadeSentences, ::testing::ValuesIn(kMade));

}  // namespace
