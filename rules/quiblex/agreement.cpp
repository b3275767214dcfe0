// quiblexw's own table A actions of codes 184 to 190: an -ing form that
// agrees with its auxiliary, and the classes, features and flags that follow
// from an auxiliary, a number or a word's kind.  The codes of this range that
// morvelw runs alike are in rules/common/table_a_shared.cpp.
//
// f is the first matched word, l the last; queue successors are read
// through `succ`.  A null word fails every test and takes no write.
#include "rules/common/rule_actions.h"
#include "rules/quiblex/actions.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace quiblex {

namespace {
using namespace ruleact;
}  // namespace

// After "be" or "have", a past form with an 'F' sense and the letter 'i' or 'l' is 'F', flagged as
// after an auxiliary.
WalkStep table_a_184(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.l);
    if (tense_of(x.l) == 1 && tran_has(x.l, 'F') &&
        (has(x.l, kLetterSmallI) || has(x.l, kLetterSmallL))) {
        x.l->cat = 'F';
        set(*x.l, kFlagAfterAuxiliary);
    }
    return untouched_if(p, watch, WalkStep::Resume());
}

// An animal or fish word with the letter 0xFC before a noun with 'm' or '~' is no animal.
WalkStep table_a_186(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (has(x.f, kAnimal | kFish) && has(x.f, kLetterByteFC) &&
        (has(x.l, kLetterSmallM) || has(x.l, kLetterTilde)))
        clear(x.f, kAnimal | kFish);
    return rebuilt_if(p, false);
}

// A noun is flagged by its kind: an insect, a living being (bird, fish, animal, person) or a place
// (building, room, 0x97).
WalkStep table_a_187(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* w = x.f;
    if (has(w, kInsect)) set(w, kFlagInsectKind);
    if (has(w, kBird) || has(w, kFish) || has(w, kAnimal) || has(w, kPerson))
        set(w, kFlagAnimateKind);
    if (has(w, kBuilding) || has(w, kRoom) || has(w, kLetterCyrChe)) set(w, kFlagPlaceKind);
    return untouched(p, WalkStep::Resume());
}

// A number ... a 'z' word with a number and no number letters: ending in "s" (not "ism"), it is
// the plural noun 'n'.
WalkStep table_a_185(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* l = x.l;
    const bool plain = l != nullptr && !has_any(l, kSingular | kPlural) &&
                       !has_any(l, kCapitalised | kW32Mark27 | kSingularNoun) &&
                       !has(l, kPluralNoun);
    if (!plain || l->number != 1 || ends_with(l, "ism")) return WalkStep::Template();
    const bool plural = ends_with(l, "es") || ends_with(l, "s");
    if (plural) {
        l->number = 1;
        l->cat = 'n';
    }
    return rebuilt_if(p, plural);
}

namespace {

// A subject, an auxiliary, a gap, an -ing form: the form takes the
// auxiliary's person and number; both get the code's flag.
WalkStep ing_agreement(CParser& p, const RuleMatch& m, RuleFlag agreed, bool sour) {
    Match x(p, m);
    const WordWatch watch(x.l);
    in_word* aux = succ(x.f);
    in_word* l = x.l;
    if (l == nullptr || !ends_with(l, "ing")) return WalkStep::Template();
    auto agree = [&](uint8_t person, uint8_t number) {
        l->person = person;
        l->number = number;
        set(l, agreed);
        set(aux, agreed);
    };
    if (aux != nullptr && aux->number == 0 && aux->person != 1 && aux->person != 2) agree(3, 0);
    if (!ends_with(l, "ing")) return WalkStep::Template();
    if (aux != nullptr && aux->number == 0 && aux->person == 1) agree(1, 0);
    if (aux != nullptr && (aux->number == 1 || aux->person == 2)) agree(1, 1);
    if (sour && has(x.f, kPerson) && is(l, "sour") && cat(succ(l)) == 'P') {
        l->cat = 'A';
        set(l, kLetterCaret);
        set(l, kLetterCyrSmallYo);
    }
    // Persons, numbers, flags, bits of w8 and w12 and the class.
    return untouched_if(p, watch, WalkStep::Resume());
}

}  // namespace

// Subject, "be", an -ing form: the form agrees with "be" (flag kFlagIngAgreed); "sour" after a
// person is an adjective.
WalkStep table_a_189(CParser& p, const RuleMatch& m) {
    return ing_agreement(p, m, kFlagIngAgreed, true);
}
// Subject, "be", an -ing form: the form agrees with "be" (flag kFlagIngAgreed2).
WalkStep table_a_190(CParser& p, const RuleMatch& m) {
    return ing_agreement(p, m, kFlagIngAgreed2, false);
}

}  // namespace quiblex
