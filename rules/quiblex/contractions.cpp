// Table A code 30: contracted forms split into two words, by the split both
// programs share (rules/common/contraction_split.h) with this program's
// table.  A token of class '#', '$' or 'I' ending in a digit has its number
// word split off, and the split word is given its new class only when the
// word after it was linked in.
#include "rules/common/contraction_split.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/contraction_table.h"

namespace quiblex {

// A contraction (or a noun with "'s", or a '#', '$' or 'I' token ending in a digit) split into
// two words by quiblexw's table; the walk goes on after the match.
WalkStep table_a_30(CParser& p, const RuleMatch& m) {
    static const rulea::ContractionSplit split(contraction_rows, {.digit_token_classes = "#$I",
                                                                  .recast_only_when_linked = true,
                                                                  .ending = WalkStep::Resume()});
    return split.run(p, m);
}

}  // namespace quiblex
