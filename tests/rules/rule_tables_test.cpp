// morvelw's three rule-pass tables, checked by the suite both programs share
// (tests/support/rule_table_suite.inc): the make-up of its tables A and B, their
// listings (tests/rules/listings/), and rows of table A and the last rows of
// table B byte for byte.  Expected rows are written out here by hand; bytes
// above 0x7F are code page 866 class letters.
#include "rules/morvel/rule_tables.h"

#include <gtest/gtest.h>

#include "rules/morvel/actions.h"
#include "tests/support/rule_rows.h"

// The checks both programs' tables get.
#include "tests/support/rule_table_suite.inc"

namespace {

using ruletables::RuleTables;
using ruletest::Row;

// clang-format off
const Row kRows[] = {
    // table A: first and last rows
    {'A', 0, "`o`~[-*]", ";", 0},
    {'A', 629, "NCR[\x92T]", "@&", 0},
    // blanks inside templates and literals
    {'A', 2, "UBX", "@ X", 0},
    {'A', 247, "`i fancy`[TSOA\x8E\xEA]", "V", 0},
    {'A', 306, "x<C,KkdD'\">`be`G", " $ V", 115},
    // a one-character template that is a class letter
    {'A', 195, "H`day`N", "-", 0},
    // double quotes inside patterns and templates
    {'A', 302, "\xA2<KdDN'\">[ZV]", " $V", 120},
    {'A', 430, "'<$>'", "\"$\"", 0},
    {'A', 477, "[\"']`a`[\"']", ".#", 61},
    {'A', 488, "\"<$>,\"E", "|$|=", 0},
    {'A', 521, "\"`no`\"", "@K", 0},
    // class letters above 0x7F next to characters that read as hex digits
    {'A', 331, "\xA8[A\x8E\xEA" "EZN]\xA8", "aA", 0},
    {'A', 341, "T[ad\x8E" "A]<$>,T[adA\x8E]", nullptr, 10},
    {'A', 627,
     "[XPQT-#&BGgKk?JDdMNnwRSsOoMZVvAaEFhu\x81" "eCcxYUIH\xE8\xE9\xE7\xDC\xE0\xFC\x84\xA3\xA2']",
     nullptr, 243},
    // a literal whose closing quote is an apostrophe, kept as written
    {'A', 63, "[EVue]`back'[Gg]P", "@D", 0},
    {'A', 64, "[SOMN]`close'P", "@D", 0},
    // a code with no action and no template
    {'A', 493, "V[NF?]", nullptr, 107},

    // table B: the rows after those both programs list alike
    {'B', 237, "d[GE]", nullptr, 120},
    {'B', 238, "DG[*-]", "@F", 121},
    {'B', 239, "GE[*;]", nullptr, 122},
    {'B', 240, ",EPN[;*]", "@e", 0},
};
// clang-format on

const ruletables::ProgramTables kTables = {
    .program = "morvelw",
    .listings = "tests/rules/listings/",
    // rows, template rows, coded rows, coded rows with a template, codes, the
    // lowest and the highest code
    .a = {630, 429, 201, 13, 176, 1, 243},
    .b = {241, 134, 107, 22, 87, 1, 122},
    .apostrophe_rows = {63, 64},
    .rows = kRows,
    .rule_set = morvel::morvel_rule_set,
};

INSTANTIATE_TEST_SUITE_P(Morvel, RuleTables, ::testing::Values(kTables), ruletables::program_name);

}  // namespace
