// quiblexw's own table A actions that choose a word's sense by its
// neighbours (codes 138 to 183): the sense of a verb chosen by its object
// noun, classes chosen by a word's own text (the class picks the sense),
// senses of nouns and relative words, and the answer "I don't know whether
// ..." printed to standard output (152).  The codes of this range that
// morvelw runs alike are in rules/common/table_a_shared.cpp; its own senses
// by a neighbour are item tables (rules/morvel/neighbour_senses.cpp).
//
// Every action goes on after the match.  f is the first matched word, l the
// last, bl the word before the last; queue successors are read through
// `next`.  A null word fails every test and takes no write.  A failed guard
// takes the template path (the rows of these codes have no template, so
// nothing changes and nothing is rebuilt).
//
// A sense chosen here is the word's meaning for the later passes; the word
// is written back as the writer wrote it ("fired the clerk" stays).
#include <cstdio>
#include <cstring>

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

// The verb's meaning becomes `tran` when it is one of `forms` and `further`
// holds (the verb is written as the writer wrote it); a failed guard takes
// the template path.
WalkStep verb_sense(const Match& x, bool guard, const char* forms, bool further, const char* tran) {
    if (!guard) return WalkStep::Template();
    const bool chosen = is_one_of(x.f, forms) && further;
    if (chosen) set_meaning(x.f, tran);
    return rebuilt_if(x.p, chosen);
}

// "fired" or "sacked" (of a person) means dismissed; the word stays.
void dismiss(in_word* w, GramBits sense) {
    clear(w, sense);
    set(w, kLetterCyrE);
    set(w, kLetterPlus);
    set_meaning(w, "dismiss");
}

void put_text(const in_word* w) {
    if (w != nullptr) fwplat::put_stdout(w->text, text_length(*w));
}

}  // namespace

// ---- verb senses chosen by the object noun ----

// "shadow" a person means "follow".
WalkStep table_a_138(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, has(x.l, kPerson), "shadow|shadowed|shadows", true, "follow");
}
// "pan" a person means "criticize".
WalkStep table_a_139(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, has(x.l, kPerson), "pan|panned|pans", true, "criticize");
}
// "mug" a person means "pilfer".
WalkStep table_a_143(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, has(x.l, kPerson), "mug|mugged|mugs", true, "pilfer");
}
// "mug" a noun with the letter 's' means "study".
WalkStep table_a_145(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, has(x.l, kLetterSmallS), "mug|mugged|mugs", true, "study");
}
// "mug" a noun with the letter 'L' means "study".
WalkStep table_a_146(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, has(x.l, kLetterL), "mug|mugged|mugs", true, "study");
}
// "raise" a person or an animal means "breed".
WalkStep table_a_148(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, true, "raise|raised|raises", creature(x.l), "breed");
}
// "broil" food means "cook".
WalkStep table_a_149(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, true, "broil|broiled|broils", field(x.l, kFoodField) != 0, "cook");
}
// "check" a noun with the letter 'b' means "control".
WalkStep table_a_153(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, has(x.l, kLetterSmallB), "check|checked|checks", true, "control");
}
// "confine" a person (or a word with the letter 0xEF) means "imprison"; "confined" needs both.
WalkStep table_a_155(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool guard = has(x.l, kPerson) || has(x.l, kLetterCyrSmallYa);
    const bool further = !is(x.f, "confined") || (has(x.l, kPerson) && has(x.l, kLetterCyrSmallYa));
    return verb_sense(x, guard, "confine|confined", further, "imprison");
}
// "bloat" food means "preserve".
WalkStep table_a_157(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, true, "bloat|bloated|bloats", field(x.l, kFoodField) != 0, "preserve");
}
// "ferret" an animal, a fish or a bird means "hunt".
WalkStep table_a_158(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool game = has(x.l, kAnimal) || has(x.l, kFish) || has(x.l, kBird);
    return verb_sense(x, true, "ferret|ferreted|ferrets", game, "hunt");
}
// "dust" a noun with the letter 0x99 means "clean".
WalkStep table_a_160(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, true, "dust|dusted|dusts", has(x.l, kLetterCyrShcha), "clean");
}
// "hang" a person means "kill".
WalkStep table_a_164(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, has(x.l, kPerson), "hang|hanged", true, "kill");
}
// "jug" a plant means "boil".
WalkStep table_a_165(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, field(x.l, kPlantField) == 1, "jug|jugged|jugs", true, "boil");
}
// "lap" a drink means "drink".
WalkStep table_a_166(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, has(x.l, kDrink), "lap|lapped|laps", true, "drink");
}
// "master" a noun with the letter 'L' means "learn" ("masters" only of a person).
WalkStep table_a_167(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool further = !is(x.f, "masters") || has(x.l, kPerson);
    return verb_sense(x, has(x.l, kLetterL), "master|mastered|masters", further, "learn");
}
// "scald" food means "cook".
WalkStep table_a_169(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, field(x.l, kFoodField) == 1, "scald|scalded|scalds", true, "cook");
}
// "seize" a city means "capture".
WalkStep table_a_170(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, has(x.l, kCity), "seize|seized", true, "capture");
}
// "stew" a plant means "cook".
WalkStep table_a_171(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    return verb_sense(x, field(x.l, kPlantField) == 1, "stew|stewed|stews", true, "cook");
}

