// Verb agreement, auxiliaries and word moves: a verb takes the person,
// number and tense of its auxiliary or subject, participles after an
// auxiliary are marked, "you" gets its number from its context, and words
// whose order differs between the two languages change places.
//
// Every action here resumes after the match unless it applies its rule's
// template.
#include "parser/parser.h"
#include "rules/morvel/action_helpers.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/corrections_c.h"

namespace morvel {

using namespace act;

namespace {

// The last word L moves to stand right after F (before the second word of
// the match); move_seg rebuilds the array itself.
void move_last_after_first(CParser& p, const RuleMatch& m) {
    p.word_count = move_seg(p.sentence, p.words, p.classes, m.start + 1, m.end, 1);
}

}  // namespace

// A participle-like word between an opening and a closing mark: it becomes
// an adjective-forming word and moves in front of the noun phrase.
WalkStep table_a_108(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    l.tense = 0;
    l.mark = 'w';
    at(p, m.start + 1).cat = 'A';
    move_last_after_first(p, m);
    return WalkStep::Resume();
}

// As code 108 on a three-word match, whose middle word is also P.
WalkStep table_a_109(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    l.tense = 0;
    l.mark = 'w';
    at(p, m.end - 1).cat = 'A';
    move_last_after_first(p, m);
    return WalkStep::Resume();
}

// A preposition and the word after it change places; that word becomes an
// adverb.
WalkStep table_a_110(CParser& p, const RuleMatch& m) {
    at(p, m.end).cat = 'D';
    if (p.classes != nullptr) change_wrd(p.words, p.classes, m.start, m.end);
    return rebuilt(p);
}

// "some of you", "two among you": "you" is plural.
WalkStep table_a_112(CParser& p, const RuleMatch& m) {
    const in_word& f = at(p, m.start);
    const bool some = text_is(f, "some") || f.cat == 'I' || f.cat == 'H';
    if (some && text_is_one_of(at(p, m.end - 1), "among|amongst|of")) at(p, m.end).number = 1;
    return rebuilt(p);
}

// "you ... are ... the friends": "you" takes the number of the noun at the
// end; a noun of both numbers leaves it alone.
WalkStep table_a_113(CParser& p, const RuleMatch& m) {
    const uint8_t number = at(p, m.end).number;
    in_word& you = at(p, m.start);
    if (number == 1) you.number = 1;
    if (number == 0) you.number = 0;
    return rebuilt(p);
}

// An auxiliary, "be" and a participle.
WalkStep table_a_115(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    const unsigned char before = at(p, m.start - 1).cat;
    in_word& l = at(p, m.end);
    if (before == 'N' && l.cat != 'G' && bit(f.gram_en.w32, 15)) {
        f.cat = 'U';
        l.cat = 'V';
        l.tf = 1;
        return rebuilt(p);
    }
    l.tense = 2;
    l.person = f.person;
    if (l.cat != 'G' && bit(l.gram_en.w24, 7)) {
        l.tf = 1;
    } else {
        l.m_code |= 8;
        l.pmark = 'F';
    }
    return WalkStep::Template();
}

// An auxiliary, a Y word and a verb form: a past participle unless the
// auxiliary has w24.13.
WalkStep table_a_116(CParser& p, const RuleMatch& m) {
    if (bit(at(p, m.start).gram_en.w24, 13)) return WalkStep::Resume();
    in_word& l = at(p, m.end);
    l.cat = 'V';
    l.tf = 1;
    l.tense = 2;
    return rebuilt(p);
}

// An auxiliary and its verb: the verb takes its number, tense and person.
WalkStep table_a_117(CParser& p, const RuleMatch& m) {
    const in_word& f = at(p, m.start);
    const uint8_t number = f.number, tense = f.tense, person = f.person;
    in_word& l = at(p, m.end);
    l.m_code |= 1;
    l.number = number;
    l.tense = tense;
    l.person = person;
    return WalkStep::Template();
}

// A subject pronoun and a singular Z or V word: a verb of the pronoun's
// person.  The rule's template is never applied.
WalkStep table_a_120(CParser& p, const RuleMatch& m) {
    const in_word& f = at(p, m.start);
    const uint8_t tense = f.tense, person = f.person;
    in_word& l = at(p, m.end);
    if (l.number != 0) return WalkStep::Resume();
    l.tense = tense;
    l.person = person;
    if (l.cat == 'P') l.cases = 8;
    l.cat = 'V';
    if (l.person != 0) l.mark = 'p';
    return rebuilt(p);
}

// A verb form after an auxiliary.
WalkStep table_a_128(CParser& p, const RuleMatch& m) {
    at(p, m.end).rule_flag_162() = 1;
    return rebuilt(p);
}

}  // namespace morvel
