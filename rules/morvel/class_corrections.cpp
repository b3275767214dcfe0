// Class corrections by neighbours and sense text: a word that could be a
// noun, a verb or an adjective gets its class from the sentence-start
// bracket, commas, articles, numbers and auxiliaries around it, and from the
// class letters of its sense text.
//
// Unless said otherwise an action rebuilds the word array and the walk
// resumes after the match.
#include <cstring>
#include <initializer_list>

#include "rules/common/rule_actions.h"
#include "rules/morvel/action_helpers.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/corrections_b.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace morvel {

int16_t sense_position = -1;

using namespace act;

namespace {

bool is_boundary(unsigned char c) { return c == '*' || c == ',' || c == ';'; }

// The letters of c are one of `set`.
bool one_of(unsigned char c, const char* set) {
    for (; *set != '\0'; ++set)
        if (static_cast<unsigned char>(*set) == c) return true;
    return false;
}

constexpr uint32_t bits(std::initializer_list<int> list) {
    uint32_t v = 0;
    for (int b : list) v |= 1u << b;
    return v;
}
constexpr uint32_t bit_range(int lo, int hi) {
    uint32_t v = 0;
    for (int b = lo; b <= hi; ++b) v |= 1u << b;
    return v;
}

// The feature bits whose absence makes code 8 rebuild: any of them marks a
// word whose features the later rules read.
constexpr GramBits kW4Features{
    4, bits({2, 3, 4, 5, 10, 11, 12, 13, 14, 16, 19, 20, 21, 22, 24, 27, 28, 29, 30})};
constexpr GramBits kW8Features{8, bits({3,  4,  5,  7,  8,  9,  10, 11, 12, 13, 15, 16,
                                        19, 20, 21, 22, 23, 24, 25, 26, 29, 30, 31})};
constexpr GramBits kW12Features{12, bit_range(0, 9) | bit_range(11, 22) | bit_range(24, 31)};
constexpr GramBits kW16Features{
    16, bit_range(0, 6) | bits({8, 9, 11, 12, 14, 17, 18, 21, 23, 24, 25, 28, 29, 30, 31})};
constexpr GramBits kW20Features{20, bit_range(0, 22) | bits({24, 25, 27, 28, 29, 31})};
constexpr GramBits kW24Features{24, bits({2, 3, 10})};

// 'N' when the sense text holds N, else 'A'.
unsigned char noun_or_adjective(const in_word& w) { return contains(w, 'N') ? 'N' : 'A'; }

// The sense text gives the word itself as its verb reading: a 'V' and then the word's own text up
// to the next class letter ("NuseVuse" for "Use", "freeVfree" for "Free"; the -s form "Files" has
// "filesVfile").
bool verb_reading_is_itself(const in_word& w) {
    if (w.tran == nullptr) return false;
    for (const char* v = std::strchr(w.tran, 'V'); v != nullptr; v = std::strchr(v + 1, 'V')) {
        const char* t = v + 1;
        size_t n = 0;
        while (t[n] != '\0' && !is_upper(t[n]) && t[n] != '#' && t[n] != '\\') ++n;
        if (ruleact::text_equals(&w, t, n)) return true;
    }
    return false;
}

// The first word can be a verb in its base form: a verb of the dictionary's or the rows' own
// (class 'V' from 'V', or from 'X': the "Be" of "Be prepared"), or a noun or adjective whose sense
// text reads the word itself as a verb.  An adjective only before a determiner or a pronoun, which
// no adjective stands before ("Clear the screen", not "Empty lines").  A noun the rows before have
// settled, an adverb, a question word, "there", a determiner or a verb form is no imperative.
bool base_verb_first(CParser& p, const in_word& w, int at_word) {
    if (w.cat == 'V' && !contains(w, 'V')) return w.cat0 == 'V' || w.cat0 == 'X';
    if (!one_of(w.cat, "VZA") || !verb_reading_is_itself(w)) return false;
    return w.cat != 'A' || one_of(at(p, at_word + 1).cat, "TOLMR");
}

// The first word opens a subject: the -s form of a verb follows it ("Love conquers all"), or, past
// the nouns, names, adjectives and -ing words after it, "be", "have", a modal or "don't" ("Love is
// blind", "Default values are used").
bool opens_subject(CParser& p, int at_word) {
    const in_word& after = at(p, at_word + 1);
    if ((after.cat == 'Z' || after.cat == 'z') && after.number != 0) return true;
    int k = at_word + 1;
    while (one_of(at(p, k).cat, "NnZzAaG-?#\x89")) ++k;
    return one_of(at(p, k).cat, "XYUx");
}

}  // namespace

