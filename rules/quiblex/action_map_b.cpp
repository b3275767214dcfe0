// Table B of quiblexw's rule pass: the map both programs share
// (rules/common/action_map_bc.cpp) with quiblexw's option for code 3: the last word is always taken
// for a verb.
#include "rules/common/table_bc_variants.h"
#include "rules/quiblex/actions.h"

namespace quiblex {

std::span<const CodedActionEntry> table_b_action_map() {
    return rulebc::table_b_map(rulebc::PastPairLast::kVerb);
}

}  // namespace quiblex
