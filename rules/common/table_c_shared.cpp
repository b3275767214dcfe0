// The coded actions of table C (clause_mark_rules) that both programs run
// unchanged, walked over the phrase groups: entries of the word array are
// group heads, whose `cat` holds the group's letter and `group_cat` the
// head's own class from before grouping.  A class written into the head of
// a group of several words gives way to `group_cat` when the sentence is
// ungrouped.
#include "rules/common/rule_actions.h"
#include "rules/common/table_bc_shared.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace rulebc {

using namespace act;

namespace {

bool is_t_or_o(unsigned char c) { return c == 'T' || c == 'O'; }

WalkStep nothing(const RuleMatch&) { return WalkStep::Resume(); }

}  // namespace

// Codes 1, 2, 3, 48 and 51: their rows change nothing, and the walk goes on after each match.
// "*JGNX": nothing changes.
WalkStep table_c_1(CParser&, const RuleMatch& m) { return nothing(m); }
// "sPZNU", and 'J' ... 'R' before a verb form: nothing changes.
WalkStep table_c_2(CParser&, const RuleMatch& m) { return nothing(m); }
// "*P<NPF>" before a verb form: nothing changes.
WalkStep table_c_3(CParser&, const RuleMatch& m) { return nothing(m); }
// A 0xA2 group before 'X': nothing changes.
WalkStep table_c_48(CParser&, const RuleMatch& m) { return nothing(m); }
// 'P' or 'V', or a clause opening with a subject and a verb, before a verb form: nothing changes.
WalkStep table_c_51(CParser&, const RuleMatch& m) { return nothing(m); }

// A 'Z' between commas before a past form: an adjective where its sense text has 'A', else a noun.
WalkStep table_c_7(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start + 1);
    w.cat = contains(w, 'A') ? 'A' : 'N';
    ruleact::refresh(p);
    return WalkStep::Resume();
}

