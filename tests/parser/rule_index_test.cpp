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

// Rows the index passes over by what their first words must be: literals
// whose first letter is a capital or only the lemma's, gaps whose first
// entry is told by the class string (which may differ from the record's
// class), a literal between two tests of the same class, a gap before a
// literal written with a capital.
const ParseRule kPassedOverRows[] = {
    {"`I`V", nullptr, 0},          {"N`Monday`", nullptr, 0},      {"[VE]<TA>N", nullptr, 0},
    {"[NR]<XTA>[NA]", nullptr, 0}, {"N<,B>Q[VX]", nullptr, 0},     {"*`hello`*", nullptr, 0},
    {"~`The`N", nullptr, 0},       {"[TA]<dA>`felt`", nullptr, 0}, {"[NR]<,B>`Then`", nullptr, 0},
    {nullptr, nullptr, 0},
};

const TableCase kFixtureTables[] = {{"passed_over_rows", kPassedOverRows}};

INSTANTIATE_TEST_SUITE_P(Grammar, IndexedSearch, ::testing::ValuesIn(kGrammarTables));
INSTANTIATE_TEST_SUITE_P(Fixture, IndexedSearch, ::testing::ValuesIn(kFixtureTables));

}  // namespace
