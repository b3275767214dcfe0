// Dictionary files: the header, the prefix index, opening, searching and
// walking one dictionary.  The file layout is described at the top of
// dict/dicfile.cpp, which reads it.
//
// Every operation leaves its outcome in one process-wide dictionary error
// word (fw_dict_dic_errno): 0 success, 195 a file that cannot be opened,
// read or written, 196 out of memory, 202 a file that is not a valid
// dictionary.  Operations that fail return NULL (or the code itself where
// they return a code).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "words/que.h"

// ---- file layout ----------------------------------------------------------

constexpr int kDicHeaderSize = 141;
constexpr int kDicSignatureSize = 48;    // the text and four NUL bytes
constexpr int kDicSignatureLength = 44;  // the text without its NULs
extern const char kDicSignature[kDicSignatureSize];

// Field offsets inside the 141-byte header.
namespace dichdr {
constexpr int kSignature = 0;     // 48 bytes
constexpr int kShortName = 48;    // 8 bytes, NUL-padded
constexpr int kLanguage = 56;     // 5 bytes, NUL-terminated
constexpr int kKind = 61;         // 2 bytes, NUL-terminated
constexpr int kDescription = 63;  // 40 bytes, NUL-padded
constexpr int kReservedByte = 103;
constexpr int kReserved = 104;  // 8 bytes
constexpr int kProperty = 112;
constexpr int kVersion = 113;      // uint16
constexpr int kDepth = 115;        // int16
constexpr int kAlphabet = 117;     // int16
constexpr int kIndexOffset = 119;  // int32
constexpr int kBodyOffset = 123;   // int32
constexpr int kMinSize = 127;      // int32
constexpr int kStoredTime = 131;   // int32
constexpr int kEntries = 135;      // int32
constexpr int kChecksum = 139;     // uint16 over bytes 0..138
constexpr int kShortNameSize = 8;
constexpr int kDescriptionSize = 40;
}  // namespace dichdr

constexpr uint16_t kDicVersion = 0x210;      // above this a letter table follows the index
constexpr int32_t kDicBlockSize = 2048;      // read block of file-mode searches
constexpr int32_t kDicMemoryLimit = 0xFFFD;  // largest body + 1 kept in memory
constexpr int kDicMaxWord = 81;              // longest word a search accepts

constexpr int16_t kDicErrFile = 195;
constexpr int16_t kDicErrMemory = 196;
constexpr int16_t kDicErrFormat = 202;

// Little-endian field access on a header (or any byte buffer).
int32_t dic_get_i32(const unsigned char* p);
uint16_t dic_get_u16(const unsigned char* p);
void dic_put_i32(unsigned char* p, int32_t v);
void dic_put_u16(unsigned char* p, uint16_t v);

// Number of index cells for an alphabet size and depth (any depth other
// than 3 counts as 2); 0 for an alphabet size other than 26, 32 and 43.
int32_t dic_index_cells(int alphabet, int depth);

// ---- the handle of an open dictionary ------------------------------------

struct DicFile {
    QUE que;             // links into the dictionary system's queues
    uint8_t own_buffer;  // 1: buffer was allocated here and is freed at close
    char* name;          // copy of the path given to dicopen
    uint8_t mode;        // 1 memory, any other value file
    uint8_t property;
    uint16_t version;
    int32_t created;   // no creation time on Linux: the modification time
    int32_t modified;  // file's modification time at open (reload checks)
    char language[5];
    char kind[2];
    int16_t depth;
    int16_t alphabet;
    int32_t remaining;  // bytes of the current section not yet read
    int32_t index_offset;
    int32_t body_offset;
    int32_t fd;  // -1 when closed
    int32_t block_size;
    char* buffer;        // whole body, own block buffer, or the shared one
    char* entry;         // current entry line
    char* next;          // where the next line starts
    char* cut;           // memory mode: line feed replaced by NUL to end `entry`
    int32_t* index;      // prefix index (file mode only)
    int32_t* mem_index;  // index built in memory; nothing here creates one
    int32_t* letters;    // letter table: N pairs {offset, count}, or NULL
    uint8_t whole_body;  // 1: buffer holds the whole body
    int32_t entries;
    unsigned char reserved[8];
    int32_t fill;  // bytes of data in buffer (the NUL after them excluded)
    // File mode: where the next read of the body starts.
    int64_t read_pos;
    // File mode: the body's bytes, read from the file in pieces as searches
    // first reach them and kept for the run with an index of each section
    // searched and the answer of each search, or NULL (reads then go to
    // the file).  See dict/dicfile.cpp.
    struct DicBodyCache* body;
    // File mode: the byte length of the section of each index cell, as
    // ArtLenX gives it, kept from the first search there (-2 not yet
    // known), or NULL.
    int32_t* section_lengths;
    // File mode: where words are looked up, by their first three bytes
    // (see dict/dicfile.cpp), or NULL.
    struct DicPlace* places;
    // 1 once a search found the body damaged (it is noted once).
    uint8_t damaged;
};
static_assert(offsetof(DicFile, que) == 0, "a DicFile is queued through its QUE");

