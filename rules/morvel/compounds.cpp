// Table A codes 22 to 24, 29, 33 to 36, 42, 45, 46, 55 and 56: compounds
// with a hyphen or a second word ("child-like", "sugar-free", "half an
// hour", "ten-year") and lists of like words joined by commas, slashes and
// conjunctions.
//
// The qualifying word of a compound goes into the head's pre-text, which
// the generator prints before the head's own form; mark 'f' with case set 2
// tells it that the head carries such a text.  Coordinated nouns get the
// role '1', and a comma or slash between like words the conjunction class
// '&'.  A pre-text that would not fit its buffer is cut at the buffer's end.
#include <cstdint>
#include <cstring>

#include "rules/common/rule_actions.h"
#include "rules/morvel/action_helpers.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/word_features.h"
#include "text/util.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace morvel {

namespace {

using act::bit;
using act::contains;

constexpr uint8_t kGenitive = 2;

void prepend(in_word& w, const char* text) { insfst(w.pretext, text, sizeof w.pretext); }

// The head carries a qualifying pre-text.
void mark_qualified(in_word& w) {
    w.mark = 'f';
    w.cases = kGenitive;
}

}  // namespace

// "X-like" ("child-like"): the noun is the qualified head (mark 'f', cases 2). The hyphen and
// "like" stay where the writer put them, so "like" is not put again before the noun.
WalkStep table_a_22(CParser& p, const RuleMatch& m) {
    if (in_word* n = p.WordAt(m.start)) mark_qualified(*n);
    return rebuilt(p);
}

// "half" before a noun: the noun gets h_flag and cases 2. "half" stays a word of its own and is
// written where the writer put it; it is not also put before the noun ("half a halfcup").
WalkStep table_a_23(CParser& p, const RuleMatch& m) {
    in_word* n = p.WordAt(m.end);
    if (n == nullptr) return WalkStep::Resume();
    n->h_flag = 1;
    n->cases = kGenitive;
    in_word* before = p.WordAt(m.end - 1);
    if (before != nullptr && before->cat == 'T') ruleact::refresh(p);
    return WalkStep::Resume();
}

// "X-free": "free" is an adjective and the noun its qualified head. Both words stay where the
// writer put them: the compound is written back as written ("royalty-free"), never as "free
// freeroyalty-".
WalkStep table_a_24(CParser& p, const RuleMatch& m) {
    in_word* n = p.WordAt(m.start);
    in_word* free_word = p.WordAt(m.end);
    if (n == nullptr || free_word == nullptr) return WalkStep::Resume();
    free_word->cat = 'A';
    n->tf = 1;
    mark_qualified(*n);
    ruleact::refresh(p);
    return WalkStep::Resume();
}

// Adjective, comma, an adjective-like word: a list of adjectives; the comma joins them ('&'), the
// last is an adjective.
WalkStep table_a_29(CParser& p, const RuleMatch& m) {
    if (in_word* comma = p.WordAt(m.start + 1)) comma->cat = '&';
    if (in_word* w = p.WordAt(m.end - 1)) w->cat = 'A';
    return rebuilt(p, WalkStep::SkipOne());
}

// Nouns joined by a hyphen, a slash or "to", both with the noun letter 'L': the first is the
// modifier 'a', the second gets "-" in front and role '1'.
WalkStep table_a_33(CParser& p, const RuleMatch& m) {
    in_word* n1 = p.WordAt(act::first_index(p, m, 'N', m.start));
    in_word* n2 = p.WordAt(m.end);
    if (n1 != nullptr && n2 != nullptr && has(*n1, kLetterL) && has(*n2, kLetterL)) {
        n1->cat = 'a';
        prepend(*n2, "-");
        n2->role = '1';
        ruleact::refresh(p);
    }
    return WalkStep::SkipOne();
}

// Two countries with the noun letter 'L' joined by "and", a comma or a slash: both coordinated
// (role '1'), the joiner '&'.
WalkStep table_a_34(CParser& p, const RuleMatch& m) {
    in_word* n1 = p.WordAt(m.start);
    in_word* j = p.WordAt(m.start + 1);
    in_word* n2 = p.WordAt(m.end);
    if (n1 != nullptr && j != nullptr && n2 != nullptr && has(*n1, kLetterL) &&
        has(*n1, kCountry) && has(*n2, kLetterL) && has(*n2, kCountry)) {
        n1->role = '1';
        n2->role = '1';
        j->cat = '&';
        ruleact::refresh(p);
    }
    return WalkStep::SkipOne();
}

