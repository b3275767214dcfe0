// Tests on a word's grammar bits that the word-list rules of both programs
// make in the same words (rules/morvel/word_features.cpp,
// rules/quiblex/word_lists.cpp).
#pragma once

#include "words/gram_bits.h"
#include "words/in_word.h"

namespace rulea {

// A word after "arms" that makes it an arms race: it has the bit of 'e',
// з, '8' or ш (the text "race" each program tests with its own rule).
inline bool marks_arms_race(const in_word& next) {
    using namespace gram_bits;
    return has(next, kEnds) || has(next, kLetterCyrSmallZe) || has(next, kLetter8) ||
           has(next, kLetterCyrSmallSha);
}

// An adjective that names a proper name or a title: a name or a person.
inline bool names_name_or_person(const in_word& w) {
    return gram_bits::has(w, gram_bits::kName) || gram_bits::has(w, gram_bits::kPerson);
}

}  // namespace rulea
