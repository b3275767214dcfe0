// The coded actions of grammar pass 1's last table, over the words again
// after the phrase groups are undone: adjectives, prepositions, the cases
// prepositions govern and the role letters the generator reads.
#include "app/program_variant.h"
#include "parser/grammar_actions.h"
#include "words/gram_bits.h"

using namespace gram_bits;

using grammar::bit;
using grammar::letter_of;
using grammar::Match;

namespace {

WalkStep code1(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Only L's tf is set: there is no rebuild and no index change.
    m.L().tf = 1;
    return WalkStep::Resume();
}

WalkStep code2(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // When A carries w32 mark 12, L becomes 'b' and A takes the role kRoleCyrSmallBe.
    if (has(m.A(), kW32Mark12)) {
        m.L().cat = 'b';
        m.A().role = kRoleCyrSmallBe;
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code3(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const bool a_ok = has(m.A(), kW28Mark31);
    const in_word& l = m.L();
    // All four tests must hold: A's w28 mark 31, and L's w24 mark 23, capital and sem bit 20. The
    // step is SkipOne whether or not anything was written.
    if (a_ok && has(l, kW24Mark23) && has(l, kCapitalised) && bit(l.sem, 20)) {
        m.P().cat = 'w';
        m.L().cat = 'w';
        m.A().role = '1';
        m.refresh();
    }
    return WalkStep::SkipOne();
}

// Codes 4 and 5 would make an article record that no queue receives; it is
// not made, so the sentence is left as it is.
constexpr CodedAction nothing = grammar::does_nothing;

WalkStep code7(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The mark, v_flag and tense 0 are written to L with no rebuild, and the template then applies
    // over the match.
    in_word& l = m.L();
    set(l, kW32Mark2);
    l.v_flag = 1;
    l.tense = 0;
    return WalkStep::Template();
}

WalkStep code9(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& k = m.at(m.j + 1);
    // An entry marked 'w' keeps its role here, as marked entries do under codes 13, 24, 35, 45 and
    // 47.
    if (k.mark != 'w') k.role = kRoleCyrEn;
    return WalkStep::Resume();
}

WalkStep code12(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    set(m.L(), kPastForm18);
    m.L().role = kRoleCyrSmallGhe;
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code13(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A P marked 'w' ends the action with nothing written. Any other P gets tf, tense 1, h_flag
    // and v_flag, and then the template.
    in_word& k = m.at(m.r - 1);
    if (k.mark == 'w') return WalkStep::Resume();
    k.tf = 1;
    k.tense = 1;
    k.h_flag = 1;
    k.v_flag = 1;
    return WalkStep::Template();
}

WalkStep code14(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const bool a_bit = has(m.A(), kAtMark);
    // Both A and L must carry the at-mark for L to take role kRoleCyrA. Only a role is written, so
    // the index is kept.
    if (a_bit && has(m.L(), kAtMark)) m.L().role = kRoleCyrA;
    m.index_unchanged();
    return WalkStep::Resume();
}

WalkStep code17(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // An A with no case bits (cases 0) resumes. Any case bit applies the template.
    return m.A().cases == 0 ? WalkStep::Resume() : WalkStep::Template();
}

WalkStep code18(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The template applies unless P carries w28 mark 30.
    return has(m.P(), kW28Mark30) ? WalkStep::Resume() : WalkStep::Template();
}

WalkStep code21(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A P with w36 mark 11 becomes 'D'.
    if (has(m.P(), kW36Mark11)) {
        m.P().cat = 'D';
        m.refresh();
    }
    return WalkStep::Resume();
}

// Rows follow govern_case's case order (genitive, dative, accusative, instrumental, prepositional)
// and columns follow link numbers 1 to 7. A null entry empties L's translation.
constexpr grammar::CaseTextRow kCase24Texts[5] = {
    {"for", "from", "from", "at", "with the help of", nullptr, nullptr},
    {"to", "along", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"on", "in", "hinten", nullptr, nullptr, nullptr, nullptr},
    {"with", "before", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"over", nullptr, "in", "aut", nullptr, nullptr, nullptr},
};

WalkStep code24(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // An L marked 'w' keeps its case and text, and the walk keeps its index.
    if (m.L().mark == 'w') {
        m.index_unchanged();
        return WalkStep::Resume();
    }
    grammar::govern_case(m, kCase24Texts);
    // govern_case writes mark 'P' on L when it finds a case bit, so after a noun A that L also
    // gets tf. No rebuild follows, even when govern_case has changed A's class.
    if (m.A().cat == 'N' && m.L().mark == 'P') m.L().tf = 1;
    return WalkStep::Resume();
}

WalkStep code26(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A P with pronoun letter T becomes an adjective.
    if (has(m.P(), kPronounLetterT)) {
        m.P().cat = 'A';
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code27(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Only L's mark is written.
    m.L().mark = 'K';
    return WalkStep::Resume();
}

WalkStep code28(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Entry r-1 becomes 'F' with tf and tense cleared and v_flag set, unconditionally.
    in_word& k = m.at(m.r - 1);
    k.cat = 'F';
    k.tf = 0;
    k.tense = 0;
    k.v_flag = 1;
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code29(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A's class falls back to the class stored in its cat0.
    m.A().cat = m.A().cat0;
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code30(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The search runs strictly between A and L. For example, with j=2 and r=6 it looks at 3..5,
    // and a result of 6 means none was found.
    const int k = m.first_of_class(m.j + 1, m.r, 'P');
    if (k < m.r) {
        m.at(k).cat = 'p';
        m.at(k).tf = 1;
        m.refresh();
    } else {
        m.index_unchanged();
    }
    return WalkStep::Resume();
}

WalkStep code32(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Both tests are needed: A's small-f verb letter and P's adverb reading. A miss writes
    // nothing, so the index is kept.
    const bool a_bit = has(m.A(), kLetterSmallFVerb);
    if (a_bit && has(m.P(), kAdverbReading)) {
        m.P().cat = 'D';
        m.refresh();
    } else {
        m.index_unchanged();
    }
    return WalkStep::Resume();
}

WalkStep code33(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // This is the same rewrite as code 32 without A's test. A miss here does not keep the index.
    if (has(m.P(), kAdverbReading)) {
        m.P().cat = 'D';
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code35(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Unless L is marked 'w', a three-entry segment is moved with these arguments. Out-of-range
    // arguments change nothing.
    if (m.L().mark != 'w') m.move_seg(m.j + 1, m.r - 3, 3);
    return WalkStep::Resume();
}

WalkStep code37(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The '%' mark is written on L before the one-entry move.
    m.L().mark = '%';
    m.move_seg(m.j, m.r, 1);
    return WalkStep::Resume();
}

WalkStep code40(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    const unsigned l = letter_of(a);
    // Only these two letter values give A the role kRoleCyrEm and the clause-verb bit. Other
    // letters write nothing, and the index is kept either way.
    if (l == 0xA8 || l == 0xE4) {
        a.role = kRoleCyrEm;
        set(a, kClauseVerb);
    }
    m.index_unchanged();
    return WalkStep::Resume();
}

WalkStep code43(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A takes the instrumental role unconditionally.
    m.A().role = kRoleInstrumental;
    return WalkStep::Resume();
}

WalkStep code44(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const uint32_t sem = m.L().sem;
    // Value 8 is the cases value govern_case gives the accusative row. L needs both sem bit 8 and
    // sem bit 27.
    if (bit(sem, 8) && bit(sem, 27)) m.A().cases = 8;
    m.index_unchanged();
    return WalkStep::Resume();
}

WalkStep code45(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    const in_word& l = m.L();
    const unsigned let = letter_of(a);
    // The tests are tried in order, and the first that holds sets A's role, so a time pair
    // outranks everything below it. An A marked 'w' fails only the first test and may still match
    // a later one.
    if (has(a, kTime) && has(l, kTime) && a.mark != 'w') {
        a.role = kRoleInstrumental;
        a.tense = 1;
    } else if (bit(a.sem, 12) && bit(l.sem, 12)) {
        a.role = '1';
    } else if ((let == 0xA8 || let == 0xA3) && (bit(l.sem, 18) || bit(l.link_flags, 0))) {
        a.role = kRoleCyrEm;
    } else if (let == 0xA7 &&
               grammar::final45_fourth_test(l, program_variant().grammar_role_by_sem)) {
        a.role = kRoleCyrEm;
    }
    return WalkStep::Resume();
}

// L counts through either the time bit or a cat0 of 'I'.
bool names_i(const in_word& l) { return has(l, kTime) || l.cat0 == 'I'; }

WalkStep code46(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A takes the time bit and mark '%'. Nothing is written when L does not count.
    if (names_i(m.L())) {
        set(m.A(), kTime);
        m.A().mark = '%';
    }
    return WalkStep::Resume();
}

WalkStep code47(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const bool l_ok = names_i(m.L());
    // An A marked 'w' keeps its role even when L counts.
    if (l_ok && m.A().mark != 'w') m.A().role = kRoleInstrumental;
    return WalkStep::Resume();
}

WalkStep code48(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A's translation is emptied in place, since empty_tran writes a zero byte at its start.
    if (names_i(m.L())) grammar::empty_tran(m.A());
    return WalkStep::Resume();
}

WalkStep code50(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // L's sem bit 31 is read once and serves both branches. Every path keeps the index, including
    // a cases write.
    const bool l31 = bit(m.L().sem, 31);
    in_word& a = m.A();
    if (bit(a.sem, 11) && l31) {
        a.role = kRoleCyrYa;
    } else if (a.cat0 == 'B' && l31) {
        // A cat0-'B' A before such an L takes the accusative cases value 8, mark 'l' and tf.
        a.cases = 8;
        a.mark = 'l';
        a.tf = 1;
    }
    m.index_unchanged();
    return WalkStep::Resume();
}

bool adjective_candidate(const in_word& k) {
    // A candidate must be singular (number 0) and either carry the adjectival flag or already be
    // 'A'.
    return k.number == 0 && (flag(k, kFlagAdjectival) != 0 || k.cat == 'A');
}

WalkStep code52(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // With no 'N' in [j, r), k is L. The step is NextStart whether or not k changed.
    in_word& k = m.at(m.first_of_class(m.j, m.r, 'N'));
    if (adjective_candidate(k)) {
        k.cat = 'A';
        m.refresh();
    }
    return WalkStep::NextStart();
}

WalkStep code53(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& k = m.at(m.first_of_class(m.j, m.r, 'N'));
    // This is code 52 without a cat0-'G' entry, and it resumes instead.
    if (k.cat0 != 'G' && adjective_candidate(k)) {
        k.cat = 'A';
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code54(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The template applies unless P's cat0 is 'N'.
    return m.P().cat0 == 'N' ? WalkStep::Resume() : WalkStep::Template();
}

WalkStep code55(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const bool plural = m.L().number != 0;
    // A with link flag 0 becomes 'i' only before a non-singular L. A miss keeps the index.
    if (bit(m.A().link_flags, 0) && plural) {
        m.A().cat = 'i';
        m.refresh();
    } else {
        m.index_unchanged();
    }
    return WalkStep::Resume();
}

// A proper name needs both a capital and sem bit 8.
bool proper_name(const in_word& w) { return has(w, kCapitalised) && bit(w.sem, 8); }

WalkStep code57(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A three-entry segment is moved with these arguments only when A is a proper name. The
    // exchange under code 58 uses entries j and r-1.
    if (proper_name(m.A())) m.move_seg(m.j, m.r - 2, 3);
    return WalkStep::Resume();
}

WalkStep code58(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (proper_name(m.A())) m.change_wrd(m.j, m.r - 1);
    return WalkStep::Resume();
}

WalkStep code60(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Before a proper-name L, A becomes 'T' and its translation is emptied.
    if (proper_name(m.L())) {
        m.A().cat = 'T';
        grammar::empty_tran(m.A());
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code61(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The template applies only when L carries pronoun letter T.
    return has(m.L(), kPronounLetterT) ? WalkStep::Template() : WalkStep::Resume();
}

WalkStep code62(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A singular L stops the action at once.
    if (m.L().number == 0) return WalkStep::Resume();
    // Each 'A' from A up to, but not including, L gets the singular bit, and the scan stops at the
    // first '*'. For example, classes A, A, *, A give the bit only to the first two.
    for (int k = m.j; k < m.r; ++k) {
        in_word& w = m.at(k);
        if (w.cat == '*') break;
        if (w.cat == 'A') set(w, kSingular);
    }
    return WalkStep::Resume();
}

WalkStep code64(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    set(m.L(), kClauseVerb);
    return WalkStep::Resume();
}

WalkStep code65(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A's mark is cleared to 0 only when A carries the minus-small-f bit. The index is kept on
    // both paths.
    if (has(m.A(), kMinusLetterSmallF)) m.A().mark = 0;
    m.index_unchanged();
    return WalkStep::Resume();
}

WalkStep code66(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The template applies only for a singular L.
    return m.L().number != 0 ? WalkStep::Resume() : WalkStep::Template();
}

// Codes 19, 22 and 51 have no entry: they act as code 0.
constexpr CodedActionEntry kFinalActions[] = {
    {1, code1},   {2, code2},   {3, code3},   {4, nothing}, {5, nothing}, {7, code7},
    {9, code9},   {12, code12}, {13, code13}, {14, code14}, {17, code17}, {18, code18},
    {21, code21}, {24, code24}, {26, code26}, {27, code27}, {28, code28}, {29, code29},
    {30, code30}, {32, code32}, {33, code33}, {35, code35}, {37, code37}, {40, code40},
    {43, code43}, {44, code44}, {45, code45}, {46, code46}, {47, code47}, {48, code48},
    {50, code50}, {52, code52}, {53, code53}, {54, code54}, {55, code55}, {57, code57},
    {58, code58}, {60, code60}, {61, code61}, {62, code62}, {64, code64}, {65, code65},
    {66, code66},
};

}  // namespace

namespace grammar {

std::span<const CodedActionEntry> pass1_final_actions() { return kFinalActions; }

bool final45_fourth_test(const in_word& last, bool by_sem) {
    // by_sem selects which of the two bits decides: L's sem bit 18 or its F3 letter bit.
    return by_sem ? bit(last.sem, 18) : has(last, kLetterByteF3);
}

bool govern_case(Match& m, const CaseTextRow (&rows)[5]) {
    const unsigned la = letter_of(m.A());
    const unsigned ll = letter_of(m.L());
    // Two ways apply. A cat0-'B' L after an A whose letter is 0xA0, or equal letters strictly
    // between 0xA0 and 0xAA. For example, 0xA3 and 0xA3 apply, while 0xAA and 0xAA do not.
    const bool applies = (m.L().cat0 == 'B' && la == 0xA0) || (ll == la && la > 0xA0 && la < 0xAA);
    if (!applies) return false;
    // set_class also writes the class string, so the next match sees the new class without a
    // refresh.
    if (m.A().cat == 'd') m.set_class(m.j, 'A');

    struct CaseBit {
        GramBits link_case;
        uint8_t role;
        uint8_t cases;
    };
    // The rows follow the order of A's case bits. The loop stops at the first bit found, so an A
    // carrying several case bits is governed by the earliest one.
    static constexpr CaseBit kCases[5] = {
        {kLinkCaseEr, kRoleGenitive, 0x02},      {kLinkCaseDe, kRoleDative, 0x04},
        {kLinkCaseVe, kRoleAccusative, 0x08},    {kLinkCaseTe, kRoleInstrumental, 0x10},
        {kLinkCasePe, kRolePrepositional, 0x20},
    };
    in_word& a = m.A();
    const unsigned link = link_number_of(a);
    for (int row = 0; row < 5; ++row) {
        if (!has(a, kCases[row].link_case)) continue;
        a.role = kCases[row].role;
        in_word& l = m.L();
        l.cases = kCases[row].cases;
        // A link number of 0, or one above 7, gives no text. For example, kCase24Texts with link 2
        // on the genitive row gives "from".
        const char* text = (link >= 1 && link <= 7) ? rows[row][link - 1] : nullptr;
        if (text != nullptr)
            set_tran(l, text);
        else
            empty_tran(l);
        l.mark = 'P';
        break;
    }
    // The result is true once the test has applied, even when A has no case bit and only its class
    // was changed.
    return true;
}

}  // namespace grammar
