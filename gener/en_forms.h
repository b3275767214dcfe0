// English word forms: the form pass's operation on one word record.
//
// en_inflect_word turns the chosen translation of a word (in_word::tran,
// inside in_word::tranbuf) into the form its class letter and features ask
// for: plurals, third person, past and -ed forms, -ing forms, comparison,
// articles and a few pronoun features.  Irregular forms stand in the text
// behind digit markers ('2' the -ed form, '3' the -s form, '4' the -ing
// form; '1' or '\' at the very start: the text is the past form); every
// call ends by cutting the text at its first digit.
//
// The program variant chooses which word-form function the generator uses
// (ProgramVariant::inflect_word); this is the engine's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "gener/tran_text.h"
#include "words/in_word.h"

class CEnGener;

// REQUIRES: word->tran points into word->tranbuf (it is copied there
// first when it does not).  Every append stays inside tranbuf.
void en_inflect_word(CEnGener* gener, in_word* word);

namespace enforms {

// The -s form (plural noun, third person) of the text, appended in place
// within `size` bytes: "ies" for a final 'y' after a letter outside
// `y_keepers`, "es" after x, s, o, zz, sh or ch, else "s".
void add_s_ending(char* text, size_t size, const char* y_keepers);

// The stem before "ing": a final 'e' after a letter other than 'e' or 'o'
// is dropped, else a final '-' is dropped, else the final consonant may be
// doubled (through the generator's DoubleFinalConsonant).  "be" is kept.
void prepare_stem(CEnGener* gener, char* text, size_t size);

// Pieces of the English forms that a program's own word forms share with
// the engine's (rules/quiblex/forms.cpp builds on them).

// Small tests on a NUL-ended text; a test past either end reads NUL.
bool one_of(unsigned char c, const char* set);  // c is not NUL and in `set`
bool ends_with(const char* text, const char* ending);
char last_char(const char* text);
char before_last(const char* text);
// Cuts `count` letters off the end (all of a shorter text).
void drop_last(char* text, size_t count);

// A finite form in the third person singular present.
bool third_singular(const in_word* w);
// A finite form of "be" or "have", or a modal ("is", "are", "has",
// "will"): it has its person in itself and takes no third-person ending,
// also where no dictionary entry says so (a contraction written out:
// "There're" as "There are").
bool finite_auxiliary(const char* text);
// The source word does not begin with an upper-case letter.
bool source_word_lower(const in_word* w);

// The translation text is the source word itself, but for the case of
// letters: the writer chose that form, and a verb keeps it.  A text with
// digit markers counts by its first form ("child3children" is "child");
// a "'s" the rules split off into the next record does not count.
bool as_written(const in_word* w);
// The same for a noun, which also counts as written where the text is the
// writer's word but for a "'s" of its own, which the form pass writes back
// (keep_possessive): the "'s" split off it that a grammar pass took away
// ("It was better than Mrs Smith's." read as "... Mrs Smith is" at the
// sentence's end).  Such a noun takes no plural ending, whatever number its
// spelling or the passes gave it.
bool noun_as_written(const in_word* w);

// The record before `w` in the sentence queue; null for the first (or
// when `w` is in no queue).
const in_word* record_before(QUE** queue, const in_word* w);

// The pronoun "i" takes its capital before its verb, an adverb, a comma or
// a word the dictionary does not know ("i think", "i really", "i, too,");
// an "i" glued to a mark before it ("-i"), joined by a hyphen to the word
// after it ("i-Connect", "i-node"), before a mark other than a comma
// ("(~i)", "the letter i.") or before another known word ("integers i and
// j") is not the pronoun and stays as written.  `queue` is the sentence.
void capital_i(in_word* w, QUE** queue);

// Whether `text` gives the writer's word back, as as_written tests it.
bool gives_written(const in_word* w, const char* text);

// The writer's word of a record: its source text without a "'s" the rules
// split off into the next record (the whole word when it is longer than
// in_word::text holds).
std::string writers_word(const in_word* w);

// Whether the dictionary found the word as a noun, or as a noun that may
// also be a verb (in_word::found_class 'N', 'n', 'Z' or 'z').
inline bool found_as_noun(const in_word* w) {
    const unsigned char c = w->found_class;
    return c == 'N' || c == 'n' || c == 'Z' || c == 'z';
}

// Whether the word is the writer's own noun: found as a noun, and its
// translation, up to a form marker, is the writer's word or the headword it
// was found under ("question" for "questions").
bool writers_own_noun(const in_word* w);

// A word the finder read as a form of another headword (in_word::
// read_as_form) whose text is not the writer's word is written as the
// writer wrote it: the form a stem's entry gives is another word ("nicht"
// read as "niche", "Tooks" as "took", "Czechs" as a name without plural).
// So is the writer's own noun (`own_noun`: writers_own_noun before its
// form was made), whatever class and number the rules give it: its written
// number never changes ("I have questions" read as "have questioned", "to
// Tests" as a verb after "to"); one whose text a rule took away (moved on
// to another word) stays empty.
void keep_writers_form(in_word* w, bool own_noun = false);

// The form behind a digit marker: word->tran moves behind the marker (and
// behind a second digit right after it) and is cut at the next digit.
// Returns false, the text untouched, when the text holds no such marker.
bool take_marker_form(in_word* word, char marker);

// A phrase is inflected by its head: a verb phrase (cat_en 'V') by its
// first word, a noun phrase (cat_en 'N') by the words before "of", "in",
// "for", "with" or "at".  set_aside cuts the rest off the translation and
// keeps it; restore appends what is kept once (cut at the buffer's end).
class PhraseTail {
  public:
    void set_aside(in_word* word);
    void restore(in_word* word);

