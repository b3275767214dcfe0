// quiblexw's own table A actions that choose a word's sense by its
// neighbours (codes 138 to 183).  Codes 138 to 173 but 152 run their items
// (neighbour_sense_items, sense_items.cpp) through the item reader both
// programs share, as morvelw's run its own (rules/morvel/neighbour_senses.cpp):
// the sense of a verb chosen by its object noun, classes chosen by a word's
// own text (the class picks the sense), senses of nouns.  The others are
// written out: the answer "I don't know whether ..." printed to standard
// output (152), relative words, prepositions.  The codes of this range that
// morvelw runs alike are in rules/common/table_a_shared.cpp.
//
// Every action goes on after the match.  f is the first matched word, l the
// last, bl the word before the last; queue successors are read through
// `next`.  A null word fails every test and takes no write.  A failed guard
// takes the template path (the rows of these codes have no template, so
// nothing changes and nothing is rebuilt).
//
// A sense chosen here is the word's meaning for the later passes; the word
// is written back as the writer wrote it ("fired the clerk" stays).
#include "rules/quiblex/senses.h"

#include "platform/platform.h"
#include "rules/common/item_tables.h"
#include "rules/common/rule_actions.h"
#include "rules/quiblex/actions.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace quiblex {

namespace {

using namespace ruleact;

WalkStep run_sense(CParser& p, const RuleMatch& m, uint8_t code) {
    return rulea::run_sense_items(p, m, neighbour_sense_items, neighbour_sense_item_count, code);
}

// A living being: a person or one of three animal features.
bool creature(const in_word* w) {
    return has(w, kPerson) || has(w, kAnimal) || has(w, kBird) || has(w, kInsect);
}

void put_text(const in_word* w) {
    if (w != nullptr) fwplat::put_stdout(w->text, text_length(*w));
}

}  // namespace

// ---- senses chosen by a neighbour: the items of neighbour_sense_items ----

// "shadow" a person means "follow".
WalkStep table_a_138(CParser& p, const RuleMatch& m) { return run_sense(p, m, 138); }

// "pan" a person means "criticize".
WalkStep table_a_139(CParser& p, const RuleMatch& m) { return run_sense(p, m, 139); }

// "attractive" before a noun: 'F' before a word with a person, else an adjective; the class picks
// its sense.
WalkStep table_a_140(CParser& p, const RuleMatch& m) { return run_sense(p, m, 140); }

// "baste" ... a word with a person: 'M', the class that picks its sense.
WalkStep table_a_141(CParser& p, const RuleMatch& m) { return run_sense(p, m, 141); }

// "baste" ... clothing or cloth: 'F', the class that picks its sense.
WalkStep table_a_142(CParser& p, const RuleMatch& m) { return run_sense(p, m, 142); }

// "mug" a person means "pilfer".
WalkStep table_a_143(CParser& p, const RuleMatch& m) { return run_sense(p, m, 143); }

// "bear" ... a person: 'M', the class that picks its sense.
WalkStep table_a_144(CParser& p, const RuleMatch& m) { return run_sense(p, m, 144); }

// "mug" a noun with the letter 's' means "study".
WalkStep table_a_145(CParser& p, const RuleMatch& m) { return run_sense(p, m, 145); }

// "mug" a noun with the letter 'L' means "study".
WalkStep table_a_146(CParser& p, const RuleMatch& m) { return run_sense(p, m, 146); }

// A subject ... a participle: "bloated" after food is 'C'; a person "fired" or "sacked" is
// dismissed.
WalkStep table_a_147(CParser& p, const RuleMatch& m) { return run_sense(p, m, 147); }

// "raise" a person or an animal means "breed".
WalkStep table_a_148(CParser& p, const RuleMatch& m) { return run_sense(p, m, 148); }

// "broil" food means "cook".
WalkStep table_a_149(CParser& p, const RuleMatch& m) { return run_sense(p, m, 149); }

