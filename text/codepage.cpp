// Code pages and character classes: tables and byte-level functions.
//
// The tables below are kept by hand, but for where each character of code
// page 1252 stands in code page 850 (text/cp1252_in_cp850.inc, written by
// tools/codepage/cp1252_in_cp850.py) and where each character of the
// Cyrillic code pages stands in code page 866 (text/cyrillic_in_cp866.inc,
// written by tools/codepage/cyrillic_in_cp866.py).  tests/text/codepage_test.cpp checks
// their sizes and sample rows, holds every letter of them to the system's
// iconv, and sweeps every byte through each conversion.
#include "text/codepage.h"

#include "text/letters.h"

namespace {

inline unsigned byte_of(int ch) { return static_cast<unsigned>(ch) & 0xFFu; }

}  // namespace

// Rows 0-15 are the code page 1252 / 850 codes of the letter.  Code page 850
// has no oe, so row 16 keeps the 1252 bytes on the OEM side as well: OEM 0x8C
// is both small i-circumflex (row 10) and capital OE (row 16).  Sharp s is
// its own capital.
const unsigned char latin_pairs_ansi[kLatinPairCount + 1][2] = {
    {0xE4, 0xC4}, {0xF6, 0xD6}, {0xFC, 0xDC}, {0xE0, 0xC0}, {0xE2, 0xC2}, {0xE7, 0xC7},
    {0xE8, 0xC8}, {0xE9, 0xC9}, {0xEA, 0xCA}, {0xEB, 0xCB}, {0xEE, 0xCE}, {0xEF, 0xCF},
    {0xF4, 0xD4}, {0xF9, 0xD9}, {0xFB, 0xDB}, {0xDF, 0xDF}, {0x9C, 0x8C}, {0, 0},
};
constexpr unsigned char latin_pairs_oem[kLatinPairCount + 1][2] = {
    {0x84, 0x8E}, {0x94, 0x99}, {0x81, 0x9A}, {0x85, 0xB7}, {0x83, 0xB6}, {0x87, 0x80},
    {0x8A, 0xD4}, {0x82, 0x90}, {0x88, 0xD2}, {0x89, 0xD3}, {0x8C, 0xD7}, {0x8B, 0xD8},
    {0x93, 0xE2}, {0x97, 0xEB}, {0x96, 0xEA}, {0xE1, 0xE1}, {0x9C, 0x8C}, {0, 0},
};

// Small letters only; the dictionary index sorts Latin words in this order.
const unsigned char latin_index_order[kLatinIndexCount] = {
    'a', 0x85, 0x83, 0x84, 'b', 'c',  0x87, 'd',  'e', 0x8A, 0x82, 0x88, 0x89, 'f', 'g',
    'h', 'i',  0x8C, 0x8B, 'j', 'k',  'l',  'm',  'n', 'o',  0x93, 0x94, 0x9C, 'p', 'q',
    'r', 's',  0xE1, 't',  'u', 0x97, 0x96, 0x81, 'v', 'w',  'x',  'y',  'z',
};

