// The grammar letter tables: what each code letter sets when it is read
// under a class group, and the order in which the writer emits letters.
// The data (gram_tables.cpp) is kept by hand; the reader (gram.cpp) and the
// writer (gramwrite.cpp) interpret it.  The writer's bit for a letter is
// its own column, not looked up in the reader's rows, so that a slip in
// either table shows up when a letter is read and written back.
#pragma once

#include <cstdint>

namespace gramtab {

// Class groups as bits, so that one reader row can serve several groups.
enum GroupBit : uint8_t { kN = 1, kA = 2, kV = 4, kI = 8, kL = 16 };

enum class ReadKind : uint8_t {
    kBit,          // set bit `bit` of word `word`
    kField1,       // two-bit field starting at `bit` becomes 1
    kCaseOnly,     // the case set (w24 bits 14-19) becomes bit `bit` alone
    kIfMinus,      // set the bit only after a pending '-' (which it consumes)
    kUnlessMinus,  // set the bit only without a pending '-'
    kParadigm,     // '#' [digits]: paradigm number into w28 bits 8-14
    kGoverned,     // 'C' + case capitals [':' + case capitals]: w28 gov fields
};

struct ReadEntry {
    unsigned char letter;
    uint8_t groups;  // GroupBit set
    ReadKind kind;
    uint8_t word;  // index 0..10 of w0..w40
    uint8_t bit;
};

enum class WriteKind : uint8_t {
    kLetter,     // write `letter` when (word & mask) != 0
    kMinusP,     // "-P" when w32 bit 31 is set
    kPerson,     // '0' + w4 bits 8-9 when not 0
    kCases,      // case letters of w24 bits 14-19
    kCasesNotI,  // the same, unless the set is И alone
    kParadigm,   // "#%d" unless the paradigm field is 127
    kGoverned2,  // [C] ':' + case letters of w28 bits 24-29 when not empty
};

struct WriteItem {
    WriteKind kind;
    unsigned char letter;
    uint8_t word;
    uint32_t mask;
};

struct GroupCodes {
    GroupBit group;
    const char* codes;  // class codes of the group, as bytes
};

extern const ReadEntry kReadEntries[];
extern const int kReadEntryCount;
extern const int kReadTableRows;

extern const WriteItem kWriteN[];
extern const int kWriteNCount;
extern const WriteItem kWriteA[];
extern const int kWriteACount;
extern const WriteItem kWriteV[];
extern const int kWriteVCount;
extern const WriteItem kWriteI[];
extern const int kWriteICount;
extern const WriteItem kWriteL[];
extern const int kWriteLCount;

extern const unsigned char kCategoryCodes[];
extern const int kCategoryCodeCount;

extern const GroupCodes kReadGroups[5];
extern const GroupCodes kWriteGroups[5];

}  // namespace gramtab
