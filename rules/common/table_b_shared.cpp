// The coded actions of table B (word_class_rules2) that both programs run
// unchanged, walked over the single words before they are grouped.  Most of
// them test grammar bits of the matched words and set a class, or fold an
// auxiliary chain into its main verb by setting tense, person and form
// fields.
#include <cstring>
#include <string>

#include "gener/en_forms.h"
#include "rules/common/rule_actions.h"
#include "rules/common/table_bc_shared.h"
#include "text/codepage.h"
#include "text/util.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace rulebc {

using namespace act;

namespace {

bool is_ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_ascii_lower(char c) { return c >= 'a' && c <= 'z'; }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Takes the word's translation text away from it, up to the first marker
// that follows the text proper (a class letter, which is upper case, a form
// digit, a ';' or a code group: "evened2evened" moves as "evened"), and
// returns it; the word is left with an empty text.  A text that opens with
// such a marker holds no text proper for the word's class: the word is one a
// rule gave a class its entry has no text for ("set" read as an adverb:
// "NsetVset"), or one written with a capital, and the writer's word moves.
// So does the writer's word of one the finder read as a form of another
// headword, or whose text names the meaning a rule read, unless the text is
// exactly that word, as the form pass writes it.
std::string take_tran(in_word& w) {
    if (w.tran == nullptr) return std::string();
    char* t = w.tran;
    while (*t != '\0' && !is_ascii_upper(*t) && !is_ascii_digit(*t) && *t != ';' && *t != '[') ++t;
    std::string text(w.tran, t);
    if (text.empty() && *t != '\0') {
        text = w.text;
    } else if ((w.read_as_form != 0 || w.meaning_only != 0) && w.text[0] != '\0' && !text.empty() &&
               !enforms::gives_written(&w, text.c_str())) {
        text = enforms::writers_word(&w);
    }
    w.tran[0] = '\0';
    return text;
}

// The capitals of the source word `src` on its text: letter by letter
// where the text is the word ("REALLY", "Just"), else a capital first.
void keep_capitals(std::string& text, const char* src) {
    if (text.empty()) return;
    const auto up = [](char c) {
        return static_cast<char>(tooemupper(static_cast<unsigned char>(c)));
    };
    bool all = src[0] != '\0', same = std::strlen(src) == text.size();
    for (size_t k = 0; src[k] != '\0'; ++k) {
        const auto c = static_cast<unsigned char>(src[k]);
        if (isoemlower(c)) all = false;
        if (same && tooemlower(c) != tooemlower(static_cast<unsigned char>(text[k]))) same = false;
    }
    if (same) {
        for (size_t k = 0; k < text.size(); ++k)
            if (isoemupper(static_cast<unsigned char>(src[k]))) text[k] = up(text[k]);
    } else if (all && std::strlen(src) > 1) {
        for (char& c : text) c = up(c);
    } else if (isoemupper(static_cast<unsigned char>(src[0]))) {
        text[0] = up(text[0]);
    }
}

// Moves the translation text of `from` (take_tran) and a blank in front of
// the pretext of `to`; the result is cut to what the pretext holds.  The text
// keeps the capital its word was written with ('He said, "Then take it"'),
// and what stood before it in its own pretext goes along ("ran quickly on
// and on": "quickly", moved before the first "on", moves on with it).  A
// word written as it came (not found) writes itself, with its pretext (a
// prefix cut off it, words moved before it) in front: nothing moves, or the
// prefix would be parted from it ("non-interactively", "readilly").  Glue
// beside the word moves with it.
void move_before_pretext(in_word& to, in_word& from) {
    if (ruleact::written_as_source(from)) return;
    std::string text = take_tran(from);
    keep_capitals(text, from.text);
    text.insert(0, from.pretext);
    const size_t glue_at = glue_pre_place(from.pretext);
    from.pretext[0] = '\0';
    if (text.empty() || text.find_first_not_of(' ') == std::string::npos) return;
    if (text.back() == ' ') text.pop_back();
    // The glue around the word goes with it.
    text = with_glue(from, text, glue_at);
    drop_glue(from);
    insfst(to.pretext, " ", sizeof to.pretext);
    insfst(to.pretext, text.c_str(), sizeof to.pretext);
}

WalkStep after() { return WalkStep::Resume(); }
WalkStep templ() { return WalkStep::Template(); }

}  // namespace

// "have" in a tense, then a 'd' word with w36 marks 12 and 13: that word is the verb 'v', a 'Z'
// after it a verb.
WalkStep table_b_1(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start + 1);
    if (at(p, m.start).tense != 0 && has(w, kW36Mark13) && has(w, kW36Mark12)) {
        w.cat = 'v';
        set(w, kVerbSReading);
        set_w28_cases(w, 4);
        in_word& l = at(p, m.end);
        if (l.cat == 'Z') l.cat = 'V';
        ruleact::refresh(p);
    }
    return after();
}

