// Table A codes 1 to 75 (but 6, 12, 14, 16 and 30): small corrections of one
// match.  They test classes, texts, translation texts and grammar bits of
// the matched words and their neighbours, then recode classes, set bits and
// flags, put text before a word's translation or move words.
//
// In every action: f is the first matched word (entry s), l the last (entry
// e), bl the word before the last (entry e - 1), all taken when the action
// starts; "second" is entry s + 1 and "after-last" entry e + 1 of the word
// array as it stands when read; f1, f2 and l1 are queue successors.  Any of
// them may be null (no word): tests on it fail, writes to it are dropped.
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

constexpr unsigned char kClassIo = 0x89;  // code page 866 letter, proper names
constexpr unsigned char kClassEf = 0x94;  // code page 866 letter, possessive nouns

int number_of(const in_word* w) { return w != nullptr ? w->number : 0; }

}  // namespace

// Codes 15, 17, 18 and 21 stand for tests of semantic marks that no grammar code of quiblexw sets:
// each changes nothing.
// "speak" ... a language word: nothing changes.
WalkStep table_a_15(CParser& p, const RuleMatch&) { return untouched(p, WalkStep::Resume()); }
// "speak" ... a language word before a noun: nothing changes.
WalkStep table_a_17(CParser& p, const RuleMatch&) { return untouched(p, WalkStep::Resume()); }
// A language, a hyphen, "speaking": nothing changes.
WalkStep table_a_18(CParser& p, const RuleMatch&) { return untouched(p, WalkStep::Resume()); }
// A verb or 'X' ... a noun or 'Z': nothing changes.
WalkStep table_a_21(CParser& p, const RuleMatch&) { return untouched(p, WalkStep::Resume()); }

// The first word of the sentence is marked as such (after_bracket), for code 2.
WalkStep table_a_1(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (cat(x.f) == '*' && x.l != nullptr) x.l->after_bracket = 1;
    return rebuilt_if(p, false, WalkStep::Resume());
}

// A capitalised word (a capital, then small letters) that does not open the sentence is a name.
WalkStep table_a_2(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // The class and a bit of w16.
    const WordWatch watch(x.f);
    if (x.f != nullptr && x.f->after_bracket != 1 && upper_then_lower(x.f)) {
        x.f->cat = 'N';
        set(x.f, kName);
    }
    return rebuilt_if(p, watch, WalkStep::Resume());
}

// A pronoun with "'s" ("he's") before "like": "like" is the conjunction 'J'; after "be", the word
// after a noun, a pronoun or an "'s" word is a noun where its text has 'N'.
WalkStep table_a_3(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const WordWatch watch(x.l, succ(x.l));
    if (cat(x.f) == 'R' && ends_with(x.f, "'s") && is(x.l, "like")) set_cat(x.l, 'J');
    if (cat(x.f) == 'X' && (ends_with(x.l, "'s") || cat_in(x.l, "NRMO"))) {
        in_word* l1 = succ(x.l);
        if (tran_has(l1, 'N')) set_cat(l1, 'N');
    }
    return rebuilt_if(p, watch, WalkStep::Resume());
}

// A number before a word with a noun sense and a preposition: that word is a noun ("two books
// of").
WalkStep table_a_4(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* f1 = succ(x.f);
    const WordWatch watch(f1);
    if (cat_in(x.f, "HI") && tran_has(f1, 'N') && cat(succ(f1)) == 'P') set_cat(f1, 'N');
    return rebuilt_if(p, watch, WalkStep::NextStart());
}

// Around "to" and "do": after "to" a word with a noun sense is a verb (not "school", a noun after
// a word with the letter 0xAD), at a clause's start "to" is 'B'; "do", "does", "did" before a verb
// are verbs.
WalkStep table_a_5(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* f1 = succ(x.f);
    const WordWatch watch(x.f, f1, x.l);
    const bool to = is(f1, "to");
    const bool w20_40 = has(x.f, kLetterCyrSmallEn);
    if (!w20_40 && to && tran_has(x.l, 'N') && !is(x.l, "school")) set_cat(x.l, 'V');
    if (w20_40 && to && tran_has(x.l, 'N') && is(x.l, "school")) set_cat(x.l, 'N');
    if (x.f != nullptr && !tran_has(x.f, 'V') && to && tran_has(x.l, 'N') && is(x.l, "matter")) {
        set_cat(x.f, 'N');
        set_cat(x.l, 'N');
    }
    if (cat_in(x.f, "C*") && to && tran_has(x.l, 'V')) {
        set_cat(f1, 'B');
        set_cat(x.l, 'V');
    }
    if (cat_in(x.f, "C*") && tran_has(x.l, 'A') && cat(succ(x.l)) == 'D') set_cat(x.l, 'D');
    if (is(x.f, "do") || is(x.f, "does") || (is(x.f, "did") && tran_has(x.l, 'V'))) {
        set_cat(x.f, 'V');
        set_cat(x.l, 'V');
    }
    return rebuilt_if(p, watch, WalkStep::Resume());
}

