// The rule walk's indexed search finds what the plain search finds on the
// grammar passes' tables, over sentences made of what their rows test.
#include <gtest/gtest.h>

#include "parser/grammar_tables.h"
#include "tests/parser/search_agreement.h"

namespace {

using parsertest::TableCase;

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
    parsertest::expect_table_searches_agree(
        GetParam().rules, {1, 2, 3, 5, 8, 12, 20, 30, 45, 61, 62, 63, 70, 120}, 1);
}

INSTANTIATE_TEST_SUITE_P(Grammar, IndexedSearch, ::testing::ValuesIn(kGrammarTables));

}  // namespace
