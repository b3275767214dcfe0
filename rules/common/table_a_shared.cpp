// Table A actions that both programs run unchanged (the SHARED codes of
// table_a_codes.h, but for the contraction verdicts): capitalised names,
// brackets and one-neighbour class fixes, word moves, agreement of an
// auxiliary with its verb, "since ... years", feature bits and rule flags,
// and the weather answers to "it rains" / "it snows".
//
// In every action f is the first matched word (entry s), l the last (entry
// e) and bl the word before the last (entry e - 1), taken when the action
// starts; "second" is entry s + 1, read when used.  Queue successors are
// read through `next`.  Any of them may be null (no word): tests on it are
// false and writes to it are dropped.
#include <cstdint>
#include <cstdio>

#include "platform/platform.h"
#include "rules/common/rule_actions.h"
#include "rules/common/table_a_codes.h"
#include "words/gram_bits.h"

using namespace gram_bits;

namespace rulea {

namespace {

using namespace ruleact;

constexpr unsigned char kLinkDe = 0xA4;  // link letter of a linking verb

int number_of(const in_word* w) { return w != nullptr ? w->number : -1; }

}  // namespace

// A number among the first words, before a capitalised word, numbers a list: it becomes the clause
// mark ';'.
WalkStep table_a_77(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (capitalised(x.l) && x.s < 5) {
        set_cat(x.bl, ';');
        return rebuilt(p);
    }
    return untouched(p, WalkStep::Resume());
}

// After "don't" (adverbs, "not" between) a 'Z' is a verb; a noun where "don't" is part of a split
// translation with the pronoun letter 'T'.
WalkStep table_a_79(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool split = x.f != nullptr && x.f->mark == 'w' && has(x.f, kPronounLetterT);
    set_cat(x.l, split ? 'N' : 'V');
    return rebuilt(p);
}

// A verb linked to a preposition and an -ing form (w28 mark 21, link letter 0xA4 on both): the
// preposition is 'b', the -ing form a verb, the verb role kRoleCyrSmallBe.
WalkStep table_a_80(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (has(x.f, kW28Mark21) && field(x.f, kLinkLetterField) == kLinkDe &&
        field(x.bl, kLinkLetterField) == kLinkDe) {
        x.f->role = kRoleCyrSmallBe;
        set_cat(x.bl, 'b');
        set_cat(x.l, 'V');
        return rebuilt(p);
    }
    return untouched(p, WalkStep::Resume());
}

// Preposition, adverb, -ing form: the preposition is the infinitive marker 'B', the -ing form a
// verb.
WalkStep table_a_83(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    set_cat(x.f, 'B');
    set_cat(x.l, 'V');
    return rebuilt(p);
}

// "(", a token, ")": "(s)" after a singular noun marks its plural; any
// other bracketed token is a name.  The brackets become braces.
WalkStep table_a_85(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* before = x.s - 1 > 0 ? p.WordAt(x.s - 1) : nullptr;
    if (is(x.bl, "s") && before != nullptr && before->number == 0 && cat_in(before, "NZ")) {
        if (before->cat == 'Z') before->cat = 'N';
        before->tf = 1;
        x.bl->cat = '=';
        x.bl->state = 3;
    } else {
        set_cat(x.bl, kNameClass);
    }
    set_cat(x.f, '{');
    set_cat(x.l, '}');
    return rebuilt(p);
}

// A capitalised name before a capitalised word: both are one name (class 0x89), the second looked
// up again.
WalkStep table_a_88(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (has(x.f, kName) && capitalised(x.f) && capitalised(x.l)) {
        x.f->cat = kNameClass;
        x.l->cat = kNameClass;
        x.f->cat0 = kNameClass;
        x.l->state = 0;
        ruleact::refresh(p);
        return WalkStep::NextStart();
    }
    return untouched(p, WalkStep::NextStart());
}

// An untranslatable word and a 'Z' (numbers between), both capitalised: both are names (class
// 0x89).
WalkStep table_a_89(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (capitalised(x.f) && capitalised(x.l)) {
        x.f->cat = kNameClass;
        x.l->cat = kNameClass;
        x.l->state = 0;
        return rebuilt(p);
    }
    return untouched(p, WalkStep::Resume());
}

// "}", a comma or C, "{": the middle word joins the two bracketed parts.
WalkStep table_a_92(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    set_cat(x.second(), '&');
    return rebuilt(p, WalkStep::SkipOne());
}

// Between commas, capitalised nouns that are no known name, country, region or time: the first and
// the last are names.
WalkStep table_a_93(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* w2 = x.second();
    const bool plain =
        w2 != nullptr && !has_any(w2, kName | kCountry) && !has_any(w2, kRegion | kTime);
    if (capitalised(w2) && capitalised(x.bl) && plain) {
        make_name(w2);
        make_name(x.bl);
        return rebuilt(p);
    }
    return untouched(p, WalkStep::Resume());
}

// An adjective or noun marked to take "of" and an -ing form (w28 mark 21 or w32 mark 12): "of" is
// 'b', the -ing form a verb.
WalkStep table_a_97(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (has(x.f, kW28Mark21) || has(x.f, kW32Mark12)) {
        set_cat(x.l, 'V');
        set_cat(x.second(), 'b');
        return rebuilt(p);
    }
    return untouched(p, WalkStep::Resume());
}

// The first 'V' word of the match before its last entry (else the last
// entry) is a name when capitalised.
WalkStep table_a_99(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* w = p.WordAt(first_of_class(p, x.s, x.e, 'V'));
    if (capitalised(w)) {
        make_name(w);
        return rebuilt(p);
    }
    return untouched(p, WalkStep::Resume());
}

// A 't' word whose second letter is a capital ("GNU") is a name (class 0x89).
WalkStep table_a_100(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (second_upper(x.f)) {
        x.f->cat = kNameClass;
        return rebuilt(p);
    }
    return untouched(p, WalkStep::Resume());
}

// Two 't' words joined by a conjunction: both plural, and the conjunction '&' (template).
WalkStep table_a_101(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.f != nullptr) x.f->number = 1;
    if (x.l != nullptr) x.l->number = 1;
    return WalkStep::Template();
}

