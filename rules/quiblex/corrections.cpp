// quiblexw's own table A actions that correct single words from their
// neighbours: noun or verb readings of three- and four-word windows (codes
// 84, 91), unknown and capitalised words (86, 90, 102), "some of you" (112)
// and the adverb reading of a word after an auxiliary (130).  The
// corrections that morvelw runs alike are in
// rules/common/table_a_shared.cpp.
//
// In every action f is the first matched word (entry s), l the last (entry
// e) and bl the word before the last (entry e - 1), taken when the action
// starts.  Queue successors are read through `next`.  Any of them may be
// null (no word): tests on it are false and writes to it are dropped.
#include "rules/common/rule_actions.h"
#include "rules/quiblex/actions.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace quiblex {

namespace {

using namespace ruleact;

constexpr unsigned char kLinkI = 0xA8;  // link letter of an adverb reading

}  // namespace

// Three words: noun or verb readings chosen by the neighbours.
WalkStep table_a_84(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* f = x.f;
    in_word* w2 = succ(f);
    in_word* l = x.l;
    // Classes of these, and a bit of w4.
    const WordWatch watch(f, w2, l, succ(l));
    const bool ask = p.terminator == '?';
    auto la = [&] { return succ(l); };
    auto verbish = [&] { return cat(f) == 'V' || tense_of(f) == 1; };

    if (tran_has(f, 'N') && is(w2, "right") && cat(l) == 'P') {
        set_cat(f, 'V');
        set_cat(w2, 'N');
    }
    if (ask && (is_one_of(f, "did|do|does") || cat(f) == 'U') && tran_has(w2, 'N') &&
        tran_has(l, 'V')) {
        set_cat(w2, 'N');
        set_cat(l, 'V');
    }
    if (ask && cat(f) == 'M' && tran_has(w2, 'N') && tran_has(l, 'A')) set_cat(w2, 'N');
    if (ask && cat(f) == 'A' && cat(w2) == 'N' && w2 != nullptr && !has(w2, kLetterCyrYe) &&
        !tran_has(w2, 'A') && l != nullptr && !is(l, "mine") && l->number == 0 && tran_has(l, 'N'))
        set_cat(l, 'V');
    if (l != nullptr && !is(l, "be") && tran_has(w2, 'N') && cat(l) == 'X') set_cat(w2, 'N');
    if (verbish() && cat(l) == 'N' && tran_has(la(), 'A') && la() != nullptr && !is(la(), "like"))
        set_cat(la(), 'A');
    if (verbish() && cat(l) == 'N' && tran_has(la(), 'A') && is(la(), "like")) set_cat(la(), 'J');
    if (verbish() && cat_in(w2, "MO") && tran_has(l, 'V')) set_cat(l, 'V');
    if (cat(f) == 'U' && tran_has(w2, 'N') && tran_has(l, 'N')) set_cat(w2, 'V');
    if (ask && cat(f) == 'N' && tran_has(w2, 'N') && tran_has(l, 'N') && cat(la()) == '*') {
        set_cat(w2, 'V');
        set_cat(l, 'N');
    }
    if (cat_in(f, "Vu") && is(w2, "to") && tran_has(l, 'N')) {
        set_cat(w2, 'B');
        set_cat(l, 'V');
    }
    if (ask && cat(f) == 'Q' && tran_has(w2, 'N') && cat_in(l, "NR") && cat(la()) == 'V')
        set_cat(w2, 'N');
    if (f != nullptr && cat(f) == 'N' && !ends_with(f, "'s") && tran_has(w2, 'N') &&
        tran_has(l, 'N') && cat_in(la(), "DPQJ*")) {
        set_cat(w2, 'V');
        set_cat(l, 'N');
    }
    if (cat_in(f, "TS") && ends_with(w2, "'s") && tran_has(l, 'N')) set_cat(l, 'N');
    if (cat_in(f, "SN") && tran_has(w2, 'z') && ends_with(w2, "'s") && cat(l) == 'D')
        set_cat(w2, 'V');
    if (cat(f) == 'N' && cat(w2) == 'U' && tran_has(w2, 'N') && has(l, kLetterByteF3))
        set_cat(w2, 'N');
    if (cat(f) == 'C' && tran_has(w2, 'N') && cat(l) == 'N') set_cat(w2, 'V');
    if (cat(f) == 'N' && tran_has(w2, 'N') && cat(l) == 'P') set_cat(w2, 'V');
    if (cat_in(f, "NR") && is(w2, "still") && tran_has(l, 'N')) {
        set_cat(w2, 'D');
        set_cat(l, 'V');
    }
    if (cat(f) == 'K' && tran_has(w2, 'N') && cat_in(l, "JLQ")) set_cat(w2, 'N');
    if (f != nullptr && cat(f) == 'N' && !ends_with(f, "'s") && tran_has(w2, 'N') &&
        cat_in(l, "ADd"))
        set_cat(w2, 'V');
    if (cat(f) == 'N' && ends_with(f, "'s") && tran_has(w2, 'N') && cat_in(l, "ADd"))
        set_cat(w2, 'N');
    if (cat(f) == 'C' && tran_has(w2, 'N') && cat_in(l, "Dd")) set_cat(w2, 'V');
    if (cat(f) == 'P' && cat_in(w2, "ST") && tran_has(l, 'N')) set_cat(l, 'N');
    if ((cat_in(f, "MOoST") || ends_with(f, "'s")) && tran_has(w2, 'N') && tran_has(l, 'V') &&
        cat(la()) == 'D') {
        set_cat(w2, 'N');
        set_cat(l, 'V');
    }
    if (verbish() && (cat_in(w2, "NM") || is_one_of(w2, "it|this")) && tran_has(l, 'D'))
        set_cat(l, 'D');
    if (is(f, "one") && (tran_has(w2, 'N') || tense_of(w2) == 1) && cat_in(l, ",*;dPDTSQJ")) {
        set_cat(f, 'N');
        set(f, kPerson);
        set_cat(w2, 'V');
    }
    return rebuilt_if(p, watch, WalkStep::NextStart());
}

