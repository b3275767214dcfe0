// Grammar pass 3 over the segments: the segment table's coded actions and
// its own walk.  A, L, P and the entries are segment records; a segment's
// main word is its `head`.
//
// Several actions here would make a record (a ", that" or a case word) that
// no queue receives; such records are not made, and the action only ends
// its rule as it would have.
#include "app/program_variant.h"
#include "parser/grammar_actions.h"
#include "parser/row_counter.h"
#include "parser/rule_index.h"
#include "words/gram_bits.h"

using namespace gram_bits;

using grammar::bit;
using grammar::Match;

namespace {

// Makes L a 'b' with no test and refreshes.
WalkStep code1(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.L().cat = 'b';
    m.refresh();
    return WalkStep::Resume();
}

// Same as code 1, except that an A grouped as 'Q' without kW32Mark12 leaves L alone.
WalkStep code2(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const in_word& a = m.A();
    if (a.group_cat == 'Q' && !has(a, kW32Mark12)) return WalkStep::Resume();
    m.L().cat = 'b';
    m.refresh();
    return WalkStep::Resume();
}

// Sets L's tf and tense to 1 before applying the template, then returns EndWalk rather than
// Resume.
WalkStep code3(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.L().tf = 1;
    m.L().tense = 1;
    m.apply_template();
    return WalkStep::EndWalk();
}

// Five rows of seven texts passed to govern_case. A nullptr cell has no text.
constexpr grammar::CaseTextRow kCase4Texts[5] = {
    {"for", "from", "from", "on", "with the help of", "if available ", "with"},
    {"to", "along", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"on", "in", "beyond", nullptr, nullptr, nullptr, nullptr},
    {"with", "before", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"over", nullptr, "in", "from", nullptr, nullptr, nullptr},
};

// Returns at once when P is 'P' and marked 'P'. The case texts apply only to an L with no 'w' mark
// and no role. A takes kClauseVerb from L before A's own exclusion test, so a bit inherited this
// way already excludes A.
WalkStep code4(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.P().cat == 'P' && m.P().mark == 'P') return WalkStep::Resume();
    if (m.L().mark != 'w' && m.L().role == 0) grammar::govern_case(m, kCase4Texts);
    if (has(m.L(), kClauseVerb)) set(m.A(), kClauseVerb);
    // P's category and L's mark are read after govern_case has run.
    const uint8_t p_cat = m.P().cat;
    const uint8_t l_mark = m.L().mark;
    in_word& a = m.A();
    const bool excluded = a.mark == 'w' || has(a, kGivesVFlag) || has(a, kClauseVerb) ||
                          has(a, kW32Mark2) || a.h_flag != 0 || a.cat == 'e' || a.cat == 'E' ||
                          p_cat == 'M' || p_cat == 'N';
    // An A that passes the tests and lacks kLetterSmallFVerb gets mark 0xA8 when L was marked 'P'.
    // Otherwise it gets role kRoleCyrSmallI.
    if (!excluded && !has(a, kLetterSmallFVerb)) {
        if (l_mark == 'P')
            a.mark = 0xA8;
        else
            a.role = kRoleCyrSmallI;
    }
    // L, if marked 'P', loses its translation only when the entry after r is 'M' with
    // kMinusLetterSmallF.
    const in_word& after = m.at(m.r + 1);
    const bool empty_l = after.cat == 'M' && has(after, kMinusLetterSmallF);
    if (m.L().mark == 'P' && empty_l) grammar::empty_tran(m.L());
    return WalkStep::Resume();
}

// L's tf is copied from the entry after j, and bit 8 is set in L's m_code. The walk then ends.
WalkStep code5(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const uint8_t tf = m.at(m.j + 1).tf;
    m.L().m_code |= 8;
    m.L().tf = tf;
    return WalkStep::EndWalk();
}

// If the next entry has a head that is an 'N' with kW32Mark12, the entry before r becomes 'b' and
// the rule goes on. In every other case, including no head, the template is applied and the walk
// ends.
WalkStep code6(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const in_word* head = m.at(m.j + 1).head;
    if (head != nullptr && head->cat == 'N' && has(*head, kW32Mark12)) {
        m.at(m.r - 1).cat = 'b';
        m.refresh();
        return WalkStep::Resume();
    }
    m.apply_template();
    return WalkStep::EndWalk();
}