// An 'f' word that reads as an -s verb is the verb 'v'; the word after it is its clause's verb
// ('Z' becomes 'V').
WalkStep table_b_2(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f != nullptr && l != nullptr && has(*f, kVerbSReading)) {
        f->cat = 'v';
        set_w28_cases(*f, 4);
        if (l->cat == 'Z') l->cat = 'V';
        set(*l, kClauseVerb);
        ruleact::refresh(p);
    }
    return after();
}

// A word linked to a following "of" (link letter 0xA5, not a noun of time): "of" reads as a
// preposition, as "from" or "about" where the link's case and number say.
WalkStep table_b_4(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f == nullptr || l == nullptr) return after();
    if (field(*f, kLinkLetterField) != 0xA5 || l->mark == 'w' || has(*f, kTime)) return after();
    l->tf = 0;
    set(*l, kPrepositionReading);
    if (has(*f, kLinkCaseEr)) {
        f->role = kRoleGenitive;
        l->mark = 'P';
        if (field(*f, kLinkNumberField) == 3) set_tran(*l, "from");
    } else if (has(*f, kLinkCasePe)) {
        f->role = kRolePrepositional;
        l->cases = 0x20;
        l->mark = 'P';
        if (field(*f, kLinkNumberField) == 1) set_tran(*l, "about");
    }
    return after();
}

// A 0x92 word marked both male and female takes the gender of the noun after it.
WalkStep table_b_6(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    if (has(f, kMale) && has(f, kFemale)) f.gender = at(p, m.end).gender;
    return after();
}

// An 'i' word, then a plural 'Z' (adjectives and nouns between): the 'Z' is a noun (template); a
// singular one stays.
WalkStep table_b_7(CParser& p, const RuleMatch& m) {
    return at(p, m.end).number != 0 ? templ() : after();
}

// Noun before noun: a singular first noun with an adjective sense ('A' in its text) is an
// adjective.
WalkStep table_b_8(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    if (f.number == 0 && contains(f, 'A')) {
        f.cat = 'A';
        ruleact::refresh(p);
    }
    return after();
}

// A 'Z' before a noun, not after "to": singular, with an adjective sense, it is an adjective.
WalkStep table_b_9(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.end - 1);
    if (w.number == 0 && contains(w, 'A')) {
        w.cat = 'A';
        ruleact::refresh(p);
    }
    return after();
}

// "it", a '_' mark, a past form: the past form is a present verb of the third person (mark 'J');
// "it" and the mark go (template).
WalkStep table_b_10(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    l.m_code |= 1;
    l.tense = 0;
    l.person = 3;
    l.mark = 'J';
    return templ();
}

// After "have" or "be": a word ending in "s" with a noun sense is a noun ("has needs").
WalkStep table_b_11(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    if (contains(l, 'N') && isflex(l.text, l.len, "s") != 0) l.cat = 'N';
    ruleact::refresh(p);
    return after();
}

// After "to", a 'u' or 'e' word is the base verb: present tense, then 'V' (template).
WalkStep table_b_12(CParser& p, const RuleMatch& m) {
    at(p, m.end).tense = 0;
    return templ();
}

// At the start or after ")", before an unknown word and a comma: a 'Z' with w32 mark 14 is a verb.
WalkStep table_b_13(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start + 1);
    if (has(w, kW32Mark14)) {
        w.cat = 'V';
        ruleact::refresh(p);
    }
    return after();
}

// Noun, 0x92 word, noun: where the 0x92 word has the gender of the last noun it is a preposition
// 'P' (tf 1).
WalkStep table_b_15(CParser& p, const RuleMatch& m) {
    in_word* w = p.WordAt(m.start + 1);
    if (w != nullptr && w->gender == at(p, m.end).gender) {
        w->cat = 'P';
        w->tf = 1;
        ruleact::refresh(p);
    }
    return after();
}

// After "don't", "to" or a modal, or an 'e' after a conjunction: the last 'e' or 'u' word is a
// present verb ('V').
WalkStep table_b_18(CParser& p, const RuleMatch& m) {
    for (int j = m.end; j >= m.start; --j) {
        in_word* w = p.WordAt(j);
        if (w != nullptr && (w->cat == 'e' || w->cat == 'u')) {
            w->cat = 'V';
            w->tense = 0;
            break;
        }
    }
    ruleact::refresh(p);
    return after();
}

// A pronoun and a "be" or "do" written with an apostrophe ("he's", "he'd") before a participle:
// the auxiliary is "have" ('Y').
WalkStep table_b_20(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start + 1);
    if (w.mark == '\'') {
        w.cat = 'Y';
        ruleact::refresh(p);
    }
    return after();
}

