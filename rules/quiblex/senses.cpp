// quiblexw's own table A actions among those that choose a word's sense by
// its neighbours (codes 138 to 183): the sense of "chase" and the answer
// "I don't know whether ..." printed to standard output (152), prepositions
// (174), relative words (177 to 179), "the ditch" and "can" (183).  Codes
// 138 to 173 but 152 run the items both programs choose senses with
// (rules/common/neighbour_senses.h); the codes of this range that morvelw
// runs alike are in rules/common/table_a_shared.cpp.
//
// Every action goes on after the match.  f is the first matched word, l the
// last, bl the word before the last; queue successors are read through
// `next`.  A null word fails every test and takes no write.  A failed guard
// takes the template path (the rows of these codes have no template, so
// nothing changes and nothing is rebuilt).
//
// A sense chosen here is the word's meaning for the later passes; the word
// is written back as the writer wrote it ("fired the clerk" stays).
#include "platform/platform.h"
#include "rules/common/rule_actions.h"
#include "rules/quiblex/actions.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace quiblex {

namespace {

using namespace ruleact;

// A living being: a person or one of three animal features.
bool creature(const in_word* w) {
    return has(w, kPerson) || has(w, kAnimal) || has(w, kBird) || has(w, kInsect);
}

void put_text(const in_word* w) {
    if (w != nullptr) fwplat::put_stdout(w->text, text_length(*w));
}

bool person_like(const in_word* w) { return has(w, kPerson) || field(w, kPersonField) == 1; }

}  // namespace

// A person, "which", a noun: "which" means "whose".
WalkStep table_a_177(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (!has(x.l, kPerson)) return WalkStep::Template();
    const bool whose = person_like(x.f) && is(x.bl, "which") && cat(x.l) == 'N';
    if (whose) set_meaning(x.bl, "whose");
    return rebuilt_if(p, whose);
}

// A person, "which", a verb: "which" means "who".
WalkStep table_a_178(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (!has(x.f, kPerson)) return WalkStep::Template();
    const bool who = person_like(x.f) && is(x.bl, "which") && cat_in(x.l, "VXxUY");
    if (who) set_meaning(x.bl, "who");
    return rebuilt_if(p, who);
}

// A thing, "which", a verb: "which" means "that".
WalkStep table_a_179(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool that = x.f != nullptr && !person_like(x.f) && cat(x.f) == 'N' && is(x.bl, "which") &&
                      cat_in(x.l, "VXxUY");
    if (that) set_meaning(x.bl, "that");
    return rebuilt_if(p, that);
}

// "the ditch" means the English Channel; "can" after a determiner or preposition is the noun (a
// container).
WalkStep table_a_183(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.l);
    const bool channel = is(x.f, "the") && is(x.l, "ditch");
    if (channel) set_meaning(x.l, "english-channel");
    if (is(x.l, "can")) {
        set_cat(x.l, 'N');
        set(x.l, kContainer);
    }
    return rebuilt_if(p, watch, channel);
}

// Preposition ... a noun with the letters 0x80, 'o' and 0x9D: the preposition keeps the one that
// what follows calls for ("on the", a time, "of"); "air" after "by" and "charge" after "in" lose a
// letter.
WalkStep table_a_174(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.f);
    in_word* f = x.f;
    in_word* l = x.l;
    const bool marked = has(l, kLetterCyrA) && has(l, kLetterSmallO) && has(l, kLetterCyrE);
    auto on_form = [&] {
        set(f, kLetterCyrA);
        clear(f, kLetterSmallO);
        clear(f, kLetterCyrE);
    };
    if (is(f, "on") && is(succ(f), "the") && marked) on_form();
    if (marked && has(succ(l), kTime)) {
        clear(f, kLetterCyrA);
        set(f, kLetterSmallO);
        clear(f, kLetterCyrE);
    }
    if (is(f, "on") && marked && is(succ(l), "that")) on_form();
    if (marked && is(succ(l), "of")) {
        clear(f, kLetterCyrA);
        clear(f, kLetterSmallO);
        set(f, kLetterCyrE);
    }
    if (is(f, "by") && is(succ(f), "air")) clear(succ(f), kLetterCyrTse);
    if (is(l, "charge") && is_one_of(f, "in|of|without")) clear(l, kLetterCyrSha);
    // Grammar bits only, of which w20 is watched.
    return rebuilt_if(p, watch);
}

// A verb and its object: "chase" a living being means "hunt"; in a question "Do <noun> <verb>?"
// the program answers "I don't know whether ..." on standard output.
WalkStep table_a_152(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* f = x.f;
    in_word* l = x.l;
    const bool hunt = is(f, "chase") && creature(l);
    if (hunt) set_meaning(f, "hunt");
    if (has(l, kTime) && (has(f, kLetterCyrYery) || has(f, kGathers) || field(f, kPlantField) == 1))
        clear(l, kTree | kTime);
    in_word* verb = succ(l);
    if (p.terminator == '?' && is_one_of(f, "did|do|does") && cat(l) == 'N' && cat(verb) == 'V') {
        if (has(verb, kKills) && has(verb, kLetterPlus)) {
            fwplat::put_stdout("I don't know whether ");
            put_text(l);
            fwplat::put_stdout(" has died.\n");
        }
        if (has(verb, kEnds)) {
            fwplat::put_stdout("I don't know whether ");
            put_text(l);
            fwplat::put_stdout(" has ended.\n");
        }
        if (!has(verb, kEnds) && !has(verb, kKills)) {
            fwplat::put_stdout("I don't know whether ");
            put_text(l);
            fwplat::put_stdout(" can ");
            put_text(verb);
            fwplat::put_stdout(".\n");
        }
    }
    // Besides the translation, a bit of w12 and the answer on the console.
    return rebuilt_if(p, hunt);
}

}  // namespace quiblex
