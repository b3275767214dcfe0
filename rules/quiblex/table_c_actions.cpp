// quiblexw's own coded actions of table C (clause_mark_rules), walked over
// the phrase groups: entries of the word array are group heads.
#include "rules/common/table_bc_shared.h"
#include "rules/quiblex/quib_bc.h"
#include "rules/common/rule_actions.h"

namespace quiblex {

using namespace rulebc::act;

WalkStep table_c_36(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f == nullptr || l == nullptr || !bit(f->gram_en.w32, 11)) return WalkStep::Resume();
    if (bit(l->gram_en.w32, 9)) {
        f->cat = 'P';
        l->cat = 'N';
    } else {
        l->cat = 'g';
    }
    ruleact::refresh(p);
    return WalkStep::Resume();
}

WalkStep table_c_71(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word& pw = at(p, m.end - 1);
    pw.cat = 'N';
    const in_word& second = at(p, m.start + 1);
    in_word& q = f != nullptr ? next(p, *f) : p.Neighbour(-1);
    if (contains(second, 'A') && second.number == 0 && !bit(pw.gram_en.w32, 21))
        q.cat = 'A';
    else
        q.cat = bit(q.gram_en.w24, 6) ? 'V' : 'N';
    ruleact::refresh(p);
    p.UngroupSentence();
    // The word array keeps its group entries: the pass ends here.
    return WalkStep::LeavePass();
}

}  // namespace quiblex
