// quiblexw's own coded action of table B (word_class_rules2).
#include "rules/common/table_bc_shared.h"
#include "rules/quiblex/quib_bc.h"
#include "rules/common/rule_actions.h"

namespace quiblex {

using namespace rulebc::act;

namespace {

bool past_bits(const in_word& w) { return bit(w.gram_en.w32, 18) || bit(w.gram_en.w32, 19); }

}  // namespace

WalkStep table_b_3(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* w = p.WordAt(m.start + 1);
    if (f != nullptr && w != nullptr && past_bits(*f) && past_bits(*w)) {
        w->cat0 = 's';
        w->cat = 's';
        at(p, m.end - 1).cat = 'R';
        at(p, m.end).cat = 'V';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

}  // namespace quiblex
