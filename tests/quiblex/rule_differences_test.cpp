// quiblexw's column of the cases where the two programs' table A actions
// part ways (tests/support/rule_differences.h), through the walk of
// quiblexw's own rows.
#include "tests/support/rule_differences.h"

#include <gtest/gtest.h>

#include "rules/quiblex/actions.h"

namespace {

using ruledifferences::ContractionCase;
using ruledifferences::PhrasalCase;

const RuleTable& table_a() { return quiblex::quiblex_rule_set().word_classes; }

class QuiblexContractionSplit : public ::testing::TestWithParam<ContractionCase> {};

TEST_P(QuiblexContractionSplit, InsertsWhatThisProgramSays) {
    EXPECT_EQ(ruledifferences::contraction_inserts(table_a(), GetParam()), GetParam().quiblex);
}

INSTANTIATE_TEST_SUITE_P(Differences, QuiblexContractionSplit,
                         ::testing::ValuesIn(ruledifferences::kContractions));

class QuiblexPhrasalVerb : public ::testing::TestWithParam<PhrasalCase> {};

TEST_P(QuiblexPhrasalVerb, FoldsAsThisProgramLists) {
    const PhrasalCase& c = GetParam();
    ruledifferences::expect_phrasal(table_a(), c, c.quiblex_w8, c.quiblex_folds);
}

INSTANTIATE_TEST_SUITE_P(Differences, QuiblexPhrasalVerb,
                         ::testing::ValuesIn(ruledifferences::kPhrasalVerbs));

}  // namespace