  private:
    char text_[kTranBufSize] = {};
    bool held_ = false;
};

// The regular -ed ending appended to the translation: none after "ed";
// `finite` (a finite past verb): none after "th" or for the verb letter
// 'i' (gram_en w4 bit 17); otherwise none after "one", 'd', 't' or 'n'.
// Then "d" after 'e', "ied" for a 'y' after a letter other than a, e, o,
// else "ed" after dropping a final '-' or doubling the final consonant.
void regular_past(CEnGener* gener, in_word* word, bool finite);

// The past of a verb (tense 1, paradigm not -1; otherwise nothing): a text
// marked past at its start ('\' or '1', and the verb not v_flag) is the
// form behind the marker and up to two digits; else the irregular past
// behind '2'; else the regular past.
void verb_past(CEnGener* gener, in_word* word);

// The third person singular of a verb, when the features ask for it: the
// form behind '3', else the -s ending.
void verb_third_person(in_word* word);

// The common end of a noun: the part of the phrase set aside, the pretext
// moved behind the noun for kRoleCyrSmallBe, " to" for m_code 3, and the pretext
// "the " for tf 2.
void finish_noun(in_word* word, PhraseTail& tail);

// The forms of one word record, as a program's form operation builds them:
// begin() sets the phrase tail aside (the text now lies in tranbuf), the
// program's own handler forms the phrase head, end() cuts the text at its
// first digit and appends the tail again to a verb or noun phrase.
class WordForms {
  public:
    WordForms(CEnGener* gener, in_word* word) : g_(gener), w_(word) {}

  protected:
    void begin() { tail_.set_aside(w_); }
    void end();
    void keep_possessive();

    char* text() { return w_->tran; }
    size_t size() { return trantext::room(w_); }
    void append(const char* s) { trantext::append(w_, s); }
    void cut_digit() { trantext::cut_at_digit(w_->tran); }

    // An adjective made from a verb takes "ing" (after prepare_stem); a
    // comparable one (gram_ru w36 bit 8) "er" for tense 1, "est" for 2.
    void adjective_ending();
    // The verb forms after the base form: a verb made from a noun with
    // gram_ru w28 bit 21 loses its last three letters; gram_ru w24 bit 10
    // keeps the text; else verb_past and verb_third_person.
    void other_verb_forms();

    CEnGener* const g_;
    in_word* const w_;
    PhraseTail tail_;
};

}  // namespace enforms
