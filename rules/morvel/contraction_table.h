// morvelw's contraction table of table A code 30: the rows it lists of the
// table's one source (rules/common/contraction_rows.h), in source order, read
// by rules/common/contraction_split.h; the ids array gives each row's id by
// its position.
#pragma once

#include <array>

#include "rules/common/contraction_rows.h"
#include "rules/common/contraction_split.h"
#include "rules/common/listed_rows.h"

namespace morvel {

using ContractionRow = rulea::ContractionRow;

inline constexpr int contraction_row_count =
    rulerows::listed_count(rulerows::contraction_rows, rulerows::Program::morvelw);

inline constexpr std::array<ContractionRow, contraction_row_count> contraction_rows =
    rulerows::select_rows<contraction_row_count>(rulerows::contraction_rows,
                                                 rulerows::Program::morvelw);

inline constexpr auto contraction_row_ids = rulerows::select_ids<contraction_row_count>(
    rulerows::contraction_rows, rulerows::Program::morvelw);

}  // namespace morvel