// An unknown or untranslatable word is looked up again: a capitalised one as a name (class 0x89),
// one ending in "'s" as a noun.
WalkStep table_a_86(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.f == nullptr || keeps_transcription(x.f)) return WalkStep::NextStart();
    x.f->state = 0;
    // To be looked up again: the state is nothing a match reads.
    if (!capitalised(x.f) && !ends_with(x.f, "'s")) return untouched(p, WalkStep::NextStart());
    if (capitalised(x.f)) {
        x.f->cat = kNameClass;
        x.f->cat0 = '?';
        set(x.f, kCapitalised);
        ruleact::refresh(p);
    }
    if (ends_with(x.f, "'s")) {
        x.f->cat = 'N';
        ruleact::refresh(p);
    }
    return WalkStep::NextStart();
}

// A noun (not before a 'w' word or a quote): a capitalised name with the pronoun letter 'z' gets
// role kRoleCyrI, one with a capital second letter is a name; any other loses its name bit and
// reads as an adjective where its text gives 'A'.
WalkStep table_a_90(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* f = x.f;
    if (f == nullptr) return WalkStep::NextStart();
    if (capitalised(f) && has(f, kName) && has(f, kPronounLetterSmallZ)) {
        f->role = kRoleCyrI;
    } else if (second_upper(f) && has(f, kName) && f->number == 0) {
        make_name(f);
        ruleact::refresh(p);
        return WalkStep::NextStart();
    } else {
        clear(f, kName);
        if (f->number == 0 && f->cat0 != 'd' && (buffer_has(*f, "A.") || marker_counts(*f, 'A')))
            set(f, kAdjectiveReading);
    }
    // A role, or bits of w16 and w32.
    return untouched(p, WalkStep::NextStart());
}