WalkStep code7(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const int ki = m.first_of_class(m.j, m.r, 'V');
    const in_word k = m.at(ki);  // a copy: K may be L itself
    in_word& l = m.L();
    // The tests run in order. Bit 4 in K's m_code copies K's whole m_code to L. Otherwise K's
    // tense 2 passes on only bit 8. Otherwise kGivesVFlag on K, with L from 'E', passes that bit,
    // tf 1 and both flags. L takes K's tense in every case.
    if ((k.m_code & 4) != 0) {
        l.m_code = k.m_code;
    } else if (k.tense == 2) {
        if ((k.m_code & 8) != 0) l.m_code |= 8;
    } else if (has(k, kGivesVFlag) && l.cat0 == 'E') {
        set(l, kGivesVFlag);
        l.tf = 1;
        l.v_flag = k.v_flag;
        l.h_flag = k.h_flag;
    }
    l.tense = k.tense;
    return WalkStep::NextStart();
}

// A person on L makes the word after A an 'N'.
WalkStep code9(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.L().person != 0) {
        m.afterA().cat = 'N';
        m.refresh();
    }
    return WalkStep::Resume();
}

// Both tests can fire. An A with role 'n' or sem bit 19 becomes 'e', and kGivesTense1 then
// overrides that with 'V'. SkipOne is returned in every case.
WalkStep code10(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.A().role == 'n' || bit(m.A().sem, 19)) {
        m.A().cat = 'e';
        m.refresh();
    }
    if (has(m.A(), kGivesTense1)) {
        m.A().cat = 'V';
        m.refresh();
    }
    return WalkStep::SkipOne();
}

WalkStep code11(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (has(m.A(), kW32Mark15)) {
        m.A().cat = 'U';
        m.refresh();
    }
    return WalkStep::Resume();
}

// When the index k found is below r, a move starts at j with count r - k + 1; with j = 2, k = 5
// and r = 7 the count is 3. When k is not below r, nothing moves.
WalkStep code12(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const int k = m.first_of_class(m.j, m.r, 'l');
    if (k < m.r) m.move_seg(m.j, k, m.r - k + 1);
    return WalkStep::Resume();
}

// A gets kRoleCyrSmallI unless it has kW32Mark2, kClauseVerb or a nonzero v_flag.
WalkStep code13(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    if (!(has(a, kW32Mark2) || has(a, kClauseVerb) || a.v_flag != 0)) a.role = kRoleCyrSmallI;
    return WalkStep::Resume();
}

// Used by codes 14 and 25; either of the two bits is enough.
bool object_verb(const in_word& a) { return has(a, kW32Mark1) || has(a, kW28Mark30); }

// Differs from code 25 only in passing over an A marked 'w' and in calling index_unchanged.
WalkStep code14(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    if (object_verb(a) && a.mark != 'w' && a.v_flag == 0 && a.h_flag == 0) a.role = kRoleCyrSmallI;
    m.index_unchanged();
    return WalkStep::Resume();
}

// The walk ends whether or not A had kW32Mark12.
WalkStep code15(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (has(m.A(), kW32Mark12)) {
        m.L().cat = 'V';
        m.L().tense = 0;
        m.refresh();
    }
    return WalkStep::EndWalk();
}

// The refresh runs even when L kept its category.
WalkStep code17(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (has(m.L(), kW32Mark15)) m.L().cat = 'U';
    m.refresh();
    return WalkStep::Resume();
}

// An A that is 'E' or 'e' asks for the template. Any other category ends the walk.
WalkStep code19(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const uint8_t c = m.A().cat;
    if (c == 'E' || c == 'e') return WalkStep::Template();
    return WalkStep::EndWalk();
}

// Only a word after A with tense 0 becomes 'V'. Its gram_ru then gets 16 in kGovernedField and the
// kPronounLetterSmallX bit.
WalkStep code20(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& next = m.afterA();
    if (next.tense == 0) {
        next.cat = 'V';
        set_field(next.gram_ru, kGovernedField, 16);
        set(next.gram_ru, kPronounLetterSmallX);
        m.refresh();
    }
    return WalkStep::Resume();
}

