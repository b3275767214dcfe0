// The rule walk's indexed search finds what the plain search finds on
// quiblexw's rule-pass tables.
#include <gtest/gtest.h>

#include <ostream>

#include "rules/quiblex/rule_tables.h"
#include "tests/parser/search_agreement.h"

namespace {

struct TableCase {
    const char* name;
    const ParseRule* rules;
};

// The case's name in test listings.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

const TableCase kTables[] = {
    {"A", word_class_rules},
    {"B", word_class_rules2},
    {"C", clause_mark_rules},
};

class IndexedSearch : public ::testing::TestWithParam<TableCase> {};

TEST_P(IndexedSearch, FindsWhatThePlainSearchFinds) {
    const parsertest::TableWords tw = parsertest::words_of_table(GetParam().rules);
    const int lengths[] = {1, 2, 4, 9, 16, 25, 40, 63, 64, 66};
    unsigned seed = 100;
    for (int n : lengths)
        for (int k = 0; k < 3; ++k)
            parsertest::expect_searches_agree(GetParam().rules, tw, seed++, n);
}

INSTANTIATE_TEST_SUITE_P(Tables, IndexedSearch, ::testing::ValuesIn(kTables));

}  // namespace
