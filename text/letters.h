// Accent-folding compares, vowel and consonant sets, language codes.
//
// All strings are NUL-terminated OEM text (see text/codepage.h).  Of a
// compare's language argument only the first character matters: 'R' means
// Russian and plain byte compares; anything else folds German and Russian
// special letters to their base letters (fw_codr_base_member).
#pragma once

#include <cstddef>
#include <cstdint>

// ---- compares: 0 when equal, else the difference of the bytes where they part ----
int stroemacmp(const char* a, const char* b, const char* language);
int stroemaicmp(const char* a, const char* b, const char* language);
int stroemancmp(const char* a, const char* b, size_t length, const char* language);
int stroemanicmp(const char* a, const char* b, size_t length, const char* language);
int stroemicmp(const char* a, const char* b);
int stroemnicmp(const char* a, const char* b, size_t length);
int strruoemicmp(const char* a, const char* b);
int strruoemnicmp(const char* a, const char* b, size_t length);

// ---- letter sets (small letters only) ----
const char* GetEnVowel();
const char* GetEnConsonant();
const char* GetDeVowel();
const char* GetDeConsonant();
const char* GetRuVowel();
const char* GetRuConsonant();

// The character itself when it is in the set, else 0 (also for NUL).
int16_t IsEnVowel(int ch);
int16_t IsEnConsonant(int ch);
int16_t IsDeVowel(int ch);
int16_t IsDeConsonant(int ch);
int16_t IsRuVowel(int ch);
int16_t IsRuConsonant(int ch);
int16_t IsRuVoicedConsonant(int ch);
int16_t IsRuVoiceLessConsonant(int ch);

// The partner of a paired Russian consonant, else the character unchanged.
unsigned char ToRuVoiceLessConsonant(int ch);
unsigned char ToRuVoicedConsonant(int ch);

// ---- language codes ----

// The constant codes: "R", "E", "RU", "EN", "ENRU", "RUEN", "DE", "DEEN", "ENDE".
constexpr int kLanguageCodeCount = 9;
extern const char* const language_codes[kLanguageCodeCount];

// 1 when the first two characters are RU / EN / DE in any case.
// REQUIRES: code is not null.
int16_t fw_locl_is_ru_language(const char* code);
int16_t fw_locl_is_en_language(const char* code);
int16_t fw_locl_is_de_language(const char* code);

// The table's "RU", "EN" or "DE" for a code starting with it (any case), else null.
const char* fw_locl_language(const char* code);

// Reverses a direction in place ("ENRU" -> "RUEN") and returns it.  Null,
// empty and codes shorter than three characters are returned unchanged; a
// longer code is cut to the four characters of the result.
char* InvertLanguages(char* direction);
