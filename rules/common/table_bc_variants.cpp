// The actions of tables B and C that the two programs run with an option of
// their own.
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

WalkStep past_pair(CParser& p, const RuleMatch& m, PastPairLast last) {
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

WalkStep preposition_and_noun(CParser& p, const RuleMatch& m, NounBy noun_by) {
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

WalkStep clause_word_settled(CParser& p, const RuleMatch& m, AfterVerbOrNoun after) {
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

std::vector<CodedActionEntry> table_c_map(CodedAction own_code_36, CodedAction own_code_71) {
#define RULEBC_C_ENTRY(code) {code, &table_c_##code},
    static const CodedActionEntry shared[] = {RULEBC_C_CODES(RULEBC_C_ENTRY)};
#undef RULEBC_C_ENTRY
    std::vector<CodedActionEntry> map;
    for (const CodedActionEntry& e : shared) {
        if (e.code > 36 && (map.empty() || map.back().code < 36)) map.push_back({36, own_code_36});
        if (e.code > 71 && (map.empty() || map.back().code < 71)) map.push_back({71, own_code_71});
        map.push_back(e);
    }
    return map;
}

}  // namespace rulebc