// Imperative: "*" and the first word, where that word can be a verb in its base form and opens no
// subject.  The bracket becomes 'B' without a text, the word a verb without tense.  Otherwise both
// keep their classes for the rows after.
WalkStep table_a_1(CParser& p, const RuleMatch& m) {
    if (!base_verb_first(p, at(p, m.end), m.end) || opens_subject(p, m.end))
        return ruleact::untouched(p, WalkStep::Resume());
    in_word& s = at(p, m.start);
    s.cat = 'B';
    empty_tran(s);
    in_word& w = at(p, m.end);
    w.cat = 'V';
    w.tf = 0;
    w.tense = 0;
    w.v_flag = 0;
    return rebuilt(p);
}

// A number before a word with a noun sense and a preposition: that word is a noun ("two books
// of").
WalkStep table_a_4(CParser& p, const RuleMatch& m) {
    const bool before_p = at(p, m.start + 2).cat == 'P';
    in_word& x = at(p, m.start + 1);
    if (contains(x, 'N') && before_p) x.cat = 'N';
    return rebuilt(p, WalkStep::NextStart());
}

// At a clause's start or after a number, the next word is a noun, verb or adjective as its sense
// letters and the two words after it call for.
WalkStep table_a_7(CParser& p, const RuleMatch& m) {
    in_word& o = at(p, m.start);
    in_word& x = at(p, m.start + 1);
    in_word& y = at(p, m.start + 2);
    in_word& l = at(p, m.end);
    const bool boundary = is_boundary(o.cat);
    if ((o.cat == 'H' || o.cat == 'I') && contains(x, 'N') && y.cat == 'P') x.cat = 'N';
    if (boundary && contains(x, 'N') && y.cat == 'D' && (l.cat == '*' || l.cat == ',')) x.cat = 'N';
    if (boundary && contains(x, 'A') && y.cat == 'P') x.cat = 'A';
    if (boundary && contains(x, 'N') && contains(y, 'N') && (l.cat == '*' || l.cat == ',')) {
        x.cat = 'V';
        y.cat = 'N';
    }
    if (boundary && contains(x, 'N') && y.cat == 'N' && (l.cat == 'T' || l.cat == 'S')) x.cat = 'V';
    if (boundary && contains(x, 'V') && y.cat == 'P' && one_of(l.cat, "NTS")) x.cat = 'V';
    if (boundary && contains(x, 'A') && text_is(y, "like") && one_of(l.cat, "NST")) {
        x.cat = 'A';
        y.cat = 'J';
    }
    if (boundary && contains(x, 'N') && (y.cat == 'N' || y.cat == 'R') && one_of(l.cat, "PDQJ"))
        x.cat = 'V';
    if (boundary && contains(x, 'N') && (y.cat == 'D' || y.cat == 'd') &&
        (l.cat == 'C' || l.cat == '&')) {
        in_word& after = next(p, l);
        if (contains(after, 'N')) {
            x.cat = 'V';
            after.cat = 'V';
        }
    }
    return rebuilt(p, WalkStep::NextStart());
}

// A word without any of the features the later rules read: rebuild.
WalkStep table_a_8(CParser& p, const RuleMatch& m) {
    const GramRecord& g = at(p, m.start).gram_en;
    const bool featured = has_any(g, kW4Features) || has_any(g, kW8Features) ||
                          has_any(g, kW12Features) || has_any(g, kW16Features) ||
                          has_any(g, kW20Features) || has_any(g, kW24Features);
    // Nothing is written: the rebuild asked for may have nothing to do.
    if (!featured) return ruleact::rebuilt_if(p, false, WalkStep::Resume());
    return ruleact::untouched(p, WalkStep::Resume());
}

// A number and nouns: the word after it is a verb where a singular noun comes before any plural
// (and after "one" or a number word); a digit before no plural noun is the number word 'I'.
// Whether a plural came is kept in sense_position.
WalkStep table_a_9(CParser& p, const RuleMatch& m) {
    in_word& n0 = at(p, m.start);
    in_word& x = at(p, m.start + 1);
    int16_t count = 0;
    for (int j = m.start + 1; j < m.end; ++j) {
        const in_word& w = at(p, j);
        if (w.cat == '*') break;
        if (w.cat != 'N') continue;
        if (w.number != 0) {
            count = 1;
            break;
        }
        if (contains(x, 'N')) x.cat = 'V';
    }
    sense_position = count;
    if ((text_is(n0, "one") || n0.cat == 'I') && (x.cat == 'Z' || contains(x, 'N'))) x.cat = 'V';
    if (n0.cat == 'H' && count == 0) n0.cat = 'I';
    return rebuilt(p);
}