// {CP866, CP1251, CP866, KOI8-R, ISO 8859-5}: A..YA, a..ya, YO, yo.  The
// third column repeats the first; nothing reads it.
const unsigned char russian_letters[kRussianLetterCount + 1][5] = {
    {0x80, 0xC0, 0x80, 0xE1, 0xB0},  // U+0410
    {0x81, 0xC1, 0x81, 0xE2, 0xB1},  // U+0411
    {0x82, 0xC2, 0x82, 0xF7, 0xB2},  // U+0412
    {0x83, 0xC3, 0x83, 0xE7, 0xB3},  // U+0413
    {0x84, 0xC4, 0x84, 0xE4, 0xB4},  // U+0414
    {0x85, 0xC5, 0x85, 0xE5, 0xB5},  // U+0415
    {0x86, 0xC6, 0x86, 0xF6, 0xB6},  // U+0416
    {0x87, 0xC7, 0x87, 0xFA, 0xB7},  // U+0417
    {0x88, 0xC8, 0x88, 0xE9, 0xB8},  // U+0418
    {0x89, 0xC9, 0x89, 0xEA, 0xB9},  // U+0419
    {0x8A, 0xCA, 0x8A, 0xEB, 0xBA},  // U+041A
    {0x8B, 0xCB, 0x8B, 0xEC, 0xBB},  // U+041B
    {0x8C, 0xCC, 0x8C, 0xED, 0xBC},  // U+041C
    {0x8D, 0xCD, 0x8D, 0xEE, 0xBD},  // U+041D
    {0x8E, 0xCE, 0x8E, 0xEF, 0xBE},  // U+041E
    {0x8F, 0xCF, 0x8F, 0xF0, 0xBF},  // U+041F
    {0x90, 0xD0, 0x90, 0xF2, 0xC0},  // U+0420
    {0x91, 0xD1, 0x91, 0xF3, 0xC1},  // U+0421
    {0x92, 0xD2, 0x92, 0xF4, 0xC2},  // U+0422
    {0x93, 0xD3, 0x93, 0xF5, 0xC3},  // U+0423
    {0x94, 0xD4, 0x94, 0xE6, 0xC4},  // U+0424
    {0x95, 0xD5, 0x95, 0xE8, 0xC5},  // U+0425
    {0x96, 0xD6, 0x96, 0xE3, 0xC6},  // U+0426
    {0x97, 0xD7, 0x97, 0xFE, 0xC7},  // U+0427
    {0x98, 0xD8, 0x98, 0xFB, 0xC8},  // U+0428
    {0x99, 0xD9, 0x99, 0xFD, 0xC9},  // U+0429
    {0x9A, 0xDA, 0x9A, 0xFF, 0xCA},  // U+042A
    {0x9B, 0xDB, 0x9B, 0xF9, 0xCB},  // U+042B
    {0x9C, 0xDC, 0x9C, 0xF8, 0xCC},  // U+042C
    {0x9D, 0xDD, 0x9D, 0xFC, 0xCD},  // U+042D
    {0x9E, 0xDE, 0x9E, 0xE0, 0xCE},  // U+042E
    {0x9F, 0xDF, 0x9F, 0xF1, 0xCF},  // U+042F
    {0xA0, 0xE0, 0xA0, 0xC1, 0xD0},  // U+0430
    {0xA1, 0xE1, 0xA1, 0xC2, 0xD1},  // U+0431
    {0xA2, 0xE2, 0xA2, 0xD7, 0xD2},  // U+0432
    {0xA3, 0xE3, 0xA3, 0xC7, 0xD3},  // U+0433
    {0xA4, 0xE4, 0xA4, 0xC4, 0xD4},  // U+0434
    {0xA5, 0xE5, 0xA5, 0xC5, 0xD5},  // U+0435
    {0xA6, 0xE6, 0xA6, 0xD6, 0xD6},  // U+0436
    {0xA7, 0xE7, 0xA7, 0xDA, 0xD7},  // U+0437
    {0xA8, 0xE8, 0xA8, 0xC9, 0xD8},  // U+0438
    {0xA9, 0xE9, 0xA9, 0xCA, 0xD9},  // U+0439
    {0xAA, 0xEA, 0xAA, 0xCB, 0xDA},  // U+043A
    {0xAB, 0xEB, 0xAB, 0xCC, 0xDB},  // U+043B
    {0xAC, 0xEC, 0xAC, 0xCD, 0xDC},  // U+043C
    {0xAD, 0xED, 0xAD, 0xCE, 0xDD},  // U+043D
    {0xAE, 0xEE, 0xAE, 0xCF, 0xDE},  // U+043E
    {0xAF, 0xEF, 0xAF, 0xD0, 0xDF},  // U+043F
    {0xE0, 0xF0, 0xE0, 0xD2, 0xE0},  // U+0440
    {0xE1, 0xF1, 0xE1, 0xD3, 0xE1},  // U+0441
    {0xE2, 0xF2, 0xE2, 0xD4, 0xE2},  // U+0442
    {0xE3, 0xF3, 0xE3, 0xD5, 0xE3},  // U+0443
    {0xE4, 0xF4, 0xE4, 0xC6, 0xE4},  // U+0444
    {0xE5, 0xF5, 0xE5, 0xC8, 0xE5},  // U+0445
    {0xE6, 0xF6, 0xE6, 0xC3, 0xE6},  // U+0446
    {0xE7, 0xF7, 0xE7, 0xDE, 0xE7},  // U+0447
    {0xE8, 0xF8, 0xE8, 0xDB, 0xE8},  // U+0448
    {0xE9, 0xF9, 0xE9, 0xDD, 0xE9},  // U+0449
    {0xEA, 0xFA, 0xEA, 0xDF, 0xEA},  // U+044A
    {0xEB, 0xFB, 0xEB, 0xD9, 0xEB},  // U+044B
    {0xEC, 0xFC, 0xEC, 0xD8, 0xEC},  // U+044C
    {0xED, 0xFD, 0xED, 0xDC, 0xED},  // U+044D
    {0xEE, 0xFE, 0xEE, 0xC0, 0xEE},  // U+044E
    {0xEF, 0xFF, 0xEF, 0xD1, 0xEF},  // U+044F
    {0xF0, 0xA8, 0xF0, 0xB3, 0xA1},  // U+0401
    {0xF1, 0xB8, 0xF1, 0xA3, 0xF1},  // U+0451
    {0, 0, 0, 0, 0},
};