// At a clause's start or after a number, the next word is a noun, verb or adjective as its sense
// letters and the two words after it call for.
WalkStep table_a_8(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* f1 = succ(x.f);
    in_word* f2 = succ(f1);
    const WordWatch watch(f1, f2, succ(x.l));
    const auto stop = [&](bool with_semicolon) {
        return cat_in(x.f, with_semicolon ? "*,;" : "*,");
    };
    if (cat_in(x.f, "HI") && tran_has(f1, 'N') && cat(f2) == 'P') set_cat(f1, 'N');
    if (stop(false) && tran_has(f1, 'N') && cat(f2) == 'D' && cat_in(x.l, "*,")) set_cat(f1, 'N');
    if (stop(false) && tran_has(f1, 'A') && cat(f2) == 'P') set_cat(f1, 'A');
    if (stop(false) && tran_has(f1, 'N') && tran_has(f2, 'N') && cat_in(x.l, "*,")) {
        set_cat(f1, 'V');
        set_cat(f2, 'N');
    }
    if (stop(true) && tran_has(f1, 'N') && cat(f2) == 'N' && cat_in(x.l, "TS")) set_cat(f1, 'V');
    if (stop(true) && tran_has(f1, 'V') && cat(f2) == 'P' && cat_in(x.l, "NTS")) set_cat(f1, 'V');
    if (stop(true) && tran_has(f1, 'A') && is(f2, "like") && cat_in(x.l, "NST")) {
        set_cat(f1, 'A');
        set_cat(f2, 'J');
    }
    if (stop(true) && tran_has(f1, 'N') && cat_in(f2, "NR") && cat_in(x.l, "PDQJ"))
        set_cat(f1, 'V');
    if (stop(true) && tran_has(f1, 'N') && cat_in(f2, "Dd") && cat_in(x.l, "C&")) {
        in_word* l1 = succ(x.l);
        if (tran_has(l1, 'N')) {
            set_cat(f1, 'V');
            set_cat(l1, 'V');
        }
    }
    return rebuilt_if(p, watch, WalkStep::NextStart());
}

// A number and nouns: the word after it is a verb where a singular noun comes before any plural
// (and after "one" or a number word); a digit before no plural noun is the number word 'I'.
WalkStep table_a_9(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* f1 = succ(x.f);
    const WordWatch watch(x.f, f1);
    bool plural = false;
    for (int k = x.s + 1; k <= x.e - 1; ++k) {
        in_word* w = x.entry(k);
        if (cat(w) == '*') break;
        if (cat(w) != 'N') continue;
        if (w->number != 0) {
            plural = true;
            break;
        }
        if (tran_has(f1, 'N')) set_cat(f1, 'V');
    }
    if ((is(x.f, "one") || cat(x.f) == 'I') && (cat(f1) == 'Z' || tran_has(f1, 'N')))
        set_cat(f1, 'V');
    if (cat(x.f) == 'H' && !plural) set_cat(x.f, 'I');
    return rebuilt_if(p, watch, WalkStep::Resume());
}

