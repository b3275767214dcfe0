// The coded actions of grammar pass 1's table over the phrase groups.  A, L,
// P and the entries are group records here; a group's main word is its
// `head`.
#include "app/program_variant.h"
#include "parser/grammar_actions.h"
#include "words/gram_bits.h"

using namespace gram_bits;

using grammar::bit;
using grammar::Match;
using grammar::set_bit;

namespace {

WalkStep code1(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& k = m.at(m.j + 1);
    // Code1 retags the entry right after A as class 'F' and marks it only when that entry carries
    // a past form, but it calls refresh on every path.
    if (has_any(k, kPastForms)) {
        set(k, kW32Mark2);
        k.cat = 'F';
    }
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code2(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord gram = m.A().gram_en;
    const bool singular = m.L().number == 0;
    // Both tests use the grammar copied above and L's number as it was on entry. With Mark13 and a
    // singular L, both blocks run, so L can go from 'Z' to 'V' and also get m_code 8.
    if ((has(gram, kW32Mark12) || has(gram, kW32Mark13)) && singular) {
        if (m.L().cat == 'Z') {
            m.L().cat = 'V';
            m.refresh();
        }
        m.A().role = kRoleCyrSmallBe;
    }
    if (has(gram, kW32Mark13) && singular) {
        // tf is raised only when A's tense is exactly 1; any other tense leaves tf untouched.
        if (m.A().tense == 1) m.A().tf = 1;
        if (m.P().cat == 'R') {
            m.P().cat = 'M';
            m.refresh();
        }
        m.L().m_code = 8;
    }
    return WalkStep::Resume();
}

// Codes 3 and 27 share their end: the verb, the 's' mark and the move of
// the group behind the verb.
void verb_and_move(Match& m, bool o_to_s) {
    if (m.L().cat == 'X') grammar::empty_tran(m.L());
    m.P().cat = 's';
    in_word& k = m.at(m.j + 1);
    // 'M' and the byte 0xAC both become 'R', while 'O' turns into 'S' only when code27 asks for
    // it.
    if (k.cat == 'M' || k.cat == 0xAC)
        k.cat = 'R';
    else if (o_to_s && k.cat == 'O')
        k.cat = 'S';
    // Match::move_seg returns without moving when j+1 is not below the word count or when r
    // exceeds it, so the group stays in place at the sentence end.
    m.move_seg(m.j + 1, m.r - 1, 1);
}

WalkStep code3(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord gram = m.A().gram_en;
    // Code3 needs both Mark5 and a past form, while code27 needs only kPastForm19.
    if (has(gram, kW32Mark5) && has_any(gram, kPastForms)) {
        m.A().cat = 'V';
        verb_and_move(m, false);
    }
    return WalkStep::Resume();
}

WalkStep code27(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (has(m.A(), kPastForm19)) verb_and_move(m, true);
    return WalkStep::Resume();
}

WalkStep code4(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    // Only a past form on A turns A into a verb, tags L as 'J' and clears A's v_flag; otherwise
    // nothing changes and refresh is skipped.
    if (has_any(a, kPastForms)) {
        a.cat = 'V';
        m.L().cat = 'J';
        set(a, kClauseVerb);
        a.v_flag = 0;
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code5(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord gram = m.A().gram_en;
    // All three must fail: no past form, no Mark5, and L's group class other than 'T'.
    if (!has_any(gram, kPastForms) && !has(gram, kW32Mark5) && m.L().group_cat != 'T') {
        m.at(m.j + 1).cat = 'O';
        if (m.L().cat == 'Z') m.L().cat = 'N';
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code6(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // This early exit skips refresh and returns a plain Resume, unlike the Resume(1) at the end.
    if (m.L().cat == 'X' && m.at(m.r + 1).cat == 'E') return WalkStep::Resume();
    if (m.L().cat == 'Z') m.L().cat = 'V';
    if (has(m.A(), kW32Mark12)) {
        // b starts at A, so A itself becomes 'b' when no 'B' lies strictly between A and L. With
        // 'B' at j+2 and j+4, the later one, j+4, is retagged.
        int b = m.j;
        for (int k = m.j + 1; k < m.r; ++k)
            if (m.at(k).cat == 'B') b = k;
        m.at(b).cat = 'b';
        m.A().role = kRoleCyrSmallBe;
    }
    m.refresh();
    // This is the only exit of code6 that passes 1 to Resume.
    return WalkStep::Resume(1);
}

WalkStep code7(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Code7 changes nothing and only chooses between the template and resuming.
    return has(m.A(), kW32Mark12) ? WalkStep::Template() : WalkStep::Resume();
}

WalkStep code8(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.L().cat == 'Z') m.L().cat = 'V';
    // The role is set before the Mark12 test, so it stays on the template path too, where refresh
    // is skipped.
    m.A().role = kRoleCyrSmallBe;
    if (has(m.A(), kW32Mark12)) return WalkStep::Template();
    m.refresh();
    return WalkStep::Resume();
}

// The first entry after A, up to and including L, of class 's'; entry r+1
// when there is none.
int first_s_through_L(Match& m) {
    // first_of_class also returns r+1 when it meets a missing entry before any 's', because its
    // scan stops at the first null word.
    const int k = m.first_of_class(m.j + 1, m.r + 1, 's');
    return k;
}

WalkStep code9(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const int k = first_s_through_L(m);
    in_word& a = m.A();
    // A past form or kGivesVFlag on A makes the 's' entry 'J' and marks A as the clause verb;
    // otherwise the entry becomes 'L' and L is marked. With no 's' entry, entry r+1 is retagged,
    // or the scratch blank when r+1 holds no word.
    if (has_any(a, kPastForms) || has(a, kGivesVFlag)) {
        m.at(k).cat = 'J';
        set(m.A(), kClauseVerb);
    } else {
        m.at(k).cat = 'L';
        set(m.L(), kClauseVerb);
    }
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code10(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    const GramRecord gram = a.gram_en;
    // A with semantic bit 19 and Mark20 is left alone here; code56 acts on exactly that pair.
    if (bit(a.sem, 19) && has(gram, kW32Mark20)) return WalkStep::Resume();
    // The L reading takes precedence, so the Mark5 and form-19 branch runs only when it is absent.
    if (has(gram, kLReading)) {
        const uint8_t person = a.person;
        m.L().person = person;
        m.A().cat = 'l';
        m.refresh();
    } else if (has(gram, kW32Mark5) && has(gram, kPastForm19)) {
        m.P().cat = 's';
        m.L().tense = 2;
        m.L().tf = 1;
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code11(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The clause-verb mark needs a past form on A; the 's' retag further needs the letter-s mark
    // on P.
    if (!has_any(m.A(), kPastForms)) return WalkStep::Resume();
    set(m.A(), kClauseVerb);
    if (has(m.P(), kNumberLetterS)) {
        m.at(first_s_through_L(m)).cat = 'J';
        m.L().tense = 2;
        m.L().tf = 1;
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code12(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    return has_any(m.A(), kPastForms) ? WalkStep::Resume() : WalkStep::Template();
}

WalkStep code13(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word* head = m.A().head;
    // The head may be null, and then nothing changes. The role goes to the head word, not to the
    // group record A.
    if (head != nullptr && has_any(*head, kPastForms)) {
        head->role = kRoleCyrSmallShortI;
        m.at(m.j + 1).cat = 'J';
        if (has(*head, kPastForm18)) {
            // set_tran writes into the next entry's own buffer and truncates to fit.
            grammar::set_tran(m.at(m.j + 1), ", that");
            m.L().tense = 1;
        }
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code14(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // L's tense is cleared on every path, but tf is only ever raised here, never cleared.
    const bool excluded = m.L().cat0 == 'G' || m.P().cat == 'b';
    if (!excluded) {
        const in_word& a = m.A();
        if ((a.m_code & 2) != 0 || has(a, kW32Mark5) || has(a, kW32Mark12)) m.L().tf = 1;
    }
    m.L().tense = 0;
    return WalkStep::Resume();
}

WalkStep code15(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const uint8_t tense = m.A().tense;
    in_word& l = m.L();
    // A's tense is copied unchecked, and L is forced to third person.
    l.tense = tense;
    l.person = 3;
    l.cat = 'V';
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code16(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    set(m.A(), kGivesVFlag);
    return WalkStep::Template();
}

WalkStep code17(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    // next_is_p is read before A's class is rewritten.
    const bool next_is_p = m.afterA().cat == 'P';
    // The plural 'v' reading needs all four: the s-reading, a nonzero person, no W24 mark 23, and
    // a following entry that is not 'P'.
    if (has(a, kVerbSReading) && a.person != 0 && !has(a, kW24Mark23) && !next_is_p) {
        a.cat = 'v';
        a.tf = 1;
        a.number = 1;
        a.v_flag = 0;
        // A set pmark cancels the tf just raised and clears h_flag as well.
        if (a.pmark != 0) {
            a.pmark = 0;
            a.tf = 0;
            a.h_flag = 0;
        }
        a.m_code = 0;
    } else {
        a.cat = 'V';
    }
    // Mark3 resets these fields whichever branch ran above.
    if (has(a, kW32Mark3)) {
        clear(a, kGivesVFlag);
        a.pmark = 0;
        a.tf = 0;
        a.h_flag = 0;
        a.v_flag = 0;
        a.m_code = 0;
    }
    set(a, kGivesVFlag);
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code18(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    // Code18 is code17's plural branch without its other tests and pmark handling, but it fixes
    // person at 3.
    if (has(a, kVerbSReading)) {
        a.cat = 'v';
        a.tf = 1;
        a.number = 1;
        a.person = 3;
        a.v_flag = 0;
        a.m_code = 0;
    }
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code19(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& next = m.afterA();
    if (has(next, kW32Mark15)) next.cat = 'U';
    // Code19 moves r-j-2 entries. For j=3 and r=7 this is move_seg(4, 5, 2); when r is j+2 the
    // count is 0 and move_seg does nothing.
    m.move_seg(m.j + 1, m.j + 2, m.r - m.j - 2);
    return WalkStep::Resume();
}

WalkStep code23(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const uint8_t person = m.A().person;
    const uint8_t number = m.A().number;
    m.L().person = person;
    m.L().number = number;
    return WalkStep::Template();
}

WalkStep code24(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    // The test r - j < 2 stops code24 when L is directly after A. A with no cases or a set h_flag
    // also resumes without the template.
    if (a.cases == 0 || a.h_flag != 0 || m.r - m.j < 2) return WalkStep::Resume();
    const bool l_bit = has(m.L(), kTime);
    // The instrumental role needs the time mark on both A and L, but the template is applied
    // either way.
    if (has(m.A(), kTime) && l_bit) m.A().role = kRoleInstrumental;
    return WalkStep::Template();
}

WalkStep code25(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.A().h_flag != 0) return WalkStep::Resume();
    m.A().cat = 'J';
    // A has just become 'J', so the search for 'E' effectively starts at j+1. With no 'E' before
    // L, the index is r, and L itself takes the verb fields.
    in_word& k = m.at(m.first_of_class(m.j, m.r, 'E'));
    k.cat = 'V';
    k.gender = 0;
    k.m_code = 1;
    k.person = 3;
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code26(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (has(m.A(), kW32Mark13)) {
        m.at(m.j + 1).cat = 'M';
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code30(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word* head = m.A().head;
    // A null head takes the else branch.
    if (head != nullptr && head->cat0 == 'G') {
        m.L().cat = 'M';
    } else {
        const bool article_group = m.A().group_cat == 'T';
        // change_wrd runs only on this branch, after L's class is set.
        m.L().cat = article_group ? 0x99 : 'O';
        m.change_wrd(m.j, m.r);
    }
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code31(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The scan runs from L down to j+1, so only the 'G' nearest L becomes 'N', and A is never
    // examined.
    for (int k = m.r; k > m.j; --k) {
        if (m.at(k).cat == 'G') {
            m.at(k).cat = 'N';
            break;
        }
    }
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code32(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The template's return value is ignored. Match::apply_template does nothing when the rule has
    // no template, and Resume(2) is returned regardless.
    m.apply_template();
    return WalkStep::Resume(2);
}

WalkStep code33(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    // The 'e' to 'E' change stays even when code33 exits early.
    if (a.cat0 == 'e') a.cat0 = 'E';
    const uint8_t a_cat0 = a.cat0;
    const uint8_t a_m_code = a.m_code;
    if (m.L().cat != a_cat0) return WalkStep::Resume();
    const bool b_after = m.at(m.r + 1).cat == 'B';
    // A following 'B' always stops code33. m_code 1 stops it only when L is not 'E'; for example,
    // A.cat0 'e' normalised to 'E' with L 'E' goes on to tag L as a verb.
    if (b_after || (a_m_code == 1 && m.L().cat != 'E')) return WalkStep::Resume();
    m.L().cat = 'V';
    m.L().v_flag = 0;
    m.refresh();
    // NextStart is returned only when L was retagged; every early exit resumes.
    return WalkStep::NextStart();
}

WalkStep code34(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    const uint8_t a_cat0 = a.cat0;
    // Code34 goes on when A and L agree in person, or when A's mark is 'p'.
    if (a.person != m.L().person && m.A().mark != 'p') return WalkStep::Resume();
    // A with cat0 'E' or 'G' still returns NextStart but leaves L unchanged.
    if (a_cat0 != 'E' && a_cat0 != 'G') {
        m.L().cat = 'V';
        m.refresh();
    }
    return WalkStep::NextStart();
}

WalkStep code35(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The search runs from j+1 up to L; with no 'E' found, L itself becomes the verb.
    in_word& k = m.at(m.first_of_class(m.j + 1, m.r, 'E'));
    k.cat = 'V';
    k.v_flag = 0;
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code36(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.L().tense = 2;
    return WalkStep::Template();
}

WalkStep code37(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& pw = m.P();
    // Code37 makes P 'P' when it has a preposition reading, otherwise 'A'.
    pw.cat = has(pw, kPrepositionReading) ? 'P' : 'A';
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code38(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The search runs from A up to L; when no 'Z' is found, L itself becomes 'N'.
    m.at(m.first_of_class(m.j, m.r, 'Z')).cat = 'N';
    m.refresh();
    return WalkStep::EndWalk();
}

WalkStep code40(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const int k = m.first_of_class(m.j, m.r, 'Z');
    const uint8_t k_number = m.at(k).number;
    in_word* head = m.at(m.j + 1).head;
    // A null head counts as disagreement. For example, head number 1 and 'Z' number 1 give 'N',
    // while head number 0 and 'Z' number 1 give 'V'.
    const bool agree = head != nullptr && head->number == k_number;
    m.at(k).cat = agree ? 'N' : 'V';
    m.refresh();
    return WalkStep::EndWalk();
}

WalkStep code41(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.L().cat = m.L().number != 0 ? 'N' : 'V';
    m.refresh();
    return WalkStep::EndWalk();
}

WalkStep code42(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& k = m.at(m.first_of_class(m.j, m.r, 'Z'));
    // Code42 retags a 'Z' with number 0, and code47 retags one with any other number.
    if (k.number == 0) {
        k.cat = 'V';
        m.refresh();
    }
    return WalkStep::EndWalk();
}

WalkStep code43(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    // The program variant chooses whether grammar bits or translation letters decide. A result of
    // 0 leaves A's class unchanged.
    const unsigned char c = grammar::group43_class(a, program_variant().grammar_adjective_n);
    if (c != 0) {
        a.cat = c;
        if (c == 'N') set(a, kW32Mark12);
    }
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code44(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const int k = m.first_of_class(m.j + 1, m.r, 'Z');
    // t searches only between A and the 'Z' entry. When no 'N' comes first, t equals k, and the
    // 'Z' entry's own head is compared.
    const int t = m.first_of_class(m.j + 1, k, 'N');
    const uint8_t k_number = m.at(k).number;
    in_word* head = m.at(t).head;
    const bool agree = head != nullptr && head->number == k_number;
    m.at(k).cat = agree ? 'N' : 'V';
    m.refresh();
    return WalkStep::NextStart();
}

WalkStep code45(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& l = m.L();
    // A missing translation gives 'A', since tran_has returns false for a null tran.
    l.cat = (grammar::tran_has(l, 'N') || grammar::tran_has(l, 'n')) ? 'N' : 'A';
    m.refresh();
    return WalkStep::NextStart();
}

WalkStep code46(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.P().cat = 'P';
    // change_wrd is called with L-1 as its second index, where code30 passes L.
    m.change_wrd(m.j, m.r - 1);
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code47(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& k = m.at(m.first_of_class(m.j, m.r, 'Z'));
    if (k.number != 0) k.cat = 'V';
    m.refresh();
    return WalkStep::EndWalk();
}

WalkStep code48(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const bool w24_9 = has(m.A(), kGivesVFlag);
    // kGivesVFlag on A, as set by code16, code17 or code58, chooses 'g' over 'N'.
    m.P().cat = w24_9 ? 'g' : 'N';
    m.refresh();
    return WalkStep::EndWalk();
}

WalkStep code49(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word* head = m.A().head;
    if (head != nullptr && head->cat == 'N' && bit(head->sem, 6))
        set_bit(m.at(m.first_of_class(m.j, m.r, 'X')).sem, 6);
    return WalkStep::Resume();
}

WalkStep code50(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    set(m.A(), kClauseVerb);
    // join marks P and the entry after A with '=' spacing, which makes code60 and code61 skip
    // them.
    m.join(m.P());
    m.join(m.afterA());
    in_word& a = m.A();
    // A becomes a verb only when it is still 'X', has a person, and has tense 0.
    if (a.cat == 'X' && a.person != 0 && a.tense == 0) {
        a.cat = 'V';
        set_field(a, kSecondGovernedField, 16);
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code51(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    int k = m.r;
    // The split point is the first ',' or 'C' strictly between A and L, else L. A 'C' right after
    // that point also becomes ';'.
    for (int i = m.j + 1; i < m.r; ++i) {
        const uint8_t c = m.at(i).cat;
        if (c == ',' || c == 'C') {
            k = i;
            break;
        }
    }
    m.at(k).cat = ';';
    if (m.at(k + 1).cat == 'C') m.at(k + 1).cat = ';';
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code52(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // L itself is included, so a comma ending the match is joined too.
    for (int k = m.j + 1; k <= m.r; ++k)
        if (m.at(k).cat == ',') m.join(m.at(k));
    return WalkStep::Resume();
}

WalkStep code53(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const int k = m.first_of_class(m.j + 1, m.r, 'V');
    const GramRecord gram = m.at(k).gram_en;
    // The segment move uses k+1 and r-k. For k=5 and r=8 this is move_seg(5, 6, 3); when no 'V'
    // precedes L, k is r and the count of 0 moves nothing.
    if (has(gram, kClauseVerb) && !has(gram, kGivesVFlag)) m.move_seg(k, k + 1, m.r - k);
    return WalkStep::Resume();
}

WalkStep code54(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    return m.P().group_cat == 'T' ? WalkStep::Resume() : WalkStep::Template();
}

WalkStep code55(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (has(m.L(), kGivesTense1)) m.A().tense = 1;
    return WalkStep::Resume();
}

WalkStep code56(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    // This is the same test as code10's early exit.
    if (bit(a.sem, 19) && has(a, kW32Mark20)) {
        grammar::empty_tran(m.L());
        set(m.L(), kPronounLetterSmallX);
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code57(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Code57 acts only when L has the s-reading; A then takes the plural 'v' reading.
    if (!has(m.L(), kVerbSReading)) return WalkStep::Resume();
    in_word& a = m.A();
    a.cat = 'v';
    set_field(a, kGovernedField, 2);
    set(a, kVerbSReading);
    a.number = 1;
    in_word& l = m.L();
    l.cat = 'V';
    l.tense = 0;
    l.v_flag = 0;
    // As in code17, a set pmark clears tf and h_flag.
    if (l.pmark != 0) {
        l.pmark = 0;
        l.tf = 0;
        l.h_flag = 0;
    }
    l.m_code = 8;
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code58(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.A().cat = 'V';
    const bool last = m.is_last_in_queue(m.r);
    const uint8_t next = m.after(m.L()).cat;
    // L gets byte 0x87 when it ends the queue or is followed by 'C' or ','. after returns the
    // zeroed scratch for a last entry, so its class is 0 there.
    m.L().cat = (last || next == 'C' || next == ',') ? 0x87 : 'V';
    set(m.A(), kGivesVFlag);
    set(m.L(), kGivesVFlag);
    // A's number and tense are copied to L after both are marked.
    const uint8_t number = m.A().number;
    const uint8_t tense = m.A().tense;
    m.L().number = number;
    m.L().tense = tense;
    m.refresh();
    return WalkStep::SkipOne();
}

bool is_comma_or_c(uint8_t c) { return c == ',' || c == 'C'; }

WalkStep code60(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The scan stops at '*' or before r-1. Commas joined with '=' spacing are skipped.
    for (int k = m.j; k < m.r - 1 && m.at(k).cat != '*'; ++k) {
        in_word& w = m.at(k);
        if (!is_comma_or_c(w.cat) || w.spacing == '=') continue;
        // A comma or 'C' survives only when the entry before it is 'V'.
        if (m.at(k - 1).cat != 'V') m.at(k).cat = '&';
    }
    m.refresh();
    return WalkStep::Resume();
}

// Membership test against a NUL-terminated list, so a byte 0 never matches.
bool in_set(uint8_t c, const char* set) {
    for (; *set != 0; ++set)
        if (static_cast<uint8_t>(*set) == c) return true;
    return false;
}

WalkStep code61(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const uint8_t a_cat = m.A().cat;
    // The scan starts at A's successor when A is 'N' or 'P', otherwise one entry further.
    const int from = (a_cat == 'N' || a_cat == 'P') ? m.j + 1 : m.j + 2;
    for (int k = from; k < m.r - 1 && m.at(k).cat != '*'; ++k) {
        const uint8_t c = m.at(k).cat;
        const uint8_t spacing = m.at(k).spacing;
        if (!is_comma_or_c(c) || spacing == '=') continue;
        // A separator stays when the next entry is in this list, when the entry two on is 'E', or
        // when the one before is in "EFVM".
        if (in_set(m.at(k + 1).cat, "EGFgPpSJ")) continue;
        if (m.at(k + 2).cat == 'E') continue;
        if (in_set(m.at(k - 1).cat, "EFVM")) continue;
        m.at(k).cat = '&';
    }
    m.refresh();
    return WalkStep::Resume(1);
}

WalkStep code63(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The search runs from A up to L, defaulting to L. The role is set only when cat0 is 'e'.
    in_word& k = m.at(m.first_of_class(m.j, m.r, 'E'));
    k.cat = 'e';
    if (k.cat0 == 'e') k.role = 'n';
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code64(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.A().cases == 0) {
        m.A().cat = 'J';
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code65(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& l = m.L();
    l.cat = 'V';
    l.tense = 1;
    l.v_flag = 0;
    l.tf = 1;
    // L is retagged before the move, so the changed record travels with the segment.
    m.move_seg(m.j + 1, m.r, 1);
    return WalkStep::Resume();
}

WalkStep code66(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& k = m.at(m.j + 1);
    // A following 'N' lets code66 go on only when its head is capitalised or carries W28 mark 31.
    // A null head resumes at once, and any other class proceeds.
    if (k.cat == 'N') {
        const in_word* head = k.head;
        const bool any = head != nullptr && (has(*head, kCapitalised) || has(*head, kW28Mark31));
        if (!any) return WalkStep::Resume();
    }
    if (m.A().cat == 'Y') m.A().cat = 'V';
    if (m.P().cat == 'B') m.P().cat = 'b';
    in_word& a = m.A();
    a.role = kRoleCyrSmallHa;
    if (a.tense != 0) a.tf = 1;
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code67(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Code67 tests the entry two after A, not L.
    return m.at(m.j + 2).group_cat == 'T' ? WalkStep::Resume() : WalkStep::Template();
}

WalkStep code69(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word* head = m.A().head;
    // As in code13, a null head or a head without a past form takes the 'L' branch.
    if (head != nullptr && has_any(*head, kPastForms)) {
        m.P().cat = 'J';
        head->role = kRoleCyrSmallShortI;
    } else {
        m.P().cat = 'L';
    }
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code70(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    return m.L().group_cat == 'T' ? WalkStep::Resume() : WalkStep::Template();
}

// Pairs code numbers with their actions in ascending order; pass1_group_actions exposes this array
// as a span.
constexpr CodedActionEntry kGroupActions[] = {
    {1, code1},   {2, code2},   {3, code3},   {4, code4},   {5, code5},   {6, code6},
    {7, code7},   {8, code8},   {9, code9},   {10, code10}, {11, code11}, {12, code12},
    {13, code13}, {14, code14}, {15, code15}, {16, code16}, {17, code17}, {18, code18},
    {19, code19}, {23, code23}, {24, code24}, {25, code25}, {26, code26}, {27, code27},
    {30, code30}, {31, code31}, {32, code32}, {33, code33}, {34, code34}, {35, code35},
    {36, code36}, {37, code37}, {38, code38}, {40, code40}, {41, code41}, {42, code42},
    {43, code43}, {44, code44}, {45, code45}, {46, code46}, {47, code47}, {48, code48},
    {49, code49}, {50, code50}, {51, code51}, {52, code52}, {53, code53}, {54, code54},
    {55, code55}, {56, code56}, {57, code57}, {58, code58}, {60, code60}, {61, code61},
    {63, code63}, {64, code64}, {65, code65}, {66, code66}, {67, code67}, {69, code69},
    {70, code70},
};

}  // namespace

namespace grammar {

std::span<const CodedActionEntry> pass1_group_actions() { return kGroupActions; }

unsigned char group43_class(const in_word& a, bool by_grammar) {
    if (by_grammar) {
        // The noun reading or the letter 'N' is checked before the adverb one, so a word with both
        // yields 'N'.
        if (has(a, kNounReading)) return 'N';
        if (has(a, kAdverbReading)) return 'D';
        return 0;
    }
    if (tran_has(a, 'N')) return 'N';
    if (tran_has(a, 'D')) return 'D';
    return 0;
}

}  // namespace grammar