// "don't", "have", a '_' mark, an -ing form: the -ing form is the verb, third person, present
// where w32 mark 1 says so (template).
WalkStep table_b_21(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word& l = at(p, m.end);
    if (f != nullptr && has(*f, kW32Mark15) && at(p, m.start - 1).cat == 'N' && l.cat != 'G') {
        f->cat = 'U';
        ruleact::refresh(p);
        return after();
    }
    l.pmark = 'F';
    l.person = 3;
    if (has(l, kW32Mark1)) {
        l.tense = 0;
        l.m_code |= 0x09;
    } else {
        l.tf = l.h_flag = l.v_flag = 1;
    }
    return templ();
}

// "don't ... like to": "like" is the verb (template); after a "don't" with the number letter 'S'
// it is also a past form (role kRoleCyrSmallHa).
WalkStep table_b_22(CParser& p, const RuleMatch& m) {
    if (has(at(p, m.start), kNumberLetterS)) {
        in_word& w = at(p, m.end - 1);
        w.role = kRoleCyrSmallHa;
        w.tense = 1;
        w.m_code |= 0x02;
        set(w, kW32Mark5 | kW32Mark12 | kPastForm18);
    }
    return templ();
}

// At a clause's start, an 'e' or 'u' word not yet given a form is a present verb (an imperative).
WalkStep table_b_23(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    if (l.v_flag == 0) {
        l.cat = 'V';
        l.tense = 0;
        ruleact::refresh(p);
    }
    return after();
}

// "don't", "have", a '_' mark, a participle: the participle is the verb in the perfect (pmark
// 'X'); "don't" and "have" go (template).
WalkStep table_b_24(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    l.pmark = 'X';
    l.tf = l.h_flag = l.v_flag = 1;
    l.m_code |= 0x02;
    return templ();
}

// "have", a '_' mark, an -ing form: the -ing form is the verb, in the past (w32 mark 1); "have"
// and the mark go (template).
WalkStep table_b_25(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    l.tense = 1;
    set(l, kW32Mark1);
    return templ();
}

// "have" ... a '_' mark ... a participle: the participle takes the person of "have" and the
// perfect, "have" goes (template); an -s verb reading wins instead.
WalkStep table_b_26(CParser& p, const RuleMatch& m) {
    in_word* l = p.WordAt(m.end);
    if (l == nullptr) return templ();
    const in_word& f = at(p, m.start);
    if (has(*l, kVerbSReading) && next(p, *l).cat != 'P') {
        l->cat = 'v';
        l->tf = l->tense = l->number = 1;
        l->person = 3;
        ruleact::refresh(p);
        return WalkStep::NextStart();
    }
    if (has(*l, kW32Mark3)) {
        l->tf = l->tense = 1;
        l->person = f.person;
        return templ();
    }
    if (f.tense != 0) l->pmark = 'X';
    l->tf = l->h_flag = l->v_flag = 1;
    l->person = f.person;
    set(*l, kGivesTf | kGivesVFlag);
    return templ();
}

// A 0xA2 word, "not", "have": "have" takes the 0xA2 word's tense and person (template).
WalkStep table_b_27(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f != nullptr && l != nullptr) {
        l->tense = f->tense;
        l->person = f->person;
    }
    return templ();
}

// A 0xA2 word, a pronoun, "have": "have" takes the 0xA2 word's tense and person.
WalkStep table_b_28(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f != nullptr && l != nullptr) {
        l->tense = f->tense;
        l->person = f->person;
    }
    ruleact::refresh(p);
    return after();
}

// A 0xA2 word, "not", "be", a participle: the participle is a present verb with m_code bits 0 and
// 2; the 0xA2 word and "be" go (template).
WalkStep table_b_29(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    l.m_code |= 0x05;
    l.tense = 0;
    return templ();
}

// A pronoun with the pronoun letter 'I' (or made from 's'), "be", an adverb or past form: pronoun
// and a present "be" lose their texts, the last word is an adverb.
WalkStep table_b_30(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f == nullptr || l == nullptr) return after();
    const bool f_ok = has(*f, kPronounLetterI) || f->cat0 == 's';
    const bool l_ok = has(*l, kAdverbReading) || has_any(*l, kPastForms);
    if (!f_ok || !l_ok) return after();
    empty_tran(*f);
    f->gender = 0;
    l->cat = 'D';
    in_word& w = at(p, m.start + 1);
    set(w, kW32Mark12);
    if (w.tense == 0) empty_tran(w);
    in_word& beyond = at(p, m.end + 1);
    if (beyond.cat == 'B') beyond.cat = 'b';
    ruleact::refresh(p);
    return after();
}

