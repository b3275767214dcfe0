// Grammar pass 3: remaining classes, tenses and role letters over the words
// and then over the segments; afterwards 'g' becomes 'G' and link letters
// are paired.  This file holds the driver, the word table's actions and the
// link pairing; the segment table's actions and walk are in
// grammar_pass3_segments.cpp.
#include "parser/grammar_actions.h"
#include "parser/grammar_tables.h"
#include "text/util.h"
#include "words/gram_bits.h"

using namespace gram_bits;

using grammar::bit;
using grammar::Match;

namespace {

// A word whose cat0 is 'Z' always becomes 'N'. A word whose current cat is 'Z' becomes 'N' only
// when its translation has an 'N'. The refresh runs even when nothing changed.
WalkStep code3(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    if (a.cat0 == 'Z' || (a.cat == 'Z' && grammar::tran_has(a, 'N'))) a.cat = 'N';
    m.refresh();
    return WalkStep::Resume();
}

// A takes 'A' only when P has neither a number nor the kTime bit. Otherwise nothing is written and
// no refresh is made.
WalkStep code4(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const in_word& pw = m.P();
    if (pw.number == 0 && !has(pw, kTime)) {
        m.A().cat = 'A';
        m.refresh();
    }
    return WalkStep::Resume();
}

// Both A and L must carry kLetterL before A becomes 'a'. L's bit is read first, before A is looked
// at.
WalkStep code5(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const bool l_bit = has(m.L(), kLetterL);
    if (has(m.A(), kLetterL) && l_bit) {
        m.A().cat = 'a';
        m.refresh();
    }
    return WalkStep::Resume();
}

// Asks for the template only when all three tests hold: A has a person or a number, the entry
// after j has none of the kPastForms bits, and A's translation is not empty. The next entry's
// gram_en is read as a copy, so nothing is written before the template.
WalkStep code6(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord next_gram = m.at(m.j + 1).gram_en;
    const in_word& a = m.A();
    if ((a.person != 0 || a.number != 0) && !has_any(next_gram, kPastForms) &&
        grammar::tran_of(a)[0] != 0)
        return WalkStep::Template();
    return WalkStep::Resume();
}

// Bit 6 of A's sem turns L into a 'b' with the text "that". The category and the text are both set
// before the one refresh.
WalkStep code7(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (bit(m.A().sem, 6)) {
        m.L().cat = 'b';
        grammar::set_tran(m.L(), "that");
        m.refresh();
    }
    return WalkStep::Resume();
}

// Copies cat0 back into A's category, undoing any earlier rename, even when the two already agree.
WalkStep code8(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.A().cat = m.A().cat0;
    m.refresh();
    return WalkStep::Resume();
}

// Same as code 8, but acts on the word after A instead of A.
WalkStep code9(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& next = m.afterA();
    next.cat = next.cat0;
    m.refresh();
    return WalkStep::Resume();
}

// Only a word whose category was never changed (cat equals cat0) becomes 'C'. A word that an
// earlier rule renamed keeps its new category.
WalkStep code10(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.A().cat == m.A().cat0) {
        m.A().cat = 'C';
        m.refresh();
    }
    return WalkStep::Resume();
}

// Either bit sets bit 16 in L's m_code, but only kW24Mark21 also empties A's translation. With
// kW36Mark23 alone, A keeps its text.
WalkStep code11(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord& g = m.A().gram_en;
    if (has(g, kW36Mark23) || has(g, kW24Mark21)) {
        const bool empty_a = has(g, kW24Mark21);
        m.L().m_code |= 16;
        if (empty_a) grammar::empty_tran(m.A());
        m.refresh();
    }
    return WalkStep::Resume();
}

// Only kW32Mark15 without kW32Mark12 triggers the change. Then A becomes 'J', P becomes 'b' and
// L's m_code gains bit 16, all before a single refresh.
WalkStep code12(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord gram = m.A().gram_en;
    if (has(gram, kW32Mark15) && !has(gram, kW32Mark12)) {
        m.A().cat = 'J';
        m.P().cat = 'b';
        m.L().m_code |= 16;
        m.refresh();
    }
    return WalkStep::Resume();
}

