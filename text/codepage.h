// Code pages and character classes.
//
// All engine text is OEM: Russian letters in code page 866, Latin letters
// (the accented ones of French and German included) in code page 850.  The
// two share the ASCII half; above 0x7F the same byte may be a Russian letter
// in 866 and an accented Latin letter in 850, and the caller's language says
// which is meant.  Every other code page (1251 and 1252 as "ANSI", KOI8-R,
// ISO 8859-5, Mac Cyrillic) is converted at the edges with the functions
// below.
//
// Conventions of the whole family:
//  - A character argument is a byte value: only its low eight bits count, so
//    a plain (signed) char may be passed as it is.
//  - Tests return 1 or 0 (16-bit); byte conversions return the new byte.
//  - Two-buffer string conversions take (source, destination), write one
//    byte for each source byte and a NUL, and return a pointer to that NUL.
//    The destination may be the source itself.  REQUIRES: the destination
//    holds strlen(source) + 1 bytes.  Conversions that can lengthen the text
//    take the destination's size and cut the output to fit.
//  - In-place case functions accept a null pointer and return their argument.
//  - Language arguments are codes ("RU", "EN", "DE") or directions
//    ("ENRU", "DEEN", ...); a direction counts as its first two letters.
//  - No function keeps state or allocates.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- tables ----

// Latin letter pairs {lower, upper}: 17 rows and a zero row.  Row i of the
// ANSI table (code page 1252) is the same letter as row i of the OEM table
// (code page 850).  Look-ups take the first matching row, lower member first.
// They give the letter classes and case changes; the conversions go by the
// code pages themselves (see below), which agree but for oe, a letter that
// 850 lacks.
constexpr int kLatinPairCount = 17;
extern const unsigned char latin_pairs_ansi[kLatinPairCount + 1][2];
extern const unsigned char latin_pairs_oem[kLatinPairCount + 1][2];

// Russian letters, one row each: {CP866, CP1251, CP866, KOI8-R, ISO 8859-5}.
// Capitals without Yo, small letters without yo, then Yo and yo; a zero row
// ends the table.
constexpr int kRussianLetterCount = 66;
enum RussianLetterColumn { kRuOem = 0, kRuAnsi = 1, kRuOem2 = 2, kRuKoi8 = 3, kRuIso = 4 };
extern const unsigned char russian_letters[kRussianLetterCount + 1][5];

// The small OEM Latin letters in the dictionary index's order.
constexpr int kLatinIndexCount = 43;
extern const unsigned char latin_index_order[kLatinIndexCount];

// ---- internal code ----

// 0 = OEM, 1 = ANSI.  Always 0 in this system.
int16_t fw_codr_get_internal_code();

// ---- ASCII-only tests and case changes ----
int16_t _isupper(int ch);
int16_t _islower(int ch);
int16_t _isalpha(int ch);
int16_t _isdigit(int ch);
int16_t _isalnum(int ch);
int16_t _isxdigit(int ch);
int16_t _isspace(int ch);
int16_t _iscntrl(int ch);
unsigned char __toupper(int ch);
unsigned char __tolower(int ch);
char* __strupr(char* s);
char* __strlwr(char* s);

// ---- letter classes by code page ----
int16_t isoemupper(int ch);
int16_t isoemlower(int ch);
int16_t isoemalpha(int ch);
int16_t isoemalnum(int ch);
int16_t isansiupper(int ch);
int16_t isansilower(int ch);
int16_t isansialpha(int ch);
int16_t isansialnum(int ch);
int16_t isruoemupper(int ch);  // Yo (0xF0) is upper and lower case at once
int16_t isruoemlower(int ch);
int16_t isruoemalpha(int ch);
int16_t isruoemalnum(int ch);
int16_t isruansiupper(int ch);
int16_t isruansilower(int ch);
int16_t isruansialpha(int ch);
int16_t isruansialnum(int ch);

