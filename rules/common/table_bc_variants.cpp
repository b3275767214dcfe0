// The actions of tables B and C that the two programs run with an option of
// their own (table_bc_variants.h); each option's action is instantiated at
// the end.
#include "rules/common/table_bc_variants.h"

#include "rules/common/rule_actions.h"
#include "rules/common/table_bc_shared.h"
#include "words/gram_bits.h"

namespace rulebc {

using act::at;
using act::contains;
using act::next;
using gram_bits::has;
using gram_bits::has_any;

// A past form, then a 'P' word that is a past form too: the 'P' word opens a
// clause ('s'), the possessive is its subject 'R' and the last word its verb.
template <PastPairLast last>
WalkStep table_b_3(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* w = p.WordAt(m.start + 1);
    if (f != nullptr && w != nullptr && has_any(*f, gram_bits::kPastForms) &&
        has_any(*w, gram_bits::kPastForms)) {
        w->cat = 's';
        w->cat0 = 's';
        at(p, m.end - 1).cat = 'R';
        in_word& l = at(p, m.end);
        l.cat = last == PastPairLast::kShchaReadsAuxiliary && l.cat == 0xE9 ? 'Y' : 'V';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// A 'J' group with the preposition reading before an -ing form: 'J' is the
// preposition and the -ing form a noun where it reads as one, else 'g'.
template <NounBy noun_by>
WalkStep table_c_36(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f == nullptr || l == nullptr || !has(*f, gram_bits::kPrepositionReading))
        return WalkStep::Resume();
    const bool noun = noun_by == NounBy::kTranslationLetter ? contains(*l, 'N')
                                                            : has(*l, gram_bits::kNounReading);
    if (noun) {
        f->cat = 'P';
        l->cat = 'N';
    } else {
        l->cat = 'g';
    }
    ruleact::refresh(p);
    return WalkStep::Resume();
}

// A sentence of 'Z' words joined by conjunctions (a heading): the last is a
// noun; the first an adjective where it has that sense (the pass ends), else
// a verb or a noun.
template <AfterVerbOrNoun after>
WalkStep table_c_71(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word& pw = at(p, m.end - 1);
    pw.cat = 'N';
    const in_word& second = at(p, m.start + 1);
    in_word& n = f != nullptr ? next(p, *f) : p.Neighbour(-1);
    const bool adjective =
        contains(second, 'A') && second.number == 0 && !has(pw, gram_bits::kW32Mark21);
    if (adjective)
        n.cat = 'A';
    else
        n.cat = has(n, gram_bits::kClauseVerb) ? 'V' : 'N';
    ruleact::refresh(p);
    p.UngroupSentence();
    // The word array keeps its group entries until the next rebuild.
    if (!adjective && after == AfterVerbOrNoun::kThenCode73) return table_c_73(p, m);
    return WalkStep::LeavePass();
}

template WalkStep table_b_3<PastPairLast::kVerb>(CParser&, const RuleMatch&);
template WalkStep table_b_3<PastPairLast::kShchaReadsAuxiliary>(CParser&, const RuleMatch&);
template WalkStep table_c_36<NounBy::kTranslationLetter>(CParser&, const RuleMatch&);
template WalkStep table_c_36<NounBy::kNounReading>(CParser&, const RuleMatch&);
template WalkStep table_c_71<AfterVerbOrNoun::kEndPass>(CParser&, const RuleMatch&);
template WalkStep table_c_71<AfterVerbOrNoun::kThenCode73>(CParser&, const RuleMatch&);

}  // namespace rulebc