// An L carrying kW32Mark1 becomes 'F', and its tense, v_flag and h_flag are all reset to zero.
WalkStep code13(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& l = m.L();
    if (has(l, kW32Mark1)) {
        l.cat = 'F';
        l.tense = 0;
        l.v_flag = 0;
        l.h_flag = 0;
        m.refresh();
    }
    return WalkStep::Resume();
}

// Runs only when A's cat0 is 'B'. An L that came from 'Z' becomes 'N'; otherwise A gets the text
// ", that". In both cases A's category returns to its cat0.
WalkStep code14(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    if (a.cat0 == 'B') {
        if (m.L().cat0 == 'Z')
            m.L().cat = 'N';
        else
            grammar::set_tran(m.A(), ", that");
        m.A().cat = m.A().cat0;
        m.refresh();
    }
    return WalkStep::Resume();
}

// Sets L's tf without a refresh, so the word array is left as it was.
WalkStep code15(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.L().tf = 1;
    return WalkStep::Resume();
}

// "one" after an adjective or an auxiliary at a clause end ("the old one.")
// once lost its text; written back, the sentence needs it, so it stays.
WalkStep code16(CParser&, const RuleMatch&) { return WalkStep::Resume(); }

WalkStep code17(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.L().h_flag = 1;
    m.refresh();
    return WalkStep::Resume();
}

// The rule tests whether the noun ends in "men" and does nothing with the
// answer; only the refresh remains.
WalkStep code18(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.index_unchanged();
    m.keep_or_refresh();
    return WalkStep::Resume();
}

// Asks for the template only for an A whose cat0 is 'G'. No field is written in either case.
WalkStep code20(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    return m.A().cat0 == 'G' ? WalkStep::Template() : WalkStep::Resume();
}

// A becomes 'U' only when both kW32Mark15 and kLReading are present.
WalkStep code21(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord gram = m.A().gram_en;
    if (has(gram, kW32Mark15) && has(gram, kLReading)) {
        m.A().cat = 'U';
        m.refresh();
    }
    return WalkStep::Resume();
}

// kPastForm18 on A gives L the role kRoleCyrSmallShortI. No category changes, so no refresh
// follows.
WalkStep code24(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (has(m.A(), kPastForm18)) m.L().role = kRoleCyrSmallShortI;
    return WalkStep::Resume();
}

// A becomes 'f' with cases 2 only when L has kNegation and A has kPronounLetterT.
WalkStep code25(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const bool l_bit = has(m.L(), kNegation);
    in_word& a = m.A();
    if (l_bit && has(a, kPronounLetterT)) {
        a.cat = 'f';
        a.cases = 2;
        m.refresh();
    }
    return WalkStep::Resume();
}

// When the entry after j is 'x' without kNumberLetterS, P is first given tense 2 and person 3, so
// it ends as 'x'. Otherwise P's own tense decides: tense 0 gives 'y', any other tense gives 'x'. A
// always becomes 'r'.
WalkStep code27(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const in_word& k = m.at(m.j + 1);
    const bool k_x = k.cat == 'x' && !has(k, kNumberLetterS);
    if (k_x) {
        m.P().tense = 2;
        m.P().person = 3;
    }
    m.A().cat = 'r';
    in_word& pw = m.P();
    pw.cat = pw.tense != 0 ? 'x' : 'y';
    m.refresh();
    return WalkStep::Resume();
}

// True when the word has kNegation or its cat0 is 'K'. Codes 28 and 29 both test P with it.
bool past_or_k(const in_word& w) { return has(w, kNegation) || w.cat0 == 'K'; }

// The refresh runs even when L kept its category.
WalkStep code28(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (past_or_k(m.P())) m.L().cat = 'f';
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code29(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (past_or_k(m.P())) set(m.L(), kPronounLetterI);
    return WalkStep::Resume();
}

// Only a P with a number is marked '%'. The segment move then runs from j+1 to r-1 with count 1.
WalkStep code30(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.P().number != 0) {
        m.P().mark = '%';
        m.move_seg(m.j + 1, m.r - 1, 1);
    }
    return WalkStep::Resume();
}

