// quiblexw's three rule-pass tables, checked by the suite both programs share
// (tests/support/rule_table_suite.inc): the make-up of its tables A and B, their
// listings (tests/quiblex/listings/), and rows of table A and the last rows of
// table B byte for byte.  Expected rows are written out here by hand; a code
// page 866 letter is written as its byte, whatever Latin letter it looks like.
#include "rules/quiblex/rule_tables.h"

#include <gtest/gtest.h>

#include "rules/quiblex/actions.h"
#include "tests/support/rule_rows.h"

// The checks both programs' tables get.
#include "tests/support/rule_table_suite.inc"

namespace {

using ruletables::RuleTables;
using ruletest::Row;

// clang-format off
const Row kRows[] = {
    // table A: first and last rows, rows of this program only
    {'A', 0, "`o`~[-*]", ";", 0},
    {'A', 601, "NCR[\x92T]", "@&", 0},
    {'A', 2, "`there's`", "S", 0},
    {'A', 599, "[VEeuhY]<PT'SOIANRM>[PdADaN]", nullptr, 209},
    // two literals with nothing between them
    {'A', 7, "`like``even`", "JD", 0},
    {'A', 187, "H`day`N", "-", 0},
    // Cyrillic letters beside the Latin letters they look like
    {'A', 228, "[TOAIHPS]<dA\x8E\xEA>`bit`", "@$N", 0},
    {'A', 242, "[TSA\x8E\xEAO]<dA\x8E>`felt`", "@$N", 0},
    {'A', 447, "[#N\x87\xEB?SNRMeDJOQYUXx]", nullptr, 30},
    // letters above 0x7F in templates
    {'A', 332, "`first`<$>\xA7", "\xA3$C", 0},
    {'A', 360, "#[:*]#", "\x89\x89\x89", 0},
    // double quotes and blanks
    {'A', 295, "\xA2<KdDN'\">[ZV]", " $V", 120},
    {'A', 424, "'<$>'", "\"$\"", 0},
    {'A', 482, "\"<$>,\"E", "|$|=", 0},
    // a literal whose closing quote is an apostrophe, kept as written
    {'A', 55, "[EVue]`back'[Gg]P", "@D", 0},
    {'A', 56, "[SOMN]`close'P", "@D", 0},
    // a code with no action and no template
    {'A', 487, "V[NF?]", nullptr, 107},

    // table B: the rows after those both programs list alike, in another
    // order than morvelw's
    {'B', 237, "GE[*;]", nullptr, 122},
    {'B', 238, "d[GE]", nullptr, 120},
    {'B', 239, "DG[*-]", "@F", 121},
    {'B', 240, ",EPN[;*]", "@e", 0},
};
// clang-format on

const ruletables::ProgramTables kTables = {
    .program = "quiblexw",
    .listings = "tests/quiblex/listings/",
    // rows, template rows, coded rows, coded rows with a template, codes, the
    // lowest and the highest code
    .a = {602, 424, 178, 13, 156, 1, 209},
    .b = {241, 134, 107, 22, 87, 1, 122},
    .apostrophe_rows = {55, 56},
    .rows = kRows,
    .rule_set = quiblex::quiblex_rule_set,
};

INSTANTIATE_TEST_SUITE_P(Quiblex, RuleTables, ::testing::Values(kTables), ruletables::program_name);

}  // namespace