// A 0x85 word: a capitalised name not first in the sentence is a name (class 0x89, looked up
// again), any other a past form 'E'.
WalkStep table_a_103(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.f == nullptr) return WalkStep::NextStart();
    if (capitalised(x.f) && has(x.f, kName) && x.s > 1) {
        x.f->cat = kNameClass;
        set(x.f, kCapitalised);
        x.f->state = 0;
    } else {
        x.f->cat = 'E';
    }
    return rebuilt(p, WalkStep::NextStart());
}

// "to" before a name or place noun is a preposition.
WalkStep table_a_104(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (has_any(x.l, kName | kCountry) || has(x.l, kLetterByteF8)) {
        set_cat(x.f, 'P');
        ruleact::refresh(p);
    }
    return WalkStep::NextStart();
}

// "general" alone in brackets or on a line, "Direction for" at the start: that word gets role '"'.
WalkStep table_a_105(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (in_word* w = succ(x.f)) w->role = '"';
    return WalkStep::Resume();
}

namespace {

// A participle-like last word moves to stand after the first word.
WalkStep move_last_forward(CParser& p, const RuleMatch& m, bool middle) {
    Match x(p, m);
    if (x.l != nullptr) {
        x.l->tense = 0;
        x.l->mark = 'w';
    }
    set_cat(middle ? x.bl : x.second(), 'A');
    if (p.sentence != nullptr && p.classes != nullptr && x.l != nullptr)
        p.word_count = move_seg(p.sentence, p.words, p.classes, x.s + 1, x.e, 1);
    return WalkStep::Resume();
}

}  // namespace

// 0xA8, a word, article, noun, 0x9B: the word after 0xA8 is an adjective and the 0x9B word moves
// to stand after it.
WalkStep table_a_108(CParser& p, const RuleMatch& m) { return move_last_forward(p, m, false); }
// 0xA8, a word, 0x9B: the middle word is an adjective and the 0x9B word moves to stand after the
// 0xA8 word.
WalkStep table_a_109(CParser& p, const RuleMatch& m) { return move_last_forward(p, m, true); }

// A 0x9B word after a preposition is an adverb, and the two change places.
WalkStep table_a_110(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    set_cat(x.l, 'D');
    if (x.f != nullptr && x.l != nullptr && p.classes != nullptr)
        change_wrd(p.words, p.classes, x.s, x.e);
    return rebuilt(p);
}

// "you" ... "be" ... noun: "you" takes the noun's number ("you are a teacher", "you are
// teachers").
WalkStep table_a_113(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const int n = number_of(x.l);
    if ((n == 0 || n == 1) && x.f != nullptr) x.f->number = static_cast<uint8_t>(n);
    return rebuilt(p);
}

// 'x' ("do", "will") ... "be", -ing form: the -ing form is the verb in x's person, tense 2; 'x'
// and "be" go (template). After a noun an 'x' with w32 mark 15 is a modal instead.
WalkStep table_a_115(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* before = p.WordAt(x.s - 1);
    if (x.f == nullptr || x.l == nullptr) return WalkStep::Template();
    if (cat(before) == 'N' && x.l->cat != 'G' && has(x.f, kW32Mark15)) {
        x.f->cat = 'U';
        x.l->cat = 'V';
        x.l->tf = 1;
        return rebuilt(p);
    }
    x.l->tense = 2;
    x.l->person = x.f->person;
    if (x.l->cat != 'G' && has(x.l, kGivesTf)) {
        x.l->tf = 1;
    } else {
        x.l->m_code |= 8;
        x.l->pmark = 'F';
    }
    return WalkStep::Template();
}

