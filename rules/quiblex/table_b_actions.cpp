// quiblexw's coded action of table B code 3 (word_class_rules2): the one
// both programs run with a difference (rules/common/table_bc_variants.h).
#include "rules/common/table_bc_variants.h"
#include "rules/quiblex/quib_bc.h"

namespace quiblex {

WalkStep table_b_3(CParser& p, const RuleMatch& m) {
    return rulebc::past_pair(p, m, rulebc::PastPairLast::kVerb);
}

}  // namespace quiblex
