// Table B of quiblexw's rule pass, walked after table A and before the words are
// grouped into phrases.  It holds the same rows as morvelw's table B except that
// "GE[*;]" (code 122) comes two rows earlier, before "d[GE]" and "DG[*-]"; as the
// order decides which rule sees which classes, each program keeps its own
// order of those rows after the 237 rows both share
// (rules/common/table_b_rows.inc).  The rows are kept by hand, duplicates and
// oddities included; the rule-table tests (tests/support/rule_table_suite.inc)
// read them against the rows as listed (tests/quiblex/listings/table_b.txt).
// Bytes above 0x7F are code page 866 class letters.  The row number is given
// after each row.
#include "rules/quiblex/rule_tables.h"

// clang-format off
const ParseRule word_class_rules2[word_class_rule2_count + 1] = {
#include "rules/common/table_b_rows.inc"
    {"GE[*;]", nullptr, 122},  // 237
    {"d[GE]", nullptr, 120},  // 238
    {"DG[*-]", "@F", 121},  // 239
    {",EPN[;*]", "@e", 0},  // 240
    {nullptr, nullptr, 0},
};
// clang-format on