// 'x' ("will") ... "have", participle: unless 'x' has the number letter 'S', the participle is the
// verb (tf 1, tense 2).
WalkStep table_a_116(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.f != nullptr && x.l != nullptr && !has(x.f, kNumberLetterS)) {
        x.l->cat = 'V';
        x.l->tf = 1;
        x.l->tense = 2;
        return rebuilt(p);
    }
    return untouched(p, WalkStep::Resume());
}

// "be" ... a '_' mark ... a past form: the past form is the verb, in the number, tense and person
// of "be"; "be" and the mark go (template).
WalkStep table_a_117(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.l != nullptr) {
        x.l->m_code |= 1;
        if (x.f != nullptr) {
            x.l->number = x.f->number;
            x.l->tense = x.f->tense;
            x.l->person = x.f->person;
        }
    }
    return WalkStep::Template();
}

// A 0xA2 word and a singular 'Z' or 'V' after it: that word is a verb in the 0xA2 word's tense and
// person; a plural one is left alone, without a rebuild. The row's template is never applied.
WalkStep table_a_120(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* l = x.l;
    if (l == nullptr || l->number != 0) return untouched(p, WalkStep::Resume());
    if (x.f != nullptr) {
        l->tense = x.f->tense;
        l->person = x.f->person;
    }
    if (l->cat == 'P') l->cases = 8;
    l->cat = 'V';
    if (l->person != 0) l->mark = 'p';
    return rebuilt(p);
}

// A verb form after "be" or "have" is flagged as following an auxiliary.
WalkStep table_a_128(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    set(x.l, kFlagAfterAuxiliary);
    return rebuilt_if(p, false);
}

// Verb ... noun: the verb's sense from its object: "prepare" food is cooking, "win" or "earn"
// gains, to "date" a thing is not to see a person, "fire" a birthday celebrates.
WalkStep table_a_175(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* f = x.f;
    in_word* l = x.l;
    if (field(l, kFoodField) == 1 &&
        (is_one_of(f, "prepare|prepared|baste|prepares|preparing") || has(f, kLetterCyrSmallSoft)))
        set(f, kFlagCookSense);
    if (has(f, kLetterCyrE) || has(f, kLetterSmallA) ||
        is_one_of(f, "inherit|inherited|inherits|win|won|earn") ||
        (is(f, "earned") && has(f, kMoney)))
        set(f, kFlagGainSense);
    if (l != nullptr && !has(l, kPerson) && is_one_of(f, "date|dated|dating|dates"))
        clear(f, kSees);
    // Flags and bits of w8, unless the translation changes.
    const bool celebrate = is_one_of(f, "fire|fired|firing|fires") &&
                           (ends_with(l, "irthday") || ends_with(l, "nniversary"));
    if (celebrate) {
        clear(f, kLetterW);
        set(f, kLetterCyrSmallShcha | kLetterPlus);
        set_meaning(f, "celebrate");
    }
    return rebuilt_if(p, celebrate);
}

// After a determiner, number or pronoun, a noun or 'Z' before a noun is an adjective where its
// sense text has 'A'.
WalkStep table_a_176(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* w2 = succ(x.f);
    const bool adjective = tran_has(w2, 'A');
    if (adjective) set_cat(w2, 'A');
    return rebuilt_if(p, adjective);
}

// "since 5 years" is written "for the past 5 years"; with words between
// "since" and the number ("since the last 5 years") only "since" becomes
// "for", so that those words are not said twice.
WalkStep table_a_180(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool past = is(x.l, "years") && is(x.f, "since") && cat_in(x.bl, "HI");
    if (past) set_tran(x.f, x.e - 1 > x.s + 1 ? "for" : "for the past");
    return rebuilt_if(p, past);
}

// "since the last" or "since the past" (one entry), a number, "years": it reads "for the past".
WalkStep table_a_181(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool past =
        is(x.l, "years") && is_one_of(x.f, "since the last|since the past") && cat_in(x.bl, "HI");
    if (past) set_tran(x.f, "for the past");
    return rebuilt_if(p, past);
}

// A form of "be" before a verb form sets person and number on both: "am" first singular, "is" and
// "was" third singular, "are" and "were" plural (person 1).
WalkStep table_a_188(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* f = x.f;
    in_word* l = x.l;
    if (f == nullptr || l == nullptr) return untouched(p, WalkStep::Resume());
    if (is(f, "am") || ends_with(f, "m")) {
        f->person = 1;
        f->number = 0;
        l->number = 0;
    }
    if (is_one_of(f, "is|was")) {
        f->person = 3;
        l->number = 0;
    }
    if (is_one_of(f, "are|were")) {
        f->person = 1;
        l->number = 1;
    }
    // Persons and numbers only.
    return untouched(p, WalkStep::Resume());
}