// At a clause's start, a '_' mark and a past form: the past form is an adjective with tf 1
// (template).
WalkStep table_b_31(CParser& p, const RuleMatch& m) {
    at(p, m.end).tf = 1;
    return templ();
}

// An 'e' word left over is a past form: class 'E', past tense.
WalkStep table_b_32(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    f.cat = 'E';
    f.cat0 = 'e';
    f.tense = 1;
    ruleact::refresh(p);
    return WalkStep::SkipOne();
}

// An -ing or 'Z' word before "of": left as it is (the row has no template either).
WalkStep table_b_33(CParser&, const RuleMatch&) { return after(); }

// At the start or after a preposition or article, noun ... noun: a first noun with the adjective
// reading is an adjective.
WalkStep table_b_34(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start + 1);
    if (has(w, kAdjectiveReading)) {
        w.cat = 'A';
        ruleact::refresh(p);
    }
    return WalkStep::SkipOne();
}

// A modal (or "have pleasure in") before its verb: the verb is 'V' with tf 1 (template), the modal
// third person.
WalkStep table_b_35(CParser& p, const RuleMatch& m) {
    at(p, m.start).person = 3;
    at(p, m.end).tf = 1;
    return templ();
}

// "like" after a pronoun, determiner, "not" or "don't" is a verb (template) that takes an object
// (cases 8).
WalkStep table_b_37(CParser& p, const RuleMatch& m) {
    at(p, m.end).cases = 8;
    return templ();
}

// After "be": a 'Z' is an adverb 'd' where it reads as one, else an adjective or noun, as its
// sense text gives first.
WalkStep table_b_38(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    if (has(l, kAdverbReading)) {
        l.cat = 'd';
    } else if (const unsigned char c = first_a_or_n(l); c != 0) {
        l.cat = c;
    }
    ruleact::refresh(p);
    return after();
}

// Noun, -ing form, noun at the end: the -ing form is an adjective or a noun, as its sense text
// gives first.
WalkStep table_b_39(CParser& p, const RuleMatch& m) {
    in_word& g = first(p, m, 'G', m.start);
    if (const unsigned char c = first_a_or_n(g); c != 0) {
        g.cat = c;
        ruleact::refresh(p);
    }
    return after();
}

// Near the start: the first 'Z' is a verb when it has a number (the -s form), else an adjective or
// noun by its reading; this row's walk ends.
WalkStep table_b_40(CParser& p, const RuleMatch& m) {
    in_word& z = first(p, m, 'Z', m.start + 1);
    z.cat = z.number != 0 ? 'V' : has(z, kAdjectiveReading) ? 'A' : 'N';
    ruleact::refresh(p);
    return WalkStep::EndWalk();
}

// "it is" + past form + 's' ("it is said that"): "it" loses its text, the past form is the verb
// ('V' or 'l'), the 's' the conjunction 'J'.
WalkStep table_b_41(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* pw = p.WordAt(m.end - 1);
    in_word* l = p.WordAt(m.end);
    if (f == nullptr || pw == nullptr || l == nullptr || !has_any(*pw, kPastForms)) return after();
    f->gender = 0;
    empty_tran(*f);
    set(*pw, kPronounLetterI);
    pw->cat = has(*pw, kLReading) ? 'l' : 'V';
    pw->person = 3;
    pw->number = 1;
    pw->tense = 0;
    pw->tf = 0;
    pw->gender = 1;
    l->cat = 'J';
    ruleact::refresh(p);
    return after();
}

// At the start, an 's' word before an article or pronoun is the pronoun 'S' (role kRoleCyrSmallI);
// the class string shows it at the next rebuild.
WalkStep table_b_42(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start + 1);
    w.cat = 'S';
    w.role = kRoleCyrSmallI;
    // No rebuild: the class string keeps the old letter for now.
    return after();
}

// An 'e' word with no verb's place (alone, before a verb or "without", after an article or
// preposition): a noun where it reads as one.
WalkStep table_b_43(CParser& p, const RuleMatch& m) {
    in_word& e = first(p, m, 'e', m.start);
    if (has(e, kNounReading)) e.cat = 'N';
    ruleact::refresh(p);
    return after();
}

// 'k', a possessive, a preposition that is part of a split translation: the preposition gets tf 1.
WalkStep table_b_44(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    if (l.mark == 'w') l.tf = 1;
    return after();
}

// After an adverb with w32 mark 12: an 'e', 'Z' or 'u' word not yet given a form is a present
// verb.
WalkStep table_b_45(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    if (has(at(p, m.start), kW32Mark12) && l.v_flag == 0) {
        l.cat = 'V';
        l.tense = 0;
        ruleact::refresh(p);
    }
    return after();
}

