// Table A codes 6 and 209: phrasal verbs folded into their verb by the fold
// both programs share (rules/common/phrasal_verbs.h), over this program's
// one table, whose rows say which of the two actions carries them.
#include "rules/common/phrasal_verbs.h"

#include "rules/common/rule_actions.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/phrasal_verb_table.h"

namespace quiblex {

// A phrasal verb with its particle after the object ("turn the light off"), folded into the verb
// by the code 6 rows of phrasal_verb_table.h.
WalkStep table_a_6(CParser& p, const RuleMatch& m) {
    static const rulea::PhrasalVerbs rows(phrasal_verb_rows, kCode6);
    return ruleact::rebuilt_if(p, rows.fold(p, m), WalkStep::Resume());
}

// A phrasal verb with its particle after the verb, with or without a gap ("give up", "give it
// up"), folded by the code 209 rows of phrasal_verb_table.h; the walk goes on right after the
// verb.
WalkStep table_a_209(CParser& p, const RuleMatch& m) {
    static const rulea::PhrasalVerbs rows(phrasal_verb_rows, kCode209);
    return ruleact::rebuilt_if(p, rows.fold(p, m), WalkStep::NextStart());
}

}  // namespace quiblex