// ---- case changes by code page ----
unsigned char tooemupper(int ch);
unsigned char tooemlower(int ch);
unsigned char toansiupper(int ch);
unsigned char toansilower(int ch);
unsigned char toruansiupper(int ch);
unsigned char toruansilower(int ch);
// Two texts equal but for the case of their code page 866 letters.
bool equal_oem_letters(const char* a, const char* b);
unsigned char toruoemupper(int ch);  // leaves ASCII letters alone
unsigned char toruoemlower(int ch);
char* stroemupr(char* s);
char* stroemlwr(char* s);
char* stransiupr(char* s);
char* stransilwr(char* s);
char* strruansiupr(char* s);
char* strruansilwr(char* s);
char* strruoemupr(char* s);
char* strruoemlwr(char* s);

// ---- tests that depend on language and code ----
// code 0: OEM classes, 1: ANSI classes, other: ASCII only.  The Russian class
// is used when the language is Russian, else the Latin one.
int16_t ischalpha(int ch, const char* language, int16_t code);
int16_t ischupper(int ch, const char* language, int16_t code);
int16_t ischlower(int ch, const char* language, int16_t code);
int16_t IsUCharAlpha(int ch, const char* language, int16_t code);

// ---- punctuation ----
// True for anything but an ASCII letter or digit or a Russian letter of the
// code: blanks, control bytes and accented Latin letters included.
int16_t ischpunct(int ch, int16_t code);
int16_t iscomma(int ch, int16_t code);
int16_t isdash(int ch, int16_t code);
int16_t isapostrophe(int ch, int16_t code);
int16_t isqmark(int ch, int16_t code);
// The same with the internal code.
int16_t IsSourcePunct(int ch);
int16_t IsSourceComma(int ch);
int16_t IsSourceDash(int ch);
int16_t IsSourceApostrophe(int ch);
int16_t IsSourceQmark(int ch);

// ---- code-page conversions ----
// Each pair with an OEM code page goes by every character the two code
// pages share, not by the letters alone, and gives the characters that the
// OEM code page lacks bytes of it of their own: a text read in 1252, 1251,
// KOI8-R, ISO 8859-5 or Mac Cyrillic comes back to it byte for byte, but
// for ANSI typographic punctuation, which becomes ASCII on the way in.  On
// the way to ANSI the block graphics that no byte of it stands for become
// + : - =.  Between 1251 and KOI8-R or ISO 8859-5 only the 66 letters, the
// typographic signs and the block graphics change; other bytes pass.
unsigned char _ansitooem(int ch);    // 1252 -> 850
unsigned char _oemtoansi(int ch);    // 850 -> 1252
unsigned char _ruansitooem(int ch);  // 1251 -> 866
unsigned char _ruoemtoansi(int ch);  // 866 -> 1251
unsigned char _ansitokoi8(int ch);   // 1251 -> KOI8-R
unsigned char _koi8toansi(int ch);   // KOI8-R -> 1251
unsigned char _oemtokoi8(int ch);    // 866 -> KOI8-R
unsigned char _koi8tooem(int ch);    // KOI8-R -> 866
unsigned char _ansitoiso(int ch);    // 1251 -> ISO 8859-5
unsigned char _isotoansi(int ch);    // ISO 8859-5 -> 1251
unsigned char _oemtoiso(int ch);     // 866 -> ISO 8859-5
unsigned char _isotooem(int ch);     // ISO 8859-5 -> 866
unsigned char _mactooem(int ch);     // Mac Cyrillic -> 866
unsigned char _oemtomac(int ch);     // 866 -> Mac Cyrillic

