// Agreement, relative pronouns and word corrections: person and number of
// -ing forms after an auxiliary, the sense of a relative pronoun after a
// noun and of a few words by their neighbours ("fast", "heart", "the
// ditch"), fixed phrases ("run out of", "the extend"), and feature bits,
// rule flags and classes of nouns and adjectives.  A sense is the word's
// meaning for the later passes and the labels; the word is written as the
// writer wrote it ("a fast car" stays).  Codes 175, 176,
// 180, 181, 188 and 191 to 194 are the same in both programs and live in
// rules/common/table_a_shared.cpp.
//
// Each action tests its items in order, each on its own, and applies the
// effects of every item that holds; an item sees what the items before it
// changed.  A failed gate applies the rule's template (these rules have
// none) and ends at once.  Codes 184, 189 and 190 leave the word array
// alone (a later rebuild shows their classes); the others rebuild it.  The
// walk then resumes after the match.
#include <cstdint>

#include "parser/parser.h"
#include "rules/morvel/action_helpers.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/corrections_c.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace morvel {

using namespace act;

namespace {

bool is_verb_like(unsigned char c) {
    return c == 'V' || c == 'X' || c == 'x' || c == 'U' || c == 'Y';
}

bool ends_in(const in_word& w, const char* ending) { return text_ends_with(w, ending); }

}  // namespace

// Preposition ... a noun with the letters 0x80, 'o' and 0x9D: the preposition keeps the one that
// what follows calls for ("on the", a time, "of"); "by air", "in charge", "at the convention"
// adjust letters; "can" there is the noun (a container).
WalkStep table_a_174(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    in_word& f1 = next(p, f);
    in_word& l = at(p, m.end);
    in_word& l1 = next(p, l);
    GramRecord& fg = f.gram_en;
    GramRecord& lg = l.gram_en;
    // Grammar bits (w20 among them) and a class.
    const ruleact::WordWatch watch(&f, &l);
    auto place_noun = [&] {
        return has(lg, kLetterCyrA) && has(lg, kLetterSmallO) && has(lg, kLetterCyrE);
    };
    if (text_is(f, "on") && text_is(f1, "the") && place_noun()) {
        set(fg, kLetterCyrA);
        clear(fg, kLetterSmallO);
        clear(fg, kLetterCyrE);
    }
    if (place_noun() && has(l1, kTime)) {
        clear(fg, kLetterCyrA);
        set(fg, kLetterSmallO);
        clear(fg, kLetterCyrE);
    }
    if (text_is(f, "on") && place_noun() && text_is(l1, "that")) {
        set(fg, kLetterCyrA);
        clear(fg, kLetterSmallO);
        clear(fg, kLetterCyrE);
    }
    if (place_noun() && text_is(l1, "of")) {
        clear(fg, kLetterCyrA);
        clear(fg, kLetterSmallO);
        set(fg, kLetterCyrE);
    }
    if (text_is(f, "by") && text_is(f1, "air")) clear(f1, kLetterCyrTse);
    if (text_is(l, "charge") && text_is_one_of(f, "in|of|without")) clear(lg, kLetterCyrSha);
    if (text_is(f, "at") && ends_in(l, "onvention")) {
        clear(lg, kLetterCyrSmallSha);
        set(lg, kGroupOfPeople);
        set(lg, kGathers);
    }
    if (text_is(l, "can")) {
        l.cat = 'N';
        set(lg, kContainer);
    }
    return ruleact::rebuilt_if(p, watch);
}

// A noun, a relative word, a noun that is a person: the relative means "whose" (after a person, or
// "which" after a thing).
WalkStep table_a_177(CParser& p, const RuleMatch& m) {
    const in_word& l = at(p, m.end);
    if (!has(l, kPerson)) return WalkStep::Template();
    const bool noun = l.cat == 'N';
    const in_word& f = at(p, m.start);
    const bool person_noun = has(f, kPerson);
    const bool thing_noun = field(f, kPersonField) == 1;
    in_word& pr = at(p, m.end - 1);
    if (noun && (person_noun || (thing_noun && text_is(pr, "which")))) set_meaning(pr, "whose");
    return rebuilt(p);
}