namespace {

// German letters of code page 850: umlauts in the order of their sources,
// then sharp s.
constexpr char kUmlautSources[] = "aAoOuU";
constexpr unsigned char kUmlauts[] = {0x84, 0x8E, 0x94, 0x99, 0x81, 0x9A};
constexpr unsigned char kSharpS = 0xE1;

constexpr unsigned char kOemYo = 0xF1;  // small yo; capital Yo is 0xF0
constexpr unsigned char kOemYe = 0xA5;

// Position of b in a pair table's lower (side 0) or upper (side 1) column;
// -1 when absent.
constexpr int pair_row(const unsigned char (*pairs)[2], unsigned b, int side) {
    for (int i = 0; i < kLatinPairCount; ++i)
        if (pairs[i][side] == b) return i;
    return -1;
}

constexpr bool in_pairs(const unsigned char (*pairs)[2], unsigned b) {
    for (int i = 0; i < kLatinPairCount; ++i)
        if (pairs[i][0] == b || pairs[i][1] == b) return true;
    return false;
}

// Maps b from one column of the Russian letter table to another; -1 when b
// is no letter in the source column.
int map_russian(unsigned b, int from, int to) {
    for (int i = 0; russian_letters[i][0] != 0; ++i)
        if (russian_letters[i][from] == b) return russian_letters[i][to];
    return -1;
}

// Typographic ANSI punctuation (the same bytes in 1251 and 1252) as ASCII;
// -1 for any other byte.
constexpr int typographic(unsigned b) {
    switch (b) {
        case 0x82:
            return ',';
        case 0x84:
        case 0x93:
        case 0x94:
        case 0xAB:
        case 0xBB:
            return '"';
        case 0x91:
            return 0x60;
        case 0x92:
        case 0xB4:
            return '\'';
        case 0x96:
        case 0x97:
        case 0xAD:
            return '-';
        default:
            return -1;
    }
}

// OEM block graphics as the nearest ASCII: verticals ':', single horizontal
// '-', double horizontal '=', every other graphic '+'; -1 outside the block.
constexpr int box_drawing(unsigned b) {
    if (b < 0xB0 || b > 0xDF) return -1;
    switch (b) {
        case 0xB3:
        case 0xBA:
            return ':';
        case 0xC4:
            return '-';
        case 0xCD:
            return '=';
        default:
            return '+';
    }
}

constexpr unsigned char first_of(int a, int b, unsigned ch) {
    if (a >= 0) return static_cast<unsigned char>(a);
    if (b >= 0) return static_cast<unsigned char>(b);
    return static_cast<unsigned char>(ch);
}

// The byte of code page 850 for each byte 0x80-0xFF of code page 1252, 0
// where 850 has no such character (see the top of this file).
constexpr unsigned char kCp1252InCp850[128] = {
#include "text/cp1252_in_cp850.inc"
};

// The byte of code page 866 for each byte 0x80-0xFF of 1251, KOI8-R, ISO
// 8859-5 and Mac Cyrillic (kCp1251InCp866, kKoi8InCp866, kIsoInCp866,
// kMacInCp866), 0 where 866 has no such character.
#include "text/cyrillic_in_cp866.inc"

// The typographic signs of code page 1251: those of 1252 but 0xB4, which
// is a letter there (small ghe with upturn).
constexpr int typographic_1251(unsigned b) { return b == 0xB4 ? -1 : typographic(b); }

// The block graphics that keep their ASCII look on the way to ANSI.
constexpr bool straight_line(unsigned b) {
    return b == 0xB3 || b == 0xBA || b == 0xC4 || b == 0xCD;
}

// The conversions of every byte between a code page and the OEM one (850
// or 866), worked out when the program is built from where each character
// of the code page stands in the OEM one.  A character that both code
// pages have goes over as itself, both ways; the typographic signs of ANSI
// become ASCII on the way in.  The characters that the OEM code page lacks
// (the euro sign, the letters with a caron of 1252; the Serbian and
// Ukrainian letters of the Cyrillic code pages, ...) and the bytes a code
// page leaves undefined take, from the top down, the OEM bytes that hold no
// character of the code page (block graphics, ...), so that a text read in
// a code page comes back to it byte for byte.  For ANSI the straight lines
// are kept out of that, and the graphics left over are written as the
// nearest ASCII sign.
struct CodePagePair {
    unsigned char to_oem[256] = {}, from_oem[256] = {};
    constexpr CodePagePair(const unsigned char (&in_oem)[128], int (*sign)(unsigned)) {
        const bool ansi = sign != nullptr;
        bool taken[256] = {};  // an OEM byte that some byte of the code page becomes
        for (unsigned b = 0; b < 0x80; ++b) {
            to_oem[b] = from_oem[b] = static_cast<unsigned char>(b);
            taken[b] = true;
        }
        for (unsigned b = 0x80; b < 256; ++b) {
            const unsigned o = in_oem[b - 0x80];
            if (o != 0) {
                from_oem[o] = static_cast<unsigned char>(b);
                taken[o] = true;
            }
            to_oem[b] = first_of(ansi ? sign(b) : -1, -1, o);
        }
        unsigned spare = 0xFF;
        for (unsigned b = 0x80; b < 256; ++b) {
            if (in_oem[b - 0x80] != 0 || (ansi && sign(b) >= 0)) continue;
            while (taken[spare] || (ansi && straight_line(spare))) --spare;
            to_oem[b] = static_cast<unsigned char>(spare);
            from_oem[spare] = static_cast<unsigned char>(b);
            taken[spare] = true;
        }
        for (unsigned o = 0x80; o < 256; ++o)
            if (!taken[o]) from_oem[o] = first_of(ansi ? box_drawing(o) : -1, -1, o);
    }
};

constexpr CodePagePair kLatinAnsi(kCp1252InCp850, typographic);
constexpr CodePagePair kRussianAnsi(kCp1251InCp866, typographic_1251);
constexpr CodePagePair kKoi8(kKoi8InCp866, nullptr);
constexpr CodePagePair kIso(kIsoInCp866, nullptr);
constexpr CodePagePair kMac(kMacInCp866, nullptr);

// Every byte of KOI8-R, ISO 8859-5 and Mac Cyrillic has a byte of 866 of its
// own: the three come back whole.
constexpr bool one_to_one(const CodePagePair& pair) {
    for (unsigned b = 0; b < 256; ++b)
        if (pair.from_oem[pair.to_oem[b]] != b) return false;
    return true;
}
static_assert(one_to_one(kKoi8) && one_to_one(kIso) && one_to_one(kMac),
              "a Cyrillic code page with more characters outside 866 than 866 has bytes spare");

template <unsigned char (*F)(int)>
char* apply_in_place(char* s) {
    if (s == nullptr) return nullptr;
    for (char* p = s; *p; ++p) *p = static_cast<char>(F(static_cast<unsigned char>(*p)));
    return s;
}

template <unsigned char (*F)(int)>
char* convert(const char* src, char* dst) {
    // Byte for byte forwards, so that dst == src is safe.
    size_t i = 0;
    for (; src[i]; ++i) dst[i] = static_cast<char>(F(static_cast<unsigned char>(src[i])));
    dst[i] = '\0';
    return dst + i;
}

bool is_german(const char* language) { return fw_codr_is_language(language, "DE") != 0; }
bool is_russian(const char* language) { return fw_codr_is_language(language, "RU") != 0; }

bool equal_ci(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (__toupper(static_cast<unsigned char>(*a)) != __toupper(static_cast<unsigned char>(*b)))
            return false;
        if (*a == '\0') return true;
    }
}

}  // namespace

