// Table A codes 3, 5, 15, 17, 18, 48, 51 and 67: a few words whose sense,
// and with it their feature bits, class or translation text, follows from
// the word next to them ("jam" before "sweet", "club" before "trumps",
// "last straw", "blue blood", "English-speaking", "to school", "do" before
// a verb).  A translation chosen here is the word's meaning for the later
// passes and the labels; the word is written as the writer wrote it ("the
// last straw" stays).
//
// Each code runs its steps in order; a step sees what the steps before it
// changed.  Unless said otherwise a code rebuilds the word array at the end
// and the walk resumes after the match.
#include <cstdint>

#include "rules/common/rule_actions.h"
#include "rules/morvel/action_helpers.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/word_features.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace morvel {

namespace {

using act::bit;
using act::contains;

bool bitter_or_sour(const in_word& w) { return text_ends_with(w, "itter") || text_is(w, "sour"); }

}  // namespace

// Senses and classes from a later word: "jam" as food, "club" in cards or as a building, tastes
// "bitter" and "sour", "sour" on a person; after "he's" "like" is the conjunction 'J'; after "be",
// the word after a noun, a pronoun or an "'s" word is a noun where its text has 'N'.
WalkStep table_a_3(CParser& p, const RuleMatch& m) {
    in_word* a = p.WordAt(m.start);
    in_word* z = p.WordAt(m.end);
    if (a == nullptr || z == nullptr) return rebuilt(p);
    // Grammar bits (w20 among them), flags and classes.
    const ruleact::WordWatch watch(a, z, z->next_word());
    if (text_is_one_of(*a, "jam|jams") &&
        (has(*z, kContainer) || has(*z, kFruit) || has(*z, kLetterByteFB) ||
         has(*z, kLetterCyrYery) || field(*z, kFoodField) == 1 ||
         text_is_one_of(*z, "sweet|tasty|moldy|mouldy|musty"))) {
        clear(*a, kLetterCyrYa);
        set(*a, kFlagSenseChosen);
    }
    if (text_is_one_of(*a, "club|clubs") && text_is_one_of(*z, "trump|trumps")) {
        clear(*a, kLetterO | kLetterCyrYa);
        clear(*a, kGroupOfPeople);
        clear(*a, kLetterY);
        set(*a, kFlagSenseChosen);
    }
    if (text_is_one_of(*a, "club|clubs") && (has(*z, kCity) || has(*z, kCountry))) {
        clear(*a, kLetterCyrYa);
        clear(*a, kLetterY);
        set(*a, kBuilding);
    }
    if (bitter_or_sour(*z) && (field(*a, kPlantField) == 1 || has(*a, kFruit))) set(*z, kFlagTaste);
    if (a->cat == 'V' && text_is(*a, "sour") && after(*a).cat == 'P' &&
        (has(*z, kPerson) || z->cat == 'M' || z->cat == 'O')) {
        set(*a, kLetterCyrSmallYo);
        set(*a, kLetterCaret);
    }
    if (a->cat == 'R' && text_ends_with(*a, "'s") && text_is(*z, "like")) z->cat = 'J';
    if (a->cat == 'X' && (text_ends_with(*z, "'s") || z->cat == 'N' || z->cat == 'R' ||
                          z->cat == 'M' || z->cat == 'O')) {
        in_word* zn = z->next_word();
        if (zn != nullptr && contains(*zn, 'N')) zn->cat = 'N';
    }
    return ruleact::rebuilt_if(p, watch);
}

// Around "to" and "do": after "to" a word with a noun sense is a verb (not "school", a noun after
// a word with the letter 0xAD), at a clause's start "to" is 'B'; "do", "does", "did" before a verb
// are verbs.
WalkStep table_a_5(CParser& p, const RuleMatch& m) {
    in_word* a = p.WordAt(m.start);
    in_word* z = p.WordAt(m.end);
    if (a == nullptr || z == nullptr) return rebuilt(p);
    in_word* an = a->next_word();
    // Classes only.
    const ruleact::WordWatch watch(a, an, z);
    const bool to = an != nullptr && text_is(*an, "to");
    if (!has(*a, kLetterCyrSmallEn) && to && contains(*z, 'N') && !text_is(*z, "school"))
        z->cat = 'V';
    if (has(*a, kLetterCyrSmallEn) && to && contains(*z, 'N') && text_is(*z, "school"))
        z->cat = 'N';
    if (!contains(*a, 'V') && to && contains(*z, 'N') && text_is(*z, "matter")) {
        a->cat = 'N';
        z->cat = 'N';
    }
    if ((a->cat == 'C' || a->cat == '*') && to && contains(*z, 'V')) {
        an->cat = 'B';
        z->cat = 'V';
    }
    if ((a->cat == 'C' || a->cat == '*') && contains(*z, 'A') && after(*z).cat == 'D') z->cat = 'D';
    if (text_is_one_of(*a, "do|does|did") && contains(*z, 'V')) {
        a->cat = 'V';
        z->cat = 'V';
    }
    return ruleact::rebuilt_if(p, watch);
}

namespace {

// A language word read as an adverb ("speak English well").
bool language_adverb(const in_word& z) {
    return bit(z.sem, 20) && bit(z.sem, 19) && has(z, kAdverbReading);
}

}  // namespace

