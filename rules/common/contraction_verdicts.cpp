// The "'s" / "'d" verdicts of table A, shared by both programs.
#include "rules/common/contraction_verdicts.h"

#include <initializer_list>

#include "rules/common/rule_actions.h"
#include "words/gram_bits.h"

namespace rulea {

namespace {

using namespace ruleact;
using gram_bits::flag;
using gram_bits::kFlagSMeansHas;
using gram_bits::kFlagSMeansIs;

// The verdict is left on the contraction and on the word after it.
void flag_pair(in_word* w, gram_bits::RuleFlag f) {
    for (in_word* x : {w, succ(w)}) gram_bits::set(x, f);
}

// A participle read through a contraction's "'s" ("has") or as a passive
// ("is").  "been", and a verb form that has no adjective reading, read
// "has"; a participle that is also an adjective reads "has" only with an
// object after it ("She's finished the report", but "it's closed").
bool reads_as_perfect(const in_word* verb, const in_word* after) {
    if (is(verb, "been")) return true;
    if (!tran_has(verb, 'A')) return true;
    return cat_in(after, "TOMNnZIHSsLR");
}

}  // namespace

// The word that a contracted pronoun's "'s" or "'d" joins is the one right
// after it: in "It's been raining" that is "been", not "raining".  A base
// form after "'s" reads "has" only when the dictionary gives it as a verb
// ("He's come"), not when a rule before made it one ("he's right behind").
WalkStep table_a_12(CParser& p, const RuleMatch& m) {
    in_word* first = p.WordAt(m.start);
    in_word* last = p.WordAt(m.end);
    const bool direct = m.end == m.start + 1;
    in_word* verb = direct ? last : p.WordAt(m.start + 1);
    in_word* after = succ(verb);
    // Flags and classes.
    const WordWatch watch(last);
    const bool apos_s = ends_with(first, "'s");
    const int tense = verb == nullptr ? -1 : is(verb, "been") ? 1 : verb->tense;
    if (apos_s && tense == 1 && reads_as_perfect(verb, after)) flag_pair(first, kFlagSMeansHas);
    if (apos_s && tense == 0 && verb->cat0 == 'V' && reads_as_perfect(verb, after))
        flag_pair(first, kFlagSMeansHas);
    if (apos_s && ends_with(verb, "ing")) {
        flag_pair(first, kFlagSMeansIs);
        if (direct) set_cat(last, 'G');
    }
    if (ends_with(first, "'d") && tense == 0) {
        flag_pair(first, kFlagSMeansIs);
        if (direct) set_cat(last, 'V');
    }
    return rebuilt_if(p, watch, WalkStep::Resume());
}

bool verdict_at_split(in_word* w) {
    if (w == nullptr || (w->cat != 'S' && w->cat != 'R')) return false;
    in_word* next = succ(w);
    if (ends_with(w, "'s") && flag(w, kFlagSMeansHas) == 0 && flag(w, kFlagSMeansIs) == 0 &&
        is_one_of(next, "been|had")) {
        flag_pair(w, kFlagSMeansHas);
        return true;
    }
    if (!ends_with(w, "'d") || flag(w, kFlagSMeansIs) == 1) return false;
    if (next == nullptr || next->tense != 0 || !(cat_in(next, "VZ") || is(next, "like")))
        return false;
    flag_pair(w, kFlagSMeansIs);
    set_cat(next, 'V');
    return true;
}

WalkStep table_a_14(CParser& p, const RuleMatch& m) {
    in_word* first = p.WordAt(m.start);
    in_word* last = p.WordAt(m.end);
    const bool perfect = (last != nullptr && last->tense == 1) || is(last, "been");
    if (ends_with(first, "'s") && perfect && reads_as_perfect(last, succ(last)))
        flag_pair(first, kFlagSMeansHas);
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
            gram_bits::set(last, kFlagSMeansHas);
    }
    if (ends_with(first, "'s") && (last->cat == 'N' || tran_has(last, 'N'))) {
        first->cat = 'A';
        gram_bits::set(first, kFlagSMeansHas);
    }
    return untouched_if(p, watch, WalkStep::Resume());
}

}  // namespace rulea