// The first -ing form of the match is the participle 'g': after a 'g' and a comma or "and", or
// after a verb and its object.
WalkStep table_c_8(CParser& p, const RuleMatch& m) {
    in_word& g = first(p, m, 'G', m.start);
    if (g.cat == 'G') {
        g.cat = 'g';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// Verb and object, or a noun, before an -ing form: no class changes; the word array is rebuilt
// where the -ing form is still 'G'.
WalkStep table_c_9(CParser& p, const RuleMatch& m) {
    if (first(p, m, 'G', m.start).cat == 'G') ruleact::refresh(p);
    return WalkStep::Resume();
}

// At the start, 'S', 's', a subject, a verb, a 'Z', a noun: a 'Z' with a number (the -s form) is a
// verb.
WalkStep table_c_10(CParser& p, const RuleMatch& m) {
    in_word& pw = at(p, m.end - 1);
    if (pw.number != 0) {
        pw.cat = 'V';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// After a verb with w32 mark 12 or 13 (and its objects), a singular 'Z' is a verb; otherwise it is
// a noun.
WalkStep table_c_11(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    const bool f_bits = has(f, kW32Mark12) || has(f, kW32Mark13);
    in_word& l = at(p, m.end);
    l.cat = f_bits && l.number == 0 ? 'V' : 'N';
    ruleact::refresh(p);
    return WalkStep::Resume();
}

// A 'Z' before a comma or conjunction: singular, an adjective or noun as its sense text gives
// first; else a noun.
WalkStep table_c_13(CParser& p, const RuleMatch& m) {
    in_word& z = first(p, m, 'Z', m.start);
    const unsigned char an = first_a_or_n(z);
    z.cat = an != 0 && z.number == 0 ? an : 'N';
    ruleact::refresh(p);
    return WalkStep::Resume();
}

// 's', nouns, a 'Z' before a verb or modal ("not" between): the 'Z' is a noun, the verb's subject.
WalkStep table_c_14(CParser& p, const RuleMatch& m) {
    first(p, m, 'Z', m.start).cat = 'N';
    ruleact::refresh(p);
    return WalkStep::Resume();
}

// An -ing form with the noun reading, after a verb's object and "and", or as the subject at the
// start: a noun.
WalkStep table_c_16(CParser& p, const RuleMatch& m) {
    in_word& g = first(p, m, 'G', m.start);
    if (g.cat == 'G' && has(g, kNounReading)) {
        g.cat = 'N';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// Verb, noun, "and", 'Z': the 'Z' is a verb where it has the first verb's number ("sells books and
// buys").
WalkStep table_c_19(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    if (at(p, m.start).number == l.number) {
        l.cat = 'V';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// 'S' then 'Z' at a clause's start: the 'Z' is a verb where exactly one of the two has a number
// ("this works", "these work").
WalkStep table_c_22(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    const bool second_zero = at(p, m.start + 1).number == 0;
    if (second_zero != (l.number == 0)) {
        l.cat = 'V';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// At the start, a name, then a 'Z': a noun when singular, a verb when it has a number; this row's
// walk ends.
WalkStep table_c_23(CParser& p, const RuleMatch& m) {
    in_word& z = first(p, m, 'Z', m.start);
    z.cat = z.number == 0 ? 'N' : 'V';
    ruleact::refresh(p);
    return WalkStep::EndWalk();
}

// Determiner, past form, a noun group that starts with an article or possessive: the past form is
// a verb (tf 1 where it was 'e').
WalkStep table_c_24(CParser& p, const RuleMatch& m) {
    in_word* pw = &at(p, m.end - 1);
    if (is_t_or_o(at(p, m.end).group_cat)) {
        pw->cat = 'V';
        if (pw->cat0 == 'e') pw->tf = 1;
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// A verb with the '.' letter before a 0xA4 word or a '_' mark gets role kRoleCyrSmallO.
WalkStep table_c_26(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    if (has(f, kLetterDot)) {
        f.role = kRoleCyrSmallO;
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// A pronoun, "is" or "was", a number word: the verb is re-classed for the
// rules after, and keeps its text ("He was the seventh son" would lose
// "was" if its text were emptied, as a translation drops the copula).
WalkStep table_c_28(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start + 1);
    w.number = 0;
    set(w, kVerbSReading);
    set_w28_cases(w, 4);
    w.cases = 4;
    return WalkStep::Template();
}

// A verb (not a past form), then a pronoun with the pronoun letter 'I' or a plural second person,
// not before "be": the pronoun is the object 'M'.
WalkStep table_c_29(CParser& p, const RuleMatch& m) {
    const in_word& f = at(p, m.start);
    if (has_any(f, kPastForms)) return WalkStep::Resume();
    in_word& pw = at(p, m.end - 1);
    if (has(pw, kPronounLetterI) || (pw.number != 0 && pw.person == 2)) {
        pw.cat = 'M';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// Pronoun, modal, "be", adjective: a modal that reads as an adverb is an adverb, and "be" loses
// its text.
WalkStep table_c_30(CParser& p, const RuleMatch& m) {
    in_word& n = next(p, at(p, m.start));
    if (has(n, kAdverbReading)) {
        n.cat = 'D';
        empty_tran(at(p, m.end - 1));
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// A modal that reads as an adverb, before "have" or "be" and a verb form, is an adverb (third
// person).
WalkStep table_c_31(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    if (has(f, kAdverbReading)) {
        f.cat = 'D';
        f.person = 3;
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// A past form with w32 mark 5, ('s'), a subject, a verb: the past form is a verb, a 'Z' at the end
// a verb, an object pronoun there the subject 'R'.
WalkStep table_c_33(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    const bool past = has_any(f, kPastForms);
    if (!past || !has(f, kW32Mark5)) return WalkStep::Resume();
    in_word* l = p.WordAt(m.end);
    in_word* pw = p.WordAt(m.end - 1);
    f.cat = 'V';
    if (l != nullptr && l->cat == 'Z') l->cat = 'V';
    if (pw != nullptr && pw->cat == 'M') pw->cat = 'R';
    // Without a following 's' word the changes wait for the next rebuild.
    if (at(p, m.start + 1).cat == 's') ruleact::refresh(p);
    return WalkStep::Resume();
}

// A past form with w32 marks 20 and 13 before a subject and its verb: role kRoleCyrSmallBe and tf
// 1; a 'Z' after the subject is the verb.
WalkStep table_c_34(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    if (has(f, kW32Mark20) && has(f, kW32Mark13)) {
        f.role = kRoleCyrSmallBe;
        f.tf = 1;
        in_word& w = at(p, m.start + 2);
        if (w.cat == 'Z') {
            w.cat = 'V';
            ruleact::refresh(p);
        }
    }
    return WalkStep::Resume();
}

// At the start, a noun, a past form with w32 mark 12, then a verb: the past form is a verb (v_flag
// 0).
WalkStep table_c_35(CParser& p, const RuleMatch& m) {
    in_word& e = first(p, m, 'E', m.start + 1);
    if (has(e, kW32Mark12)) {
        e.cat = 'V';
        e.v_flag = 0;
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// A pronoun with the pronoun letter 'I' at a clause's end (not part of a split translation) is the
// object 'M'.
WalkStep table_c_40(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    if (f.mark != 'w' && has(f, kPronounLetterI)) {
        f.cat = 'M';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// Words between two '^' marks before "be" or "don't": the marks become commas (template) joined to
// their words (spacing '=').
WalkStep table_c_50(CParser& p, const RuleMatch& m) {
    at(p, m.end - 1).spacing = '=';
    at(p, m.start).spacing = '=';
    return WalkStep::Template();
}

// At the start, a preposition's phrase, a comma, a noun group that starts with an article or
// possessive: the comma ends a clause (';').
WalkStep table_c_54(CParser& p, const RuleMatch& m) {
    if (is_t_or_o(at(p, m.end).group_cat)) {
        at(p, m.end - 1).cat = ';';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// A 0x87 word, noun, conjunction, a noun group that starts with an article or possessive, a verb:
// the conjunction starts a clause (';').
WalkStep table_c_55(CParser& p, const RuleMatch& m) {
    if (is_t_or_o(at(p, m.end - 1).group_cat)) {
        at(p, m.end - 2).cat = ';';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// A comma between a phrase and a new subject with its verb: the first comma of the match ends a
// clause (';').
WalkStep table_c_56(CParser& p, const RuleMatch& m) {
    in_word& c = first(p, m, ',', m.start);
    if (c.cat == ',') {
        c.cat = ';';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// 'S' before a noun group that does not start with an article: the 'S' is a determiner 'O'
// (template).
WalkStep table_c_59(CParser& p, const RuleMatch& m) {
    return at(p, m.end).group_cat == 'T' ? WalkStep::Resume() : WalkStep::Template();
}

// A line ended by a line break or blank that opens with nouns, an -ing form or a 'Z' (a
// heading): its -ing forms and 'Z's up to the match's end are nouns, its past forms 'e'.
WalkStep table_c_73(CParser& p, const RuleMatch& m) {
    if (p.terminator != 10 && p.terminator != 32) return WalkStep::Resume();
    for (int j = 1; j <= m.end; ++j) {
        in_word* w = p.WordAt(j);
        if (w == nullptr || w->cat == '*') break;
        if (w->cat == 'G') {
            w->cat = 'N';
            if (j == 1) clear(*w, kAdjectiveReading);
        }
        if (w->cat == 'Z') w->cat = 'N';
        if (w->cat == 'E') w->cat = 'e';
    }
    ruleact::refresh(p);
    return WalkStep::Resume();
}

// A sentence of "to", a verb, a 'Z' with a number and a noun: the 'Z' is the verb (no person)
// and "to" 'b'; the class string shows it at the next rebuild.
WalkStep table_c_74(CParser& p, const RuleMatch& m) {
    in_word& z = first(p, m, 'Z', 1);
    if (z.number != 0) {
        z.cat = 'V';
        z.person = 0;
        if (in_word* f = p.WordAt(m.start)) next(p, *f).cat = 'b';
    }
    // No rebuild: the class string keeps the old letters for now.
    return WalkStep::Resume();
}

// A sentence of an -ing form, a 'Z' with a number and a noun: the 'Z' is a verb.
WalkStep table_c_75(CParser& p, const RuleMatch& m) {
    in_word& z = first(p, m, 'Z', 1);
    if (z.number != 0) {
        z.cat = 'V';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// At the start (prepositions between), a singular 'Z' before 'S' is a verb (an imperative: "Take
// this").
WalkStep table_c_76(CParser& p, const RuleMatch& m) {
    in_word& z = first(p, m, 'Z', 1);
    if (z.number == 0) {
        z.cat = 'V';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// At the start, 'Z' and 'Z' with no verb after: both singular, both are verbs (imperatives: "Read
// and write").
WalkStep table_c_77(CParser& p, const RuleMatch& m) {
    const int j = first_index(p, m, 'Z', 1);
    in_word* z = p.WordAt(j);
    in_word* w = p.WordAt(j + 2);
    if (z != nullptr && w != nullptr && z->number == 0 && w->number == 0) {
        z->cat = 'V';
        w->cat = 'V';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

}  // namespace rulebc
