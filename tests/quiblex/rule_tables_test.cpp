// quiblexw's three rule-pass tables, checked by the suite both programs share
// (tests/support/rule_table_suite.inc).
#include "rules/quiblex/rule_tables.h"

#include <gtest/gtest.h>

#include "rules/quiblex/actions.h"

// The checks both programs' tables get.
#include "tests/support/rule_table_suite.inc"

namespace {

using ruletables::RuleTables;

const ruletables::ProgramTables kTables = {
    .program = "quiblexw",
    .apostrophe_rows = {63, 64},
    .rule_set = quiblex::quiblex_rule_set,
};

INSTANTIATE_TEST_SUITE_P(Quiblex, RuleTables, ::testing::Values(kTables), ruletables::program_name);

}  // namespace