// Four words: noun or verb readings chosen by the neighbours.
WalkStep table_a_91(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* f = x.f;
    in_word* w2 = succ(f);
    in_word* w3 = succ(w2);
    in_word* l = x.l;
    // Classes of these only.
    const WordWatch watch(w2, w3, l);
    auto la = [&] { return succ(l); };

    if (ends_with(f, "'s") && (tran_has(w2, 'V') || cat(w2) == 'N') && tran_has(w3, 'N') &&
        cat_in(l, "STJDdP,*;"))
        set_cat(w3, 'V');
    if ((ends_with(f, "'s") || cat_in(f, "MOoST")) && tran_has(w2, 'A') && tran_has(w3, 'V')) {
        set_cat(w2, 'N');
        set_cat(w3, 'V');
    }
    if (cat(f) == 'N' && is(w2, "of") && tran_has(w3, 'A') && tran_has(l, 'N')) set_cat(l, 'N');
    if (cat_in(f, "Dd") && tran_has(w2, 'N') && cat_in(w3, "HIA") && cat(l) == 'N')
        set_cat(w2, 'V');
    if (cat(f) == 'P' && cat(w2) == 'T' && tran_has(w3, 'N') && tran_has(l, 'V')) {
        set_cat(w3, 'A');
        set_cat(l, 'N');
    }
    if (cat_in(f, "NR") && cat_in(w2, "YUx") && cat_in(w3, "DKd") && tran_has(l, 'N') &&
        cat(la()) == 'P')
        set_cat(l, 'V');
    if (cat_in(f, "NR") && cat_in(w2, "YUx") && (cat(w3) == 'V' || tense_of(w3) == 1) &&
        tran_has(l, 'N'))
        set_cat(l, 'N');
    if (cat_in(f, "Dd") && tran_has(w2, 'N') && cat_in(l, "PQ")) set_cat(w2, 'V');
    if (cat_in(f, "PT") && cat_in(w2, "AN") && tran_has(w3, 'N') && cat_in(l, ",;"))
        set_cat(w3, 'N');
    if (cat_in(f, "ST") && cat(w2) == 'N' && tran_has(w3, 'N') && cat(l) == 'N') set_cat(w3, 'V');
    if (cat_in(f, "QJ") && (cat_in(w2, "XV") || tense_of(w2) == 1) && cat_in(w3, "MO") &&
        tran_has(l, 'N'))
        set_cat(l, 'N');
    if (cat_in(f, "NR") && tran_has(w2, 'N') && tran_has(w3, 'N') && tran_has(l, 'D')) {
        set_cat(w2, 'V');
        set_cat(l, 'D');
    }
    return rebuilt_if(p, watch, WalkStep::NextStart());
}

// A 't' word with a gender, written with a capital and then small letters, is a name (class 0x89).
WalkStep table_a_102(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* w = x.f;
    if (w != nullptr && w->gender != 0 && capitalised(w) && second_lower(w)) {
        w->cat = kNameClass;
        if (!has(w, kCapitalised)) w->state = 0;
        ruleact::refresh(p);
        return WalkStep::NextStart();
    }
    return untouched(p, WalkStep::NextStart());
}

// A number or "some", then "of" or "among", then "you": "you" is plural ("two of you").
WalkStep table_a_112(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool some = is(x.f, "some") || ends_with(x.l, "ajority") || cat_in(x.f, "IH");
    if (some && is_one_of(x.bl, "among|amongst|of") && x.l != nullptr) x.l->number = 1;
    return rebuilt_if(p, false);
}

// After "be": a word with the link letter 0xA8 is an adverb; with a noun sense it is a noun after
// a capitalised "be" ("Is water ..."), and "no" is "not" ('K') after a small one.
WalkStep table_a_130(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.l);
    if (field(x.l, kLinkLetterField) == kLinkI) set_cat(x.l, 'D');
    if (tran_has(x.l, 'N') && capitalised(x.f)) set_cat(x.l, 'N');
    if (tran_has(x.l, 'N') && x.f != nullptr && !capitalised(x.f) && is(x.l, "no"))
        set_cat(x.l, 'K');
    return rebuilt_if(p, watch);
}

}  // namespace quiblex