// Takes the first 'E' from j+1 to r and makes it a tense-1 'V' in both cat and group_cat, clearing
// its v_flag.
WalkStep code21(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& k = m.at(m.first_of_class(m.j + 1, m.r, 'E'));
    k.cat = 'V';
    k.group_cat = 'V';
    k.v_flag = 0;
    k.tense = 1;
    m.refresh();
    return WalkStep::Resume();
}

// Shared by codes 22, 38, 43, 66 and 75. It sets the parser's index_unchanged and ends the walk
// without touching any word.
WalkStep end_rule(CParser& p, const RuleMatch&) {
    p.index_unchanged = true;
    return WalkStep::EndWalk();
}
constexpr CodedAction nothing = grammar::does_nothing;

// kW32Mark20 on A adds kClauseVerb. The walk ends either way.
WalkStep code23(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (has(m.A(), kW32Mark20)) set(m.A(), kClauseVerb);
    return WalkStep::EndWalk();
}

// An adverb reading or any past form on L empties A's translation, clears A's gender and turns L
// into 'D'. A 'B' right after r also becomes 'b'.
WalkStep code24(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord gram = m.L().gram_en;
    if (has(gram, kAdverbReading) || has_any(gram, kPastForms)) {
        grammar::empty_tran(m.A());
        m.A().gender = 0;
        m.L().cat = 'D';
        if (m.at(m.r + 1).cat == 'B') m.at(m.r + 1).cat = 'b';
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code25(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    if (object_verb(a) && a.v_flag == 0 && a.h_flag == 0) a.role = kRoleCyrSmallI;
    return WalkStep::Resume();
}

// The entry after j must have kW32Mark13, kLetterExclamation and no person. Then L gets person 1,
// number 1, tense 2 and tf 1, and the template is asked for.
WalkStep code26(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const in_word& k = m.at(m.j + 1);
    if (has(k, kW32Mark13) && has(k, kLetterExclamation) && k.person == 0) {
        in_word& l = m.L();
        l.tf = 1;
        l.person = 1;
        l.number = 1;
        l.tense = 2;
        return WalkStep::Template();
    }
    return WalkStep::Resume();
}

// L gets tf 1 only when it started as 'V', has no kW32Mark1, is not kRoleCyrSmallI, and A also
// lacks kW32Mark1.
WalkStep code27(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const bool a_bit = has(m.A(), kW32Mark1);
    in_word& l = m.L();
    if (l.cat0 == 'V' && !has(l, kW32Mark1) && !a_bit && l.role != kRoleCyrSmallI) l.tf = 1;
    return WalkStep::Resume();
}

// An A from 'E' with no v_flag makes L a 'V' in both cat and group_cat, with v_flag cleared.
WalkStep code28(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.A().cat0 == 'E' && m.A().v_flag == 0) {
        in_word& l = m.L();
        l.cat = 'V';
        l.group_cat = 'V';
        l.v_flag = 0;
        m.refresh();
    }
    return WalkStep::Resume();
}

// Step S of codes 29 and 30.
void participle_step(in_word& l, bool after_k) {
    // tf is set only when none of after_k, kW32Mark1 and kClearsTf holds. Bit 4 of m_code is set
    // in every call.
    if (!(after_k || has(l, kW32Mark1) || has(l, kClearsTf))) l.tf = 1;
    l.m_code |= 4;
}

// An L with no person takes one from kPersonField when that field is nonzero. Otherwise the
// participle step runs when both are zero and L did not start as 'E', or whenever L has
// kLetterExclamation. after_k is true when the entry before r is 'K'.
WalkStep code29(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const bool after_k = m.at(m.r - 1).cat == 'K';
    in_word& l = m.L();
    const uint8_t person = static_cast<uint8_t>(field(l, kPersonField));
    if (l.person == 0 && person != 0)
        l.person = person;
    else if ((l.person == 0 && person == 0 && l.cat0 != 'E') || has(l, kLetterExclamation))
        participle_step(l, after_k);
    return WalkStep::Resume();
}

// after_k is passed as false here, so only kW32Mark1 or kClearsTf on L can hold tf back.
WalkStep code30(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (has(m.A(), kLetterExclamation)) participle_step(m.L(), false);
    return WalkStep::Resume();
}

// With kVerbSReading on L, A's cases come from L's kGovernedField. The template runs and the walk
// ends either way.
WalkStep code31(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const in_word& l = m.L();
    if (has(l, kVerbSReading)) {
        const uint8_t cases = static_cast<uint8_t>(field(l, kGovernedField));
        m.A().cases = cases;
    }
    m.apply_template();
    return WalkStep::EndWalk();
}

WalkStep code32(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (has(m.A(), kW36Mark27)) m.L().tf = 1;
    return WalkStep::EndWalk();
}

WalkStep code35(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.A().role == kRoleCyrSmallShortI) m.L().tense = 1;
    return WalkStep::Resume();
}