// Article, adjective or possessive ... -ing form, noun: the -ing form is an adjective (or a noun
// by its sense text), a singular 'Z' after it a noun.
WalkStep table_b_46(CParser& p, const RuleMatch& m) {
    in_word& pw = at(p, m.end - 1);
    const unsigned char c = first_a_or_n(pw);
    pw.cat = c != 0 ? c : 'A';
    in_word& l = at(p, m.end);
    if (l.cat == 'Z' && l.number == 0) l.cat = 'N';
    ruleact::refresh(p);
    return after();
}

// A past form alone in brackets is a noun where its sense text says so ("N", "n."), else an
// adjective.
WalkStep table_b_47(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start + 1);
    w.cat = contains(w, 'N') || contains(w, "n.") ? 'N' : 'A';
    ruleact::refresh(p);
    return after();
}

// A 0x83 word ... ("to") "be", a participle: the participle is the verb (template, "be" goes):
// present with m_code bit 0, or a form of its own where marked.
WalkStep table_b_48(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    if (has(l, kClearsMCode1)) {
        l.tf = l.v_flag = l.h_flag = 1;
    } else {
        l.m_code |= 0x01;
        l.tense = 0;
    }
    return templ();
}

namespace {

bool o_feature(const in_word& o) { return has(o, kAtMark) && has(o, kFemale); }

}  // namespace

// A possessive with no noun after it, marked as an object (the '@' mark with F: "her"), is the
// object pronoun 'M'.
WalkStep table_b_49(CParser& p, const RuleMatch& m) {
    in_word& o = first(p, m, 'O', m.start);
    if (o_feature(o)) {
        o.cat = 'M';
        ruleact::refresh(p);
    }
    return after();
}

// Verb, possessive ... noun at the end: after a verb with w32 mark 20, a possessive marked as an
// object is the object pronoun 'M'.
WalkStep table_b_50(CParser& p, const RuleMatch& m) {
    const bool f_bit = has(at(p, m.start), kW32Mark20);
    in_word& o = first(p, m, 'O', m.start);
    if (f_bit && o_feature(o)) {
        o.cat = 'M';
        ruleact::refresh(p);
    }
    return after();
}

// A verb marked to take an -ing form (w28 mark 21, no form yet) before one: both are verbs, a
// possessive between is the object 'M', a "to" 'b'.
WalkStep table_b_51(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    if (f == nullptr || f->v_flag != 0 || f->m_code != 0 || !has(*f, kW28Mark21)) return after();
    if (f->cat == 'Z') f->cat = 'V';
    in_word& pw = at(p, m.end - 1);
    if (pw.cat == 'O') {
        pw.cat = 'M';
    } else if (pw.cat == 'B') {
        pw.cat = 'b';
    }
    if (has(*f, kVerbSReading)) {
        f->cat = 'v';
        f->person = 3;
    }
    f->role = kRoleCyrSmallGhe;
    if (f->tense == 1) f->tf = 1;
    at(p, m.end).cat = 'V';
    ruleact::refresh(p);
    return after();
}

// A 'Z' with a past form, then an 's' word: the 'Z' is a verb and the 's' the conjunction 'J'
// ("said that").
WalkStep table_b_52(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    if (f != nullptr && has_any(*f, kPastForms)) {
        f->cat = 'V';
        at(p, m.start + 1).cat = 'J';
        ruleact::refresh(p);
    }
    return after();
}

// Three capitalised nouns, one of them a name, the middle one singular: the first is a name too
// (class 0x89).
WalkStep table_b_55(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* pw = p.WordAt(m.end - 1);
    in_word* l = p.WordAt(m.end);
    if (f != nullptr && pw != nullptr && l != nullptr && is_ascii_upper(f->text[0]) &&
        is_ascii_upper(pw->text[0]) && is_ascii_upper(l->text[0]) && is_ascii_lower(f->text[1]) &&
        (has(*f, kName) || has(*pw, kName) || has(*l, kName)) && pw->number == 0) {
        f->cat = 0x89;
        f->person = 3;
        ruleact::refresh(p);
    }
    return WalkStep::NextStart();
}

// A number written with ':', '-' or '/' ("10:30", "1/2"), or a year 19xx, is 'h', not a count.
WalkStep table_b_57(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    const bool marks = std::strpbrk(f.text, ":-/") != nullptr;
    const bool year = std::strlen(f.text) == 4 && f.text[0] == '1' && f.text[1] == '9';
    if (marks || year) {
        f.cat = 'h';
        ruleact::refresh(p);
    }
    return WalkStep::SkipOne();
}

// A 0xA7 word after a conjunction 'J' (no comma or 'C' between) is 'j'; the class string shows it
// at the next rebuild.
WalkStep table_b_58(CParser& p, const RuleMatch& m) {
    at(p, m.end).cat = 'j';
    // No rebuild: the class string keeps the old letter for now.
    return after();
}

