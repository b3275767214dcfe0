// Table B of morvelw's rule pass, walked after table A and before the words are
// grouped into phrases.  Rows 0 to 236 are those of quiblexw's table B too
// (rules/common/table_b_rows.inc); the rows after them are this program's
// order.  The rows are kept by hand, duplicates and oddities included; the
// rule-table tests (tests/support/rule_table_suite.inc) read them against the
// rows as listed (tests/rules/listings/table_b.txt).  Bytes above 0x7F are code
// page 866 class letters.  The row number is given after each row.
#include "rules/morvel/rule_tables.h"

// clang-format off
const ParseRule word_class_rules2[word_class_rule2_count + 1] = {
#include "rules/common/table_b_rows.inc"
    {"d[GE]", nullptr, 120},  // 237
    {"DG[*-]", "@F", 121},  // 238
    {"GE[*;]", nullptr, 122},  // 239
    {",EPN[;*]", "@e", 0},  // 240
    {nullptr, nullptr, 0},
};
// clang-format on