// Sets L's group_state to 'R', a value that code 39 tests.
WalkStep code36(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.L().group_state = 'R';
    return WalkStep::EndWalk();
}

// The move from j to r runs only when L's tf is set, and the walk ends either way.
WalkStep code37(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.L().tf != 0) m.move_seg(m.j, m.r, 1);
    return WalkStep::EndWalk();
}

// Code 41 also maps to this action. Any one of the three tests gives NextStart; otherwise the walk
// ends.
WalkStep code39(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.L().group_state == 'R' || p.terminator == '?' || m.at(m.j + 1).group_cat == 'Q')
        return WalkStep::NextStart();
    return WalkStep::EndWalk();
}

// L always gets person 3. When A's head is an 'N' with number 2 and L has no number, the head and
// L are both set to number 1.
WalkStep code40(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.L().person = 3;
    in_word* head = m.A().head;
    if (head != nullptr && head->cat == 'N' && head->number == 2 && m.L().number == 0) {
        head->number = 1;
        m.L().number = 1;
    }
    m.index_unchanged();
    return WalkStep::Resume();
}

WalkStep code42(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.at(m.j + 1).group_cat == 'Q') set(m.L(), kClauseVerb);
    return WalkStep::EndWalk();
}

// A always gets kRoleCyrSmallShortI. kPastForm18 and kW32Mark21 each write a text on the entry
// after j and set L's tense to 1; with both bits, "as" is written last and stays. Tense 2 with tf
// then follows only for an L that is not 'X' and still has tense 0, so either earlier branch
// blocks it.
WalkStep code44(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.A().role = kRoleCyrSmallShortI;
    const GramRecord gram = m.A().gram_en;
    if (has(gram, kPastForm18)) {
        grammar::set_tran(m.at(m.j + 1), ", that");
        m.L().tense = 1;
    }
    if (has(gram, kW32Mark21)) {
        grammar::set_tran(m.at(m.j + 1), "as");
        m.L().tense = 1;
    }
    in_word& l = m.L();
    if (has(gram, kW32Mark5) && has(gram, kPastForm19) && !has(gram, kW32Mark21) && l.cat != 'X' &&
        l.tense == 0) {
        l.tense = 2;
        l.tf = 1;
    }
    return WalkStep::EndWalk();
}

// kClauseVerb is read from A's gram_en and set on L. kPronounLetterT gives L tf 1, and L's person
// is always cleared.
WalkStep code45(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord gram = m.A().gram_en;
    in_word& l = m.L();
    if (has(gram, kClauseVerb)) set(l, kClauseVerb);
    if (has(gram, kPronounLetterT)) l.tf = 1;
    l.person = 0;
    return WalkStep::Resume();
}

// Acts only for a sentence ending in '?' or ':'. The last 'V' found scanning from r back to j gets
// kClauseVerb. For other terminators it returns before index_unchanged is called.
WalkStep code46(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (p.terminator != '?' && p.terminator != ':') return WalkStep::Resume();
    for (int k = m.r; k >= m.j; --k) {
        if (m.at(k).cat == 'V') {
            set(m.at(k), kClauseVerb);
            break;
        }
    }
    m.index_unchanged();
    return WalkStep::Resume();
}

WalkStep code49(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // An A of category 'L' right after a 'p' entry is left alone; the j > 1 test keeps j-1 at 1 or
    // more. In every other case L gets kClauseVerb.
    if (m.A().cat == 'L' && m.j > 1 && m.at(m.j - 1).cat == 'p') return WalkStep::Resume();
    set(m.L(), kClauseVerb);
    return WalkStep::Resume();
}

