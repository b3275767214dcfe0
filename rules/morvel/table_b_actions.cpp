// morvelw's coded action of table B code 3 (word_class_rules2): the one both
// programs run with a difference (rules/common/table_bc_variants.h).  The
// others are run unchanged by both programs: rules/common/table_b_shared.cpp.
#include "rules/common/table_bc_variants.h"
#include "rules/morvel/actions.h"

namespace morvel {

WalkStep table_b_3(CParser& p, const RuleMatch& m) {
    return rulebc::past_pair(p, m, rulebc::PastPairLast::kShchaReadsAuxiliary);
}

}  // namespace morvel