// "badly" before a verb or adjective gets role '1'.
WalkStep table_b_61(CParser& p, const RuleMatch& m) {
    at(p, m.start).role = '1';
    return after();
}

// An adverb (not after "not") that cannot be an adjective: its text goes in front of the next
// word, to move with it.
WalkStep table_b_62(CParser& p, const RuleMatch& m) {
    in_word* pw = p.WordAt(m.end - 1);
    if (pw == nullptr || pw->cat0 == 'A' || has(*pw, kAdjectiveReading) || pw->role != 0)
        return after();
    if (pw->tran != nullptr)
        if (char* d = std::strchr(pw->tran, 'D')) pw->tran = d + 1;
    move_before_pretext(at(p, m.end), *pw);
    ruleact::refresh(p);
    return after();
}

// Preposition, conjunction, preposition ("in and out"): the first two go in front of the last one,
// to move with it.
WalkStep table_b_63(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* pw = p.WordAt(m.end - 1);
    in_word* l = p.WordAt(m.end);
    if (f == nullptr || pw == nullptr || l == nullptr || f->cat0 == 'B') return after();
    move_before_pretext(*l, *pw);
    move_before_pretext(*l, *f);
    ruleact::refresh(p);
    return after();
}

// Possessive, plural noun, a singular 'Z' with no noun after it: the 'Z' is a verb ("our friends
// help").
WalkStep table_b_66(CParser& p, const RuleMatch& m) {
    in_word& pw = at(p, m.end - 1);
    if (at(p, m.start + 1).number != 0 && pw.number == 0) {
        pw.cat = 'V';
        ruleact::refresh(p);
    }
    return after();
}

// A 'p' word ... an -ing form: with w28 mark 21 (or a past form) 'p' is a conjunction and the -ing
// form its clause's verb, else the -ing form a noun.
WalkStep table_b_68(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f != nullptr && l != nullptr) {
        if (has(*f, kW28Mark21) || has(*l, kPastForm19)) {
            f->cat = 'J';
            l->cat = 'V';
            l->tf = 1;
            set(*l, kClauseVerb);
        } else {
            l->cat = 'N';
        }
    }
    ruleact::refresh(p);
    return after();
}

// A noun and a 0x80 word after it: the 0x80 word is an adjective and moves in front of the noun.
WalkStep table_b_69(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f == nullptr || l == nullptr) return after();
    l->cat = 'A';
    if (f->cat == 'Z') f->cat = 'N';
    p.SwapWords(m.start, m.end, 1);
    ruleact::refresh(p);
    return after();
}

// Modal ... "be", a participle with the 'l' reading, "to", a verb: the template ("be" and "to"
// go); without the reading nothing.
WalkStep table_b_71(CParser& p, const RuleMatch& m) {
    return has(at(p, m.end - 2), kLReading) ? templ() : after();
}

// "be" + a participle with the 'l' reading + "to" + verb: the verb takes the person and number of
// "be"; "to" becomes 's' (", that" after a past form).
WalkStep table_b_72(CParser& p, const RuleMatch& m) {
    const in_word& f = at(p, m.start);
    const uint8_t tense = f.tense, person = f.person, number = f.number;
    const in_word& second = at(p, m.start + 1);
    const bool second_7 = has(second, kLReading);
    const bool second_18 = has(second, kPastForm18);
    if ((tense == 0 && person == 0 && number == 0) || !second_7) return after();
    if (tense == 1) at(p, m.end - 2).role = kRoleCyrSmallPe;
    in_word& l = at(p, m.end);
    l.tense = 2;
    l.tf = 1;
    l.person = person;
    l.number = number;
    if (second_18) {
        set_tran(at(p, m.end - 1), ", that");
        at(p, m.end).tense = 1;
    }
    return templ();
}

// A 'Z' before "{": a verb when singular and the "{" has tf 1, else a noun.
WalkStep table_b_73(CParser& p, const RuleMatch& m) {
    const bool l_tf = at(p, m.end).tf == 1;
    in_word& pw = at(p, m.end - 1);
    pw.cat = pw.number == 0 && l_tf ? 'V' : 'N';
    ruleact::refresh(p);
    return after();
}

// At the start, an unknown word, a 'Z', a noun: the 'Z' is a verb when it has a number (the -s
// form), else a noun.
WalkStep table_b_76(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start + 2);
    w.cat = w.number != 0 ? 'V' : 'N';
    ruleact::refresh(p);
    return after();
}

// 0xA2 word, "not", 0xA2 word: the second is a verb in the first one's tense, third person.
WalkStep table_b_77(CParser& p, const RuleMatch& m) {
    const uint8_t tense = at(p, m.start).tense;
    in_word& l = at(p, m.end);
    l.tense = tense;
    l.person = 3;
    l.cat = 'V';
    ruleact::refresh(p);
    return after();
}