// A person, a relative word, a verb: the relative means "who".
WalkStep table_a_178(CParser& p, const RuleMatch& m) {
    if (!has(at(p, m.start), kPerson)) return WalkStep::Template();
    const bool verb = is_verb_like(at(p, m.end).cat);
    if (verb) set_meaning(at(p, m.end - 1), "who");
    return rebuilt(p);
}

// A thing, "which", a verb: "which" means "that".
WalkStep table_a_179(CParser& p, const RuleMatch& m) {
    const in_word& f = at(p, m.start);
    const bool thing = !has(f, kPerson) && field(f, kPersonField) != 1 && f.cat == 'N';
    const bool verb = is_verb_like(at(p, m.end).cat);
    in_word& pr = at(p, m.end - 1);
    if (thing && verb && text_is(pr, "which")) set_meaning(pr, "that");
    return rebuilt(p);
}

// "the ditch" is the English Channel, "an extend" "extent", "us" after an article the country;
// "under stress" is no speech, "all ears" no body part.
WalkStep table_a_183(CParser& p, const RuleMatch& m) {
    const in_word& f = at(p, m.start);
    in_word& l = at(p, m.end);
    GramRecord& lg = l.gram_en;
    const ruleact::WordWatch watch(&l);
    bool wrote = false;
    if (text_is(f, "the") && text_is(l, "ditch")) {
        set_meaning(l, "english-channel");
        wrote = true;
    }
    if (text_is_one_of(f, "an|the") && text_is(l, "extend")) {
        set_tran(l, "extent");
        wrote = true;
    }
    if (text_is(l, "us")) {
        l.cat = 'N';
        set(lg, kCountry);
    }
    if (text_is(f, "under") && text_is(l, "stress")) clear(lg, kSpeech);
    if (text_is(f, "all") && has(lg, kBodyPart) && ends_in(l, "ars")) {
        clear(lg, kBodyPart);
        set(lg, kLetter0);
    }
    return ruleact::rebuilt_if(p, watch, wrote);
}

// After an auxiliary, a past form with an 'F' sense and the letter 'i' or 'l' is 'F', flagged as
// after an auxiliary; "can" as the auxiliary is the modal 'U', not a container.
WalkStep table_a_184(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    // Classes, a flag and a bit of w12.
    const ruleact::WordWatch watch(&l, p.WordAt(m.start));
    if (l.tense == 1 && contains(l, 'F') && (has(l, kLetterSmallI) || has(l, kLetterSmallL))) {
        l.cat = 'F';
        set(l, kFlagAfterAuxiliary);
    }
    in_word& f = at(p, m.start);
    if (text_is(f, "can")) {
        f.cat = 'U';
        clear(f, kContainer);
    }
    return ruleact::untouched_if(p, watch, WalkStep::Resume());
}

// A number ... a 'z' word with a number and no number letters: ending in "s" (not "ism"), it is
// the plural noun 'n'.
WalkStep table_a_185(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    const GramRecord& g = l.gram_en;
    const bool gate = !has(g, kSingular) && !has(g, kSingularNoun) && !has(g, kPluralNoun) &&
                      !has(g, kW32Mark27) && !has(g, kCapitalised) && l.number == 1 &&
                      !has(g, kPlural) && !ends_in(l, "ism");
    if (!gate) return WalkStep::Template();
    if (ends_in(l, "es") || ends_in(l, "s")) l.cat = 'n';
    return rebuilt(p);
}

// An animal or fish word with the letter 0xFC before a noun with 'm' or '~' is no animal.
WalkStep table_a_186(CParser& p, const RuleMatch& m) {
    const GramRecord& lg = at(p, m.end).gram_en;
    const bool l_ok = has(lg, kLetterSmallM) || has(lg, kLetterTilde);
    GramRecord& fg = at(p, m.start).gram_en;
    if (has(fg, kFish) && has(fg, kLetterByteFC) && has(fg, kAnimal) && l_ok) {
        set(fg, kLetterByteFC);
        clear(fg, kAnimal);
        clear(fg, kFish);
    }
    return rebuilt(p);
}

