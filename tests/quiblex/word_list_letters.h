// For the word-list tests: the grammar letters that set the bits the
// word-list rules use, per class group (0: none), so that the tests can
// check the rules' bits against the grammar-code reader.  `field[g]` marks a
// letter that sets a two-bit field to 1.
#pragma once

#include <cstdint>

namespace quiblex {

struct WordListBitLetters {
    uint8_t place;  // byte place of the gram_en word
    uint32_t mask;
    unsigned char letter[3];  // noun, verb, adjective group
    bool field[3];
};
inline constexpr int kWordListBitLetterCount = 108;
extern const WordListBitLetters word_list_bit_letters[kWordListBitLetterCount];

}  // namespace quiblex