// A pronoun before a 'y' word: 'm' where that word has w24 bit 20 (m_code bit 0), else 'r'.
WalkStep table_b_78(CParser& p, const RuleMatch& m) {
    const bool l_bit = has(at(p, m.end), kGivesMCode1);
    at(p, m.start).cat = l_bit ? 'm' : 'r';
    ruleact::refresh(p);
    return after();
}

// A two-word line (a verb and a noun, ended by a line break or blank): the first word stays
// untranslated ('#'), the second a noun; the pass ends.
WalkStep table_b_79(CParser& p, const RuleMatch& m) {
    if (p.terminator != 10 && p.terminator != 32) return after();
    in_word& pw = at(p, m.end - 1);
    if (pw.cat != 'V') pw.cat = 'N';
    if (in_word* f = p.WordAt(m.start)) {
        in_word& n = next(p, *f);
        n.cat = '#';
        n.state = 0;
        n.person = 3;
    }
    ruleact::refresh(p);
    return WalkStep::LeavePass();
}

// A question word with semantic bit 27 before a verb is the determiner 'L'; with a person it gets
// tf 1.
WalkStep table_b_80(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    if (bit(f.sem, 27)) {
        f.cat = 'L';
        if (f.person != 0) f.tf = 1;
        ruleact::refresh(p);
    }
    return after();
}

// Number ... "to" number ("five to ten"): "to" is the range mark 'C' with the text "-".
WalkStep table_b_82(CParser& p, const RuleMatch& m) {
    in_word& pw = at(p, m.end - 1);
    pw.cat = 'C';
    set_tran(pw, "-");
    ruleact::refresh(p);
    return WalkStep::SkipOne();
}

// A past form first in the sentence, before a preposition ("Born in ..."): a participle 'e' (tf,
// v_flag, role '"').
WalkStep table_b_84(CParser& p, const RuleMatch& m) {
    in_word& e = first(p, m, 'E', m.start + 1);
    e.cat = 'e';
    e.tf = 1;
    e.v_flag = 1;
    e.role = '"';
    ruleact::refresh(p);
    return after();
}

// At a start, after "not" or a comma, a '_' mark and a past form: the past form is 'g' (tf,
// v_flag).
WalkStep table_b_85(CParser& p, const RuleMatch& m) {
    in_word& e = first(p, m, 'E', m.start + 1);
    e.cat = 'g';
    e.tf = 1;
    e.v_flag = 1;
    ruleact::refresh(p);
    return after();
}

// A verb with past form bit 19 and w32 mark 14, a '_' mark, a past form: both are verbs.
WalkStep table_b_86(CParser& p, const RuleMatch& m) {
    in_word* f = p.WordAt(m.start);
    if (f != nullptr && has(*f, kPastForm19) && has(*f, kW32Mark14)) {
        if (f->cat == 'Z') f->cat = 'V';
        at(p, m.end).cat = 'V';
        ruleact::refresh(p);
    }
    return after();
}

// A verb where none can stand (after a preposition and a noun, before a number): it is left as
// written ('#', looked up again).
WalkStep table_b_87(CParser& p, const RuleMatch& m) {
    in_word& v = first(p, m, 'V', m.start);
    v.cat = '#';
    v.state = 0;
    v.mark = '=';
    ruleact::refresh(p);
    return after();
}

// A 'u' word before a preposition is a noun where it reads as one, else a verb.
WalkStep table_b_90(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    f.cat = has(f, kNounReading) ? 'N' : 'V';
    ruleact::refresh(p);
    return after();
}

// -ing forms after "-" or "/", in a pair "G and G", or after an article before a noun: nouns.
WalkStep table_b_91(CParser& p, const RuleMatch& m) {
    for (int j = m.start; j <= m.end; ++j) {
        in_word* w = p.WordAt(j);
        if (w == nullptr || w->cat == '*') break;
        if (w->cat == 'G') w->cat = 'N';
    }
    ruleact::refresh(p);
    return after();
}

// Article, unknown word, past form, modal or "be": the past form is read
// after the unknown word it stands behind, where the writer put it.  Changing
// their places would write "the zorbix painted is blue" as "the painted
// zorbix is blue".
WalkStep table_b_94(CParser& p, const RuleMatch&) {
    ruleact::refresh(p);
    return after();
}

// The participle after "to be" is read as an adjective of the noun before
// it.  It keeps its place: "the sails to be lowered" is not written "the
// lowered sails to be".
WalkStep table_b_95(CParser& p, const RuleMatch& m) {
    in_word* l = p.WordAt(m.end);
    if (l == nullptr) return after();
    l->cat = 'A';
    l->cat0 = 'G';
    l->tense = 0;
    l->tf = 0;
    l->h_flag = 0;
    clear(*l, kGivesTf | kGivesHFlag);
    l->v_flag = 1;
    ruleact::refresh(p);
    return after();
}