// "the more ..., the better", where the letters say so: the articles are the conjunctions 'J' and
// 'j', the comparatives adverbs.
WalkStep table_a_10(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* second = x.second();
    if (has(x.f, kLetterSmallFVerb) && has(x.bl, kLetterSmallFVerb) && has(second, kW36Mark27) &&
        has(x.l, kW36Mark27)) {
        set_cat(x.f, 'J');
        set_cat(second, 'D');
        set_cat(x.bl, 'j');
        set_cat(x.l, 'D');
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// A sentence of a 'Z' and a 'u' word: where the 'u' word reads as a noun, it is the noun and the
// 'Z' the verb ("Check email").
WalkStep table_a_11(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (has(x.bl, kNounReading)) {
        set_cat(x.bl, 'N');
        set_cat(x.second(), 'V');
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// At a clause's start, a singular 'Z' before a preposition and an article is a verb (an
// imperative: "Click on the").
WalkStep table_a_19(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* second = x.second();
    if (second != nullptr && second->number == 0 && x.bl != nullptr && x.bl->cat != 'w' &&
        x.bl->tf == 0) {
        second->cat = 'V';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// "X-like" ("child-like"): the noun is the qualified head (mark 'f', cases 2). The hyphen and
// "like" stay where the writer put them, so "like" is not put again before the noun.
WalkStep table_a_22(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.f != nullptr) {
        x.f->mark = 'f';
        x.f->cases = 2;
    }
    return rebuilt(p, WalkStep::Resume());
}

// "half" stays a word of its own and is written where the writer put it;
// it is not also put before the noun ("half a halfcup").
WalkStep table_a_23(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.l != nullptr) {
        x.l->h_flag = 1;
        x.l->cases = 2;
    }
    if (cat(x.bl) == 'T') ruleact::refresh(p);
    return WalkStep::Resume();
}

// "N-free": "free" becomes an adjective and the noun its qualified head.
// Both words stay where the writer put them: the compound is written back
// as written ("royalty-free"), never as "free freeroyalty-".
WalkStep table_a_24(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    set_cat(x.l, 'A');
    if (x.f != nullptr) {
        x.f->tf = 1;
        x.f->mark = 'f';
        x.f->cases = 2;
    }
    ruleact::refresh(p);
    return WalkStep::Resume();
}

// A 'Z' marked as a clause's verb, not after a modal, "to", a name or a pronoun, before a
// preposition or the end: a noun.
WalkStep table_a_25(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (has(x.bl, kClauseVerb)) {
        set_cat(x.bl, 'N');
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// 'S' and a 'Z': where their numbers agree the 'S' is the determiner 'O' and the 'Z' a noun; a
// plural 'S' before a plural word is 'O'.
WalkStep table_a_26(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.f != nullptr) {
        if (x.f->number != 0 && number_of(x.after_last()) != 0) {
            x.f->cat = 'O';
        } else if (x.l != nullptr && x.f->number == x.l->number) {
            x.f->cat = 'O';
            x.l->cat = 'N';
        }
    }
    return rebuilt(p, WalkStep::Resume());
}

// The first 'Z' of the match (but the last word) is a noun; without one, the
// last word is.
WalkStep table_a_27(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    set_cat(x.entry(first_of_class(p, x.s, x.e, 'Z')), 'N');
    return rebuilt(p, WalkStep::Resume());
}

// Adjective, comma, an adjective-like word: a list of adjectives; the comma joins them ('&'), the
// last is an adjective.
WalkStep table_a_29(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    set_cat(x.second(), '&');
    set_cat(x.bl, 'A');
    return rebuilt(p, WalkStep::SkipOne());
}

// After an 'a' word with w36 marks 27 or 28: an -ing form or a singular adjective reading is an
// adjective taking the marks; before a plural the 'a' word is 'i'.
WalkStep table_a_31(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.f == nullptr || x.l == nullptr) return rebuilt(p, WalkStep::Resume());
    constexpr GramBits kBoth = kW36Mark27 | kW36Mark28;
    if (has_any(x.f, kBoth) && x.l->cat == 'G') {
        copy_bits(*x.l, *x.f, kBoth);
        x.l->mark = 'a';
        x.l->cat = 'A';
        set(x.l, kAdjectiveReading);
        return rebuilt(p, WalkStep::Resume());
    }
    if (has(x.f, kW36Mark28) && x.l->number == 0 && has(x.l, kAdjectiveReading)) {
        set(x.l, kW36Mark28);
        x.l->mark = 'a';
        x.l->cat = 'A';
    } else if (has_any(x.f, kBoth) && (x.l->number != 0 || has(x.l, kW32Mark27))) {
        x.f->cat = 'i';
    }
    return rebuilt(p, WalkStep::Resume());
}

// Adjective, comma or conjunction, then a singular word with the adjective reading: an adjective
// too ("big and strong").
WalkStep table_a_32(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (has(x.bl, kAdjectiveReading) && x.bl->number == 0) {
        x.bl->cat = 'A';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// Nouns joined by a hyphen, a slash or "to", both with the noun letter 'L': the first is the
// modifier 'a', the second gets "-" in front and role '1'.
WalkStep table_a_33(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* n = x.entry(first_of_class(p, x.s, x.e, 'N'));
    if (has(n, kLetterL) && has(x.l, kLetterL)) {
        set_cat(n, 'a');
        prefix_pretext(x.l, "-");
        x.l->role = '1';
        ruleact::refresh(p);
    }
    return WalkStep::SkipOne();
}

// Two countries with the noun letter 'L' joined by "and", a comma or a slash: both coordinated
// (role '1'), the joiner '&'.
WalkStep table_a_34(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (has(x.f, kLetterL) && has(x.f, kCountry) && has(x.l, kLetterL) && has(x.l, kCountry)) {
        x.f->role = '1';
        x.l->role = '1';
        set_cat(x.bl, '&');
        ruleact::refresh(p);
    }
    return WalkStep::SkipOne();
}

// A noun with the letter 'L', "to", a country with it: both coordinated (role '1'), "to" a
// preposition.
WalkStep table_a_35(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (has(x.f, kLetterL) && has(x.l, kLetterL) && has(x.l, kCountry)) {
        x.f->role = '1';
        x.l->role = '1';
        set_cat(x.second(), 'P');
        ruleact::refresh(p);
    }
    return WalkStep::SkipOne();
}

// Two regions joined by a conjunction before a noun: both adjectives, the conjunction '&' ("North
// and South America").
WalkStep table_a_36(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (has(x.f, kRegion) && has(x.bl, kRegion)) {
        set_cat(x.bl, 'A');
        set_cat(x.f, 'A');
        set_cat(x.second(), '&');
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// Once per sentence, the subject before its verb near the start: it and the 'Z' words before it
// are nouns, adjectives where they have no noun reading.
WalkStep table_a_37(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.e < 7 && x.bl != nullptr) x.bl->cat = has(x.bl, kNounReading) ? 'N' : 'A';
    if (x.s > 1 && x.s < 10) {
        for (int k = 1; k <= x.e - 1; ++k) {
            in_word* w = x.entry(k);
            if (cat(w) == '*') break;
            if (cat(w) == 'Z' && cat(x.entry(k - 1)) != 'B')
                w->cat = has(w, kNounReading) ? 'N' : 'A';
        }
        ruleact::refresh(p);
    }
    return WalkStep::EndWalk();
}

// A question word with the pronoun letter '?' outside a question is the pronoun 'S' ("what he
// said").
WalkStep table_a_38(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (p.terminator != '?' && has(x.f, kPronounLetterQuestion)) {
        x.f->cat = 'S';
        ruleact::refresh(p);
        return WalkStep::SkipOne();
    }
    return untouched(p, WalkStep::SkipOne());
}

// A question word before an article, not at the start, is the determiner 'L'.
WalkStep table_a_39(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    set_cat(x.entry(first_of_class(p, x.s, x.e, 'Q')), 'L');
    return rebuilt(p, WalkStep::Resume());
}

// Before a noun of time or a number word the first word is an adjective; "let's" before a verb
// prints "OK, let's <verb>." on the console.
WalkStep table_a_40(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (has(x.l, kTime) || (x.l != nullptr && x.l->cat0 == 'I')) set_cat(x.f, 'A');
    if (is(x.f, "let's") && x.l != nullptr && x.l->cat0 == 'V') {
        fwplat::put_stdout("OK, let's ");
        fwplat::put_stdout(x.l->text, text_length(*x.l));
        fwplat::put_stdout(".");
    }
    return rebuilt(p, WalkStep::Resume());
}

// -ing form, article, -ing form, noun: the second -ing form is an adjective (or a noun by its
// text), the last word a noun.
WalkStep table_a_41(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    set_cat(x.bl, tran_has(x.bl, 'A') ? 'A' : 'N');
    set_cat(x.l, 'N');
    return rebuilt(p, WalkStep::Resume());
}

// Noun, hyphen, participle ("hand-made"): a 'Z' is a noun; a participle with w32 mark 23 and a 'p'
// text puts that text in front of the noun (mark 'f').
WalkStep table_a_42(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (cat(x.f) == 'Z') x.f->cat = 'N';
    if (x.f != nullptr && has(x.l, kW32Mark23) && tran_has(x.l, 'p')) {
        prefix_pretext(x.f, " ");
        prefix_pretext(x.f, std::strchr(x.l->tran, 'p') + 1);
        x.f->mark = 'f';
        x.f->cases = 2;
    }
    return rebuilt(p, WalkStep::Resume());
}

// A 0x97 word before a comma is the adverb 'd' with w36 mark 12.
WalkStep table_a_43(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    set_cat(x.f, 'd');
    set(x.f, kW36Mark12);
    return rebuilt(p, WalkStep::Resume());
}

// A number or token, a hyphen and a word: a modifier.  Its number and hyphen
// are written where they stand, not copied again before the word
// ("72-72-year").
WalkStep table_a_45(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.l != nullptr) x.l->cat = 'A';
    return rebuilt(p, WalkStep::Resume());
}

// Number, hyphen, noun ("ten-year"): the noun is an adjective where its text has 'A' and a noun
// follows, else a noun.
WalkStep table_a_46(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.l != nullptr) {
        x.l->cat = tran_has(x.l, 'A') && cat_in(x.after_last(), "NZ") ? 'A' : 'N';
    }
    return rebuilt(p, WalkStep::Resume());
}

// After an adjective, noun or -ing form, a noun's number is read from its "s" ending; "mine"
// there, not before a noun, is 'O'.
WalkStep table_a_48(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    // A number and a class.
    const WordWatch watch(x.l);
    if (x.l != nullptr) x.l->number = ends_with(x.l, "s") ? 1 : 0;
    if (cat(x.f) == 'G' && is(x.l, "mine") && cat(succ(x.l)) != 'N') set_cat(x.l, 'O');
    return rebuilt_if(p, watch, WalkStep::Resume());
}

// A number, a quote, a comma or conjunction, then a 'Z': the 'Z' is a noun.
WalkStep table_a_49(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (cat(x.l) == 'Z') x.l->cat = 'N';
    return rebuilt(p, WalkStep::Resume());
}

// A number, a quote, a bracket, then a 'Z': the 'Z' is a noun, as in code 49.
WalkStep table_a_50(CParser& p, const RuleMatch& m) { return table_a_49(p, m); }

// "acute" before a noun: 'F' before a word with a person, 'Q' before an ill person, else an
// adjective; the class picks its sense.
WalkStep table_a_51(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (field(x.l, kPersonField) != 0)
        set_cat(x.f, 'F');
    else if (has(x.l, kIll))
        set_cat(x.f, 'Q');
    else
        set_cat(x.f, 'A');
    return rebuilt(p, WalkStep::Resume());
}

// After a 0x94 word the next word is a noun; an unknown capitalised word (class 0x89) where
// neither reads as a noun.
WalkStep table_a_52(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.l != nullptr) {
        x.l->cat = 'N';
        if (x.f != nullptr && x.f->cat0 != 'N' && !tran_has(x.l, 'N')) x.l->cat = kClassIo;
        x.l->cat0 = 'N';
    }
    return rebuilt(p, WalkStep::Resume());
}

// A plural word before an apostrophe is a possessive (class 0x94, mark '\'').
WalkStep table_a_53(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.f != nullptr && x.f->number != 0) {
        x.f->cat = kClassEf;
        if (x.f->cat0 == 'n') x.f->cat0 = 'N';
        x.f->mark = '\'';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// A pronoun that is a letter ("I" as a name or a label) or an object form.
// The form with the comma word the row also allows is not made: that word
// would stand nowhere.
WalkStep table_a_54(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.f != nullptr && x.f->mark == 'w') return WalkStep::NextStart();
    in_word* r = x.entry(first_of_class(p, x.s, x.e, 'R'));
    if (r != nullptr) {
        if (r->person == 1) {
            r->cat = '#';
            r->state = 0;
        } else if (has(r, kW32Mark13)) {
            r->cat = 'M';
        }
    }
    return rebuilt(p, WalkStep::Resume());
}

// A 0x8F word before an adjective and a noun: the words after it move in front of it, so that it
// follows the noun ('N'); it becomes 'w'.
WalkStep table_a_55(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    set_cat(x.l, 'N');
    set_cat(x.f, 'w');
    if (p.sentence != nullptr && p.classes != nullptr)
        p.word_count = move_seg(p.sentence, p.words, p.classes, x.s, x.s + 1, x.e - x.s);
    else
        ruleact::refresh(p);
    return WalkStep::Resume();
}

// A hyphen after a word is the mark '^' (template), unless it is a slash, follows an
// untranslatable word or stands before a number.
WalkStep table_a_56(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    const bool keep = (x.l != nullptr && x.l->mark == '/') ||
                      (cat(x.f) == '#' && x.f->mark != 'w') || cat_in(x.after_last(), "H#");
    return keep ? WalkStep::SkipOne() : WalkStep::Template();
}

// A word before a slash and a token, "a" before punctuation: left as written ('#', template) and
// looked up again; not part of a split translation.
WalkStep table_a_60(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.f == nullptr || x.f->mark == 'w') return WalkStep::Resume();
    x.f->state = 0;
    return WalkStep::Template();
}

// "a" in quotes, "i" or "us" in brackets: a letter or a name, not the article or pronoun
// (template), looked up again.
WalkStep table_a_61(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.bl != nullptr) x.bl->state = 0;
    return WalkStep::Template();
}

// A preposition or "to" after an article, a verb after a 0x94 word, "a" after an article or a
// slash: written as it stands ('#', template).
WalkStep table_a_62(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.l != nullptr) {
        x.l->state = 0;
        x.l->mark = '=';
    }
    return WalkStep::Template();
}

// A 0x94 word left over is an adjective where it reads as one, else a noun.
WalkStep table_a_63(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.f != nullptr) {
        if (has(x.f, kAdjectiveReading) || tran_has(x.f, 'A')) {
            x.f->pmark = 'A';
            x.f->cat = 'A';
        } else {
            x.f->cat = 'N';
        }
    }
    return rebuilt(p, WalkStep::NextStart());
}

