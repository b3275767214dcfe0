// The rule walk's indexed search finds what the plain search finds: on the
// grammar passes' tables over sentences made of what their rows test, and
// on the matcher's own cases.
#include <gtest/gtest.h>

#include <ostream>

#include "parser/grammar_tables.h"
#include "tests/parser/search_agreement.h"

namespace {

using parsertest::expect_searches_agree;
using parsertest::words_of_table;

struct TableCase {
    const char* name;
    const ParseRule* rules;
};

// The case's name in test listings.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

const TableCase kGrammarTables[] = {
    {"grammar1_rules", grammar1_rules},
    {"grammar1_group_rules", grammar1_group_rules},
    {"grammar1_final_rules", grammar1_final_rules},
    {"grammar3_rules", grammar3_rules},
    {"grammar3_segment_rules", grammar3_segment_rules},
};

class IndexedSearch : public ::testing::TestWithParam<TableCase> {};

// Sentences of one word to beyond the 64 entries a mask holds.
TEST_P(IndexedSearch, FindsWhatThePlainSearchFinds) {
    const parsertest::TableWords tw = words_of_table(GetParam().rules);
    const int lengths[] = {1, 2, 3, 5, 8, 12, 20, 30, 45, 61, 62, 63, 70, 120};
    unsigned seed = 1;
    for (int n : lengths)
        for (int k = 0; k < 3; ++k) expect_searches_agree(GetParam().rules, tw, seed++, n);
}

INSTANTIATE_TEST_SUITE_P(Grammar, IndexedSearch, ::testing::ValuesIn(kGrammarTables));

}  // namespace
