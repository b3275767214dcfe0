// Class codes, grammar groups and the grammar-code reader.
//
// A grammar-code text is what follows a class code in square brackets in a
// dictionary entry, a rule template or a generator text, e.g. "[MSР#12]" or
// "[P|CВ]".  Each character either is a control character ('$' '.' '%' '&'
// '-' '=' '|') or a code letter, whose meaning depends on the group of the
// class code in force (gram_group).  The reader only ever adds bits to the
// record (multi-bit fields are replaced); it never clears it first.
#pragma once

#include <cstdint>

#include "words/gram_record.h"

// One-byte class codes with a fixed meaning (compared by value everywhere).
namespace category_codes {
inline constexpr unsigned char kLookUp = '?';          // still to be looked up
inline constexpr unsigned char kUntranslatable = '#';  // also words of 79+ chars
inline constexpr unsigned char kNumber = 'H';
inline constexpr unsigned char kUnknownCapital = 0x89;  // unknown, capitalised
inline constexpr unsigned char kDeleted = ' ';          // dropped at the next rebuild
inline constexpr unsigned char kBracket = '*';          // sentence start and end
inline constexpr unsigned char kNoun = 'N';
inline constexpr unsigned char kPluralNoun = 'n';
inline constexpr unsigned char kVerb = 'V';
inline constexpr unsigned char kSplitPart = 'w';  // further word of a split
}  // namespace category_codes

// True for the class-code constants ('?' and '#' excluded: they are codes in
// use but not among the constants).
bool is_category_code(unsigned char c);

// Grammar groups of class codes.  The writer's groups take a few more class
// codes than the reader's.
enum class GramGroup : uint8_t { kNone = 0, kN = 1, kA = 2, kV = 4, kI = 8, kL = 16 };
GramGroup gram_group(unsigned char cat);
GramGroup gram_write_group(unsigned char cat);

// The two programs differ in one adjective-group letter: one reads 'R'
// (w16 bit 15), the other reads 'N' (w32 bit 9) instead.  The default is the
// linked program's set (ProgramVariant::gram_letters), which the application
// frame supplies (app/word_context.cpp).
enum class GramLetterSet : uint8_t { kMorvel, kQuiblex };
GramLetterSet gram_program_letter_set();

// Bits of in_word::sem that the '%' letters set.
namespace sem_bits {
inline constexpr uint32_t kX = 0x2;          // 'X'
inline constexpr uint32_t kZh = 0x4;         // ж (0xA6)
inline constexpr uint32_t kV = 0x8;          // 'V'
inline constexpr uint32_t kH = 0x10;         // 'H'
inline constexpr uint32_t kS = 0x40;         // set by grammar pass 1, written 'S'
inline constexpr uint32_t kO = 0x80;         // written 'O'
inline constexpr uint32_t kT = 0x100;        // 'T'
inline constexpr uint32_t kP = 0x200000;     // 'p'
inline constexpr uint32_t kYa = 0x400000;    // я (0xEF)
inline constexpr uint32_t kL = 0x80000000u;  // written 'L'
}  // namespace sem_bits

// Field helpers of GramRecord (bit 0 the least significant).
inline constexpr uint32_t kGramCaseShift = 14;  // w24 bits 14-19: case set
inline constexpr uint32_t kGramParadigmNone = 127;
inline constexpr uint32_t kGramParadigmBare = 126;  // '#' without a number
inline uint32_t gram_cases(const GramRecord& g) { return (g.w24 >> 14) & 0x3F; }
inline uint32_t gram_gov(const GramRecord& g) { return g.w28 & 0x3F; }
inline uint32_t gram_gov2(const GramRecord& g) { return (g.w28 >> 24) & 0x3F; }
inline uint32_t gram_paradigm(const GramRecord& g) { return (g.w28 >> 8) & 0x7F; }
inline uint32_t gram_person(const GramRecord& g) { return (g.w4 >> 8) & 0x3; }
inline uint32_t gram_gender(const GramRecord& g) { return g.w4 & 0x3; }
inline bool gram_plural(const GramRecord& g) { return (g.w4 >> 7) & 1; }
inline bool gram_singular(const GramRecord& g) { return (g.w4 >> 6) & 1; }
// Word `index` (0..10) of the record: w0, w4, ..., w40.
inline constexpr int kGramWordCount = 11;
inline constexpr uint32_t GramRecord::*kGramWords[kGramWordCount] = {
    &GramRecord::w0,  &GramRecord::w4,  &GramRecord::w8,  &GramRecord::w12,
    &GramRecord::w16, &GramRecord::w20, &GramRecord::w24, &GramRecord::w28,
    &GramRecord::w32, &GramRecord::w36, &GramRecord::w40};
inline uint32_t& gram_word_at(GramRecord& g, int index) { return g.*kGramWords[index]; }
inline uint32_t gram_word_at(const GramRecord& g, int index) { return g.*kGramWords[index]; }

// Reads one code string into `rec`, interpreting letters by the group of
// `cat` (or of the class set by '=').  Returns the position after the
// closing ']' or '\', the position of the terminating zero when the text
// ends first, or the position of a '|' (the second language's codes follow
// it).  `out_cat` receives the class code in force whenever a letter is read
// under a grouped class.  `sem` receives the '%' letters, `link` the link
// letter and digit of "&<letter>[<digit>]".  Any of out_cat, sem and link may
// be null.
char* get_rgramc(char* text, unsigned char* out_cat, GramRecord* rec, uint32_t* sem,
                 unsigned char cat, char* link);
const char* get_rgramc(const char* text, unsigned char* out_cat, GramRecord* rec, uint32_t* sem,
                       unsigned char cat, char* link);
const char* get_rgramc(const char* text, unsigned char* out_cat, GramRecord* rec, uint32_t* sem,
                       unsigned char cat, char* link, GramLetterSet letters);

// Reads semantic letters up to ']', '\' or the end into `sem` (may be null);
// returns the position of the terminator itself.
char* get_semantics(char* text, uint32_t* sem);
const char* get_semantics(const char* text, uint32_t* sem);