// A noun: nothing but the rebuild.
WalkStep table_a_187(CParser& p, const RuleMatch&) { return ruleact::rebuilt_if(p, false); }

namespace {

// Codes 189 and 190: an -ing form takes the person and number of the
// auxiliary after the subject; code 189 also marks both.  No rebuild.
WalkStep ing_agreement(CParser& p, const RuleMatch& m, bool mark) {
    in_word& l = at(p, m.end);
    if (!ends_in(l, "ing")) return WalkStep::Template();
    in_word& f1 = next(p, at(p, m.start));
    auto apply = [&](uint8_t person, uint8_t number) {
        l.person = person;
        l.number = number;
        if (mark) {
            set(l, kFlagIngAgreed);
            set(f1, kFlagIngAgreed);
        }
    };
    if (f1.number == 0 && f1.person != 1 && f1.person != 2) apply(3, 0);
    if (f1.number == 0 && f1.person == 1) apply(1, 0);
    if (f1.number == 1 || f1.person == 2) apply(1, 1);
    return WalkStep::Resume();
}

}  // namespace

// Subject, "be", an -ing form: the form agrees with "be", and both are flagged (kFlagIngAgreed).
WalkStep table_a_189(CParser& p, const RuleMatch& m) { return ing_agreement(p, m, true); }
// Subject, "be", an -ing form: the form agrees with "be" (no flags).
WalkStep table_a_190(CParser& p, const RuleMatch& m) { return ing_agreement(p, m, false); }

// "bring ... to book": "book" takes the letters of the phrase (a building, 0xAA) and the flag
// kFlagSMeansIs.
WalkStep table_a_214(CParser& p, const RuleMatch& m) {
    in_word& l = at(p, m.end);
    if (text_is(l, "book") && text_is_one_of(at(p, m.start), "bring|brings|brought")) {
        set(l, kBuilding);
        set(l, kLetterCyrSmallKa);
        set(l, kFlagSMeansIs);
    }
    return rebuilt(p);
}

// A noun's sense from the noun after its preposition: a "settlement between" people, the "heart"
// of a place ("center"), a "term of" office.
WalkStep table_a_218(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    in_word& f1 = next(p, f);
    in_word& l = at(p, m.end);
    GramRecord& fg = f.gram_en;
    const GramRecord& lg = l.gram_en;
    // Grammar bits (w20 among them); the translation it says itself.
    const ruleact::WordWatch watch(&f);
    bool wrote = false;
    if (has(fg, kCity) && ends_in(f, "ettlement") && text_is(f1, "between") &&
        (has(lg, kPerson) || has(lg, kLetterO) || has(lg, kCountry))) {
        clear(fg, kCity);
        set(fg, kLetterCyrSmallSha);
    }
    if (has(fg, kBodyPart) && ends_in(f, "eart") &&
        (has(lg, kCity) || has(lg, kRegion) || has(lg, kCountry) || has(lg, kLetterByteF8))) {
        clear(fg, kBodyPart);
        set_meaning(f, "center");
        wrote = true;
    }
    if (text_is(f, "term") && text_is(f1, "of") && (has(lg, kLetterByteF3) || has(lg, kBuilding))) {
        clear(fg, kLetterByteBD);
        set(fg, kTime);
    }
    return ruleact::rebuilt_if(p, watch, wrote);
}