// A person's "career" means "job".
WalkStep table_a_150(CParser& p, const RuleMatch& m) { return run_sense(p, m, 150); }

// "caustic" speech is "sarcastic", "lip service" "hypocritical"; a verb-sense word ends a sentence
// after "not" as a verb, after "to" a noun-sense word is a verb, after an adverb an
// adjective-sense word an adjective.
WalkStep table_a_151(CParser& p, const RuleMatch& m) { return run_sense(p, m, 151); }

// "check" a noun with the letter 'b' means "control".
WalkStep table_a_153(CParser& p, const RuleMatch& m) { return run_sense(p, m, 153); }

// A drinking verb ... "purl": "purl" is 'M', the class that picks its sense.
WalkStep table_a_154(CParser& p, const RuleMatch& m) { return run_sense(p, m, 154); }

// "confine" a person (or a word with the letter 0xEF) means "imprison"; "confined" needs both.
WalkStep table_a_155(CParser& p, const RuleMatch& m) { return run_sense(p, m, 155); }

// "crunch" or "gobble" food means "eat" ("ate" in the past).
WalkStep table_a_156(CParser& p, const RuleMatch& m) { return run_sense(p, m, 156); }

// "bloat" food means "preserve".
WalkStep table_a_157(CParser& p, const RuleMatch& m) { return run_sense(p, m, 157); }

// "ferret" an animal, a fish or a bird means "hunt".
WalkStep table_a_158(CParser& p, const RuleMatch& m) { return run_sense(p, m, 158); }

// "flat" ... a city means "apartment".
WalkStep table_a_159(CParser& p, const RuleMatch& m) { return run_sense(p, m, 159); }

// "dust" a noun with the letter 0x99 means "clean".
WalkStep table_a_160(CParser& p, const RuleMatch& m) { return run_sense(p, m, 160); }

// "grow" a person or an animal: the verb loses the letter 0x8B and takes the plant letter, as for
// plants (code 162).
WalkStep table_a_161(CParser& p, const RuleMatch& m) { return run_sense(p, m, 161); }

// "grow" a plant means "plant" (the plant letter in place of 0x8B).
WalkStep table_a_162(CParser& p, const RuleMatch& m) { return run_sense(p, m, 162); }

// Of a person: "hail" means "greet", "fire" and "sack" mean "dismiss".
WalkStep table_a_163(CParser& p, const RuleMatch& m) { return run_sense(p, m, 163); }

// "hang" a person means "kill".
WalkStep table_a_164(CParser& p, const RuleMatch& m) { return run_sense(p, m, 164); }

// "jug" a plant means "boil".
WalkStep table_a_165(CParser& p, const RuleMatch& m) { return run_sense(p, m, 165); }

// "lap" a drink means "drink".
WalkStep table_a_166(CParser& p, const RuleMatch& m) { return run_sense(p, m, 166); }

// "master" a noun with the letter 'L' means "learn" ("masters" only of a person).
WalkStep table_a_167(CParser& p, const RuleMatch& m) { return run_sense(p, m, 167); }

// A person ... "pansy": "pansy" is 'M', the class that picks its sense.
WalkStep table_a_168(CParser& p, const RuleMatch& m) { return run_sense(p, m, 168); }

// "scald" food means "cook".
WalkStep table_a_169(CParser& p, const RuleMatch& m) { return run_sense(p, m, 169); }

// "seize" a city means "capture".
WalkStep table_a_170(CParser& p, const RuleMatch& m) { return run_sense(p, m, 170); }

// "stew" a plant means "cook".
WalkStep table_a_171(CParser& p, const RuleMatch& m) { return run_sense(p, m, 171); }

// A person ... "tope": "tope" is 'C', the class that picks its sense.
WalkStep table_a_172(CParser& p, const RuleMatch& m) { return run_sense(p, m, 172); }

// "married with" a person: "with" means "to".
WalkStep table_a_173(CParser& p, const RuleMatch& m) { return run_sense(p, m, 173); }

// ---- written out ----

namespace {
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
