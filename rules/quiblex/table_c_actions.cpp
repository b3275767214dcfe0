// quiblexw's coded actions of table C codes 36 and 71 (clause_mark_rules):
// the two both programs run with a difference
// (rules/common/table_bc_variants.h).
#include "rules/common/table_bc_variants.h"
#include "rules/quiblex/quib_bc.h"

namespace quiblex {

WalkStep table_c_36(CParser& p, const RuleMatch& m) {
    return rulebc::preposition_and_noun(p, m, rulebc::NounBy::kNounReading);
}

WalkStep table_c_71(CParser& p, const RuleMatch& m) {
    return rulebc::clause_word_settled(p, m, rulebc::AfterVerbOrNoun::kEndPass);
}

}  // namespace quiblex