// ---- error word and character tests --------------------------------------

int16_t fw_dict_dic_errno();
int16_t fw_dict_errno();  // low 16 bits of errno
// Why the last dicopen or dic_open_file_header failed, in words: the
// system's reason for a file that cannot be opened or read ("No such file
// or directory"), what is wrong for a file that is no valid dictionary
// ("the file is shorter than its header says"); empty after a success.
const char* dic_error_reason();

// A dictionary whose body a search found otherwise than its index and its
// format say (a section that does not begin at an entry, bytes that are no
// text, an entry without its '*', a read that failed or came short).  Each
// open dictionary is noted once; from then on, the search that found the
// damage included, dicfind and dicnext give nothing of it, as if it had not
// been loaded.
struct DicDamage {
    std::string name;  // the dictionary's path
    std::string what;  // what was found
};
// How many damages were noted so far (cheap to ask after every sentence).
uint64_t dic_damage_count();
// The damages noted since the last call, oldest first (at most 16 kept).
std::vector<DicDamage> dic_take_damage();
// Sets the error word to 0, as a successful search leaves it.
void dic_clear_errno();
// A number that changes whenever a dictionary is opened or closed: what a
// caller kept about the lines of the open dictionaries holds while it stays.
uint64_t dic_generation();
// A headword's hash from its first and last eight bytes and its length:
// headwords of one section share their first letters and differ mostly in
// the rest, and a few collisions cost only a further compare.
inline uint64_t dic_hash_text(std::string_view t) {
    uint64_t first = 0, last = 0;
    const size_t n = t.size();
    std::memcpy(&first, t.data(), n < 8 ? n : 8);
    if (n > 8) std::memcpy(&last, t.data() + n - 8, 8);
    uint64_t h = (first * 0x9E3779B97F4A7C15ull) ^ (last * 0xC2B2AE3D27D4EB4Full) ^ n;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
}

int16_t fw_dict_is_valid_char1(int ch);  // ASCII digit
int16_t fw_dict_is_valid_char(int ch);   // digit or one of the 23 separators
int16_t fw_dict_is_valid_en_word_begin(const char* text);
int16_t fw_dict_is_valid_ru_word_begin(const char* text);

// ---- letter positions ----------------------------------------------------
// A position is 0..N-1.  N stands for "no letter here": NUL, and also every
// byte that has no place in the alphabet (a byte outside a-z for N = 26, a
// byte not in the Latin index order for N = 43).  In a 32-letter alphabet
// yo (0xF1) has no cell of its own and takes the place of ye (0xA5).
int Index0(int ch, const char* language, int alphabet);
int Index1(int ch, const char* language, int alphabet);
int16_t IsValidLetterForIndex1(int ch);
int16_t IsValidWordBegin(const char* text);

// The letter bytes of a word as a search uses them: letters[0] the first
// letter (0 for a digit), letters[1] the second and letters[2] the third
// (0 where the word has no further usable letter).  Returns 0 when the word
// cannot be looked up in a dictionary of this language and alphabet: empty,
// a first byte that is neither an acceptable letter nor a digit, or a
// non-separator byte that is not an acceptable letter of the alphabet in
// the second or third place.
int dic_word_letters(const char* language, int alphabet, int depth, const char* word,
                     unsigned char letters[3]);

