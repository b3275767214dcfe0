// morvelw's three rule-pass tables, checked by the suite both programs share
// (tests/support/rule_table_suite.inc).
#include "rules/morvel/rule_tables.h"

#include <gtest/gtest.h>

#include "rules/morvel/actions.h"

// The checks both programs' tables get.
#include "tests/support/rule_table_suite.inc"

namespace {

using ruletables::RuleTables;

const ruletables::ProgramTables kTables = {
    .program = "morvelw",
    .apostrophe_rows = {63, 64},
    .rule_set = morvel::morvel_rule_set,
};

INSTANTIATE_TEST_SUITE_P(Morvel, RuleTables, ::testing::Values(kTables), ruletables::program_name);

}  // namespace