int16_t fw_codr_get_internal_code() { return 0; }

// ---- ASCII ----

int16_t _isupper(int ch) {
    unsigned b = byte_of(ch);
    return b >= 'A' && b <= 'Z';
}
int16_t _islower(int ch) {
    unsigned b = byte_of(ch);
    return b >= 'a' && b <= 'z';
}
int16_t _isalpha(int ch) { return _isupper(ch) || _islower(ch); }
int16_t _isdigit(int ch) {
    unsigned b = byte_of(ch);
    return b >= '0' && b <= '9';
}
int16_t _isalnum(int ch) { return _isalpha(ch) || _isdigit(ch); }
int16_t _isxdigit(int ch) {
    unsigned b = byte_of(ch);
    return _isdigit(ch) || (b >= 'a' && b <= 'f') || (b >= 'A' && b <= 'F');
}
int16_t _isspace(int ch) {
    unsigned b = byte_of(ch);
    return (b >= 0x09 && b <= 0x0D) || b == ' ';
}
int16_t _iscntrl(int ch) {
    unsigned b = byte_of(ch);
    return b < 0x20 || b == 0x7F;
}
unsigned char __toupper(int ch) {
    unsigned b = byte_of(ch);
    return static_cast<unsigned char>(_islower(b) ? b - 0x20 : b);
}
unsigned char __tolower(int ch) {
    unsigned b = byte_of(ch);
    return static_cast<unsigned char>(_isupper(b) ? b + 0x20 : b);
}
char* __strupr(char* s) { return apply_in_place<__toupper>(s); }
char* __strlwr(char* s) { return apply_in_place<__tolower>(s); }

// ---- letter classes ----

namespace {

constexpr bool ascii_upper(unsigned b) { return b >= 'A' && b <= 'Z'; }
constexpr bool ascii_lower(unsigned b) { return b >= 'a' && b <= 'z'; }

// The OEM letter classes and case changes of every byte, worked out from the
// pair table when the program is built: the tokeniser, the look-up and the
// output writer ask for every character.
struct OemLetters {
    bool upper[256] = {}, lower[256] = {}, alpha[256] = {};
    unsigned char to_upper[256] = {}, to_lower[256] = {};
    constexpr OemLetters() {
        for (unsigned b = 0; b < 256; ++b) {
            upper[b] = ascii_upper(b) || pair_row(latin_pairs_oem, b, 1) >= 0;
            lower[b] = ascii_lower(b) || pair_row(latin_pairs_oem, b, 0) >= 0;
            alpha[b] = ascii_upper(b) || ascii_lower(b) || in_pairs(latin_pairs_oem, b);
            const int up = pair_row(latin_pairs_oem, b, 0);
            const int down = pair_row(latin_pairs_oem, b, 1);
            to_upper[b] = static_cast<unsigned char>(
                ascii_lower(b) ? b - 0x20 : (up >= 0 ? latin_pairs_oem[up][1] : b));
            to_lower[b] = static_cast<unsigned char>(
                ascii_upper(b) ? b + 0x20 : (down >= 0 ? latin_pairs_oem[down][0] : b));
        }
    }
};

constexpr OemLetters kOemLetters;

const OemLetters& oem_letters() { return kOemLetters; }

// Maps every byte of s through a 256-byte table.
char* map_in_place(char* s, const unsigned char (&table)[256]) {
    if (s == nullptr) return nullptr;
    for (char* p = s; *p; ++p) *p = static_cast<char>(table[static_cast<unsigned char>(*p)]);
    return s;
}

}  // namespace

int16_t isoemupper(int ch) { return oem_letters().upper[byte_of(ch)]; }
int16_t isoemlower(int ch) { return oem_letters().lower[byte_of(ch)]; }
int16_t isoemalpha(int ch) { return oem_letters().alpha[byte_of(ch)]; }
int16_t isoemalnum(int ch) { return _isdigit(ch) || isoemalpha(ch); }
int16_t isansiupper(int ch) {
    return _isupper(ch) || pair_row(latin_pairs_ansi, byte_of(ch), 1) >= 0;
}
int16_t isansilower(int ch) {
    return _islower(ch) || pair_row(latin_pairs_ansi, byte_of(ch), 0) >= 0;
}
int16_t isansialpha(int ch) { return _isalpha(ch) || in_pairs(latin_pairs_ansi, byte_of(ch)); }
int16_t isansialnum(int ch) { return _isdigit(ch) || isansialpha(ch); }

int16_t isruoemupper(int ch) {
    unsigned b = byte_of(ch);
    return (b >= 0x80 && b <= 0x9F) || b == 0xF0;
}
int16_t isruoemlower(int ch) {
    unsigned b = byte_of(ch);
    return (b >= 0xA0 && b <= 0xAF) || (b >= 0xE0 && b <= 0xF1);
}
int16_t isruoemalpha(int ch) {
    unsigned b = byte_of(ch);
    return (b >= 0x80 && b <= 0xAF) || (b >= 0xE0 && b <= 0xF1);
}
int16_t isruoemalnum(int ch) { return _isdigit(ch) || isruoemalpha(ch); }
int16_t isruansiupper(int ch) {
    unsigned b = byte_of(ch);
    return (b >= 0xC0 && b <= 0xDF) || b == 0xA8;
}
int16_t isruansilower(int ch) {
    unsigned b = byte_of(ch);
    return b >= 0xE0 || b == 0xB8;
}
int16_t isruansialpha(int ch) {
    unsigned b = byte_of(ch);
    return b >= 0xC0 || b == 0xA8 || b == 0xB8;
}
int16_t isruansialnum(int ch) { return _isdigit(ch) || isruansialpha(ch); }

