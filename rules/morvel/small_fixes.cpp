// Capitalised names: capitalised words that stand for names get the name
// class 0x89.  The other small fixes of codes 77 to 105 (brackets, the
// plural ending "(s)", one-neighbour class fixes) are the same in both
// programs and live in rules/common/table_a_shared.cpp.
//
// Capital and small letters are the plain A to Z and a to z tests.  Unless
// said otherwise an action resumes after the match.
#include <cstring>

#include "parser/parser.h"
#include "rules/common/rule_actions.h"
#include "rules/morvel/action_helpers.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/corrections_b.h"
#include "rules/morvel/corrections_c.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace morvel {

using namespace act;

namespace {

constexpr unsigned char kName = kUnknownCapClass;  // 0x89

bool capitalised(const in_word& w) { return is_upper(w.text[0]); }
bool second_capitalised(const in_word& w) { return w.text[0] != '\0' && is_upper(w.text[1]); }

}  // namespace

// An unknown or untranslatable word is looked up again; a capitalised one as a name (class 0x89).
WalkStep table_a_86(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    if (ruleact::keeps_transcription(&f)) return WalkStep::NextStart();
    f.state = 0;
    if (capitalised(f)) {
        f.cat = kName;
        f.cat0 = '?';
        set(f, kCapitalised);
        ruleact::refresh(p);
    }
    return WalkStep::NextStart();
}

// A noun (not before a 'w' word or a quote): a capitalised name with the pronoun letter 'z' gets
// role kRoleCyrI, one with a capital second letter is a name; any other loses semantic bit 14 and
// reads as an adjective where its text gives 'A'.
WalkStep table_a_90(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    if (capitalised(f) && has(f, kCapitalised) && has(f, kPronounLetterSmallZ)) {
        f.role = kRoleCyrI;
        return ruleact::untouched(p, WalkStep::NextStart());
    }
    if (second_capitalised(f) && bit(f.sem, 14) && f.number == 0) {
        f.cat = kName;
        f.state = 0;
        return rebuilt(p, WalkStep::NextStart());
    }
    f.sem &= ~(1u << 14);
    if (f.number == 0 && f.cat0 != 'd') {
        if (buffer_has(f, "A.") || marker_counts(f, 'A')) set(f, kAdjectiveReading);
    }
    // A feature bit and a bit of w32.
    return ruleact::untouched(p, WalkStep::NextStart());
}

// A 't' word with a gender, then a word written with a capital and small letters: that word is a
// name (class 0x89).
WalkStep table_a_102(CParser& p, const RuleMatch& m) {
    const bool gendered = at(p, m.start).gender != 0;
    in_word& l = at(p, m.end);
    if (gendered && capitalised(l) && is_lower(l.text[1])) {
        l.cat = kName;
        if (!has(l, kCapitalised)) l.state = 0;
        ruleact::refresh(p);
    }
    return WalkStep::NextStart();
}

}  // namespace morvel
