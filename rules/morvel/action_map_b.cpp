// Table B of morvelw's rule pass: the map both programs share
// (rules/common/action_map_bc.cpp) with morvelw's option for code 3: a last word of class 0xE9
// reads as the auxiliary 'Y'.
#include "rules/common/table_bc_variants.h"
#include "rules/morvel/actions.h"

namespace morvel {

std::span<const CodedActionEntry> table_b_action_map() {
    return rulebc::table_b_map(rulebc::PastPairLast::kShchaReadsAuxiliary);
}

}  // namespace morvel