char* stransitooem(const char* src, char* dst);
char* stroemtoansi(const char* src, char* dst);
char* strruansitooem(const char* src, char* dst);
char* strruoemtoansi(const char* src, char* dst);
char* stransitokoi8(const char* src, char* dst);
char* strkoi8toansi(const char* src, char* dst);
char* stroemtokoi8(const char* src, char* dst);
char* strkoi8tooem(const char* src, char* dst);
char* stransitoiso(const char* src, char* dst);
char* strisotoansi(const char* src, char* dst);
char* stroemtoiso(const char* src, char* dst);
char* strisotooem(const char* src, char* dst);
char* strmactooem(const char* src, char* dst);
char* strrumactooem(const char* src, char* dst);
char* stroemtomac(const char* src, char* dst);
char* strruoemtomac(const char* src, char* dst);

// ---- special letters and folding ----

// The first byte of `code` when code and name stand for the same language
// (equal ignoring case, or the same first two letters among EN, DE, RU);
// 0 otherwise and for null or empty strings.
int16_t fw_codr_is_language(const char* code, const char* name);

// The byte itself when it is a special letter of the language (Russian yo
// 0xF1; German umlauts and sharp s of 850), else 0.
int16_t fw_codr_is_spec_char(int ch, const char* language);

// The base letter: Russian yo -> ye; German s S sharp-s -> 's', a A ae AE ->
// 'a', o O oe OE -> 'o', u U ue UE -> 'u'; anything else unchanged.
unsigned char fw_codr_base_member(int ch, const char* language);

// German only: a" A" o" O" u" U" become umlauts and "Ss" sharp s.  The output
// is never longer than the source, so dst may be src.  Returns a pointer to
// the NUL written, or null (nothing written) for a null argument or a
// language that is not German.
char* fw_codr_create_spec_chars(char* dst, const char* src, const char* language);

// yo -> ye in place (OEM 0xF1 -> 0xA5, ANSI 0xB8 -> 0xE5); capital Yo stays.
void fw_codr_oem_ee(char* text);
void fw_codr_ansi_ee(char* text);

// Copy src to dst writing "ss" for sharp s (OEM 0xE1 / ANSI 0xDF) or "oe"
// for oe (0x9C).  The output is cut to dst_size - 1 bytes and ended with NUL
// (nothing is written when dst_size is 0); returns the number of
// replacements written.
int16_t fw_codr_oem_ss(const char* src, char* dst, size_t dst_size);
int16_t fw_codr_ansi_ss(const char* src, char* dst, size_t dst_size);
int16_t fw_codr_ansi_oe(const char* src, char* dst, size_t dst_size);

// Compare the first bytes of two strings; a special letter sorts after every
// plain letter, two special letters by the index order.
int fw_codr_accompare(const char* p, const char* q, const char* language);
// Compare the folded first bytes; when *tie is 0 and a special letter is
// involved, first store the difference of the index positions there.
int fw_codr_taccompare(const char* p, const char* q, const char* language, int16_t* tie);

// ---- index orders of the dictionary index ----
int16_t lat_oem_abc_index(int ch);         // 0..42, 43 when not in the order
unsigned char lat_oem_index_abc(int pos);  // NUL outside 0..42
int16_t ru_oem_abc_index(int ch);          // 0..31 (yo 33), 32 when no small letter
unsigned char ru_oem_index_abc(int pos);   // NUL outside 0..31

// ---- language guessing and dictionary text ----

// Russian against Latin letters in the first `length` bytes (or up to NUL):
// the number of Russian letters when they win, 0 when Latin letters win,
// -1 for a tie, no letters or a null buffer.
int16_t fw_codr_is_buf_ru_language(const char* buf, int16_t length, const char* language);
// The same over a whole word, skipping ' blank & / * - and '.'; a tie goes to
// Latin (0); -1 for no letters or a null or empty word.
int16_t fw_word_is_rus_language(const char* word, const char* language);

// Convert a dictionary line in which Russian and Latin words are mixed,
// deciding word by word which code page a byte belongs to.
char* strdicansitooem(const char* src, char* dst, const char* language);
char* strdicoemtoansi(const char* src, char* dst, const char* language);