// Unlike code 30, this marks the entry after j with no test. It then moves with count 2, ending at
// r-2.
WalkStep code31(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.at(m.j + 1).mark = '%';
    m.move_seg(m.j + 1, m.r - 2, 2);
    return WalkStep::Resume();
}

WalkStep code32(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.move_seg(m.j + 1, m.r - 2, 3);
    return WalkStep::Resume();
}

// A's number, tense and person are read into locals before L is written. L then becomes 'V' with
// those three values and loses kW32Mark20.
WalkStep code34(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const uint8_t number = m.A().number;
    const uint8_t tense = m.A().tense;
    const uint8_t person = m.A().person;
    in_word& l = m.L();
    l.cat = 'V';
    l.number = number;
    l.tense = tense;
    l.person = person;
    clear(l, kW32Mark20);
    m.refresh();
    return WalkStep::Resume();
}

// L is always marked '%'. The move from j to r with count 1 happens only when A's category is 'A'.
WalkStep code36(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.L().mark = '%';
    if (m.A().cat == 'A') m.move_seg(m.j, m.r, 1);
    return WalkStep::Resume();
}

// kW36Mark4 on L is tested before kW32Mark1. With both bits present, A's tf is 1.
WalkStep code38(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord g = m.L().gram_en;
    if (has(g, kW36Mark4))
        m.A().tf = 1;
    else if (has(g, kW32Mark1))
        m.A().tf = 0;
    return WalkStep::Resume();
}

// Makes the same choice as code 38, but reads A and writes L. In the kW32Mark1 branch, L also has
// that bit set.
WalkStep code39(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord g = m.A().gram_en;
    in_word& l = m.L();
    if (has(g, kW36Mark4)) {
        l.tf = 1;
    } else if (has(g, kW32Mark1)) {
        l.tf = 0;
        set(l, kW32Mark1);
    }
    return WalkStep::Resume();
}

// Bit 25 of A's sem gives the entry after j cases 4 and L cases 2. Both also get h_flag 1.
WalkStep code41(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (bit(m.A().sem, 25)) {
        in_word& k = m.at(m.j + 1);
        k.cases = 4;
        k.h_flag = 1;
        in_word& l = m.L();
        l.cases = 2;
        l.h_flag = 1;
    }
    return WalkStep::Resume();
}

// next_cat and after_cat are read before anything is written. kW32Mark15 without kLReading, with a
// 'K' after j, makes A a tense-1 'V' and clears kW32Mark15 and kNumberLetterS. Any other
// kW32Mark15 case gives 'U'. Without that bit, L gets person 3 and then either pmark 'F' with
// m_code bit 8 (when L already has a pmark, started as 'E', or the entry after r is 'C' or ',') or
// tense 2 with tf 1.
WalkStep code45(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const uint8_t next_cat = m.at(m.j + 1).cat;
    const uint8_t after_cat = m.at(m.r + 1).cat;
    in_word& a = m.A();
    const GramRecord gram = a.gram_en;
    if (has(gram, kW32Mark15) && !has(gram, kLReading) && next_cat == 'K') {
        a.cat = 'V';
        a.tense = 1;
        clear(a, kW32Mark15);
        clear(a, kNumberLetterS);
    } else if (has(gram, kW32Mark15)) {
        a.cat = 'U';
    } else {
        in_word& l = m.L();
        l.person = 3;
        if (l.pmark != 0 || l.cat0 == 'E' || after_cat == 'C' || after_cat == ',') {
            l.pmark = 'F';
            l.m_code |= 8;
        } else {
            l.tense = 2;
            l.tf = 1;
        }
    }
    m.refresh();
    return WalkStep::Resume();
}

// Code 26 would put "no " before a word ahead of a negative word, as a
// translation negates its verb; the English keeps the writer's words, so it
// does nothing.
constexpr CodedAction nothing = grammar::does_nothing;

