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

class CEnGener;
struct in_word;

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

}  // namespace enforms
