// Writing a grammar record back as one-letter codes, for inspection, and the
// debug writers.  The written codes are close to, but not the same as, what
// the reader (gram.h) accepts: some letters are not written back, a few are
// written from other bits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "words/gram.h"
#include "words/gram_record.h"
#include "words/que.h"

// Longest text set_crgram can write, its zero included.
inline constexpr int kGramCodeMax = 256;

// Writes the code string of `rec` read as class `cat` into `out` (at least
// kGramCodeMax bytes): the '$' '.' "&n" prefix, the letters of the class's
// writer group, then the '%' part when `sem` is given.  Returns `out`.
char* set_crgram(unsigned char cat, const GramRecord* rec, const uint32_t* sem, char* out);
char* set_crgram(unsigned char cat, const GramRecord* rec, const uint32_t* sem, char* out,
                 GramLetterSet letters);

// Writes the case letters of a six-bit case set in the order И Р Д В Т П;
// returns the position after them (nothing is closed with a zero).
char* c_case(uint32_t cases, char* out);

// 1 for Р in the set, else 2 for Д, 3 for В, 4 for Т, 5 for П, else 0.
int x_case(uint32_t cases);

// Writes '%' and the semantic letters of `sem` (nothing when it is 0);
// returns the position after them (nothing is closed with a zero).
char* set_semantics(char* out, uint32_t sem);

// Formats like printf into a 512-byte work buffer and writes the text to
// the error stream; a longer text is written whole as well.  Returns the
// formatted length.
int wnprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

struct in_word;

// Builds the debug line of one word into `out` (cut to `size` - 1
// characters); returns the length of the whole line.
int wrque_line(const in_word* w, char* out, size_t size);

// Builds the debug line of every word record of the sentence queue `q`
// (QUE*[2]); the lines are not written anywhere.
void wrque(QUE** q);

// Walks the group list of every record of `q`; changes nothing.
void wrsegs(QUE** q);