// The cell positions of letters (as dic_word_letters gives them), without
// the look-up that a digit needs: *first is N for a word that starts with
// a digit.
void dic_letter_positions(int alphabet, int depth, const unsigned char letters[3], int* first,
                          int* second, int* third);

// ---- index cells of an open dictionary -----------------------------------
// Out-of-range letters and a handle without index read as -1.
int32_t GetDataX2(const DicFile* h, int a, int b);
int32_t GetDataX3(const DicFile* h, int a, int b, int c);
int32_t GetDataXFile(const DicFile* h, int a, int b, int c);
void SetDataX2Mem(DicFile* h, int a, int b, int32_t value);
void SetDataX3Mem(DicFile* h, int a, int b, int c, int32_t value);
void SetDataXMem(DicFile* h, int a, int b, int c, int32_t value);
int32_t GetDataX2Mem(const DicFile* h, int a, int b);
int32_t GetDataX3Mem(const DicFile* h, int a, int b, int c);
int32_t GetDataXMem(const DicFile* h, int a, int b, int c);

// Start offset of the section of a word (letters as dic_word_letters gives
// them); the three positions come back for ArtLenX.  -1 when the section is
// empty.
int32_t OffsetX(const DicFile* h, const unsigned char letters[3], int* first, int* second,
                int* third);
// Byte length of the section that starts at `start` in cell (a, b, c): up
// to the next cell in section order holding a larger offset, or the end of
// the body.  c = -1 on a depth-3 file asks for the whole group (a, b).
int32_t ArtLenX(const DicFile* h, int a, int b, int c, int32_t start);

int32_t LetterOffsetX(const DicFile* h, int ch);
int32_t LetterNumberX(const DicFile* h, int ch);
int PrintAllOffsets(const DicFile* h, int flag, FILE* file);

// ---- header --------------------------------------------------------------

// Reads and checks the header of a dictionary file into header (141 bytes;
// may be NULL to test only that the file opens).  *time (optional) gets the
// file's modification time, or the stored time when that is unavailable.
// Returns 0, 195 or 202 (also left in the error word).
int16_t dic_open_file_header(const char* path, unsigned char* header, int32_t* time);

// Rewrites the description, the short name (each when not NULL) and the
// property byte (when non-zero) of a dictionary's header in place.  The
// checksum is left as it was.  Returns 0, 195 or 202.
int16_t fw_word_set_dic_properties(const char* path, const char* description,
                                   const char* short_name, int16_t property, int32_t reserved);

uint16_t fw_dict_set_csd(const unsigned char* header);
int16_t fw_dict_chk_csd(const unsigned char* header);

// ---- open, search, walk, close -------------------------------------------

// Modes: 0 file; 1 memory (file when the body is 0xFFFD bytes or more or
// memory runs out); 2 file; 6 memory when the body is small enough, else 2;
// any other value is kept and works as file mode.  The file is opened
// read-only.  NULL on failure (error word 195, 196 or 202).
DicFile* dicopen(const char* path, int16_t mode);

// Search modes: 0 exact headword, 1 prefix, 2 prefix of a word shorter than
// three letters (its whole letter group), -1 prefix with the section running
// to the end of the body.  A NULL word starts a walk over the whole body.
//
// The result is one entry line, NUL-terminated, inside the handle's buffer.
// It stays valid only until the next dicfind or dicnext on this handle and,
// when the buffer is shared (every file-mode dictionary of a dictionary
// system), on any dictionary sharing it.  Callers that keep a line copy it.
// NULL when nothing is found or the word cannot be looked up (error word 0),
// or on a read or memory failure (195, 196).
char* dicfind(DicFile* h, const char* word, int16_t search_mode);

// The entry line after the current one (lifetime as for dicfind), or NULL
// at the end of the section (file mode) or of the body (memory mode).
// A line too long for one read block is skipped whole.
char* dicnext(DicFile* h);

void dicclose(DicFile* h);