// ---- case changes ----

unsigned char tooemupper(int ch) { return oem_letters().to_upper[byte_of(ch)]; }
unsigned char tooemlower(int ch) { return oem_letters().to_lower[byte_of(ch)]; }
bool equal_oem_letters(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (tooemlower(static_cast<unsigned char>(*a)) !=
            tooemlower(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}
// Code page 1252 case mapping, except z-caron (0x9E / 0x8E).
unsigned char toansiupper(int ch) {
    unsigned b = byte_of(ch);
    if (_islower(b) || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return static_cast<unsigned char>(b - 0x20);
    if (b == 0x9A) return 0x8A;
    if (b == 0x9C) return 0x8C;
    if (b == 0xFF) return 0x9F;
    return static_cast<unsigned char>(b);
}
unsigned char toansilower(int ch) {
    unsigned b = byte_of(ch);
    if (_isupper(b) || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
        return static_cast<unsigned char>(b + 0x20);
    if (b == 0x8A) return 0x9A;
    if (b == 0x8C) return 0x9C;
    if (b == 0x9F) return 0xFF;
    return static_cast<unsigned char>(b);
}
unsigned char toruansiupper(int ch) {
    unsigned b = byte_of(ch);
    if (_islower(b) || (b >= 0xE0 && b <= 0xFE)) return static_cast<unsigned char>(b - 0x20);
    if (b == 0xFF) return 0xDF;
    if (b == 0xB8) return 0xA8;
    return static_cast<unsigned char>(b);
}
unsigned char toruansilower(int ch) {
    unsigned b = byte_of(ch);
    if (_isupper(b) || (b >= 0xC0 && b <= 0xDF)) return static_cast<unsigned char>(b + 0x20);
    if (b == 0xA8) return 0xB8;
    return static_cast<unsigned char>(b);
}
unsigned char toruoemupper(int ch) {
    unsigned b = byte_of(ch);
    if (b >= 0xA0 && b <= 0xAF) return static_cast<unsigned char>(b - 0x20);
    if (b >= 0xE0 && b <= 0xEF) return static_cast<unsigned char>(b - 0x50);
    if (b == 0xF1) return 0xF0;
    return static_cast<unsigned char>(b);
}
unsigned char toruoemlower(int ch) {
    unsigned b = byte_of(ch);
    if (b >= 0x80 && b <= 0x8F) return static_cast<unsigned char>(b + 0x20);
    if (b >= 0x90 && b <= 0x9F) return static_cast<unsigned char>(b + 0x50);
    if (b == 0xF0) return 0xF1;
    return static_cast<unsigned char>(b);
}

char* stroemupr(char* s) { return map_in_place(s, oem_letters().to_upper); }
char* stroemlwr(char* s) { return map_in_place(s, oem_letters().to_lower); }
char* stransiupr(char* s) { return apply_in_place<toansiupper>(s); }
char* stransilwr(char* s) { return apply_in_place<toansilower>(s); }
char* strruansiupr(char* s) { return apply_in_place<toruansiupper>(s); }
char* strruansilwr(char* s) { return apply_in_place<toruansilower>(s); }
char* strruoemupr(char* s) { return apply_in_place<toruoemupper>(s); }
char* strruoemlwr(char* s) { return apply_in_place<toruoemlower>(s); }

// ---- language- and code-dependent tests ----

namespace {
bool russian_code(const char* language) {
    return language != nullptr && fw_locl_is_ru_language(language);
}
}  // namespace

int16_t ischalpha(int ch, const char* language, int16_t code) {
    bool ru = russian_code(language);
    if (code == 0) return ru ? isruoemalpha(ch) : isoemalpha(ch);
    if (code == 1) return ru ? isruansialpha(ch) : isansialpha(ch);
    return _isalpha(ch);
}
int16_t ischupper(int ch, const char* language, int16_t code) {
    bool ru = russian_code(language);
    if (code == 0) return ru ? isruoemupper(ch) : isoemupper(ch);
    if (code == 1) return ru ? isruansiupper(ch) : isansiupper(ch);
    return _isupper(ch);
}
int16_t ischlower(int ch, const char* language, int16_t code) {
    bool ru = russian_code(language);
    if (code == 0) return ru ? isruoemlower(ch) : isoemlower(ch);
    if (code == 1) return ru ? isruansilower(ch) : isansilower(ch);
    return _islower(ch);
}
int16_t IsUCharAlpha(int ch, const char* language, int16_t code) {
    return ischalpha(ch, language, code);
}

// ---- punctuation ----

int16_t ischpunct(int ch, int16_t code) {
    if (_isalnum(ch)) return 0;
    return code == 1 ? !isruansialpha(ch) : !isruoemalpha(ch);
}
int16_t iscomma(int ch, int16_t code) {
    unsigned b = byte_of(ch);
    return b == ',' || (code == 1 && b == 0x82);
}
int16_t isdash(int ch, int16_t code) {
    unsigned b = byte_of(ch);
    return b == '-' || (code == 1 && (b == 0x96 || b == 0x97 || b == 0xAD));
}
int16_t isapostrophe(int ch, int16_t code) {
    unsigned b = byte_of(ch);
    return b == '\'' || b == 0x60 || (code == 1 && (b == 0x91 || b == 0x92 || b == 0xB4));
}
int16_t isqmark(int ch, int16_t code) {
    unsigned b = byte_of(ch);
    return b == '"' ||
           (code == 1 && (b == 0x84 || b == 0x93 || b == 0x94 || b == 0xAB || b == 0xBB));
}
int16_t IsSourcePunct(int ch) { return ischpunct(ch, fw_codr_get_internal_code()); }
int16_t IsSourceComma(int ch) { return iscomma(ch, fw_codr_get_internal_code()); }
int16_t IsSourceDash(int ch) { return isdash(ch, fw_codr_get_internal_code()); }
int16_t IsSourceApostrophe(int ch) { return isapostrophe(ch, fw_codr_get_internal_code()); }
int16_t IsSourceQmark(int ch) { return isqmark(ch, fw_codr_get_internal_code()); }

// ---- conversions: by the pairs worked out above ----

unsigned char _ansitooem(int ch) { return kLatinAnsi.to_oem[byte_of(ch)]; }
unsigned char _oemtoansi(int ch) { return kLatinAnsi.from_oem[byte_of(ch)]; }
unsigned char _ruansitooem(int ch) { return kRussianAnsi.to_oem[byte_of(ch)]; }
unsigned char _ruoemtoansi(int ch) { return kRussianAnsi.from_oem[byte_of(ch)]; }
// Between 1251 and KOI8-R or ISO 8859-5 the letters go by the letter table,
// the typographic signs become ASCII, the block graphics + : - =, and every
// other byte passes unchanged.
unsigned char _ansitokoi8(int ch) {
    unsigned b = byte_of(ch);
    return first_of(typographic(b), map_russian(b, kRuAnsi, kRuKoi8), b);
}
unsigned char _koi8toansi(int ch) {
    unsigned b = byte_of(ch);
    return first_of(map_russian(b, kRuKoi8, kRuAnsi), box_drawing(b), b);
}
unsigned char _oemtokoi8(int ch) { return kKoi8.from_oem[byte_of(ch)]; }
unsigned char _koi8tooem(int ch) { return kKoi8.to_oem[byte_of(ch)]; }
unsigned char _ansitoiso(int ch) {
    unsigned b = byte_of(ch);
    return first_of(typographic(b), map_russian(b, kRuAnsi, kRuIso), b);
}
unsigned char _isotoansi(int ch) {
    unsigned b = byte_of(ch);
    return first_of(map_russian(b, kRuIso, kRuAnsi), box_drawing(b), b);
}
unsigned char _oemtoiso(int ch) { return kIso.from_oem[byte_of(ch)]; }
unsigned char _isotooem(int ch) { return kIso.to_oem[byte_of(ch)]; }
unsigned char _mactooem(int ch) { return kMac.to_oem[byte_of(ch)]; }
unsigned char _oemtomac(int ch) { return kMac.from_oem[byte_of(ch)]; }

char* stransitooem(const char* src, char* dst) { return convert<_ansitooem>(src, dst); }
char* stroemtoansi(const char* src, char* dst) { return convert<_oemtoansi>(src, dst); }
char* strruansitooem(const char* src, char* dst) { return convert<_ruansitooem>(src, dst); }
char* strruoemtoansi(const char* src, char* dst) { return convert<_ruoemtoansi>(src, dst); }
char* stransitokoi8(const char* src, char* dst) { return convert<_ansitokoi8>(src, dst); }
char* strkoi8toansi(const char* src, char* dst) { return convert<_koi8toansi>(src, dst); }
char* stroemtokoi8(const char* src, char* dst) { return convert<_oemtokoi8>(src, dst); }
char* strkoi8tooem(const char* src, char* dst) { return convert<_koi8tooem>(src, dst); }
char* stransitoiso(const char* src, char* dst) { return convert<_ansitoiso>(src, dst); }
char* strisotoansi(const char* src, char* dst) { return convert<_isotoansi>(src, dst); }
char* stroemtoiso(const char* src, char* dst) { return convert<_oemtoiso>(src, dst); }
char* strisotooem(const char* src, char* dst) { return convert<_isotooem>(src, dst); }
char* strmactooem(const char* src, char* dst) { return convert<_mactooem>(src, dst); }
char* strrumactooem(const char* src, char* dst) { return convert<_mactooem>(src, dst); }
char* stroemtomac(const char* src, char* dst) { return convert<_oemtomac>(src, dst); }
char* strruoemtomac(const char* src, char* dst) { return convert<_oemtomac>(src, dst); }

// ---- special letters and folding ----

int16_t fw_codr_is_language(const char* code, const char* name) {
    if (code == nullptr || name == nullptr || *code == '\0' || *name == '\0') return 0;
    const unsigned char c0 = __toupper(static_cast<unsigned char>(code[0]));
    const unsigned char c1 = __toupper(static_cast<unsigned char>(code[1]));
    // Every way of matching starts with the same letter.
    if (c0 != __toupper(static_cast<unsigned char>(name[0]))) return 0;
    // The same two-letter prefix of a language with its variants.
    const bool family =
        (c0 == 'E' && c1 == 'N') || (c0 == 'D' && c1 == 'E') || (c0 == 'R' && c1 == 'U');
    if ((family && c1 == __toupper(static_cast<unsigned char>(name[1]))) || equal_ci(code, name))
        return static_cast<unsigned char>(code[0]);
    return 0;
}

int16_t fw_codr_is_spec_char(int ch, const char* language) {
    unsigned b = byte_of(ch);
    // Every special letter lies above ASCII.
    static_assert(kOemYo >= 0x80 && kSharpS >= 0x80);
    if (b < 0x80 || language == nullptr) return 0;
    if (is_russian(language)) return b == kOemYo ? static_cast<int16_t>(b) : 0;
    if (is_german(language)) {
        if (b == kSharpS) return static_cast<int16_t>(b);
        for (unsigned char u : kUmlauts)
            if (u == b) return static_cast<int16_t>(b);
    }
    return 0;
}
static_assert([] {
    for (unsigned char u : kUmlauts)
        if (u < 0x80) return false;
    return true;
}());

unsigned char fw_codr_base_member(int ch, const char* language) {
    unsigned b = byte_of(ch);
    if (language == nullptr || fw_codr_get_internal_code() != 0)
        return static_cast<unsigned char>(b);
    if (is_russian(language)) return b == kOemYo ? kOemYe : static_cast<unsigned char>(b);
    if (is_german(language)) {
        if (b == 's' || b == 'S' || b == kSharpS) return 's';
        // kUmlauts pairs each base letter's small and capital umlaut.
        for (int i = 0; i < 6; ++i)
            if (b == static_cast<unsigned char>(kUmlautSources[i]) || b == kUmlauts[i])
                return static_cast<unsigned char>(__tolower(kUmlautSources[i]));
    }
    return static_cast<unsigned char>(b);
}

char* fw_codr_create_spec_chars(char* dst, const char* src, const char* language) {
    if (dst == nullptr || src == nullptr || language == nullptr || !is_german(language))
        return nullptr;
    size_t in = 0, out = 0;
    while (src[in]) {
        char c = src[in], next = src[in + 1];
        const char* umlaut = nullptr;
        for (const char* u = kUmlautSources; *u; ++u)
            if (*u == c) umlaut = u;
        if (umlaut != nullptr && next == '"') {
            dst[out++] = static_cast<char>(kUmlauts[umlaut - kUmlautSources]);
            in += 2;
        } else if (c == 'S' && next == 's') {
            dst[out++] = static_cast<char>(kSharpS);
            in += 2;
        } else {
            dst[out++] = c;
            ++in;
        }
    }
    dst[out] = '\0';
    return dst + out;
}

namespace {
void replace_byte(char* text, unsigned char from, unsigned char to) {
    if (text == nullptr) return;
    for (; *text; ++text)
        if (static_cast<unsigned char>(*text) == from) *text = static_cast<char>(to);
}

// Copies src to dst with every `from` byte written as the two letters of
// `pair`; cut to dst_size - 1 bytes, a pair is never split.
int16_t expand_byte(const char* src, char* dst, size_t dst_size, unsigned char from,
                    const char* pair) {
    if (dst == nullptr || dst_size == 0) return 0;
    int16_t count = 0;
    size_t out = 0;
    for (; src != nullptr && *src; ++src) {
        if (static_cast<unsigned char>(*src) == from) {
            if (out + 2 > dst_size - 1) break;
            dst[out++] = pair[0];
            dst[out++] = pair[1];
            if (count < INT16_MAX) ++count;
        } else {
            if (out + 1 > dst_size - 1) break;
            dst[out++] = *src;
        }
    }
    dst[out] = '\0';
    return count;
}
}  // namespace

void fw_codr_oem_ee(char* text) { replace_byte(text, kOemYo, kOemYe); }
void fw_codr_ansi_ee(char* text) { replace_byte(text, 0xB8, 0xE5); }

int16_t fw_codr_oem_ss(const char* src, char* dst, size_t dst_size) {
    return expand_byte(src, dst, dst_size, kSharpS, "ss");
}
int16_t fw_codr_ansi_ss(const char* src, char* dst, size_t dst_size) {
    return expand_byte(src, dst, dst_size, 0xDF, "ss");
}
int16_t fw_codr_ansi_oe(const char* src, char* dst, size_t dst_size) {
    return expand_byte(src, dst, dst_size, 0x9C, "oe");
}

int fw_codr_accompare(const char* p, const char* q, const char* language) {
    int a = static_cast<unsigned char>(*p), b = static_cast<unsigned char>(*q);
    if (language != nullptr && language[0] == 'R') return a - b;
    int ip = lat_oem_abc_index(a), iq = lat_oem_abc_index(b);
    bool sp = fw_codr_is_spec_char(a, language) != 0, sq = fw_codr_is_spec_char(b, language) != 0;
    if (sp && sq && ip < kLatinIndexCount && iq < kLatinIndexCount) return ip - iq;
    if (sp && !sq) return a;
    if (sq && !sp) return -b;
    return a - b;
}

int fw_codr_taccompare(const char* p, const char* q, const char* language, int16_t* tie) {
    int a = static_cast<unsigned char>(*p), b = static_cast<unsigned char>(*q);
    if (language != nullptr && language[0] == 'R') return a - b;
    if (!fw_codr_is_spec_char(a, language) && !fw_codr_is_spec_char(b, language)) return a - b;
    if (tie != nullptr && *tie == 0)
        *tie = static_cast<int16_t>(lat_oem_abc_index(a) - lat_oem_abc_index(b));
    return fw_codr_base_member(a, language) - fw_codr_base_member(b, language);
}

// ---- index orders ----

int16_t lat_oem_abc_index(int ch) {
    unsigned b = byte_of(ch);
    for (int i = 0; i < kLatinIndexCount; ++i)
        if (b != 0 && latin_index_order[i] == b) return static_cast<int16_t>(i);
    return kLatinIndexCount;
}
unsigned char lat_oem_index_abc(int pos) {
    return pos >= 0 && pos < kLatinIndexCount ? latin_index_order[pos] : 0;
}
int16_t ru_oem_abc_index(int ch) {
    unsigned b = byte_of(ch);
    if (b == 0 || !isruoemlower(b)) return 32;
    return static_cast<int16_t>(b <= 0xAF ? b - 0xA0 : b - 0xD0);
}
unsigned char ru_oem_index_abc(int pos) {
    if (pos >= 0 && pos < 16) return static_cast<unsigned char>(0xA0 + pos);
    if (pos >= 16 && pos < 32) return static_cast<unsigned char>(0xE0 + pos - 16);
    return 0;
}

// ---- language guessing ----

namespace {

bool exact(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}
bool russian_pair(const char* language) {
    return language != nullptr && (exact(language, "ENRU") || exact(language, "RUEN"));
}

// Russian is tested first, so an OEM byte that is a Russian letter in 866
// never counts as a Latin letter of 850.  For the two Russian-English
// directions (and no direction at all) only ASCII letters are Latin.
struct LetterCounter {
    bool ascii_latin;
    int russian = 0, latin = 0;
    explicit LetterCounter(const char* language)
        : ascii_latin(language == nullptr || russian_pair(language)) {}
    void count(unsigned char b) {
        if (isruoemalpha(b))
            ++russian;
        else if (ascii_latin ? _isalpha(b) : isoemalpha(b))
            ++latin;
    }
};

int16_t clamp16(int n) { return static_cast<int16_t>(n > INT16_MAX ? INT16_MAX : n); }

}  // namespace

int16_t fw_codr_is_buf_ru_language(const char* buf, int16_t length, const char* language) {
    if (buf == nullptr) return -1;
    LetterCounter counter(language);
    for (int i = 0; i < length && buf[i]; ++i) counter.count(static_cast<unsigned char>(buf[i]));
    if (counter.russian == counter.latin) return -1;
    if (counter.latin > counter.russian) return 0;
    return clamp16(counter.russian);
}

int16_t fw_word_is_rus_language(const char* word, const char* language) {
    if (word == nullptr || *word == '\0') return -1;
    LetterCounter counter(language);
    for (const char* p = word; *p; ++p) {
        switch (*p) {
            case '\'':
            case ' ':
            case '&':
            case '/':
            case '*':
            case '-':
            case '.':
                continue;
            default:
                counter.count(static_cast<unsigned char>(*p));
        }
    }
    if (counter.latin > 0 && counter.latin >= counter.russian) return 0;
    if (counter.russian > 0) return clamp16(counter.russian);
    return -1;
}

// ---- dictionary text ----

namespace {

bool word_joiner(unsigned char b) { return b == '.' || b == '-' || b == '/' || b == '&'; }

// One walk for both directions.  `to_oem` picks the conversions: from ANSI,
// the special-letter test is made on the byte's OEM form.  Whether a
// special letter (yo, an umlaut) is Russian or Latin is decided by the
// letters seen so far in the same word, and at a tie by the next byte.
char* convert_dictionary_line(const char* src, char* dst, const char* language, bool to_oem) {
    if (russian_pair(language)) return to_oem ? strruansitooem(src, dst) : strruoemtoansi(src, dst);
    if (language != nullptr && language[0] != '\0' && language[1] != '\0' && language[2] != '\0')
        language += 2;

    auto latin_form = [to_oem](unsigned char c) { return to_oem ? _ansitooem(c) : _oemtoansi(c); };
    auto russian_form = [to_oem](unsigned char c) {
        return to_oem ? _ruansitooem(c) : _ruoemtoansi(c);
    };
    auto russian_letter = [to_oem](unsigned char c) {
        return to_oem ? isruansialpha(c) != 0 : isruoemalpha(c) != 0;
    };
    // OEM form of a byte, on which the special-letter test is made.
    auto oem_form = [to_oem](unsigned char c) { return to_oem ? _ansitooem(c) : c; };

    int latin = 0, russian = 0;
    size_t i = 0;
    while (src[i]) {
        unsigned char c = static_cast<unsigned char>(src[i]);
        unsigned char n = static_cast<unsigned char>(src[i + 1]);
        if (language != nullptr && fw_codr_is_spec_char(oem_form(c), language)) {
            if (russian > latin) {
                ++russian;
                dst[i++] = static_cast<char>(russian_form(c));
            } else if (latin > russian) {
                ++latin;
                dst[i++] = static_cast<char>(latin_form(c));
            } else if (n == 0) {
                dst[i++] = static_cast<char>(russian_form(c));
            } else if (_isalpha(n)) {
                latin += 2;
                dst[i] = static_cast<char>(latin_form(c));
                dst[i + 1] = static_cast<char>(n);
                i += 2;
            } else if (fw_codr_is_spec_char(oem_form(n), language) || russian_letter(n)) {
                ++russian;
                dst[i++] = static_cast<char>(russian_form(c));
            } else {
                ++russian;
                dst[i++] = static_cast<char>(russian_form(c));
            }
        } else if (_isalpha(c)) {
            ++latin;
            dst[i++] = static_cast<char>(c);
        } else if (russian_letter(c)) {
            ++russian;
            dst[i++] = static_cast<char>(russian_form(c));
        } else if (_isdigit(c)) {
            dst[i++] = static_cast<char>(c);
        } else {
            unsigned char out = to_oem ? latin_form(c) : russian_form(c);
            dst[i++] = static_cast<char>(out);
            if (!word_joiner(to_oem ? out : c)) latin = russian = 0;
        }
    }
    dst[i] = '\0';
    return dst + i;
}

}  // namespace

char* strdicansitooem(const char* src, char* dst, const char* language) {
    return convert_dictionary_line(src, dst, language, true);
}
char* strdicoemtoansi(const char* src, char* dst, const char* language) {
    return convert_dictionary_line(src, dst, language, false);
}