// "crunch" or "gobble" food means "eat" ("ate" in the past).
WalkStep table_a_156(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool food = field(x.l, kFoodField) != 0;
    bool wrote = false;
    if (is_one_of(x.f, "crunch|crunches|gobble") && tense_of(x.f) != 1 && food) {
        set_meaning(x.f, "eat");
        wrote = true;
    }
    if (is_one_of(x.f, "gobble|gobbled") && tense_of(x.f) == 1 && food) {
        set_meaning(x.f, "ate");
        wrote = true;
    }
    return rebuilt_if(p, wrote);
}

// "grow" a person or an animal: the verb loses the letter 0x8B and takes the plant letter, as for
// plants (code 162).
WalkStep table_a_161(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (is_one_of(x.f, "grow|grows") && creature(x.l)) {
        clear(x.f, kLetterCyrEl);
        set_field(x.f, kPlantField, 1);
    }
    // Bits of w12 and w4 only.
    return rebuilt_if(p, false);
}
// "grow" a plant means "plant" (the plant letter in place of 0x8B).
WalkStep table_a_162(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool plant = is_one_of(x.f, "grow|grows") && field(x.l, kPlantField) != 0;
    if (plant) {
        clear(x.f, kLetterCyrEl);
        set_field(x.f, kPlantField, 1);
        set_meaning(x.f, "plant");
    }
    return rebuilt_if(p, plant);
}

// Of a person: "hail" means "greet", "fire" and "sack" mean "dismiss".
WalkStep table_a_163(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool person = has(x.l, kPerson);
    bool wrote = false;
    if (person && is_one_of(x.f, "hail|hailed|hails")) {
        set_meaning(x.f, "greet");
        wrote = true;
    }
    if (person && is_one_of(x.f, "fire|fired|fires")) {
        dismiss(x.f, kLetterW);
        wrote = true;
    }
    if (person && is_one_of(x.f, "sack|sacked|sacks")) {
        dismiss(x.f, kContainer);
        wrote = true;
    }
    return rebuilt_if(p, wrote);
}

// A subject ... a participle: "bloated" after food is 'C'; a person "fired" or "sacked" is
// dismissed.
WalkStep table_a_147(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.l);
    if (field(x.f, kFoodField) != 0 && is(x.l, "bloated")) set_cat(x.l, 'C');
    bool wrote = false;
    if (has(x.f, kPerson) && is(x.l, "fired")) {
        dismiss(x.l, kLetterW);
        wrote = true;
    }
    if (has(x.f, kPerson) && is(x.l, "sacked")) {
        dismiss(x.l, kContainer);
        wrote = true;
    }
    return rebuilt_if(p, watch, wrote);
}