// A noun with the letter 'L', "to", a country with it: both coordinated (role '1'), "to" a
// preposition.
WalkStep table_a_35(CParser& p, const RuleMatch& m) {
    in_word* n1 = p.WordAt(m.start);
    in_word* bw = p.WordAt(m.start + 1);
    in_word* n2 = p.WordAt(m.end);
    if (n1 != nullptr && bw != nullptr && n2 != nullptr && has(*n1, kLetterL) &&
        has(*n2, kLetterL) && has(*n2, kCountry)) {
        n1->role = '1';
        n2->role = '1';
        bw->cat = 'P';
        ruleact::refresh(p);
    }
    return WalkStep::SkipOne();
}

// Two regions joined by a conjunction before a noun: both adjectives, the conjunction '&' ("North
// and South America").
WalkStep table_a_36(CParser& p, const RuleMatch& m) {
    in_word* n1 = p.WordAt(m.start);
    in_word* c = p.WordAt(m.start + 1);
    in_word* n2 = p.WordAt(m.start + 2);
    if (n1 != nullptr && c != nullptr && n2 != nullptr && has(*n1, kRegion) && has(*n2, kRegion)) {
        n1->cat = 'A';
        n2->cat = 'A';
        c->cat = '&';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// Noun, hyphen, participle ("hand-made"): a 'Z' is a noun; a participle with w32 mark 23 and a 'p'
// text puts that text in front of the noun (mark 'f').
WalkStep table_a_42(CParser& p, const RuleMatch& m) {
    in_word* w = p.WordAt(m.start);
    in_word* part = p.WordAt(m.end);
    if (w == nullptr || part == nullptr) return rebuilt(p);
    if (w->cat == 'Z') w->cat = 'N';
    if (has(*part, kW32Mark23) && contains(*part, 'p')) {
        const char* rest = std::strchr(part->tran, 'p') + 1;
        prepend(*w, " ");
        prepend(*w, rest);
        mark_qualified(*w);
    }
    return rebuilt(p);
}

// "ten-year": the word after a number (or token) and a hyphen is a modifier, an adjective. Its
// number and hyphen are written where they stand, not copied again before the word ("72-72-year").
WalkStep table_a_45(CParser& p, const RuleMatch& m) {
    in_word* x = p.WordAt(m.end);
    if (p.WordAt(m.start) != nullptr && p.WordAt(m.start + 1) != nullptr && x != nullptr)
        x->cat = 'A';
    return rebuilt(p);
}

// Number, hyphen, noun ("ten-year"): the noun is an adjective where its text has 'A' and a noun
// follows, else a noun.
WalkStep table_a_46(CParser& p, const RuleMatch& m) {
    in_word* x = p.WordAt(m.end);
    if (p.WordAt(m.start) != nullptr && p.WordAt(m.start + 1) != nullptr && x != nullptr) {
        const unsigned char following = act::at(p, m.end + 1).cat;
        x->cat = contains(*x, 'A') && (following == 'N' || following == 'Z') ? 'A' : 'N';
    }
    return rebuilt(p);
}

// A 0x8F word before an adjective and a noun: the words after it move in front of it, so that it
// follows the noun ('N'); it becomes 'w'.
WalkStep table_a_55(CParser& p, const RuleMatch& m) {
    in_word* w = p.WordAt(m.start);
    in_word* x = p.WordAt(m.end);
    if (w == nullptr || x == nullptr) return WalkStep::Resume();
    x->cat = 'N';
    w->cat = 'w';
    p.word_count = move_seg(p.sentence, p.words, p.classes, m.start, m.start + 1, m.end - m.start);
    return WalkStep::Resume();
}

// A hyphen after a word is the mark '^' (template), unless it is a slash, follows an
// untranslatable word or stands before a number.
WalkStep table_a_56(CParser& p, const RuleMatch& m) {
    const unsigned char following = act::at(p, m.end + 1).cat;
    in_word* w = p.WordAt(m.start);
    in_word* hyphen = p.WordAt(m.end);
    if (w == nullptr || hyphen == nullptr) return WalkStep::SkipOne();
    if (hyphen->mark == '/' || (w->cat == '#' && w->mark != 'w') || following == 'H' ||
        following == '#')
        return WalkStep::SkipOne();
    return WalkStep::Template();
}

}  // namespace morvel
