// morvelw's own coded action of table B (word_class_rules2).  The others
// are run unchanged by both programs: rules/common/table_b_shared.cpp.
#include "rules/morvel/actions.h"
#include "rules/common/rule_actions.h"

namespace morvel {

using namespace act;

namespace {

bool past_bits(const in_word& w) { return bit(w.gram_en.w32, 18) || bit(w.gram_en.w32, 19); }

WalkStep after() { return WalkStep::Resume(); }

}  // namespace

WalkStep table_b_3(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* w = p.WordAt(m.start + 1);
    if (f != nullptr && w != nullptr && past_bits(*f) && past_bits(*w)) {
        w->cat = 's';
        w->cat0 = 's';
        at(p, m.end - 1).cat = 'R';
        in_word& l = at(p, m.end);
        l.cat = l.cat == 0xE9 ? 'Y' : 'V';
        ruleact::refresh(p);
    }
    return after();
}

}  // namespace morvel