// A noun's sense from a later word: "jam" as food, "club" in cards or as a building; fruit that
// tastes "bitter" or "sour" flags the taste.
WalkStep table_a_220(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    in_word& l = at(p, m.end);
    GramRecord& fg = f.gram_en;
    const GramRecord& lg = l.gram_en;
    // Grammar bits (w20 among them) and flags.
    const ruleact::WordWatch watch(&f);
    if (text_is_one_of(f, "jam|jams") &&
        (has(lg, kContainer) || has(lg, kFruit) || field(l, kFoodField) == 1 ||
         text_is(l, "sweet") || has(lg, kLetterByteFB) || has(lg, kLetterCyrYery) ||
         text_is_one_of(l, "tasty|moldy|mouldy|musty"))) {
        clear(fg, kLetterCyrYa);
        set(f, kFlagSenseChosen);
    }
    if (text_is_one_of(f, "club|clubs") && text_is_one_of(l, "trump|trumps")) {
        clear(fg, kLetterCyrYa);
        clear(fg, kLetterO);
        clear(fg, kGroupOfPeople);
        clear(fg, kLetterY);
        set(f, kFlagSenseChosen);
    }
    if (text_is(f, "club") || (text_is(f, "clubs") && (has(lg, kCity) || has(lg, kCountry)))) {
        clear(fg, kLetterCyrYa);
        clear(fg, kLetterY);
        set(fg, kBuilding);
    }
    if ((ends_in(l, "itter") || text_is(l, "sour")) &&
        (field(f, kPlantField) == 1 || has(fg, kFruit)))
        set(l, kFlagTaste);
    return ruleact::rebuilt_if(p, watch);
}

// Using or pumping a "muscle": the noun takes the letters ':' and '+'.
WalkStep table_a_221(CParser& p, const RuleMatch& m) {
    const in_word& f = at(p, m.start);
    const bool user =
        has(f, kLetter7) || text_is_one_of(f, "use|used|uses|using|pump|pumped|pumps");
    in_word& l = at(p, m.end);
    if (user && !ends_in(l, "puscle") && !ends_in(l, "puscles") &&
        (ends_in(l, "uscle") || ends_in(l, "uscles"))) {
        set(l, kLetterColon);
        set(l, kLetterPlus);
    }
    // Bits of w4 and w8 only.
    return ruleact::rebuilt_if(p, false);
}

// "club" before a verb of winning or a sportsman: the sports club, not the weapon.
WalkStep table_a_222(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    const in_word& l = at(p, m.end);
    const GramRecord& lg = l.gram_en;
    if (text_is_one_of(f, "club|clubs") &&
        (has(lg, kSportsman) || has(lg, kLetterHash) || has(lg, kLetterSemicolon) ||
         has(lg, kLetterSmallA) || text_is_one_of(l, "win|winning|won"))) {
        clear(f, kLetterCyrYa);
        clear(f, kLetterY);
    }
    // Bits of w8 and w12 only.
    return ruleact::rebuilt_if(p, false);
}

// "run out of", "ran out of": the verb's sense is running out (ending), not running.
WalkStep table_a_223(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    in_word& f1 = next(p, f);
    in_word& l = at(p, m.end);
    in_word& l1 = next(p, l);
    GramRecord& fg = f.gram_en;
    const bool ran_out_of = text_is(f, "ran") && text_is(f1, "out") && text_is(l, "of");
    if (text_is(f, "run") || (ran_out_of && text_is(l1, "the"))) {
        clear(fg, kLetterCyrSmallEn);
        set(fg, kLetterCyrSmallYe);
    }
    if (text_is(f, "run") || (ran_out_of && l1.cat == 'N')) {
        clear(fg, kLetterCyrSmallEn);
        clear(fg, kLetterCyrSmallYe);
        set(fg, kEnds);
    }
    return rebuilt(p);
}

// "fast" before a noun that is no time means "speedy"; "last" loses its letters 0xF3 and 'J'.
WalkStep table_a_224(CParser& p, const RuleMatch& m) {
    in_word& f = at(p, m.start);
    GramRecord& fg = f.gram_en;
    const bool l_w12_28 = has(at(p, m.end), kTime);
    const bool speedy = f.cat == 'A' && text_is(f, "fast") && !l_w12_28;
    if (speedy) {
        clear(fg, kLetterCyrYery);
        set(fg, kLetterByteF5);
        set_meaning(f, "speedy");
    }
    if (f.cat == 'A' && text_is(f, "last")) {
        clear(fg, kLetterByteF3);
        clear(fg, kLetterJ);
    }
    // Bits of w12 and w8, unless the word became "speedy".
    return ruleact::rebuilt_if(p, speedy);
}

}  // namespace morvel
