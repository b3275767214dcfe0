// morvelw's coded actions of table C codes 36 and 71 (clause_mark_rules):
// the two both programs run with a difference
// (rules/common/table_bc_variants.h).  The others are run unchanged by both
// programs: rules/common/table_c_shared.cpp.
#include "rules/common/table_bc_variants.h"
#include "rules/morvel/actions.h"

namespace morvel {

WalkStep table_c_36(CParser& p, const RuleMatch& m) {
    return rulebc::preposition_and_noun(p, m, rulebc::NounBy::kTranslationLetter);
}

WalkStep table_c_71(CParser& p, const RuleMatch& m) {
    return rulebc::clause_word_settled(p, m, rulebc::AfterVerbOrNoun::kThenCode73);
}

}  // namespace morvel
