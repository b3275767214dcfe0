// Grammar pass 1: word classes and grammar attributes corrected over the
// words, then over the phrase groups, then over the words again; and the
// actions of its first table.
#include "parser/grammar_actions.h"
#include "parser/grammar_tables.h"
#include "parser/parser.h"
#include "text/codepage.h"
#include "words/attrib.h"
#include "words/gram_bits.h"

using namespace gram_bits;

using grammar::bit;
using grammar::Match;
using grammar::same_text;

namespace {

// When the record that follows A in the sentence queue is a name that also carries the country,
// region, Cyrillic-Er or small-d bit, P and then A are each joined to the record before them.
// Nothing a rebuild reads is written, and no refresh follows, so the array stays marked not
// current from the Match constructor on.
WalkStep code1(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord& g = m.afterA().gram_en;
    if (has(g, kName) &&
        (has(g, kCountry) || has(g, kRegion) || has(g, kLetterCyrEr) || has(g, kLetterSmallD))) {
        m.join(m.P());
        m.join(m.A());
    }
    return WalkStep::Resume();
}

// first_of_class returns r when no 'G' lies in [j, r), so K is then L itself. For example, with
// j=2 and r=5 and no 'G' at 2..4, entry 5 is changed.
WalkStep code2(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const int k = m.first_of_class(m.j, m.r, 'G');
    in_word& K = m.at(k);
    const bool star_after = m.at(k + 1).cat == '*';
    // An adjective reading wins only when the next entry is not '*'. Otherwise K becomes a noun,
    // unless it carries w28 mark 30; in that case its class stays as it was.
    if (has(K, kAdjectiveReading) && !star_after)
        K.cat = 'A';
    else if (!has(K, kW28Mark30))
        K.cat = 'N';
    // The refresh runs on every path, including the one where K kept its class.
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code3(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    // A verb A with w32 mark 2 or 12 resumes with the match left as it is. Every other A has the
    // rule's template applied through the Template step.
    if (a.cat == 'V' && (has(a, kW32Mark2) || has(a, kW32Mark12))) return WalkStep::Resume();
    return WalkStep::Template();
}

WalkStep code4(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // L, then the record after A in queue order (not entry j+1), are joined to the records before
    // them.
    m.join(m.L());
    m.join(m.afterA());
    m.index_unchanged();
    return WalkStep::Resume();
}

// The template applies unless L's cat0 is 's'. The action writes nothing either way.
WalkStep code5(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    return m.L().cat0 == 's' ? WalkStep::Resume() : WalkStep::Template();
}

// Code 6 would write "the" for an "a" before a noun read as plural.  The
// article is the writer's: a noun the passes read as plural after "a" is one
// whose number they misread ("a series", "a news admin", "A CONS"), and
// "the" mends no slip of the writer's either ("like a strings of pearls").
WalkStep code6(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Nothing is written, so the walk keeps its index, and the array is kept when it was current
    // as the action began.
    m.index_unchanged();
    m.keep_or_refresh();
    return WalkStep::Resume();
}

WalkStep code7(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Only an A of tense 1 becomes 'E', but the array is rebuilt either way.
    if (m.A().tense == 1) m.A().cat = 'E';
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code8(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Any number other than 0 (1, for instance) reads as plural: L becomes a noun and A becomes
    // 'P'. A singular L becomes a verb, and A keeps its class.
    if (m.L().number != 0) {
        m.L().cat = 'N';
        m.A().cat = 'P';
    } else {
        m.L().cat = 'V';
    }
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code9(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A becomes 'U' and L takes the blank class ' '.
    m.A().cat = 'U';
    m.L().cat = ' ';
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code10(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The test reads both A's current class and its cat0, so an A that was 'P' before an earlier
    // rewrite still counts.
    if (m.A().cat == 'P' || m.A().cat0 == 'P') m.L().cat0 = 'K';
    m.refresh();
    return WalkStep::Resume();
}

// A word whose translations are marked both Z and N takes class `c`.
WalkStep class_when_zn(CParser& p, const RuleMatch& rm, unsigned char c) {
    Match m(p, rm);
    // tran_has looks at the translation text. Both 'Z' and 'N' must be present; one alone counts
    // as a miss, which writes nothing and so keeps the index and, when it was current, the array.
    if (grammar::tran_has(m.L(), 'Z') && grammar::tran_has(m.L(), 'N')) {
        m.L().cat = c;
        m.refresh();
    } else {
        m.index_unchanged();
        m.keep_or_refresh();
    }
    return WalkStep::Resume();
}

// The letter pair selects class 'N' here and 'V' under code 14.
WalkStep code12(CParser& p, const RuleMatch& rm) { return class_when_zn(p, rm, 'N'); }

WalkStep code13(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The number is taken from the queue's successor of A, which is not necessarily entry j+1. The
    // template runs only for a singular successor with a non-singular L (numbers 0 and 1, for
    // example).
    const bool after_singular = m.afterA().number == 0;
    if (after_singular && m.L().number != 0) return WalkStep::Template();
    return WalkStep::Resume();
}

WalkStep code14(CParser& p, const RuleMatch& rm) { return class_when_zn(p, rm, 'V'); }

WalkStep code15(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // When the match has only three entries (r = j+2), j+1 and r-1 are the same entry. For
    // example, with j=3 and r=5, entry 4 first gets 'l' and is then overwritten with 's'.
    if (has(m.at(m.j + 1), kW32Mark15)) {
        m.at(m.j + 1).cat = 'l';
        m.at(m.r - 1).cat = 's';
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code16(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Bit 6 is only ever set on L, never cleared. sem is not read by a match, so the index is
    // kept, but no refresh follows.
    if (bit(m.A().sem, 6)) grammar::set_bit(m.L().sem, 6);
    m.index_unchanged();
    return WalkStep::Resume();
}

WalkStep code18(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The entry two before L is tested, and it is rewritten to 'D' only when it carries both w32
    // mark 15 and mark 12.
    in_word& k = m.at(m.r - 2);
    if (has(k, kW32Mark15) && has(k, kW32Mark12)) {
        k.cat = 'D';
        in_word& a = m.A();
        // An A with no person (0) gives L third person. A's number is copied as it stands.
        const uint8_t person = a.person != 0 ? a.person : 3;
        const uint8_t number = a.number;
        in_word& l = m.L();
        l.tense = 2;
        l.tf = 1;
        l.person = person;
        l.number = number;
        m.refresh();
    }
    return WalkStep::Resume();
}

// Code 20 maps here: the walk resumes and keeps what its index knew.
constexpr CodedAction nothing = grammar::does_nothing;

WalkStep code23(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // L's cat0 becomes 'V' only for a plural-marked A. The rebuild runs on both paths, and the
    // step asks for NextStart rather than Resume.
    if (has(m.A(), kPlural)) m.L().cat0 = 'V';
    m.refresh();
    return WalkStep::NextStart();
}

// Only L's person and number are written. The header allows the walk to keep its index after such
// a write, and the array is kept when it was current. The step is NextStart.
WalkStep set_person_number(CParser& p, const RuleMatch& rm, uint8_t person, uint8_t number) {
    Match m(p, rm);
    m.L().person = person;
    m.L().number = number;
    m.index_unchanged();
    m.keep_or_refresh();
    return WalkStep::NextStart();
}

// Person and number: 1 and 0 (first singular) here, 3 and 0 for code 25, and 1 and 1 (first
// plural) for code 30.
WalkStep code24(CParser& p, const RuleMatch& rm) { return set_person_number(p, rm, 1, 0); }
WalkStep code25(CParser& p, const RuleMatch& rm) { return set_person_number(p, rm, 3, 0); }
WalkStep code30(CParser& p, const RuleMatch& rm) { return set_person_number(p, rm, 1, 1); }

WalkStep code26(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // When entry j+1 has no person (0), L becomes a tense-0 verb with cat0 'E' and the exclamation
    // letter. Entries j+2 and r are then exchanged, and the rebuild follows the exchange.
    if (m.at(m.j + 1).person == 0) {
        in_word& l = m.L();
        l.tense = 0;
        l.cat = 'V';
        l.cat0 = 'E';
        set(l, kLetterExclamation);
        m.change_wrd(m.j + 2, m.r);
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code28(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A becomes 'r' and P becomes 'x' unconditionally.
    m.A().cat = 'r';
    m.P().cat = 'x';
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code32(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    // Any one of three signs makes A an 'e': a cat0 already 'e', role 'n', or the gives-V flag.
    if (a.cat0 == 'e' || a.role == 'n' || has(a, kGivesVFlag)) {
        a.cat = 'e';
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code33(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // h_flag is set on A only when A is of class 'p'. The search below starts after A, so A is
    // never the entry it finds.
    if (m.A().cat == 'p') m.A().h_flag = 1;
    // When no 'E' lies in [j+1, r), k is L.
    in_word& k = m.at(m.first_of_class(m.j + 1, m.r, 'E'));
    // w32 mark 1 makes k a present-tense, third-person verb with m_code 1. Any other k becomes 'e'
    // with tf, v_flag and h_flag set. The refresh covers both.
    if (has(k, kW32Mark1)) {
        k.cat = 'V';
        k.tense = 0;
        k.m_code = 1;
        k.person = 3;
    } else {
        k.tf = 1;
        k.v_flag = 1;
        k.h_flag = 1;
        k.cat = 'e';
    }
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code34(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Only P's h_flag is set: there is no rebuild and no index_unchanged.
    m.P().h_flag = 1;
    return WalkStep::Resume();
}

WalkStep code35(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The first 'E' from A on, or L when there is none, becomes 'e'.
    m.at(m.first_of_class(m.j, m.r, 'E')).cat = 'e';
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code37(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Value 2 is ORed into L's m_code, so an m_code of 1 becomes 3. The template applies whether
    // or not A has the bit.
    if (has(m.A(), kNumberLetterS)) m.L().m_code |= 2;
    return WalkStep::Template();
}

WalkStep code39(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // L becomes 'g' only after an A carrying w32 mark 2.
    if (has(m.A(), kW32Mark2)) {
        m.L().cat = 'g';
        m.refresh();
    }
    return WalkStep::Resume();
}

// A capitalised word or a person noun becomes a noun; the capital is
// written only for a name (a capitalised word, or a name of the
// dictionary): "man" and "children" keep the writer's small letter.
WalkStep code42(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    in_word& a = m.A();
    const bool capitalised = has(a, kCapitalised);
    const bool person = has(a, kPerson);
    if (capitalised || person) {
        // A capitalised word has its first byte upper-cased through the code-page mapping
        // tooemupper. A person noun without a capital goes to give_name_capital instead.
        if (capitalised)
            a.text[0] = static_cast<char>(tooemupper(static_cast<unsigned char>(a.text[0])));
        else
            give_name_capital(&a);
        a.cat = 'N';
        m.refresh();
    } else {
        m.index_unchanged();
        m.keep_or_refresh();
    }
    return WalkStep::Resume();
}

WalkStep code43(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const GramRecord& g = m.P().gram_en;
    // P qualifies through either w32 mark 25 together with w28 mark 22, or a noun reading alone.
    if ((has(g, kW32Mark25) && has(g, kW28Mark22)) || has(g, kNounReading)) {
        m.L().cat = 'g';
        m.refresh();
    }
    return WalkStep::Resume();
}

WalkStep code44(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A plural A makes L plural. A singular A leaves L's number as it was. Code 54 shares this
    // action.
    if (m.A().number == 1) m.L().number = 1;
    m.index_unchanged();
    m.keep_or_refresh();
    return WalkStep::Resume();
}

WalkStep code45(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // v_flag is set on entry j+1 before the template applies.
    m.at(m.j + 1).v_flag = 1;
    return WalkStep::Template();
}

WalkStep code47(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A's bit is read before any write.
    const bool a_bit13 = has(m.A(), kNumberLetterS);
    in_word& k = m.at(m.j + 1);
    // An entry with sem bit 6 only takes tense 2. Any other entry becomes 'U', with its
    // translation set to "have" and value 2 ORed into m_code when A had the bit.
    if (bit(k.sem, 6)) {
        k.tense = 2;
    } else {
        k.cat = 'U';
        grammar::set_tran(k, "have");
        if (a_bit13) k.m_code |= 2;
    }
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code48(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // Codes 48, 49 and 50 write L's number and person like set_person_number does, but they
    // rebuild the array and resume instead of keeping the index and starting anew. L becomes first
    // singular here, third singular under 49, and plural with its person kept under 50.
    m.L().number = 0;
    m.L().person = 1;
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code49(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.L().number = 0;
    m.L().person = 3;
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code50(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    m.L().number = 1;
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code51(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const char* t = m.A().text;
    // same_text ignores ASCII case, so "Be" or "DO" also keep A's class. Any other A becomes
    // blank.
    if (same_text(t, "be") || same_text(t, "can") || same_text(t, "do")) return WalkStep::Resume();
    m.A().cat = ' ';
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code53(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const char* t = m.P().text;
    // Any of the four "do" forms as P ends the action with nothing written. Otherwise L's cat0
    // becomes 'F' only when L carries the small-l letter.
    if (same_text(t, "did") || same_text(t, "do") || same_text(t, "does") || same_text(t, "done"))
        return WalkStep::Resume();
    if (has(m.L(), kLetterSmallL)) {
        m.L().cat0 = 'F';
        m.refresh();
    }
    return WalkStep::Resume();
}

// Codes 55 and 66: "are" after a singular is written "is", when the word
// before it is plainly a singular subject as the writer wrote it.
WalkStep code55(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const bool singular = m.A().number == 0;
    // The conditions are checked in order, so clause_subject runs only for a singular A before an
    // L written "are". For example, "A dog are" passes when "dog" is singular and its own lemma.
    // The rewrite changes only the translation text, and that path skips index_unchanged.
    if (singular && same_text(m.L().text, "are") &&
        grammar::clause_subject(m, m.j) == grammar::WrittenNumber::kSingular)
        grammar::set_tran(m.L(), "is");
    else
        m.index_unchanged();
    m.keep_or_refresh();
    return WalkStep::Resume();
}

WalkStep code57(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // An A whose translation text contains 'A' becomes an adjective. A miss writes nothing and so
    // keeps the index and, when it was current, the array.
    if (grammar::tran_has(m.A(), 'A')) {
        m.A().cat = 'A';
        m.refresh();
    } else {
        m.index_unchanged();
        m.keep_or_refresh();
    }
    return WalkStep::Resume();
}

WalkStep code58(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const uint8_t person = m.A().person;
    // Only first or third person is copied to L. A second-person A (2), or an A with no person
    // (0), leaves L as it is.
    if (person == 1 || person == 3) m.L().person = person;
    m.index_unchanged();
    m.keep_or_refresh();
    return WalkStep::Resume();
}

WalkStep code59(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    const bool l_bit = has(m.L(), kW20Mark23);
    in_word& a = m.A();
    // "more" is always blanked, but "most" is blanked only when L carries w20 mark 23. The rebuild
    // runs even when A kept its class.
    if (same_text(a.text, "more") || (same_text(a.text, "most") && l_bit)) a.cat = ' ';
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code60(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // This mirrors code 61: A's singular passes to L here, and there L's plural passes back to A.
    if (m.A().number == 0) m.L().number = 0;
    m.index_unchanged();
    m.keep_or_refresh();
    return WalkStep::Resume();
}

WalkStep code61(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    if (m.L().number == 1) m.A().number = 1;
    m.index_unchanged();
    m.keep_or_refresh();
    return WalkStep::Resume();
}

WalkStep code62(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // The pronoun "I" in any case is left alone, with no refresh.
    if (same_text(m.A().text, "i")) return WalkStep::Resume();
    const uint8_t number = m.A().number;
    in_word& l = m.L();
    // Unlike codes 55 and 65, clause_subject is computed before any text test. "have" becomes
    // "has" only for a singular A and a singular subject, and "has" becomes "have" only for a
    // plural A and a plural subject.
    const grammar::WrittenNumber subject = grammar::clause_subject(m, m.j);
    if (same_text(l.text, "have") && number == 0 && subject == grammar::WrittenNumber::kSingular)
        grammar::set_tran(l, "has");
    else if (same_text(l.text, "has") && number == 1 && subject == grammar::WrittenNumber::kPlural)
        grammar::set_tran(l, "have");
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code64(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // A plural A makes L singular (0): the reverse of code 44.
    if (m.A().number == 1) m.L().number = 0;
    m.refresh();
    return WalkStep::Resume();
}

WalkStep code65(CParser& p, const RuleMatch& rm) {
    Match m(p, rm);
    // This mirrors code 55: "is" after a plural A is written "are" only when clause_subject finds
    // a plainly plural subject, such as "trees".
    const bool plural = m.A().number == 1;
    if (plural && same_text(m.L().text, "is") &&
        grammar::clause_subject(m, m.j) == grammar::WrittenNumber::kPlural)
        grammar::set_tran(m.L(), "are");
    else
        m.index_unchanged();
    m.keep_or_refresh();
    return WalkStep::Resume();
}

// Codes 22 and 27 have no entry: they act as code 0.  Code 66 shares the
// action of code 55.
constexpr CodedActionEntry kWordActions[] = {
    {1, code1},   {2, code2},   {3, code3},   {4, code4},   {5, code5},    {6, code6},
    {7, code7},   {8, code8},   {9, code9},   {10, code10}, {12, code12},  {13, code13},
    {14, code14}, {15, code15}, {16, code16}, {18, code18}, {20, nothing}, {23, code23},
    {24, code24}, {25, code25}, {26, code26}, {28, code28}, {30, code30},  {32, code32},
    {33, code33}, {34, code34}, {35, code35}, {37, code37}, {39, code39},  {42, code42},
    {43, code43}, {44, code44}, {45, code45}, {47, code47}, {48, code48},  {49, code49},
    {50, code50}, {51, code51}, {53, code53}, {54, code44}, {55, code55},  {57, code57},
    {58, code58}, {59, code59}, {60, code60}, {61, code61}, {62, code62},  {64, code64},
    {65, code65}, {66, code55},
};

}  // namespace

namespace grammar {
// The span views the table, which has static storage, so the span stays valid for the whole
// program.
std::span<const CodedActionEntry> pass1_word_actions() { return kWordActions; }
}  // namespace grammar

int16_t CEnglishParser::QuestionTransform() {
    // changed is reset so that the returned count covers only the question walk, whose table is
    // given an empty action map.
    changed = 0;
    const RuleTable table{question_rules, {}, true};
    WalkRuleTable(*this, table, 1);
    return changed;
}

int16_t CEnglishParser::GrammarPass1() {
    // The rule pass ends with a rebuild: the array is taken as it stands
    // when nothing has changed it since.
    if (!array_current || changed) RefreshWords();
    WalkRuleTable(*this, RuleTable{grammar1_rules, grammar::pass1_word_actions(), true}, 1);

    // Grouping replaces the word count with the number of entries left after phrases are grouped.
    word_count = GroupPhrases(sentence, words, classes);
    if (terminator == '?') {
        // The question transform runs only for a sentence ending in '?'. Its result replaces
        // changed, and a nonzero result is followed by a rebuild before the group table.
        changed = QuestionTransform();
        if (changed != 0) RefreshWords();
    }
    WalkRuleTable(*this, RuleTable{grammar1_group_rules, grammar::pass1_group_actions(), true}, 1);
    if (changed) RefreshWords();
    // Ungrouping always changes the array, so the rebuild after it runs unconditionally before the
    // final table reads the words again.
    UngroupSentence();
    RefreshWords();

    WalkRuleTable(*this, RuleTable{grammar1_final_rules, grammar::pass1_final_actions(), true}, 1);
    if (changed) RefreshWords();
    // The pass reports 1 on every path.
    return 1;
}
