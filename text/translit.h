// Rewriting words letter by letter between the Latin and Cyrillic alphabets.
//
// The Cyrillic side is code page 866, the Latin side ASCII.  Nothing here
// allocates or keeps state.
#pragma once

#include <cstddef>
#include <cstdint>

// 1-based position in "aeiouyAEIOUY", 0 when absent; NUL gives 13.
int16_t isvowel(int ch);
// 1 for a Russian vowel a e i o u y (either case, 866) and for NUL, else 0.
int16_t isrvowel(int ch);

// Longest text xliterate_letter writes, without its NUL.
constexpr size_t kXliterateLetterMax = 4;

// English word -> its sound in Russian letters.  With keep_case a capital
// letter gives capitals in the transcription (a capitalised word stays
// capitalised, a word in capitals stays in capitals).  The output stops
// before the first letter group whose text would not fit in out_size - 1
// bytes, and ends with NUL.  Returns a pointer to that NUL; a null or empty
// word, a null out or out_size 0 return out unchanged and write nothing.
char* xliterate(char* out, const char* word, int16_t keep_case, size_t out_size);

// The transcription of the letter group starting at word[pos], whose letter
// is ch; writes at most kXliterateLetterMax characters and a NUL into
// `text` and returns the number of source letters consumed (1..5).
int16_t xliterate_letter(size_t pos, const char* word, int ch,
                         char (&text)[kXliterateLetterMax + 1]);

// Romanisation of 866 text into Latin capitals.  Characters that have no
// romanisation (the writer's marks, tabs, yo) are copied as they stand:
// only what the romanisation table names is replaced.  The output stops before the
// first character whose romanisation would not fit in out_size - 1 bytes
// (a two-letter group is never split), and ends with NUL.  Returns a
// pointer to that NUL (out itself for a null source), or null when out is
// null or out_size is 0.
char* strlatx(const char* src, char* out, size_t out_size);
// The romanisation of one character into dst (at most two characters and a
// NUL): dst, or null when the character has none (nothing written).
char* strlatx_char(int ch, char* dst);

// Text typed on the wrong keyboard layout, in place: Russian -> Latin keys
// (strlatcase) or Latin -> Russian keys (strruscase).  Return the end NUL.
char* strlatcase(char* text);
char* strruscase(char* text);
unsigned char strlatcase_char(int ch);
unsigned char strruscase_char(int ch);

// Letters that look alike in both alphabets, in place: Cyrillic -> Latin
// (strlat) or Latin -> Cyrillic (strrus).  A stop character other than NUL
// ends the work before its first occurrence; returns where the work ended.
char* strlat(char* text, int stop);
char* strrus(char* text, int stop);
unsigned char strlat_char(int ch);
unsigned char strrus_char(int ch);

// The tables, NUL-terminated and read by position; pairs are parallel.
extern const char translit_en_vowels[];        // "aeiouyAEIOUY"
extern const char translit_ru_vowels[];        // their Russian counterparts
extern const char translit_letter_map[];       // a..z -> Russian letter or rule mark
extern const char translit_ru_keyboard[];      // Russian layout, small then capital
extern const char translit_lat_keyboard[];     // Latin layout, unshifted then shifted
extern const char translit_cyr_look_alikes[];  // small then capital
extern const char translit_lat_look_alikes[];
extern const char translit_roman_source[];
extern const char translit_roman_target[];
