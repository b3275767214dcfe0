// The "'s" / "'d" verdicts of table A, shared by both programs.
#include "rules/common/contraction_verdicts.h"

#include <initializer_list>

#include "rules/common/rule_actions.h"

namespace rulea {

namespace {

using namespace ruleact;

void flag_pair_176(in_word* w) {
    for (in_word* x : {w, succ(w)})
        if (x != nullptr) x->rule_flag_176() = 1;
}
void flag_pair_177(in_word* w) {
    for (in_word* x : {w, succ(w)})
        if (x != nullptr) x->rule_flag_177() = 1;
}

}  // namespace

WalkStep table_a_12(CParser& p, const RuleMatch& m) {
    in_word* first = p.WordAt(m.start);
    in_word* last = p.WordAt(m.end);
    // Flags and classes.
    const WordWatch watch(last);
    const bool apos_s = ends_with(first, "'s");
    const int tense = last != nullptr ? last->tense : -1;
    if (apos_s && tense == 1) flag_pair_176(first);
    if (apos_s && tense == 0) flag_pair_176(first);
    if (apos_s && ends_with(last, "ing")) {
        flag_pair_177(first);
        set_cat(last, 'G');
    }
    if (ends_with(first, "'d") && tense == 0) {
        flag_pair_177(first);
        set_cat(last, 'V');
    }
    return rebuilt_if(p, watch, WalkStep::Resume());
}

bool read_d_before_base_verb(in_word* w) {
    if (w == nullptr || w->cat != 'S' || !ends_with(w, "'d") || w->rule_flag_177() == 1) return false;
    in_word* next = succ(w);
    if (next == nullptr || next->tense != 0 || !(cat_in(next, "VZ") || is(next, "like")))
        return false;
    flag_pair_177(w);
    set_cat(next, 'V');
    return true;
}

WalkStep table_a_14(CParser& p, const RuleMatch& m) {
    in_word* first = p.WordAt(m.start);
    in_word* last = p.WordAt(m.end);
    const bool perfect = (last != nullptr && last->tense == 1) || is(last, "been");
    if (ends_with(first, "'s") && perfect) flag_pair_176(first);
    // Flags only.
    return rebuilt_if(p, false, WalkStep::Resume());
}

WalkStep table_a_16(CParser& p, const RuleMatch& m) {
    in_word* first = p.WordAt(m.start);
    in_word* last = p.WordAt(m.end);
    if (first == nullptr || last == nullptr) return WalkStep::Resume();
    // Flags and a class.
    const WordWatch watch(first);
    if (first->cat == 'X' || first->cat == 'V' || last->tense == 1) {
        if (last->cat == 'N' || (tran_has(last, 'V') && ends_with(last, "'s")))
            last->rule_flag_176() = 1;
    }
    if (ends_with(first, "'s") && (last->cat == 'N' || tran_has(last, 'N'))) {
        first->cat = 'A';
        first->rule_flag_176() = 1;
    }
    return untouched_if(p, watch, WalkStep::Resume());
}

}  // namespace rulea