// Verb ... noun: the verb's sense from its object ("dispatch" a person or animal kills, "bat" an
// eyelid), and "pave the way", "prepare the ground" as figures.
WalkStep table_a_191(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // A flag and grammar bits, of which w20 is watched.
    in_word* f = x.f;
    in_word* l = x.l;
    const WordWatch watch(f, l);
    if (is(f, "dispatch") && (has(l, kAnimal) || has(l, kPerson))) set(f, kFlagKillSense);
    const bool bat = cat(f) == 'V' && is_one_of(f, "bat|batted|bats") && l != nullptr;
    if (bat && has(l, kBodyPart)) set(f, kLetterCyrSmallEn);
    if (bat && !has(l, kBodyPart)) set(f, kLetterCyrYa);
    if (is(l, "way") && is_one_of(f, "pave|paved|paving|paves")) {
        clear(l, kLetterBackquote);
        set(l, kLetterGreater);
    }
    if (is(l, "ground") && is_one_of(f, "prepare|prepared|preparing|prepares")) {
        clear(l, kRegion);
        set(l, kLetterGreater);
    }
    return untouched_if(p, watch, WalkStep::Resume());
}

// A word with the letter 'd' before "stream" or "pass": adjective and noun, the noun in the sense
// the adjective calls for ("a steady stream", "a free pass").
WalkStep table_a_192(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // Classes and grammar bits, of which w20 is watched.
    in_word* w2 = succ(x.f);
    in_word* l = x.l;
    const WordWatch watch(w2, l);
    if (has(w2, kLetterSmallD) && is_one_of(l, "stream|streams")) {
        set_cat(w2, 'A');
        set_cat(l, 'N');
        clear(l, kLetterCyrSmallEn);
        set(l, kLetterCyrEr);
    }
    if (has(w2, kLetterSmallD) && is_one_of(l, "pass|passes")) {
        set_cat(w2, 'A');
        set_cat(l, 'N');
        clear(l, kLetterCyrSmallEn);
        set(l, kLetterBackquote);
    }
    return untouched_if(p, watch, WalkStep::Resume());
}

// After a verb, a word with an adjective sense is an adjective (flagged); after a verb of speech a
// word for a people gets the noun letter 'L'.
WalkStep table_a_193(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // A flag, the class and a bit of w20.
    in_word* l = x.l;
    const WordWatch watch(l);
    if (tran_has(l, 'A')) {
        set(*l, kFlagAdjectival);
        l->cat = 'A';
    }
    if (has(x.f, kSpeech) && has(l, kInhabitant) && !has(l, kLetterL) && l != nullptr)
        set(l, kLetterL);
    return untouched_if(p, watch, WalkStep::Resume());
}

// Noun or adjective, a verb-like word, an object: with a noun sense on the last word, the word two
// on is a verb where its text has 'V', the first an adjective where it has 'A'.
WalkStep table_a_194(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* w3 = succ(succ(x.f));
    const WordWatch watch(x.f, w3, x.l);
    const bool noun_last = tran_has(x.l, 'N') || tran_has(x.l, 'Z');
    if (tran_has(w3, 'V') && noun_last) {
        set_cat(w3, 'V');
        set_cat(x.l, 'N');
    }
    if (tran_has(x.f, 'A') && noun_last) {
        set_cat(x.f, 'A');
        set_cat(x.l, 'N');
    }
    return rebuilt_if(p, watch);
}

// A subject and its verb: after "we", "you" or "they" the verb is plural of that person; "it
// rains", "it snows" print their answers on the console.
WalkStep table_a_137(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* f = x.f;
    in_word* l = x.l;
    const struct {
        const char* subject;
        uint8_t person;
    } plural[] = {{"we", 1}, {"you", 2}, {"they", 3}};
    for (const auto& s : plural) {
        if (is(f, s.subject) && l != nullptr) {
            l->number = 1;
            l->person = s.person;
        }
    }
    if (is(f, "it")) {
        const bool never = is(succ(f), "never");
        if (is(l, "rains"))
            fwplat::put_stdout(never ? "From where do you get water when it is so dry?\n"
                                     : "Do you have an umbrella?\n");
        if (is(l, "snows"))
            fwplat::put_stdout(never ? "Are you living in the warm south?\n"
                                     : "Are you going skiing?\n");
    }
    // Numbers, persons and the answer on the console.
    return rebuilt_if(p, false);
}

}  // namespace rulea
