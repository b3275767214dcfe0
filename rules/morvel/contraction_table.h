// morvelw's contraction table of table A code 30, in its fixed order: a
// written form, the condition on the word's "'s"/"'d" flags, how many
// characters of its translation text stay (and the text that then replaces it,
// if any), and the word inserted after it (rows read by
// rules/common/contraction_split.h).  The rows both programs list alike stand
// once, in rules/common/contraction_rows_00_51.inc and
// rules/common/contraction_rows_55_72.inc; between them stand this program's
// own rows 52 to 54, the three forms whose translation text is replaced (a row
// that gives the new text does not read its count of characters kept).  Kept
// by hand; tests/rules/contractions_test.cpp checks the rows and runs them on
// small sentences.  The row number is given after each row.
#pragma once

#include "rules/common/contraction_split.h"

namespace morvel {

using ContractionRow = rulea::ContractionRow;

namespace detail {
using Cond = rulea::ContractionCond;
// clang-format off
inline constexpr ContractionRow contraction_rows[] = {
#include "rules/common/contraction_rows_00_51.inc"
    {"shan't", Cond::kAlways, -1, "shall", 'x', "not", 'K'},  // 52
    {"was't", Cond::kAlways, -1, "was", 'X', "not", 'K'},  // 53
    {"won't", Cond::kAlways, -1, "will", 'x', "not", 'K'},  // 54
#include "rules/common/contraction_rows_55_72.inc"
};
// clang-format on
}  // namespace detail

using detail::contraction_rows;

inline constexpr int contraction_row_count = 73;

}  // namespace morvel
