// morvelw's column of the cases where the two programs' table A actions
// part ways (tests/support/rule_differences.h), through the walk of
// morvelw's own rows.
#include "tests/support/rule_differences.h"

#include <gtest/gtest.h>

#include "rules/morvel/actions.h"

namespace {

using ruledifferences::ContractionCase;
using ruledifferences::PhrasalCase;

const RuleTable& table_a() { return morvel::morvel_rule_set().word_classes; }

class MorvelContractionSplit : public ::testing::TestWithParam<ContractionCase> {};

TEST_P(MorvelContractionSplit, InsertsWhatThisProgramSays) {
    EXPECT_EQ(ruledifferences::contraction_inserts(table_a(), GetParam()), GetParam().morvel);
}

INSTANTIATE_TEST_SUITE_P(Differences, MorvelContractionSplit,
                         ::testing::ValuesIn(ruledifferences::kContractions));

class MorvelPhrasalVerb : public ::testing::TestWithParam<PhrasalCase> {};

TEST_P(MorvelPhrasalVerb, FoldsAsThisProgramLists) {
    const PhrasalCase& c = GetParam();
    ruledifferences::expect_phrasal(table_a(), c, c.morvel_w8, c.morvel_folds);
}

INSTANTIATE_TEST_SUITE_P(Differences, MorvelPhrasalVerb,
                         ::testing::ValuesIn(ruledifferences::kPhrasalVerbs));

}  // namespace
