// morvelw's own coded actions of table C (clause_mark_rules), walked over
// the phrase groups.  The others are run unchanged by both programs:
// rules/common/table_c_shared.cpp.
#include "rules/morvel/actions.h"
#include "rules/common/rule_actions.h"

namespace morvel {

using namespace act;

WalkStep table_c_36(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f == nullptr || l == nullptr || !bit(f->gram_en.w32, 11)) return WalkStep::Resume();
    if (contains(*l, 'N')) {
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
    in_word& n = f != nullptr ? next(p, *f) : p.Neighbour(-1);
    if (contains(second, 'A') && second.number == 0 && !bit(pw.gram_en.w32, 21)) {
        n.cat = 'A';
        ruleact::refresh(p);
        p.UngroupSentence();
        return WalkStep::LeavePass();
    }
    n.cat = bit(n.gram_en.w24, 6) ? 'V' : 'N';
    ruleact::refresh(p);
    p.UngroupSentence();
    // The array keeps its group entries until the next rebuild.
    return table_c_73(p, m);
}

}  // namespace morvel