// "speak" (adverbs) a language word ("speak English"): the word is the adverb 'D' where it is one
// (semantic bits 19 and 20).
WalkStep table_a_15(CParser& p, const RuleMatch& m) {
    in_word* z = p.WordAt(m.end);
    if (z != nullptr && language_adverb(*z)) {
        z->cat = 'D';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// "speak" ... a language word before a noun: the word is the adverb 'D' where it is one (semantic
// bits 19 and 20).
WalkStep table_a_17(CParser& p, const RuleMatch& m) {
    in_word* z = p.WordAt(m.end);
    if (z != nullptr && language_adverb(*z)) z->cat = 'D';
    return WalkStep::Resume();
}

// A language, a hyphen, "speaking" ("English-speaking"): "speaking" is a noun, both coordinated
// (role '1'), and the two change places; the language is an adverb where it reads as one.
WalkStep table_a_18(CParser& p, const RuleMatch& m) {
    in_word* a = p.WordAt(m.start);
    in_word* z = p.WordAt(m.end);
    if (a == nullptr || z == nullptr || !bit(a->sem, 20) || !bit(a->sem, 31))
        return WalkStep::Resume();
    z->cat = 'N';
    a->role = '1';
    z->role = '1';
    change_wrd(p.words, p.classes, m.start, m.end);
    if (has(*a, kAdverbReading)) a->cat = 'D';
    return WalkStep::Resume();
}

// Adjective or noun before a noun: the noun's number from its "s" ending; "steady stream", "free
// pass", "last straw" ("limit"), tastes ("bitter", "sour"), "sour stomach", "bitter experience"
// ("unpleasant"), "blue blood" ("noble").
WalkStep table_a_48(CParser& p, const RuleMatch& m) {
    in_word* a = p.WordAt(m.start);
    in_word* z = p.WordAt(m.end);
    if (a == nullptr || z == nullptr) return rebuilt(p);
    // Numbers, flags, classes and grammar bits (w20 among them); the
    // translations it writes it says itself.
    const ruleact::WordWatch watch(a, z);
    bool wrote = false;
    z->number = text_ends_with(*z, "s") && !has(*z, kSingular) && !has(*z, kW32Mark27) ? 1 : 0;
    if (has(*a, kLetterSmallD) && text_is_one_of(*z, "stream|streams")) {
        a->cat = 'A';
        z->cat = 'N';
        clear(*z, kLetterCyrSmallEn);
        set(*z, kLetterCyrEr);
    }
    if (has(*z, kLetterSmallD) && text_is_one_of(*z, "pass|passes")) {
        z->cat = 'N';
        clear(*z, kLetterCyrSmallEn);
        set(*z, kLetterBackquote);
    }
    if (text_is(*a, "last") && text_ends_with(*z, "traw")) {
        a->cat = 'A';
        set(*z, kEnds);
        act::set_meaning(*z, "limit");
        wrote = true;
    }
    const bool taste = has(*a, kLetterCyrSmallYo) && bitter_or_sour(*a);
    if (taste && (field(*z, kFoodField) == 1 || field(*z, kPlantField) == 1 || has(*z, kFruit)))
        set(*a, kFlagTaste);
    if (taste && (has(*z, kBodyPart) || has(*z, kSpeech) || text_is(*z, "face"))) {
        set(*a, kLetterCyrSmallYo);
        set(*a, kLetterCaret);
    }
    if (text_is(*a, "sour") && text_is(*z, "stomach")) set(*a, kIll);
    if (text_ends_with(*a, "itter") && has(*a, kLetterCyrSmallYo) &&
        text_ends_with(*z, "xperience")) {
        set(*a, kLetterCyrSmallYo);
        act::set_meaning(*a, "unpleasant");
        wrote = true;
    }
    if (text_is(*a, "blue") && has(*z, kBodyPart) && text_ends_with(*z, "lood")) {
        clear(*a, kLetterByteB8);
        set(*a, kLetterCyrEm);
        act::set_meaning(*a, "noble");
        wrote = true;
        clear(*z, kBodyPart);
        set(*z, kPerson);
    }
    return ruleact::rebuilt_if(p, watch, wrote);
}

// "acute" before a noun: 'F' before a word with a person, 'Q' before an ill person, else an
// adjective; the class picks its sense.
WalkStep table_a_51(CParser& p, const RuleMatch& m) {
    in_word* a = p.WordAt(m.start);
    in_word* z = p.WordAt(m.end);
    if (a != nullptr && z != nullptr) {
        if (field(*z, kPersonField) != 0)
            a->cat = 'F';
        else if (has(*z, kIll))
            a->cat = 'Q';
        else
            a->cat = 'A';
    }
    return rebuilt(p);
}

// A 'Z' before "do" or "does" is a noun, their subject.
WalkStep table_a_67(CParser& p, const RuleMatch& m) {
    in_word* a = p.WordAt(m.start);
    in_word* z = p.WordAt(m.end);
    if (a != nullptr && z != nullptr && text_is_one_of(*z, "do|does")) a->cat = 'N';
    return rebuilt(p);
}

}  // namespace morvel