WalkStep code50(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord lg = m.L().gram_en;
    in_word& a = m.A();
    const GramRecord& ag = a.gram_en;
    // Any one of these bits on A or L stops the action before index_unchanged is called.
    if (has(ag, kClauseVerb) || has(ag, kGivesVFlag) || has(lg, kW32Mark15) ||
        has(lg, kW36Mark23) || has(lg, kClauseVerb) ||
        (has(ag, kW32Mark20) && !has(ag, kPrepositionReading)) || has(ag, kW32Mark2))
        return WalkStep::Resume();
    // The m_code must be zero or carry bit 2, 4 or 8. An m_code of 6 passes; 17 fails, since 17 &
    // 14 is 0.
    if ((a.m_code == 0 || (a.m_code & (8 | 4 | 2)) != 0) && a.mark != 'w') a.role = kRoleCyrSmallI;
    m.index_unchanged();
    return WalkStep::Resume();
}

WalkStep code51(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const uint8_t l_v = m.L().v_flag;
    const uint8_t l_role = m.L().role;
    in_word& a = m.A();
    const GramRecord& g = a.gram_en;
    // Any of these tests on A leaves it untouched.
    if ((a.m_code & 1) != 0 || a.v_flag != 0 || has(g, kClearsMCode1) || has(g, kClauseVerb) ||
        has(g, kW32Mark20) || has(g, kW32Mark2) || has(g, kW32Mark6))
        return WalkStep::Resume();
    // A takes kRoleCyrSmallI only when L has a v_flag or already has that role. Both were read
    // before A was looked at.
    if (l_v != 0 || l_role == kRoleCyrSmallI) a.role = kRoleCyrSmallI;
    return WalkStep::Resume();
}

// A verb after a negative word ("neither", "never"): a translation would
// put "no " before it; the English keeps the writer's words, and a past
// form loses its "having ".
void negate(in_word& w) {
    // Only a tense-1 word has its tf cleared; other tenses are left as they are.
    if (w.tense == 1) w.tf = 0;
}

WalkStep code53(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    negate(m.L());
    return WalkStep::Resume();
}

WalkStep code54(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    negate(m.A());
    return WalkStep::Resume();
}

WalkStep code55(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (has(m.L(), kW36Mark12)) {
        m.L().cat = 'A';
        m.refresh();
    }
    return WalkStep::Resume();
}

// An A that is 'b', has cases and did not start as 'p' loses its translation. L's person, number
// and tense are cleared in every case.
WalkStep code56(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    if (a.cat == 'b' && a.cases != 0 && a.cat0 != 'p') grammar::empty_tran(a);
    in_word& l = m.L();
    l.person = 0;
    l.number = 0;
    l.tense = 0;
    return WalkStep::Resume();
}

WalkStep code58(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.A().cat0 == 'd') set(m.L(), kClauseVerb);
    return WalkStep::Resume();
}

// kW36Mark23 on A makes it 'J' and sets bit 16 in L's m_code. A 'B' right after j becomes 'b', all
// before one refresh.
WalkStep code59(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (has(m.A(), kW36Mark23)) {
        m.A().cat = 'J';
        m.L().m_code |= 16;
        if (m.at(m.j + 1).cat == 'B') m.at(m.j + 1).cat = 'b';
        m.refresh();
    }
    return WalkStep::Resume();
}

// A gets kNumberLetterS and an m_code of exactly 2, which replaces any other m_code bits. L loses
// its number and person.
WalkStep code61(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    set(m.A(), kNumberLetterS);
    m.A().m_code = 2;
    m.L().number = 0;
    m.L().person = 0;
    return WalkStep::Resume();
}

WalkStep code64(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    // An A with sem bits 23 and 29 becomes 'A', and the value passed back is r + 1 - 4; with r = 9
    // that is 6.
    if (bit(a.sem, 23) && bit(a.sem, 29)) {
        a.cat = 'A';
        m.refresh();
        // The rule starts again at entry 4.
        return WalkStep::Resume(static_cast<int16_t>(m.r + 1 - 4));
    }
    const uint8_t next = m.afterA().cat;
    in_word& w = m.A();
    // A following 'N' or 'W' fixes A as 'F' in cat0, cat and group_cat, with tf, v_flag and two
    // bits cleared. Any other follower sets v_flag and tf instead.
    if (next == 'N' || next == 'W') {
        w.tf = 0;
        w.v_flag = 0;
        clear(w, kGivesHFlag);
        clear(w, kGivesTf);
        w.cat0 = w.cat = w.group_cat = 'F';
    } else {
        w.v_flag = 1;
        w.tf = 1;
    }
    // An A that is still 'e' after the branch above becomes 'E' in all three category fields.
    if (w.cat == 'e') {
        w.cat0 = w.cat = w.group_cat = 'E';
        m.refresh();
    }
    return WalkStep::SkipOne();
}