// "the more ..., the better", where the letters say so: the articles are the conjunctions 'J' and
// 'j', the comparatives adverbs.
WalkStep table_a_10(CParser& p, const RuleMatch& m) {
    in_word& t1 = at(p, m.start);
    in_word& a1 = at(p, m.start + 1);
    in_word& t2 = at(p, m.end - 1);
    in_word& a2 = at(p, m.end);
    if (has(t1, kLetterSmallFVerb) && has(t2, kLetterSmallFVerb) && has(a1, kW36Mark27) &&
        has(a2, kW36Mark27)) {
        t1.cat = 'J';
        a1.cat = 'D';
        t2.cat = 'j';
        a2.cat = 'D';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// A sentence of a 'Z' and a 'u' word: where the 'u' word has a noun sense it is the noun and the
// 'Z' the verb ("Check email").
WalkStep table_a_11(CParser& p, const RuleMatch& m) {
    in_word& z = at(p, m.start + 1);
    in_word& u = at(p, m.start + 2);
    if (contains(u, 'N')) {
        u.cat = 'N';
        z.cat = 'V';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// At a clause's start, a singular 'Z' before a preposition and an article is a verb (an
// imperative: "Click on the").
WalkStep table_a_19(CParser& p, const RuleMatch& m) {
    in_word& x = at(p, m.start + 1);
    const in_word& prep = at(p, m.start + 2);
    if (x.number == 0 && prep.cat != 'w' && prep.tf == 0) {
        x.cat = 'V';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// After "be" (or a verb with the pronoun letter 'x'), a singular noun or 'Z' with semantic bit 23
// is an adjective.
WalkStep table_a_21(CParser& p, const RuleMatch& m) {
    const in_word& v = at(p, m.start);
    if (v.cat == 'V' && !has(v, kPronounLetterSmallX)) return WalkStep::Resume();
    in_word& z = at(p, m.end);
    if (z.number == 0 && bit(z.sem, 23)) {
        z.cat = 'A';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// A 'Z' marked as a clause's verb, not after a modal, "to", a name or a pronoun, before a
// preposition or the end: a noun.
WalkStep table_a_25(CParser& p, const RuleMatch& m) {
    in_word& x = at(p, m.start + 1);
    if (has(x, kClauseVerb)) {
        x.cat = 'N';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// 'S' and a 'Z': where their numbers agree the 'S' is the determiner 'O' and the 'Z' a noun; a
// plural 'S' before a plural word is 'O'.
WalkStep table_a_26(CParser& p, const RuleMatch& m) {
    const int after_number = at(p, m.end + 1).number;
    in_word& d = at(p, m.start);
    in_word& x = at(p, m.end);
    if (d.number != 0 && after_number != 0) {
        d.cat = 'O';
    } else if (d.number == x.number) {
        d.cat = 'O';
        x.cat = 'N';
    }
    return rebuilt(p);
}

// The first 'Z' of the match is a noun; without one before the last word, the last word is,
// whatever its class.
WalkStep table_a_27(CParser& p, const RuleMatch& m) {
    int j = m.start;
    while (j < m.end && at(p, j).cat != 'Z') ++j;
    at(p, j).cat = 'N';
    return rebuilt(p);
}

// After an 'a' word with w36 marks 27 or 28: an -ing form or a singular adjective reading is an
// adjective taking the marks; before a plural the 'a' word is 'i'.
WalkStep table_a_31(CParser& p, const RuleMatch& m) {
    in_word& d = at(p, m.start);
    in_word& g = at(p, m.end);
    const bool d27 = has(d, kW36Mark27);
    const bool d28 = has(d, kW36Mark28);
    if ((d27 || d28) && g.cat == 'G') {
        copy_bits(g, d, kW36Mark27 | kW36Mark28);
        g.mark = 'a';
        g.cat = 'A';
        set(g, kAdjectiveReading);
        return rebuilt(p);
    }
    if (d28 && g.number == 0 && has(g, kAdjectiveReading)) {
        set(g, kW36Mark28);
        g.mark = 'a';
        g.cat = 'A';
    } else if ((d27 || d28) && (g.number != 0 || has(g, kW32Mark27))) {
        d.cat = 'i';
    }
    return rebuilt(p);
}

// Adjective, comma or conjunction, then a singular word with the adjective reading: an adjective
// too ("big and strong").
WalkStep table_a_32(CParser& p, const RuleMatch& m) {
    in_word& x = at(p, m.end - 1);
    if (has(x, kAdjectiveReading) && x.number == 0) {
        x.cat = 'A';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// Once per sentence, the subject before its verb near the start: it and the 'Z' words before it
// are nouns, adjectives where their sense text has no 'N'.
WalkStep table_a_37(CParser& p, const RuleMatch& m) {
    in_word& x = at(p, m.start);
    if (m.end < 7) x.cat = noun_or_adjective(x);
    if (m.start > 1 && m.start < 10) {
        for (int j = 1; j < m.end; ++j) {
            const unsigned char before = at(p, j - 1).cat;
            in_word& w = at(p, j);
            if (w.cat == '*') break;
            if (w.cat == 'Z' && before != 'B') w.cat = noun_or_adjective(w);
        }
        ruleact::refresh(p);
    }
    return WalkStep::EndWalk();
}

// A question word outside a question: the pronoun 'S' with the pronoun letter '?', the conjunction
// 'J' with semantic bit 28.
WalkStep table_a_38(CParser& p, const RuleMatch& m) {
    if (p.terminator != '?') {
        in_word& q = at(p, m.start);
        unsigned char c = 0;
        if (has(q, kPronounLetterQuestion))
            c = 'S';
        else if (bit(q.sem, 28))
            c = 'J';
        if (c != 0) {
            q.cat = c;
            ruleact::refresh(p);
        }
    }
    return WalkStep::SkipOne();
}

// A question word before an article, not at the start: the conjunction 'J' outside a question with
// semantic bit 28, else the determiner 'L'.
WalkStep table_a_39(CParser& p, const RuleMatch& m) {
    in_word& q = first(p, m, 'Q', m.start);
    q.cat = (p.terminator != '?' && bit(q.sem, 28)) ? 'J' : 'L';
    return rebuilt(p);
}

// Before a noun of time or a number word the first word is an adjective ("closing time").
WalkStep table_a_40(CParser& p, const RuleMatch& m) {
    const in_word& b = at(p, m.end);
    const bool adj = has(b, kTime) || b.cat0 == 'I';
    if (adj) at(p, m.start).cat = 'A';
    return rebuilt(p);
}

// -ing form, article, -ing form, noun: the second -ing form is an adjective where it reads as one
// (else a noun), the last word a noun.
WalkStep table_a_41(CParser& p, const RuleMatch& m) {
    in_word& g2 = at(p, m.start + 2);
    g2.cat = has(g2, kAdjectiveReading) ? 'A' : 'N';
    at(p, m.end).cat = 'N';
    return rebuilt(p);
}

// A 0x97 word before a comma is the adverb 'd' with w36 mark 12.
WalkStep table_a_43(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start);
    w.cat = 'd';
    set(w, kW36Mark12);
    return rebuilt(p);
}

// A number, a quote, a comma or conjunction, then a 'Z': the 'Z' is a noun.
WalkStep table_a_49(CParser& p, const RuleMatch& m) {
    const bool c_word = at(p, m.start + 2).cat == 'C';
    in_word& x = at(p, m.end);
    if (x.cat == 'Z') x.cat = 'N';
    if (c_word) ruleact::refresh(p);
    return WalkStep::Resume();
}

// A number, a quote, a bracket, then a 'Z': the 'Z' is a noun.
WalkStep table_a_50(CParser& p, const RuleMatch& m) {
    in_word& x = at(p, m.end);
    if (x.cat == 'Z') x.cat = 'N';
    return rebuilt(p);
}

// After a 0x94 word the next word is a noun; an unknown capitalised word (class 0x89) where
// neither reads as a noun.
WalkStep table_a_52(CParser& p, const RuleMatch& m) {
    const unsigned char f_cat0 = at(p, m.start).cat0;
    in_word& x = at(p, m.end);
    x.cat = 'N';
    if (f_cat0 != 'N' && !contains(x, 'N')) x.cat = kUnknownCapClass;
    x.cat0 = 'N';
    return rebuilt(p);
}

// A plural word before an apostrophe is a possessive (class 0x94, mark '\'').
WalkStep table_a_53(CParser& p, const RuleMatch& m) {
    in_word& w = at(p, m.start);
    if (w.number != 0) {
        w.cat = 0x94;
        if (w.cat0 == 'n') w.cat0 = 'N';
        w.mark = '\'';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// In a question, a comma before 'x' ("..., don't you?") is the clause mark ';'.
WalkStep table_a_64(CParser& p, const RuleMatch& m) {
    if (p.terminator == '?') {
        at(p, m.start).cat = ';';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// Verb, article, adjective or noun, then a word with a noun sense: a noun, the object.
WalkStep table_a_66(CParser& p, const RuleMatch& m) {
    const in_word& v = at(p, m.start);
    const bool verb = v.cat == 'V' || v.tense == 1;
    in_word& x = at(p, m.end);
    if (verb && contains(x, 'N')) x.cat = 'N';
    return rebuilt(p, WalkStep::NextStart());
}

// "to", a 'Z', a name: a plural 'Z' is a noun and "to" a preposition; a singular one is a verb.
WalkStep table_a_70(CParser& p, const RuleMatch& m) {
    in_word& b = at(p, m.start);
    in_word& x = at(p, m.start + 1);
    if (x.number != 0) {
        x.cat = 'N';
        b.cat = 'P';
    } else {
        x.cat = 'V';
    }
    return rebuilt(p);
}

}  // namespace morvel