// ---- classes chosen by a word's own text ----

// "attractive" before a noun: 'F' before a word with a person, else an adjective; the class picks
// its sense.
WalkStep table_a_140(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.f);
    set_cat(x.f, field(x.l, kPersonField) != 0 ? 'F' : 'A');
    return rebuilt_if(p, watch);
}
// "baste" ... a word with a person: 'M', the class that picks its sense.
WalkStep table_a_141(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.f);
    if (field(x.l, kPersonField) != 0) set_cat(x.f, 'M');
    return rebuilt_if(p, watch);
}
// "baste" ... clothing or cloth: 'F', the class that picks its sense.
WalkStep table_a_142(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.f);
    if (has(x.l, kClothing) || has(x.l, kCloth)) set_cat(x.f, 'F');
    return rebuilt_if(p, watch);
}
// "bear" ... a person: 'M', the class that picks its sense.
WalkStep table_a_144(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.f);
    if (has(x.l, kPerson)) set_cat(x.f, 'M');
    return rebuilt_if(p, watch);
}
// A drinking verb ... "purl": "purl" is 'M', the class that picks its sense.
WalkStep table_a_154(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (!has(x.f, kDrink)) return WalkStep::Template();
    const bool chosen = is(x.l, "purl");
    if (chosen) set_cat(x.l, 'M');
    return rebuilt_if(p, chosen);
}
// A person ... "pansy": "pansy" is 'M', the class that picks its sense.
WalkStep table_a_168(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (!has(x.f, kPerson)) return WalkStep::Template();
    const bool chosen = is(x.l, "pansy");
    if (chosen) set_cat(x.l, 'M');
    return rebuilt_if(p, chosen);
}
// A person ... "tope": "tope" is 'C', the class that picks its sense.
WalkStep table_a_172(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (!has(x.f, kPerson)) return WalkStep::Template();
    const bool chosen = is(x.l, "tope");
    if (chosen) set_cat(x.l, 'C');
    return rebuilt_if(p, chosen);
}

// ---- noun and function-word senses ----

// A person's "career" means "job".
WalkStep table_a_150(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool job = is(x.l, "career") && (has(x.f, kPerson) || cat(x.f) == 'R');
    if (job) set_meaning(x.l, "job");
    return rebuilt_if(p, job);
}
// "flat" ... a city means "apartment".
WalkStep table_a_159(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool apartment = is(x.f, "flat") && has(x.l, kCity);
    if (apartment) set_meaning(x.f, "apartment");
    return rebuilt_if(p, apartment);
}
// "married with" a person: "with" means "to".
WalkStep table_a_173(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (!has(x.l, kPerson)) return WalkStep::Template();
    set_meaning(x.bl, "to");
    return rebuilt(p);
}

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

// "caustic" speech is "sarcastic", "lip service" "hypocritical"; a verb-sense word ends a sentence
// after "not" as a verb, after "to" a noun-sense word is a verb, after an adverb an
// adjective-sense word an adjective.
WalkStep table_a_151(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.l);
    bool wrote = false;
    if (is(x.f, "caustic") && has(x.l, kSpeech)) {
        set_meaning(x.f, "sarcastic");
        wrote = true;
    }
    if (is(x.f, "lip") && is(x.l, "service")) {
        set_meaning(x.f, "hypocritical");
        wrote = true;
    }
    if (cat(x.f) == 'K' && tran_has(x.l, 'V') && cat(succ(x.l)) == '*') set_cat(x.l, 'V');
    if (cat(x.f) == 'B' && tran_has(x.l, 'N')) set_cat(x.l, 'V');
    if (cat_in(x.f, "Dd") && tran_has(x.l, 'A')) set_cat(x.l, 'A');
    return rebuilt_if(p, watch, wrote);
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