WalkStep code65(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.P().cat = 'D';
    m.refresh();
    return WalkStep::Resume();
}

// Acts only for an A from 'E' with zero v_flag and zero m_code. Here kW32Mark1 on L is tested
// before kW36Mark4, the reverse of codes 38 and 39 in the word table.
WalkStep code67(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord lg = m.L().gram_en;
    in_word& a = m.A();
    if (a.cat0 == 'E' && a.v_flag == 0 && a.m_code == 0) {
        if (has(lg, kW32Mark1))
            a.tf = 0;
        else if (has(lg, kW36Mark4))
            a.tf = 1;
    }
    // The refresh happens only when A has kW28Mark31 and L has kW36Mark23.
    if (has(a, kW28Mark31) && has(lg, kW36Mark23)) m.refresh();
    return WalkStep::Resume();
}

WalkStep code68(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Only refreshes; no field is written.
    if (has(m.at(m.j + 1), kPronounLetterI)) m.refresh();
    return WalkStep::Resume();
}

WalkStep code69(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    set(m.A(), kW32Mark1);
    return WalkStep::Resume();
}

WalkStep code70(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const int pi = m.r - 1;
    bool star = false;
    // The '*' scan covers j+1 up to, but not including, r-1. Finding one leaves P as it is.
    for (int k = m.j + 1; k < pi; ++k)
        if (m.at(k).cat == '*') star = true;
    if (!star) {
        in_word& pw = m.P();
        // A ',' or 'C' P becomes '&' unless its spacing is '='.
        if ((pw.cat == ',' || pw.cat == 'C') && pw.spacing != '=') pw.cat = '&';
    }
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code73(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // From j+1 up to r-1, each 'E' becomes 'e'. The scan stops at the first entry whose category
    // is 0xA3.
    for (int k = m.j + 1; k < m.r; ++k) {
        in_word& w = m.at(k);
        if (w.cat == 0xA3) break;
        if (w.cat == 'E') w.cat = 'e';
    }
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code74(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    bool changed_one = false;
    // Starts at j+2 and also stops at the first index for which exists is false. After the first
    // rename, each later step refreshes before reading its entry, and one last refresh covers the
    // final rename.
    for (int k = m.j + 2; k < m.r && m.exists(k); ++k) {
        if (changed_one) m.refresh();
        in_word& w = m.at(k);
        if (w.cat == 'E') {
            w.cat = 'e';
            changed_one = true;
        }
    }
    if (changed_one) m.refresh();
    return WalkStep::Resume();
}

WalkStep code77(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const uint8_t tense = m.at(m.j + 1).tense;
    // Only an L that started as 'e' copies the tense of the entry after j.
    if (m.L().cat0 == 'e') m.L().tense = tense;
    return WalkStep::Resume();
}

WalkStep code78(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    in_word& l = m.L();
    // Mark and role must be zero on both A and L, and letter_of must give 0xA4 for A and 0xA0 for
    // L. Then both get cases 2, mark 'P', and the texts "from" and "to".
    if (a.mark == 0 && a.role == 0 && l.mark == 0 && l.role == 0 && grammar::letter_of(a) == 0xA4 &&
        grammar::letter_of(l) == 0xA0) {
        a.cases = 2;
        l.cases = 2;
        a.mark = 'P';
        l.mark = 'P';
        grammar::set_tran(a, "from");
        grammar::set_tran(l, "to");
    }
    return WalkStep::Resume();
}

WalkStep code80(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // L's tense is read before K is written. K gets tense 1 only when L is tense 1, but "be" is
    // always written.
    const bool present = m.L().tense == 1;
    in_word& k = m.at(m.j + 1);
    if (present) k.tense = 1;
    grammar::set_tran(k, "be");
    return WalkStep::Resume();
}

WalkStep code81(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const in_word& k = m.at(m.j + 1);
    const uint8_t tense = k.tense;
    const uint8_t tf = k.tf;
    in_word& l = m.L();
    // L takes tense and tf from the entry after j only when L has no tense and that entry has one.
    if (tense != 0 && l.tense == 0) {
        l.tense = tense;
        l.tf = tf;
    }
    return WalkStep::Resume();
}

WalkStep code82(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const bool a_bit = has(m.A(), kGivesTense1);
    // L gets tf 1 only when A has kGivesTense1 and L is already tense 1.
    if (a_bit && m.L().tense == 1) m.L().tf = 1;
    return WalkStep::Resume();
}

WalkStep code87(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord ag = m.A().gram_en;
    const bool w18_8 = has(ag, kPastForm18) && has(ag, kGivesTense1);
    // The first matching branch wins: a clause verb with j above 5, then an A from 's', then kTime
    // with kGivesTense1, then a 'V' or 'x' L with both kPastForm18 and kGivesTense1, then an L
    // already in tense 1, which loses bit 2 of m_code.
    if (has(ag, kClauseVerb) && m.j > 5) {
        m.A().role = '1';
    } else if (m.A().cat0 == 's') {
        m.A().cat = m.A().cat0;
        m.refresh();
    } else if (has(ag, kTime) && has(ag, kGivesTense1)) {
        if (m.L().tense == 0) {
            m.L().tense = 2;
            m.L().tf = 1;
        }
    } else if (m.L().cat == 'V' && w18_8) {
        m.L().tense = 1;
    } else if (m.L().cat == 'x' && w18_8) {
        m.L().cat = 'X';
        m.L().tense = 1;
        m.refresh();
    } else if (m.L().tense == 1) {
        m.L().m_code &= static_cast<uint8_t>(~2u);
    } else {
        const uint8_t a_tense = m.A().tense;
        // A translation would put "no " before L after a negative word and
        // "nor " after "nor"; the English keeps the writer's words.
        const bool negative = has(ag, kNegation);
        // Only the final branch reads A's tense. A negative A skips both the tense-1 branch and
        // the empty-translation branch.
        if (!negative && has(ag, kW28Mark31) && a_tense != 2) {
            m.L().tense = 1;
            m.L().tf = 1;
        } else if (!negative && has(ag, kW24Mark21) && m.L().cat != 'X') {
            m.L().m_code |= 16;
            grammar::empty_tran(m.A());
        }
        // Tense 2 on A runs after those tests whatever they chose. L gets tense 2, tf 1 and pmark
        // 'F', and a 'y' L becomes 'x'.
        if (a_tense == 2) {
            m.L().tense = 2;
            if (m.L().cat == 'y') {
                m.L().cat = 'x';
                m.refresh();
            }
            m.L().tf = 1;
            m.L().pmark = 'F';
        }
    }
    return WalkStep::Resume();
}

WalkStep code90(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const in_word& a = m.A();
    in_word& l = m.L();
    // The first pair of matching bits on A and L decides L's role: sem bit 11, then kAtMark, then
    // sem bit 27, then sem bit 28. When none match, the role is left as it is.
    if (bit(a.sem, 11) && bit(l.sem, 11))
        l.role = kRoleCyrSmallDe;
    else if (has(a, kAtMark) && has(l, kAtMark))
        l.role = kRoleCyrA;
    else if (bit(a.sem, 27) && bit(l.sem, 27))
        l.role = '1';
    else if (bit(a.sem, 28) && bit(l.sem, 28))
        l.role = '2';
    // A 'd' L becomes 'D' with a refresh; any other L leads to index_unchanged.
    if (l.cat == 'd') {
        l.cat = 'D';
        m.refresh();
    } else {
        m.index_unchanged();
    }
    return WalkStep::Resume();
}

WalkStep code91(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // segment91_role decides. The program variant's grammar_role_w16_bit10 setting lets kName
    // count as well.
    if (grammar::segment91_role(m.L(), program_variant().grammar_role_w16_bit10))
        m.L().role = kRoleCyrSmallEn;
    return WalkStep::Resume();
}

WalkStep code95(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.A().cat = 'M';
    m.L().cat = 'P';
    m.move_seg(m.j, m.r, 1);
    return WalkStep::EndWalk();
}

// Codes 47, 63 and 79 have no entry: they act as code 0.  Code 88 would put
// "no " before a verb after a negative word ("Neither sound nor thoughts
// can" with "no can"); the English keeps the writer's words, so it does
// nothing.
constexpr CodedActionEntry kSegmentActions[] = {
    {1, code1},     {2, code2},     {3, code3},     {4, code4},    {5, code5},    {6, code6},
    {7, code7},     {9, code9},     {10, code10},   {11, code11},  {12, code12},  {13, code13},
    {14, code14},   {15, code15},   {17, code17},   {19, code19},  {20, code20},  {21, code21},
    {22, end_rule}, {23, code23},   {24, code24},   {25, code25},  {26, code26},  {27, code27},
    {28, code28},   {29, code29},   {30, code30},   {31, code31},  {32, code32},  {35, code35},
    {36, code36},   {37, code37},   {38, end_rule}, {39, code39},  {40, code40},  {41, code39},
    {42, code42},   {43, end_rule}, {44, code44},   {45, code45},  {46, code46},  {49, code49},
    {50, code50},   {51, code51},   {53, code53},   {54, code54},  {55, code55},  {56, code56},
    {58, code58},   {59, code59},   {61, code61},   {64, code64},  {65, code65},  {66, end_rule},
    {67, code67},   {68, code68},   {69, code69},   {70, code70},  {71, nothing}, {72, nothing},
    {73, code73},   {74, code74},   {75, end_rule}, {77, code77},  {78, code78},  {80, code80},
    {81, code81},   {82, code82},   {87, code87},   {88, nothing}, {90, code90},  {91, code91},
    {95, code95},
};

}  // namespace

namespace grammar {

std::span<const CodedActionEntry> pass3_segment_actions() { return kSegmentActions; }

bool segment91_role(const in_word& last, bool with_w16_bit10) {
    const GramRecord& g = last.gram_en;
    // Any one of the country, region or city bits is enough. kName counts only when with_w16_bit10
    // is true.
    return has(g, kCountry) || has(g, kRegion) || has(g, kCity) ||
           (with_w16_bit10 && has(g, kName));
}

void walk_segment_table(CParser& p, const RuleTable& table) {
    // A table with no rules does nothing, and no walk is begun.
    if (table.rules == nullptr) return;
    rowcount::walk_begins(table.rules, p);
    RuleIndex* index = BeginWalk(table);
    size_t k = 0;
    // Row k is known to be the index's next row (nothing has run since it
    // said so).
    bool known_next = false;
    // The rule list ends at the first rule whose pattern is nullptr; k counts the rows alongside
    // it.
    for (const ParseRule* rule = table.rules; rule->pattern != nullptr; ++rule, ++k) {
        if (PassOverRows(p, index, rule, k, known_next, false)) continue;
        // restarts counts, for this rule only, every step that did not move past its start. It is
        // not reset between matches.
        int restarts = 0;
        int s = 0;
        // s is the start index. word_count is read again on each pass, and s stays one short of
        // it.
        while (p.classes != nullptr && s < p.word_count - 1) {
            const int16_t e = NextMatch(p, index, k, *rule, s, p.word_count - 1);
            // A result of 0 from NextMatch ends this rule's matches.
            if (e == 0) break;
            rowcount::acted(table.rules, static_cast<int>(k));
            const CodedAction action = WalkAction(index, table, rule->op);
            int next = s + 1;
            // With no coded action for this rule's op, the rule's own template is used instead.
            if (action == nullptr) {
                // Only a template rule's own match refreshes the array here;
                // a coded action refreshes where it says so.
                if (rule->templ != nullptr)
                    p.ApplyTemplate(p.words, p.classes, static_cast<int16_t>(s), e, rule->pattern,
                                    rule->templ);
                if (p.changed) p.RefreshWords();
                WordArrayChanged();
            } else {
                const RuleMatch match{static_cast<int16_t>(s), e, rule};
                // Cleared before each action, so only an action that sets it, such as end_rule,
                // leaves it true.
                p.index_unchanged = false;
                const WalkStep step = action(p, match);
                const std::optional<int> to = TakeWalkStep(p, match, step);
                MatchActedOn(p, step);
                // An empty result from TakeWalkStep ends the whole table walk, not just this rule.
                if (!to) return;
                next = *to;
            }
            // A walk that comes back to where it was, or before, may do so
            // only a bounded number of times.
            if (next <= s && ++restarts > kMaxSegmentRestarts) break;
            // A negative next is clamped to 0.
            s = next < 0 ? 0 : next;
        }
    }
}

}  // namespace grammar