// "be" ... a participle (not after "to"): it takes the person and number of "be", read as a finite
// verb where marked or where the next word says so, else as a participle.
WalkStep table_b_96(CParser& p, const RuleMatch& m) {
    if (at(p, m.start - 1).cat == 'B') return after();
    in_word* f = p.WordAt(m.start);
    in_word* l = p.WordAt(m.end);
    if (f == nullptr || l == nullptr) return after();
    l->number = f->number;
    l->person = f->person;
    const unsigned char beyond = at(p, m.end + 1).cat;
    const bool beyond_fits = beyond != 0 && std::strchr(";)BJsP", beyond) != nullptr;
    const bool finite = !has(*l, kClearsMCode1) && !has(*l, kGivesHFlag) && !has(*l, kGivesTf);
    if (finite &&
        (has(*l, kW24Mark26) || has(*l, kW32Mark1) || has(*l, kAdverbReading) || beyond_fits)) {
        l->m_code |= 0x01;
        l->tense = f->tense;
        l->tf = 0;
        l->v_flag = 0;
    } else {
        l->tf = l->v_flag = l->h_flag = 1;
        if (f->tense != 0) l->pmark = 'X';
        if (f->tense == 0 && f->person == 0 && f->number == 0) {
            l->pmark = 'X';
            l->m_code |= 0x08;
        }
    }
    ruleact::refresh(p);
    return after();
}

// Comma, 0xA7 word: the word is the conjunction 'C' (template), unless a rule made it 'j'.
WalkStep table_b_97(CParser& p, const RuleMatch& m) {
    return at(p, m.end).cat == 'j' ? after() : templ();
}

// "with" after a 0x87 word loses its text.
WalkStep table_b_98(CParser& p, const RuleMatch& m) {
    empty_tran(at(p, m.end));
    return after();
}

// "it" (a modal) a 0x87 word: "it" loses its text and the word gets mark 1.
WalkStep table_b_99(CParser& p, const RuleMatch& m) {
    empty_tran(at(p, m.start));
    at(p, m.end).mark = 1;
    return after();
}

// An adverb that was a past form, then a 0x87 word: the word is a verb.
WalkStep table_b_108(CParser& p, const RuleMatch& m) {
    if (at(p, m.start).cat0 == 'E') {
        in_word& l = at(p, m.end);
        l.pmark = 0;
        l.cat = 'V';
        ruleact::refresh(p);
    }
    return after();
}

// An adverb that was a past form, then "be": the pair as it stands.  The
// row took "be" out of the text, and with it a word the writer wrote ("It
// will be evened be nice today." came back without its second "be"); the
// text written back keeps it.
WalkStep table_b_109(CParser&, const RuleMatch&) { return after(); }

// "to" and a 'Z' at the start, then a verb with a person: the 'Z' is a noun.
WalkStep table_b_110(CParser& p, const RuleMatch& m) {
    if (at(p, m.end).person != 0) {
        at(p, m.start + 2).cat = 'N';
        ruleact::refresh(p);
    }
    return after();
}

// A 'Z' before a verb is a noun, unless it has w32 mark 13 and the verb has no person.
WalkStep table_b_111(CParser& p, const RuleMatch& m) {
    const bool l_first = at(p, m.end).person == 0;
    in_word& f = at(p, m.start);
    if (!(has(f, kW32Mark13) && l_first)) {
        f.cat = 'N';
        ruleact::refresh(p);
    }
    return after();
}

// An 'S' or possessive before an article, with a number (not made from 's'), is 'O'.
WalkStep table_b_114(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    if (f.cat0 != 's' && f.number != 0) {
        f.cat = 'O';
        ruleact::refresh(p);
    }
    return after();
}

// A 'd' word with w36 mark 11 before an -ing or past form is the adverb 'D'.
WalkStep table_b_120(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    if (has(f, kW36Mark11)) {
        f.cat = 'D';
        ruleact::refresh(p);
    }
    return after();
}

// Adverb, -ing form at the end: the -ing form is 'F' (template) with role kRoleCyrSmallI.
WalkStep table_b_121(CParser& p, const RuleMatch& m) {
    at(p, m.end - 1).role = kRoleCyrSmallI;
    return templ();
}

// -ing form, past form at the end: an -ing form with the adverb reading is the adverb 'D'.
WalkStep table_b_122(CParser& p, const RuleMatch& m) {
    in_word& pw = at(p, m.end - 1);
    if (has(pw, kAdverbReading)) {
        pw.cat = 'D';
        ruleact::refresh(p);
    }
    return after();
}

}  // namespace rulebc
