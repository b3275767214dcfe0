// Table A codes 6 and 209: phrasal verbs folded into their verb by the fold
// both programs share (rules/common/phrasal_verbs.h), over this program's
// one table, whose rows say which of the two actions carries them.
#include "rules/common/phrasal_verbs.h"

#include "rules/common/rule_actions.h"
#include "rules/quiblex/actions.h"
#include "rules/quiblex/phrasal_verb_table.h"

namespace quiblex {

// A verb, a gap, the object, then the particle.
WalkStep table_a_6(CParser& p, const RuleMatch& m) {
    static const rulea::PhrasalVerbs rows(phrasal_verb_rows, kCode6);
    return ruleact::rebuilt_if(p, rows.fold(p, m), WalkStep::Resume());
}

// A verb, a gap that may be empty, then the particle; the walk goes on right
// after the verb.
WalkStep table_a_209(CParser& p, const RuleMatch& m) {
    static const rulea::PhrasalVerbs rows(phrasal_verb_rows, kCode209);
    return ruleact::rebuilt_if(p, rows.fold(p, m), WalkStep::NextStart());
}

}  // namespace quiblex