// In a question, a comma before 'x' ("..., don't you?") is the clause mark ';'.
WalkStep table_a_64(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (p.terminator == '?' && x.f != nullptr) {
        x.f->cat = ';';
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// Capitalised words next to a name are names too, unless their grammar or
// semantic mark says otherwise.
WalkStep table_a_65(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    for (int k = x.s; k <= x.e; ++k) {
        in_word* w = x.entry(k);
        if (cat(w) == '*') break;
        if (capitalised(w) && !has(w, kW28Mark31) && (w->sem & 0x100) == 0) w->cat = kClassIo;
    }
    return rebuilt(p, WalkStep::NextStart());
}

// Verb, article, adjective or noun, then a word with a noun sense: a noun, the object.
WalkStep table_a_66(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if ((cat(x.f) == 'V' || (x.f != nullptr && x.f->tense == 1)) && tran_has(x.l, 'N'))
        x.l->cat = 'N';
    return rebuilt(p, WalkStep::NextStart());
}

// A 'Z' before "do" or "does" is a noun, their subject.
WalkStep table_a_67(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (is(x.l, "do") || is(x.l, "does")) set_cat(x.f, 'N');
    return rebuilt(p, WalkStep::Resume());
}

// "to", a 'Z', a name: a plural 'Z' is a noun and "to" a preposition; a singular one is a verb.
WalkStep table_a_70(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (number_of(x.bl) != 0) {
        set_cat(x.bl, 'N');
        set_cat(x.f, 'P');
    } else {
        set_cat(x.bl, 'V');
    }
    return rebuilt(p, WalkStep::Resume());
}

// A name between two marks: the marks become braces around it.
WalkStep table_a_71(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    in_word* second = x.second();
    if (second != nullptr) {
        second->cat = kClassIo;
        second->state = 0;
    }
    set_cat(x.f, '{');
    set_cat(x.l, '}');
    if (x.f != nullptr) x.f->tf = 1;
    return rebuilt(p, WalkStep::Resume());
}

// A noun with w28 mark 31 before an unknown capitalised word is part of the name (class 0x89).
WalkStep table_a_72(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (has(x.f, kW28Mark31)) {
        x.f->cat = kClassIo;
        ruleact::refresh(p);
    }
    return WalkStep::Resume();
}

// A capitalised "No" inside the sentence is a token (a number sign), not
// the negation.
WalkStep table_a_74(CParser& p, const RuleMatch& m) {
    Match x(p, m);
    if (x.s > 1 && upper_then_lower(x.f)) {
        x.f->cat = '#';
        x.f->state = 0;
        in_word* before = x.entry(x.s - 1);
        if (cat(before) == 'Z') before->cat = 'N';
        ruleact::refresh(p);
    }
    return WalkStep::NextStart();
}

}  // namespace quiblex