// The word table has no entry for codes such as 19, 22 or 23. Code 26 maps to the shared
// does-nothing action.
constexpr CodedActionEntry kWordActions[] = {
    {3, code3},   {4, code4},   {5, code5},    {6, code6},   {7, code7},   {8, code8},
    {9, code9},   {10, code10}, {11, code11},  {12, code12}, {13, code13}, {14, code14},
    {15, code15}, {16, code16}, {17, code17},  {18, code18}, {20, code20}, {21, code21},
    {24, code24}, {25, code25}, {26, nothing}, {27, code27}, {28, code28}, {29, code29},
    {30, code30}, {31, code31}, {32, code32},  {34, code34}, {36, code36}, {38, code38},
    {39, code39}, {41, code41}, {45, code45},
};

// Only a capital ASCII letter in link[0] starts a search for a partner.
bool is_upper_link(char c) { return c >= 'A' && c <= 'Z'; }

// Both words get bit 2 in link_flags, but only k takes the partner's link[1]. A later mark_pair on
// the same k therefore overwrites it.
void mark_pair(in_word& k, in_word& partner) {
    k.link_flags |= 2u;
    partner.link_flags |= 2u;
    k.link[1] = partner.link[1];
}

}  // namespace

namespace grammar {

std::span<const CodedActionEntry> pass3_word_actions() { return kWordActions; }

// Visits words 1 to count-2. For each one whose link[0] is a capital, it looks for a word whose
// link[0] is the same letter in lower case.
void pair_links(CParser& p) {
    const int count = p.word_count;
    for (int k = 1; k < count - 1; ++k) {
        in_word* w = p.WordAt(k);
        if (w == nullptr || !is_upper_link(w->link[0])) continue;
        // The partner letter is the lower-case form of the capital, so 'B' looks for 'b'.
        const char x = static_cast<char>(w->link[0] + ('a' - 'A'));
        int a = k - 1;
        int b = k + 1;
        // Steps outward one word on each side at a time. At equal distance the left word is tested
        // first and wins. With k = 2 and count = 7, it tries (1, 3) and then stops with a = 0 and
        // b = 4.
        while (a > 0 && b < count) {
            in_word* wa = p.WordAt(a);
            in_word* wb = p.WordAt(b);
            const bool at_a = wa != nullptr && wa->link[0] == x;
            const bool at_b = wb != nullptr && wb->link[0] == x;
            if (at_a || at_b) {
                mark_pair(*w, at_a ? *wa : *wb);
                break;
            }
            --a;
            ++b;
        }
        // The search goes on from where the outward search stopped, on the
        // side that is left; a partner found there gives its digit last.
        if (a > 0) {
            // Continuing the example, words 4 to 6 would be scanned next. This side scan also runs
            // after the outward loop broke on a match.
            for (int i = a; i >= 1; --i) {
                in_word* wi = p.WordAt(i);
                if (wi != nullptr && wi->link[0] == x) {
                    mark_pair(*w, *wi);
                    break;
                }
            }
        } else if (b < count) {
            for (int i = b; i < count; ++i) {
                in_word* wi = p.WordAt(i);
                if (wi != nullptr && wi->link[0] == x) {
                    mark_pair(*w, *wi);
                    break;
                }
            }
        }
    }
}

}  // namespace grammar

// The word table runs first. GroupSegments then resets word_count for the grouped records that the
// segment table walks. The 'g' to 'G' renaming runs only on the array rebuilt after UngroupQue.
int16_t CEnglishParser::GrammarPass3() {
    RefreshWords();
    WalkRuleTable(*this, RuleTable{grammar3_rules, grammar::pass3_word_actions(), true}, 1);

    word_count = GroupSegments(sentence, words, classes);
    grammar::walk_segment_table(
        *this, RuleTable{grammar3_segment_rules, grammar::pass3_segment_actions(), true});

    UngroupQue(sentence);
    RefreshWords();
    bool renamed = false;
    for (int k = 1; k < word_count; ++k) {
        if (words[k] != nullptr && words[k]->cat == 'g') {
            words[k]->cat = 'G';
            renamed = true;
        }
    }
    // Nothing renamed: the array stands as the rebuild left it.
    if (renamed || !array_current) RefreshWords();

    // Link pairing runs last, on the array left after the renaming.
    grammar::pair_links(*this);
    // Returns changed as the two walks and their templates left it.
    return changed;
}
