// Table A codes 6, 209 and 215: phrasal verbs folded into their verb.
//
// Codes 6 and 209 run the fold both programs share
// (rules/common/phrasal_verbs.h), each over a table of its own
// (phrasal_verb_table.h).  Code 215 is this program's own.
#include "rules/common/phrasal_verbs.h"

#include "rules/common/rule_actions.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/phrasal_verb_table.h"
#include "words/gram_bits.h"
#include "words/in_word.h"

namespace morvel {

namespace {

constexpr const char* take_forms = "take|takes|took|taken|taking";
constexpr const char* pull_forms = "pull|pulls|pulled|pulling";

}  // namespace

// A phrasal verb with its particle after the object ("turn the light off"), folded into the verb
// by the rows of phrasal_verb_rows (phrasal_verb_table.h).
WalkStep table_a_6(CParser& p, const RuleMatch& m) {
    static const rulea::PhrasalVerbs rows(phrasal_verb_rows, rulea::kCode6);
    return ruleact::rebuilt_if(p, rows.fold(p, m), WalkStep::Resume());
}

// A phrasal verb with its particle after the verb, with or without a gap ("give up", "give it
// up"), folded by the rows of gap_phrasal_verb_rows (phrasal_verb_table.h); the walk goes on right
// after the verb.
WalkStep table_a_209(CParser& p, const RuleMatch& m) {
    static const rulea::PhrasalVerbs rows(gap_phrasal_verb_rows, rulea::kCode209);
    return ruleact::rebuilt_if(p, rows.fold(p, m), WalkStep::NextStart());
}

// "take ... off" or "pull ... off" after a subject (or at the start): the verb's sense from what
// follows ("the bird took off", "took off for", "took off his coat", "pulled off"), and "off"
// goes. Both words after the subject get the bits, whichever is the verb.
WalkStep table_a_215(CParser& p, const RuleMatch& m) {
    using namespace gram_bits;
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f == nullptr || l == nullptr) return WalkStep::Resume();
    in_word* f1 = f->next_word();
    in_word* f2 = f1 != nullptr ? f1->next_word() : nullptr;
    in_word* l1 = l->next_word();
    auto verb_is = [&](const char* forms) {
        return (f1 != nullptr && text_is_one_of(*f1, forms)) ||
               (f2 != nullptr && text_is_one_of(*f2, forms));
    };
    auto set_both = [&](GramBits b) {
        set(f1, b);
        set(f2, b);
    };
    const bool off = text_is(*l, "off");
    const bool take = verb_is(take_forms);
    const unsigned char l1_cls = l1 != nullptr ? l1->cat : 0;
    bool deleted = false;
    auto take_off = [&](bool holds) {
        if (!holds) return;
        set_both(kLetterCyrSmallYe);
        clear(f1, kLetterCyrE);
        clear(f2, kLetterCyrE);
        deleted = true;
    };
    auto take_off_with = [&](bool holds) {
        if (!holds) return;
        set_both(kLetterPlus);
        deleted = true;
    };
    take_off(has(f, kBird) && off && take);
    take_off(off && ruleact::is(l1, "for") && take);
    take_off_with(off && l1_cls == 'O' && take);
    take_off_with(off && l1_cls == 'M' && take);
    if (off && has(l1, kLetterCyrSmallZe) && verb_is(pull_forms)) {
        set_both(kChief);
        deleted = true;
    }
    if (deleted) l->cat = ' ';
    // Nothing is written unless a word is deleted.
    return ruleact::rebuilt_if(p, deleted, WalkStep::Resume());
}

}  // namespace morvel
