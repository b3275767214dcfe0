/*
 * Checks the code page tables and the byte conversions, character classes, case changes,
 * special-letter handling, alphabet index orders, language guessing and dictionary-line conversion
 * declared in text/codepage.h. Wherever the identity of a character matters, the expected byte
 * comes from the C library's iconv instead of being written by hand. code_point and iconv_byte
 * provide it, opening a fresh converter for each single byte. typographic and block_graphic give
 * the ASCII replacements expected where the conversions do not follow iconv, and the remaining
 * tests are tables of inputs and results run in a loop.
 */
#include "text/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// ---- an independent reference: the C library's iconv ----

// The code point of byte b in code page `cp`, or -1 when it has none.
long code_point(const char* cp, unsigned b) {
    iconv_t cd = iconv_open("UTF-32LE", cp);
    // A converter that cannot be opened gives -2, apart from the -1 of a byte with no character;
    // both are negative, so russian_letter rejects either.
    if (cd == (iconv_t)-1) return -2;
    char in[1] = {static_cast<char>(b)};
    unsigned char out[8];
    char* ip = in;
    char* op = reinterpret_cast<char*>(out);
    size_t il = 1, ol = sizeof out;
    size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    // The byte must produce exactly one 4-byte UTF-32 unit. A failed conversion, or output of any
    // other length, gives -1.
    if (r == (size_t)-1 || ol != sizeof out - 4) return -1;
    // Assembles the little-endian unit: output bytes 10 04 00 00 give 0x410.
    return out[0] | out[1] << 8 | out[2] << 16 | static_cast<long>(out[3]) << 24;
}

// Byte b of code page `from` written in code page `to`, or -1.
int iconv_byte(const char* from, const char* to, unsigned b) {
    iconv_t cd = iconv_open(to, from);
    // -2 when the converter cannot be opened, as in code_point.
    if (cd == (iconv_t)-1) return -2;
    char in[1] = {static_cast<char>(b)};
    char out[4];
    char* ip = in;
    char* op = out;
    size_t il = 1, ol = sizeof out;
    size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    // Only a result of exactly one byte counts; a byte with no equivalent, or one written as
    // several bytes, gives -1, which the sweeps read as "no single-byte answer".
    if (r == (size_t)-1 || ol != sizeof out - 1) return -1;
    return static_cast<unsigned char>(out[0]);
}

// The 66 letters of the Russian alphabet.
bool russian_letter(long cp) { return (cp >= 0x410 && cp <= 0x44F) || cp == 0x401 || cp == 0x451; }

std::string conv(char* (*f)(const char*, char*), const std::string& s) {
    // One byte longer than the input, for the NUL.
    std::vector<char> buf(s.size() + 1);
    char* end = f(s.c_str(), buf.data());
    // The returned end must be exactly the input's length past the start and hold the NUL, so
    // every conversion must write one byte per input byte.
    EXPECT_EQ(end, buf.data() + s.size());
    EXPECT_EQ(*end, '\0');
    // Built from the buffer as a C string, so the result stops at the first NUL byte.
    return std::string(buf.data());
}

// What every conversion does to bytes that are not letters of its alphabet.
int typographic(unsigned b) {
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
            return '`';
        case 0x92:
        case 0xB4:
            return '\'';
        case 0x96:
        case 0x97:
        case 0xAD:
            return '-';
    }
    // Any byte outside the switch gives -1, which callers read as "no replacement".
    return -1;
}
int block_graphic(unsigned b) {
    // Only 0xB0-0xDF count. The four line bytes keep a line-like sign, and every other byte of the
    // range becomes '+'.
    if (b < 0xB0 || b > 0xDF) return -1;
    if (b == 0xB3 || b == 0xBA) return ':';
    if (b == 0xC4) return '-';
    if (b == 0xCD) return '=';
    return '+';
}

// ---- tables ----

TEST(CodePageTables, LatinPairsHaveSeventeenRowsAndAZeroRow) {
    // Rows are counted up to the first whose first byte is zero. That row must be row 17, with its
    // second byte zero too, so both tables end with a terminating row after seventeen pairs.
    for (auto* t : {latin_pairs_ansi, latin_pairs_oem}) {
        int rows = 0;
        while (t[rows][0] != 0) ++rows;
        EXPECT_EQ(rows, 17);
        EXPECT_EQ(t[17][1], 0);
    }
    // Spot rows: a-umlaut, c-cedilla, sharp s, oe.
    EXPECT_EQ(latin_pairs_ansi[0][0], 0xE4);
    EXPECT_EQ(latin_pairs_oem[0][1], 0x8E);
    EXPECT_EQ(latin_pairs_oem[5][1], 0x80);
    EXPECT_EQ(latin_pairs_oem[15][0], 0xE1);
    EXPECT_EQ(latin_pairs_oem[15][1], 0xE1);
    EXPECT_EQ(latin_pairs_oem[16][0], 0x9C);
    EXPECT_EQ(latin_pairs_ansi[16][1], 0x8C);
}

// iconv from 1252 to 850 must turn each byte of the ANSI table into the byte at the same row and
// column of the OEM table, so the two tables cannot drift apart.
TEST(CodePageTables, LatinPairsAreTheSameLettersInBothCodePages) {
    // Rows 0-15 exist in both code pages; oe has no code in 850.
    for (int i = 0; i < 16; ++i)
        for (int side = 0; side < 2; ++side)
            EXPECT_EQ(iconv_byte("CP1252", "CP850", latin_pairs_ansi[i][side]),
                      latin_pairs_oem[i][side])
                << "row " << i;
}

TEST(CodePageTables, LatinIndexOrderHasFortyThreeSmallLetters) {
    EXPECT_EQ(kLatinIndexCount, 43);
    EXPECT_EQ(latin_index_order[0], 'a');
    EXPECT_EQ(latin_index_order[3], 0x84);
    EXPECT_EQ(latin_index_order[27], 0x9C);
    EXPECT_EQ(latin_index_order[32], 0xE1);
    EXPECT_EQ(latin_index_order[42], 'z');
    // Each entry must be a small letter in the OEM Latin classes, and exactly 26 must be ASCII
    // small letters, which leaves 17 that are not ASCII.
    int ascii = 0;
    for (int i = 0; i < kLatinIndexCount; ++i) {
        EXPECT_TRUE(isoemlower(latin_index_order[i])) << i;
        ascii += _islower(latin_index_order[i]);
    }
    EXPECT_EQ(ascii, 26);
}

TEST(CodePageTables, RussianLettersAgreeWithTheSystemCodePages) {
    // Counted up to a zero first byte: 66 rows, one per letter.
    int rows = 0;
    while (russian_letters[rows][0] != 0) ++rows;
    EXPECT_EQ(rows, 66);
    // iconv names of the five columns, in column order; columns 0 and 2 are both read as 866.
    const char* pages[5] = {"CP866", "CP1251", "CP866", "KOI8-R", "ISO-8859-5"};
    for (int r = 0; r < rows; ++r) {
        // The 866 column is the reference: its byte must decode to one of the 66 letters, and
        // every column's byte in the same row must decode to the same code point, so a wrong byte
        // is named by row and column.
        long cp = code_point("CP866", russian_letters[r][kRuOem]);
        ASSERT_TRUE(russian_letter(cp)) << r;
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(code_point(pages[c], russian_letters[r][c]), cp)
                << "row " << r << " col " << c;
    }
    // Capitals, small letters, then Yo and yo.
    EXPECT_EQ(code_point("CP866", russian_letters[0][0]), 0x410);
    EXPECT_EQ(code_point("CP866", russian_letters[32][0]), 0x430);
    EXPECT_EQ(code_point("CP866", russian_letters[64][0]), 0x401);
    EXPECT_EQ(code_point("CP866", russian_letters[65][0]), 0x451);
}

// ---- conversions over every byte ----

struct ConversionPair {
    const char* name;
    // there converts from `from` to `to`; back is the opposite conversion, used for the round
    // trips.
    unsigned char (*there)(int);
    unsigned char (*back)(int);
    const char* from;  // iconv names of the two code pages
    const char* to;
    bool from_ansi;  // typographic punctuation becomes ASCII
    bool to_ansi;    // block graphics become ASCII
};

// Twelve pairs, each conversion appearing once as `there` with its opposite as `back`, and each
// odd entry reversing the one before it. Entries 0, 5, 9 and 10 are the ones that convert into
// 866, picked by index in CyrillicCodePagesComeBackThroughCp866.
const ConversionPair kRussianPairs[] = {
    {"1251-866", _ruansitooem, _ruoemtoansi, "CP1251", "CP866", true, false},
    {"866-1251", _ruoemtoansi, _ruansitooem, "CP866", "CP1251", false, true},
    {"1251-koi8", _ansitokoi8, _koi8toansi, "CP1251", "KOI8-R", true, false},
    {"koi8-1251", _koi8toansi, _ansitokoi8, "KOI8-R", "CP1251", false, true},
    {"866-koi8", _oemtokoi8, _koi8tooem, "CP866", "KOI8-R", false, false},
    {"koi8-866", _koi8tooem, _oemtokoi8, "KOI8-R", "CP866", false, false},
    {"1251-iso", _ansitoiso, _isotoansi, "CP1251", "ISO-8859-5", true, false},
    {"iso-1251", _isotoansi, _ansitoiso, "ISO-8859-5", "CP1251", false, true},
    {"866-iso", _oemtoiso, _isotooem, "CP866", "ISO-8859-5", false, false},
    {"iso-866", _isotooem, _oemtoiso, "ISO-8859-5", "CP866", false, false},
    {"mac-866", _mactooem, _oemtomac, "MAC-CYRILLIC", "CP866", false, false},
    {"866-mac", _oemtomac, _mactooem, "CP866", "MAC-CYRILLIC", false, false},
};

// The typographic signs of 1251: those of 1252 but 0xB4, a letter there.
int typographic_1251(unsigned b) { return b == 0xB4 ? -1 : typographic(b); }

// Mac Cyrillic 0xFF is the euro sign to Python's codec, from which the
// tables are written (tools/codepage), and the currency sign to iconv,
// which puts it at 866 0xFD.
bool mac_euro(const ConversionPair& p, unsigned b) {
    // The sweeps skip comparing these two bytes with iconv.
    return (std::strcmp(p.from, "MAC-CYRILLIC") == 0 && b == 0xFF) ||
           (std::strcmp(p.to, "MAC-CYRILLIC") == 0 && b == 0xFD);
}

// The 66 letters go over as iconv writes them and come back.  Between 866
// and a Cyrillic code page so does every other character that both have,
// but the typographic signs of ANSI, which become ASCII; between 1251 and
// KOI8-R or ISO 8859-5 every other byte passes unchanged but those signs
// and the block graphics, which become ASCII on the way to ANSI.
TEST(CodePageConversion, RussianPairsSweepAllBytes) {
    for (const auto& p : kRussianPairs) {
        // with_866 picks the rule set. Pairs touching 866 are compared with iconv byte by byte,
        // and the others with the byte unchanged plus the ASCII replacements.
        const bool with_866 = std::strcmp(p.from, "CP866") == 0 || std::strcmp(p.to, "CP866") == 0;
        int letters = 0;
        for (unsigned b = 0; b < 256; ++b) {
            const unsigned got = p.there(b);
            // iconv's single-byte answer, or a negative value where there is none.
            const int same = iconv_byte(p.from, p.to, b);
            // A byte counts as a letter when iconv decodes it in the source page to one of the 66.
            // It must convert exactly as iconv does and come back through `back`, and `letters`
            // must reach 66 for every source page.
            if (russian_letter(code_point(p.from, b))) {
                ++letters;
                EXPECT_EQ(static_cast<int>(got), same) << p.name << " letter " << b;
                EXPECT_EQ(p.back(got), b) << p.name << " back " << b;
                continue;
            }
            if (with_866) {
                // From an ANSI page the typographic signs must become their ASCII sign, whatever
                // iconv gives for them.
                if (p.from_ansi && typographic_1251(b) >= 0) {
                    EXPECT_EQ(static_cast<int>(got), typographic_1251(b)) << p.name << " " << b;
                } else if (same >= 0 && !mac_euro(p, b)) {
                    EXPECT_EQ(static_cast<int>(got), same) << p.name << " byte " << b;
                }
                continue;
            }
            // Between 1251 and KOI8-R or ISO 8859-5 the byte stays unchanged by default. The
            // typographic signs are replaced only from ANSI, and the block graphics only to ANSI.
            int want = b;
            if (p.from_ansi && typographic(b) >= 0)
                want = typographic(b);
            else if (p.to_ansi && block_graphic(b) >= 0)
                want = block_graphic(b);
            EXPECT_EQ(static_cast<int>(got), want) << p.name << " byte " << b;
        }
        EXPECT_EQ(letters, 66) << p.name;
    }
}

// Between 866 and each Cyrillic code page every byte comes back: a
// character that 866 lacks (the Serbian and Ukrainian letters, the signs,
// the undefined byte of 1251) takes a byte of 866 whose character the code
// page lacks, one of its own.  Of 866's block graphics those that no byte
// of 1251 stands for are written to it as the nearest ASCII sign.
TEST(CodePageConversion, CyrillicCodePagesComeBackThroughCp866) {
    // The four pairs that convert into 866, picked by their index in kRussianPairs.
    const ConversionPair* in866[] = {&kRussianPairs[0], &kRussianPairs[5], &kRussianPairs[9],
                                     &kRussianPairs[10]};
    for (const ConversionPair* p : in866) {
        // spare gathers the 866 bytes given to characters that 866 lacks. A failed insert means
        // two source bytes share one spare byte, and then `back` could not tell them apart.
        std::set<unsigned> spare;
        for (unsigned b = 0x80; b < 256; ++b) {
            // The typographic signs become ASCII and cannot come back, so they are left out.
            if (p->from_ansi && typographic_1251(b) >= 0) continue;
            const unsigned got = p->there(b);
            EXPECT_EQ(p->back(got), b) << p->name << " byte " << b;
            // Where iconv has an 866 equivalent, only the round trip is checked. Otherwise the
            // byte must land on a high 866 byte that iconv cannot take back to the source page.
            if (iconv_byte(p->from, "CP866", b) >= 0 && !mac_euro(*p, b)) continue;
            EXPECT_GE(got, 0x80u) << p->name << " byte " << b;
            // (iconv's currency sign of Mac Cyrillic stands at 866 0xFD.)
            const bool mac_currency = std::strcmp(p->from, "MAC-CYRILLIC") == 0 && got == 0xFD;
            EXPECT_TRUE(iconv_byte("CP866", p->from, got) < 0 || mac_currency)
                << p->name << " byte " << b;
            EXPECT_TRUE(spare.insert(got).second) << p->name << " byte " << b;
        }
        int graphics = 0;
        // Reverse sweep over the high half of 866. A byte that leaves as ASCII must get the
        // block_graphic sign, and any other must convert back to itself. Only the 1251 pair
        // replaces bytes, 11 of them; the other pairs replace none.
        for (unsigned o = 0x80; o < 256; ++o) {
            const unsigned out = p->back(o);
            if (out < 0x80) {
                ++graphics;
                EXPECT_EQ(static_cast<int>(out), block_graphic(o)) << p->name << " " << o;
            } else {
                EXPECT_EQ(p->there(out), o) << p->name << " " << o;
            }
        }
        EXPECT_EQ(graphics, p->from_ansi ? 11 : 0) << p->name;
    }
}

TEST(CodePageConversion, ByteOnlyTheHighHalfOfTheArgumentCounts) {
    // A plain char above 0x7F arrives negative.
    EXPECT_EQ(_ruoemtoansi(static_cast<char>(0x80)), 0xC0);
    EXPECT_EQ(_ruoemtoansi(0x180), 0xC0);
    EXPECT_EQ(tooemupper(static_cast<char>(0x84)), 0x8E);
    EXPECT_EQ(isruoemalpha(static_cast<char>(0xF1)), 1);
}

// The Latin pair over every byte, against iconv: a character of 1252 that
// 850 has becomes that character and comes back; the typographic signs
// become ASCII; every other byte of 1252 (the euro sign, s and z with a
// caron, oe, the five undefined bytes) takes a byte of 850 that stands for
// no character of 1252, one of its own, and comes back too.
TEST(CodePageConversion, LatinPairSweepAllBytes) {
    // spare collects the 850 bytes given to 1252 bytes that 850 lacks; each must be new, so no two
    // share one.
    std::set<unsigned> spare;
    for (unsigned b = 0; b < 256; ++b) {
        const unsigned got = _ansitooem(b);
        // Typographic signs are checked first and skip the round trip, since several of them map
        // to the same ASCII sign.
        if (typographic(b) >= 0) {
            EXPECT_EQ(static_cast<int>(got), typographic(b)) << b;
            continue;
        }
        EXPECT_EQ(_oemtoansi(got), b) << b;
        const int same = iconv_byte("CP1252", "CP850", b);
        if (same >= 0) {
            EXPECT_EQ(static_cast<int>(got), same) << b;
        } else {
            // A byte without an iconv answer must land on an 850 byte that iconv cannot take to
            // 1252.
            EXPECT_EQ(iconv_byte("CP850", "CP1252", got), -1) << b;
            EXPECT_TRUE(spare.insert(got).second) << b;
        }
    }
    EXPECT_EQ(spare.size(), 23u);  // 18 characters 850 lacks, 5 undefined
    // The pair tables' letters by their own rows (oe, which 850 lacks,
    // aside).
    for (int i = 0; i < 16; ++i)
        for (int side = 0; side < 2; ++side)
            EXPECT_EQ(_ansitooem(latin_pairs_ansi[i][side]), latin_pairs_oem[i][side]) << i;

    // On the way to ANSI a character of 850 that 1252 has goes over as
    // itself; a block graphic that no byte of 1252 stands for as the
    // nearest ASCII sign, the straight lines as lines.
    int graphics = 0;
    // Reverse sweep: a byte of 850 that is neither shared with 1252 nor used as a spare is a block
    // graphic left over. There must be 8 of them, each replaced by block_graphic's sign.
    for (unsigned o = 0; o < 256; ++o) {
        const unsigned got = _oemtoansi(o);
        const int same = iconv_byte("CP850", "CP1252", o);
        if (same >= 0) {
            EXPECT_EQ(static_cast<int>(got), same) << o;
        } else if (spare.count(o) == 0) {
            ++graphics;
            EXPECT_EQ(static_cast<int>(got), block_graphic(o)) << o;
        }
    }
    EXPECT_EQ(graphics, 8);
    // The four line bytes must not be spares, so they always leave 850 as their line-like ASCII
    // sign.
    for (unsigned line : {0xB3, 0xBA, 0xC4, 0xCD}) EXPECT_EQ(spare.count(line), 0u) << line;
}

TEST(CodePageConversion, EdgeBytes) {
    struct Case {
        const char* what;
        unsigned char (*f)(int);
        unsigned in, out;
    } cases[] = {
        {"oem->ansi i-circumflex", _oemtoansi, 0x8C, 0xEE},
        {"oem->ansi pound sign", _oemtoansi, 0x9C, 0xA3},
        {"ansi->oem pound sign", _ansitooem, 0xA3, 0x9C},
        {"ansi->oem sharp s", _ansitooem, 0xDF, 0xE1},
        {"oem->ansi sharp s", _oemtoansi, 0xE1, 0xDF},
        {"866->1251 single vertical", _ruoemtoansi, 0xB3, ':'},
        {"866->1251 double vertical", _ruoemtoansi, 0xBA, ':'},
        {"866->1251 horizontal", _ruoemtoansi, 0xC4, '-'},
        {"866->1251 double horizontal", _ruoemtoansi, 0xCD, '='},
        {"866->1251 shade left over", _ruoemtoansi, 0xB2, '+'},
        {"866->1251 corner given to a letter 866 lacks", _ruoemtoansi, 0xC9, 0xA3},
        {"866->1251 shade", _ruoemtoansi, 0xB0, '+'},
        {"866->koi8 shade as itself", _oemtokoi8, 0xB0, 0x90},
        {"koi8->866 horizontal as itself", _koi8tooem, 0x80, 0xC4},
        {"866->iso numero sign as itself", _oemtoiso, 0xFC, 0xF0},
        {"1251->866 numero sign as itself", _ruansitooem, 0xB9, 0xFC},
        {"1251->866 ghe with upturn is no apostrophe", _ruansitooem, 0xB4, 0xBE},
        {"koi8->1251 block", _koi8toansi, 0xB0, '+'},
        {"koi8->1251 high byte kept", _koi8toansi, 0x80, 0x80},
        {"koi8->1251 yo", _koi8toansi, 0xA3, 0xB8},
        {"1251->866 dash", _ruansitooem, 0x97, '-'},
        {"1251->866 left quote", _ruansitooem, 0xAB, '"'},
        {"1252->850 left single quote", _ansitooem, 0x91, '`'},
        {"1252->850 acute accent", _ansitooem, 0xB4, '\''},
        {"1252->850 A-acute", _ansitooem, 0xC1, 0xB5},
        {"850->1252 A-acute", _oemtoansi, 0xB5, 0xC1},
        {"850->1252 corner left over", _oemtoansi, 0xB0, '+'},
        {"850->1252 A-grave pair first", _oemtoansi, 0xB7, 0xC0},
    };
    // Each case is one call f(in) that must give out. The cases fix the exact bytes that the
    // sweeps only constrain, such as the spare bytes chosen and the ASCII replacements, and a
    // failure prints `what`.
    for (const auto& c : cases) EXPECT_EQ(c.f(c.in), c.out) << c.what;
}

TEST(CodePageConversion, StringFormsConvertEveryByteAndMayWorkInPlace) {
    // "Privet, mir" in 866 with a block graphic and yo.
    const std::string oem = "\x8F\xE0\xA8\xA2\xA5\xE2, \xAC\xA8\xE0 \xB3 \xF1";
    const std::string ansi = "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0 : \xB8";
    // The block graphic becomes ':' on the way to 1251, and ':' stays ':' on the way back, so only
    // the letters make the round trip.
    EXPECT_EQ(conv(strruoemtoansi, oem), ansi);
    EXPECT_EQ(conv(strruansitooem, ansi), "\x8F\xE0\xA8\xA2\xA5\xE2, \xAC\xA8\xE0 : \xF1");
    // Letters come back; a block graphic goes over as itself (866 0xB3 is
    // KOI8-R 0x81).
    const std::string words = "\x8F\xE0\xA8\xA2\xA5\xE2, \xAC\xA8\xE0 \xF1";
    // words leaves out the block graphic, so every pair must reproduce it exactly.
    EXPECT_EQ(conv(strkoi8tooem, conv(stroemtokoi8, words)), words);
    EXPECT_EQ(conv(strisotooem, conv(stroemtoiso, words)), words);
    EXPECT_EQ(conv(strmactooem, conv(stroemtomac, words)), words);
    EXPECT_EQ(conv(strrumactooem, conv(strruoemtomac, words)), words);
    EXPECT_EQ(conv(stroemtokoi8, "\xB3"), "\x81");
    EXPECT_EQ(conv(strkoi8toansi, conv(stransitokoi8, ansi)), ansi);
    EXPECT_EQ(conv(strisotoansi, conv(stransitoiso, ansi)), ansi);
    // The typographic quotes become ASCII; the byte between them goes to 850 here and back to 1252
    // in the next line.
    EXPECT_EQ(conv(stransitooem,
                   "\x93"
                   "caf\xE9\x94"),
              "\"caf\x82\"");
    EXPECT_EQ(conv(stroemtoansi, "caf\x82"), "caf\xE9");

    char text[] = "\xCF\xF0\xE8";
    // Source and destination are the same buffer: the conversion works in place and returns the
    // end, three bytes on.
    char* end = strruansitooem(text, text);
    EXPECT_EQ(end, text + 3);
    EXPECT_STREQ(text, "\x8F\xE0\xA8");

    char empty[1] = {'\0'};
    // An empty string returns its own start, where its NUL is.
    EXPECT_EQ(stroemtoansi(empty, empty), empty);
}

// ---- classes and case ----

TEST(CodePageClasses, ClassesOfSingleBytes) {
    struct Case {
        const char* what;
        int16_t (*f)(int);
        unsigned ch;
        int16_t want;
    } cases[] = {
        {"_isspace VT", _isspace, 0x0B, 1},
        {"_isspace 0xA0", _isspace, 0xA0, 0},
        {"_iscntrl DEL", _iscntrl, 0x7F, 1},
        {"_iscntrl 0x80", _iscntrl, 0x80, 0},
        {"_isxdigit F", _isxdigit, 'F', 1},
        {"_isxdigit g", _isxdigit, 'g', 0},
        {"_isalpha 0x84", _isalpha, 0x84, 0},
        {"_isupper Z", _isupper, 'Z', 1},
        {"_isupper A-umlaut is not ASCII", _isupper, 0x8E, 0},
        {"_isdigit 9", _isdigit, '9', 1},
        {"_isdigit superscript two", _isdigit, 0xFD, 0},
        {"_isalnum z", _isalnum, 'z', 1},
        {"_isalnum a-umlaut", _isalnum, 0x84, 0},
        {"isoemupper O-umlaut", isoemupper, 0x99, 1},
        {"isoemupper o-umlaut", isoemupper, 0x94, 0},
        {"isoemlower o-umlaut", isoemlower, 0x94, 1},
        {"isoemlower 0x8C (i-circ)", isoemlower, 0x8C, 1},
        {"isoemupper 0x8C (OE)", isoemupper, 0x8C, 1},
        {"isoemalpha pound sign is oe", isoemalpha, 0x9C, 1},
        {"isoemalpha A-acute is not", isoemalpha, 0xB5, 0},
        {"isoemalnum digit", isoemalnum, '7', 1},
        {"isansialpha s-caron is not", isansialpha, 0x9A, 0},
        {"isansialpha z-caron is not", isansialpha, 0x9E, 0},
        {"isansialpha y-diaeresis is not", isansialpha, 0xFF, 0},
        {"isansiupper sharp s", isansiupper, 0xDF, 1},
        {"isansialnum digit", isansialnum, '5', 1},
        {"isansialnum e-acute", isansialnum, 0xE9, 1},
        {"isansialnum superscript two", isansialnum, 0xB2, 0},
        {"isansilower sharp s", isansilower, 0xDF, 1},
        {"isruoemupper Yo", isruoemupper, 0xF0, 1},
        {"isruoemlower Yo", isruoemlower, 0xF0, 1},
        {"isruoemupper yo", isruoemupper, 0xF1, 0},
        {"isruoemalpha 0xB0 block", isruoemalpha, 0xB0, 0},
        {"isruoemalpha 0xF2", isruoemalpha, 0xF2, 0},
        {"isruoemalpha ASCII", isruoemalpha, 'a', 0},
        {"isruoemalnum digit", isruoemalnum, '0', 1},
        {"isruansiupper Yo", isruansiupper, 0xA8, 1},
        {"isruansilower yo", isruansilower, 0xB8, 1},
        {"isruansilower ya", isruansilower, 0xFF, 1},
        {"isruansialpha 0xBF", isruansialpha, 0xBF, 0},
        {"isruansialnum 9", isruansialnum, '9', 1},
    };
    // Each function takes an int byte and returns 0 or 1. The underscore forms give 0 for every
    // tested byte above 0x7F, and 0xF0 counts as both upper and lower in the Russian OEM classes.
    for (const auto& c : cases) EXPECT_EQ(c.f(c.ch), c.want) << c.what;
}

TEST(CodePageClasses, CaseChanges) {
    struct Case {
        const char* what;
        unsigned char (*f)(int);
        unsigned in, out;
    } cases[] = {
        {"tooemupper 0x8C", tooemupper, 0x8C, 0xD7},
        {"tooemlower 0x8C", tooemlower, 0x8C, 0x9C},
        {"tooemupper sharp s", tooemupper, 0xE1, 0xE1},
        {"tooemupper c-cedilla", tooemupper, 0x87, 0x80},
        {"tooemlower C-cedilla", tooemlower, 0x80, 0x87},
        {"tooemupper leaves 866 letters", tooemupper, 0xE0, 0xE0},
        {"toruoemupper ASCII unchanged", toruoemupper, 'a', 'a'},
        {"toruoemupper a", toruoemupper, 0xA0, 0x80},
        {"toruoemupper r", toruoemupper, 0xE0, 0x90},
        {"toruoemupper ya", toruoemupper, 0xEF, 0x9F},
        {"toruoemupper yo", toruoemupper, 0xF1, 0xF0},
        {"toruoemlower P", toruoemlower, 0x8F, 0xAF},
        {"toruoemlower R", toruoemlower, 0x90, 0xE0},
        {"toruoemlower Yo", toruoemlower, 0xF0, 0xF1},
        {"toruoemlower ASCII unchanged", toruoemlower, 'A', 'A'},
        {"toruansiupper ASCII", toruansiupper, 'a', 'A'},
        {"toruansiupper ya", toruansiupper, 0xFF, 0xDF},
        {"toruansiupper yo", toruansiupper, 0xB8, 0xA8},
        {"toruansilower Yo", toruansilower, 0xA8, 0xB8},
        {"toruansilower YA", toruansilower, 0xDF, 0xFF},
        {"toansiupper z-caron kept", toansiupper, 0x9E, 0x9E},
        {"toansiupper division kept", toansiupper, 0xF7, 0xF7},
        {"toansiupper y-diaeresis", toansiupper, 0xFF, 0x9F},
        {"toansiupper s-caron", toansiupper, 0x9A, 0x8A},
        {"toansiupper oe", toansiupper, 0x9C, 0x8C},
        {"toansilower multiplication kept", toansilower, 0xD7, 0xD7},
        {"toansilower sharp s", toansilower, 0xDF, 0xDF},
        {"toansilower Y-diaeresis", toansilower, 0x9F, 0xFF},
        {"__toupper 0xE0 unchanged", __toupper, 0xE0, 0xE0},
        {"__tolower Z", __tolower, 'Z', 'z'},
    };
    // Bytes outside a function's alphabet come back unchanged, as the "kept" cases show. The
    // Russian OEM functions leave ASCII alone, while the Russian ANSI ones also change ASCII case.
    for (const auto& c : cases) EXPECT_EQ(c.f(c.in), c.out) << c.what;
}

TEST(CodePageClasses, RussianOemCaseIsABijectionOnTheAlphabet) {
    for (unsigned b = 0; b < 256; ++b) {
        // 0xF0 is skipped because it is both upper and lower in these classes. Every other small
        // letter must map to a capital that maps back, and every non-letter must map to itself.
        if (isruoemlower(b) && b != 0xF0) {
            unsigned up = toruoemupper(b);
            EXPECT_TRUE(isruoemupper(up)) << b;
            EXPECT_EQ(toruoemlower(up), b) << b;
        }
        if (!isruoemalpha(b)) {
            EXPECT_EQ(toruoemupper(b), b) << b;
            EXPECT_EQ(toruoemlower(b), b) << b;
        }
    }
}

TEST(CodePageClasses, InPlaceStringCaseAcceptsNull) {
    // A null string comes back as null.
    EXPECT_EQ(stroemupr(nullptr), nullptr);
    EXPECT_EQ(strruoemlwr(nullptr), nullptr);
    EXPECT_EQ(__strupr(nullptr), nullptr);

    struct Case {
        char* (*f)(char*);
        const char* in;
        const char* out;
    } cases[] = {
        {stroemupr,
         "stra\xE1"
         "e \x84pfel \xA0",
         "STRA\xE1"
         "E \x8E"
         "PFEL \xA0"},
        {stroemlwr, "\x8E\x99\x9A \x80", "\x84\x94\x81 \x87"},
        {strruoemupr, "\xA0\xE0\xF1 ab", "\x80\x90\xF0 ab"},
        {strruoemlwr, "\x80\x90\xF0 AB", "\xA0\xE0\xF1 AB"},
        {strruansiupr, "\xE0\xFF\xB8 ab", "\xC0\xDF\xA8 AB"},
        {strruansilwr, "\xC0\xDF\xA8 AB", "\xE0\xFF\xB8 ab"},
        {stransiupr, "\xE9t\xE9 \xFF", "\xC9T\xC9 \x9F"},
        {stransilwr, "\xC9T\xC9 \x8C", "\xE9t\xE9 \x9C"},
        {__strupr, "abc \x84", "ABC \x84"},
        {__strlwr, "ABC \x8E", "abc \x8E"},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        // Each function converts in place and returns its argument.
        EXPECT_EQ(c.f(s.data()), s.data());
        EXPECT_EQ(s, c.out) << c.in;
    }
}

TEST(CodePageClasses, LanguageAndCodeChooseTheClass) {
    struct Case {
        unsigned ch;
        const char* language;
        int16_t code;
        int16_t alpha, upper, lower;
    } cases[] = {
        {0x84, "DE", 0, 1, 0, 1},    // a-umlaut in 850
        {0x84, "RU", 0, 1, 1, 0},    // capital DE in 866
        {0x84, "ruen", 0, 1, 1, 0},  // a direction counts as its first language
        {0xE4, "DE", 1, 1, 0, 1},    // a-umlaut in 1252
        {0xC4, "RU", 1, 1, 1, 0},    // capital DE in 1251
        {0x84, "EN", 2, 0, 0, 0},    // plain ASCII
        {'q', "RU", 0, 0, 0, 0},     // the Russian classes know no ASCII letters
        {'q', "RU", 5, 1, 0, 1},    {'Q', nullptr, 0, 1, 1, 0},
    };
    // Code 0 picks the language's OEM page, code 1 its ANSI page and code 2 plain ASCII; a null
    // language with code 0 still knows the ASCII capital.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.ch << " " << (c.language ? c.language : "null") << " " << c.code);
        EXPECT_EQ(ischalpha(c.ch, c.language, c.code), c.alpha);
        // ischalpha and IsUCharAlpha must agree on every case.
        EXPECT_EQ(IsUCharAlpha(c.ch, c.language, c.code), c.alpha);
        EXPECT_EQ(ischupper(c.ch, c.language, c.code), c.upper);
        EXPECT_EQ(ischlower(c.ch, c.language, c.code), c.lower);
    }
}

TEST(CodePagePunctuation, CodeDecidesTheTypographicBytes) {
    struct Case {
        int16_t (*f)(int, int16_t);
        unsigned ch;
        int16_t oem, ansi;
    } cases[] = {
        {iscomma, ',', 1, 1},       {iscomma, 0x82, 0, 1},      {isdash, '-', 1, 1},
        {isdash, 0x96, 0, 1},       {isdash, 0x97, 0, 1},       {isdash, 0xAD, 0, 1},
        {isapostrophe, '\'', 1, 1}, {isapostrophe, '`', 1, 1},  {isapostrophe, 0x91, 0, 1},
        {isapostrophe, 0x92, 0, 1}, {isapostrophe, 0xB4, 0, 1}, {isqmark, '"', 1, 1},
        {isqmark, 0x84, 0, 1},      {isqmark, 0x93, 0, 1},      {isqmark, 0x94, 0, 1},
        {isqmark, 0xAB, 0, 1},      {isqmark, 0xBB, 0, 1},      {isqmark, '\'', 0, 0},
        {ischpunct, ' ', 1, 1},     {ischpunct, '\n', 1, 1},    {ischpunct, 'a', 0, 0},
        {ischpunct, '5', 0, 0},     {ischpunct, 0x84, 0, 1},    {ischpunct, 0xE4, 0, 0},
        {ischpunct, 0xB0, 1, 1},    {ischpunct, 0xF1, 0, 0},    {ischpunct, 0xB8, 1, 0},
    };
    for (const auto& c : cases) {
        // The second argument is the code, 0 for OEM and 1 for ANSI; every typographic byte in the
        // table counts only under 1.
        EXPECT_EQ(c.f(c.ch, 0), c.oem) << c.ch;
        EXPECT_EQ(c.f(c.ch, 1), c.ansi) << c.ch;
    }
}

TEST(CodePagePunctuation, SourceTestsUseTheOemInternalCode) {
    // The Source functions must equal the code 0 functions for all 256 bytes, which needs the
    // internal code to be 0. IsSourceQmark counts only the ASCII double quote.
    EXPECT_EQ(fw_codr_get_internal_code(), 0);
    for (unsigned b = 0; b < 256; ++b) {
        EXPECT_EQ(IsSourcePunct(b), ischpunct(b, 0)) << b;
        EXPECT_EQ(IsSourceComma(b), iscomma(b, 0)) << b;
        EXPECT_EQ(IsSourceDash(b), isdash(b, 0)) << b;
        EXPECT_EQ(IsSourceApostrophe(b), isapostrophe(b, 0)) << b;
        EXPECT_EQ(IsSourceQmark(b), b == '"') << b;
    }
    // An accented Latin letter of 850 outside the Russian ranges is punctuation.
    EXPECT_EQ(IsSourcePunct(0xB7), 1);
    EXPECT_EQ(IsSourcePunct(0x84), 0);
}

// ---- special letters and folding ----

TEST(CodePageSpecial, IsLanguage) {
    struct Case {
        const char* code;
        const char* name;
        int16_t want;
    } cases[] = {
        {"DEEN", "DE", 'D'}, {"de", "DE", 'd'},  {"ruen", "RU", 'r'}, {"ENRU", "RU", 0},
        {"EN", "en", 'E'},   {"XY", "xy", 'X'},  {"XYZ", "XY", 0},    {"", "RU", 0},
        {"RU", "", 0},       {nullptr, "RU", 0}, {"RU", nullptr, 0},  {"R", "RU", 0},
    };
    // In these cases the result is the first byte of `code`, in its own case, when the code's
    // first two letters match `name` regardless of case. A later pair never counts, and a null,
    // empty, one-letter or three-letter code gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(fw_codr_is_language(c.code, c.name), c.want)
            << (c.code ? c.code : "null") << "/" << (c.name ? c.name : "null");
}

TEST(CodePageSpecial, SpecialLettersAndBaseMembers) {
    struct Case {
        unsigned ch;
        const char* language;
        int16_t special;
        unsigned base;
    } cases[] = {
        {0xF1, "RU", 0xF1, 0xA5}, {0xF1, "RUEN", 0xF1, 0xA5}, {0xF0, "RU", 0, 0xF0},
        {0xA5, "RU", 0, 0xA5},    {0x84, "DE", 0x84, 'a'},    {0x8E, "DEEN", 0x8E, 'a'},
        {0x99, "DE", 0x99, 'o'},  {0x81, "DE", 0x81, 'u'},    {0x9A, "de", 0x9A, 'u'},
        {0xE1, "DE", 0xE1, 's'},  {'S', "DE", 0, 's'},        {'A', "DE", 0, 'a'},
        {'O', "DE", 0, 'o'},      {'U', "DE", 0, 'u'},        {'B', "DE", 0, 'B'},
        {'e', "DE", 0, 'e'},      {0x84, "EN", 0, 0x84},      {0x84, "RU", 0, 0x84},
        {0xF1, "DE", 0, 0xF1},    {0x84, nullptr, 0, 0x84},   {0, "DE", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ch << " " << (c.language ? c.language : "null"));
        // fw_codr_is_spec_char gives the byte back for a special letter of the language and 0
        // otherwise. fw_codr_base_member folds a special letter to its base letter and, for
        // German, also lowers the capitals A, O, U and S, while 'B' and the bytes of other
        // languages stay.
        EXPECT_EQ(fw_codr_is_spec_char(c.ch, c.language), c.special);
        EXPECT_EQ(fw_codr_base_member(c.ch, c.language), c.base);
    }
}

TEST(CodePageSpecial, CreateSpecialLetters) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Ma\"d",
         "M\x84"
         "d"},
        {"A\"O\"U\"", "\x8E\x99\x9A"},
        {"fu\"r o\"l", "f\x81r \x94l"},
        {"StraSse",
         "Stra\xE1"
         "e"},
        {"strasse", "strasse"},
        {"SS", "SS"},
        {"e\"", "e\""},
        {"a\"\"", "\x84\""},
        {"\"", "\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        char buf[32];
        // The output is NUL-terminated and the returned end points at that NUL. A letter followed
        // by a double quote becomes its special letter only where it has one, and of the tested
        // pairs only "Ss" becomes the sharp s.
        char* end = fw_codr_create_spec_chars(buf, c.in, "DE");
        ASSERT_NE(end, nullptr) << c.in;
        EXPECT_STREQ(buf, c.out) << c.in;
        EXPECT_EQ(end, buf + std::strlen(c.out)) << c.in;
        // The output is never longer, so it may overwrite its source.
        std::string s = c.in;
        fw_codr_create_spec_chars(s.data(), s.c_str(), "DEEN");
        EXPECT_STREQ(s.c_str(), c.out) << c.in;
    }
    char buf[8] = "keep";
    // Non-German languages, a null language and null pointers all give null, and buf keeps its old
    // text.
    EXPECT_EQ(fw_codr_create_spec_chars(buf, "a\"", "EN"), nullptr);
    EXPECT_EQ(fw_codr_create_spec_chars(buf, "a\"", "RU"), nullptr);
    EXPECT_EQ(fw_codr_create_spec_chars(buf, "a\"", nullptr), nullptr);
    EXPECT_EQ(fw_codr_create_spec_chars(buf, nullptr, "DE"), nullptr);
    EXPECT_EQ(fw_codr_create_spec_chars(nullptr, "a\"", "DE"), nullptr);
    EXPECT_STREQ(buf, "keep");
}

TEST(CodePageSpecial, YoBecomesYeInPlace) {
    char oem[] = "\xF1\xA6 \xF0\xA6";
    // Only the small letter is replaced; the capital stays, and a null string is accepted.
    fw_codr_oem_ee(oem);
    EXPECT_STREQ(oem, "\xA5\xA6 \xF0\xA6");
    char ansi[] = "\xB8\xE6 \xA8\xE6";
    fw_codr_ansi_ee(ansi);
    EXPECT_STREQ(ansi, "\xE5\xE6 \xA8\xE6");
    fw_codr_oem_ee(nullptr);
    fw_codr_ansi_ee(nullptr);
}

TEST(CodePageSpecial, ExpansionsCountAndStayInTheBuffer) {
    struct Case {
        int16_t (*f)(const char*, char*, size_t);
        const char* in;
        size_t size;
        const char* out;
        int16_t count;
    } cases[] = {
        {fw_codr_oem_ss,
         "Stra\xE1"
         "e",
         16, "Strasse", 1},
        {fw_codr_oem_ss, "\xE1\xE1", 16, "ssss", 2},
        {fw_codr_oem_ss, "abc", 16, "abc", 0},
        {fw_codr_ansi_ss,
         "Stra\xDF"
         "e \xDE",
         16, "Strasse \xDE", 1},
        {fw_codr_ansi_oe,
         "\x9C"
         "uvre \x8C",
         16, "oeuvre \x8C", 1},
        // Cut at the buffer's end; a pair is never split.
        {fw_codr_oem_ss,
         "Stra\xE1"
         "e",
         7, "Strass", 1},
        {fw_codr_oem_ss,
         "Stra\xE1"
         "e",
         6, "Stra", 0},
        {fw_codr_ansi_oe, "\x9C\x9C", 4, "oe", 1},
        {fw_codr_ansi_oe, "\x9C", 1, "", 0},
    };
    for (const auto& c : cases) {
        // Four '#' bytes past `size` catch any write beyond the stated size.
        std::vector<char> buf(c.size + 4, '#');
        // The size includes the NUL. With 7, "Strass" and its NUL fill it and the last letter is
        // dropped. With 6, the pair would need bytes 4 and 5 plus a NUL at byte 6, so it is left
        // out and the count is 0.
        EXPECT_EQ(c.f(c.in, buf.data(), c.size), c.count) << c.in << " " << c.size;
        EXPECT_STREQ(buf.data(), c.out) << c.in << " " << c.size;
        for (size_t i = c.size; i < buf.size(); ++i) EXPECT_EQ(buf[i], '#') << "wrote past the end";
    }
    char none = '#';
    // A size of 0 writes nothing, not even a NUL.
    EXPECT_EQ(fw_codr_oem_ss("\xE1", &none, 0), 0);
    EXPECT_EQ(none, '#');
}

TEST(CodePageSpecial, AccentCompareOfFirstBytes) {
    struct Case {
        const char* p;
        const char* q;
        const char* language;
        int want;
    } cases[] = {
        {"a", "b", "DE", 'a' - 'b'},
        {"\x84", "z", "DE", 0x84},  // special sorts after plain
        {"z", "\x84", "DE", -0x84},
        {"\x84", "\x94", "DE", 3 - 26},  // both special: index order
        {"\xE1", "\x81", "DE", 32 - 37},
        {"\x8E", "\x84", "DE", 0x8E - 0x84},  // a capital has no index position
        {"\x84", "z", "RU", 0x84 - 'z'},
        {"\x84", "z", "EN", 0x84 - 'z'},
        {"\xF1", "\xA5", "R", 0xF1 - 0xA5},
    };
    // Two plain bytes give their difference. A special letter against a plain one gives the
    // special byte, negated when it is the second, and two special ones give their difference in
    // latin_index_order (3 - 26 here). Under other languages or a one-letter code the raw
    // difference is returned.
    for (const auto& c : cases)
        EXPECT_EQ(fw_codr_accompare(c.p, c.q, c.language), c.want)
            << c.p << "/" << c.q << " " << c.language;
}

TEST(CodePageSpecial, FoldedCompareStoresTheFirstTie) {
    int16_t tie = 0;
    // Special letters fold to their base before comparing, so 0x84 equals 'a'; the tie stores the
    // index-order difference, 3 - 0.
    EXPECT_EQ(fw_codr_taccompare("\x84", "a", "DE", &tie), 0);
    EXPECT_EQ(tie, 3);
    // Only a zero tie is replaced.
    EXPECT_EQ(fw_codr_taccompare("a", "\x84", "DE", &tie), 0);
    EXPECT_EQ(tie, 3);
    tie = 0;
    // Folded, 0xE1 compares as 's' against 't'. The tie is the difference of their index
    // positions, 32 and 33.
    EXPECT_EQ(fw_codr_taccompare("\xE1", "t", "DE", &tie), 's' - 't');
    EXPECT_EQ(tie, 32 - 33);
    tie = 0;
    EXPECT_EQ(fw_codr_taccompare("b", "a", "DE", &tie), 1);
    EXPECT_EQ(tie, 0);  // no special letter: plain difference, tie untouched
    EXPECT_EQ(fw_codr_taccompare("\x84", "a", "RU", &tie), 0x84 - 'a');
    EXPECT_EQ(tie, 0);
}

// ---- index orders ----

TEST(CodePageIndex, LatinAndRussianPositions) {
    // Each pair of index functions must invert each other over its whole range: 43 Latin positions
    // and 32 Russian ones.
    for (int pos = 0; pos < 43; ++pos) EXPECT_EQ(lat_oem_abc_index(lat_oem_index_abc(pos)), pos);
    for (int pos = 0; pos < 32; ++pos) EXPECT_EQ(ru_oem_abc_index(ru_oem_index_abc(pos)), pos);
    struct Case {
        int16_t (*f)(int);
        unsigned ch;
        int16_t want;
    } cases[] = {
        {lat_oem_abc_index, 'A', 43},  {lat_oem_abc_index, 0x9C, 27}, {lat_oem_abc_index, 0, 43},
        {lat_oem_abc_index, 0x8E, 43}, {lat_oem_abc_index, 'z', 42},  {ru_oem_abc_index, 0xF1, 33},
        {ru_oem_abc_index, 0xF0, 32},  {ru_oem_abc_index, 0x80, 32},  {ru_oem_abc_index, 0, 32},
        {ru_oem_abc_index, 0xAF, 15},  {ru_oem_abc_index, 0xE0, 16},  {ru_oem_abc_index, 0xEF, 31},
    };
    // A byte outside the order maps to the count, 43 or 32, and Russian 0xF1 maps one past it, to
    // 33. A position outside the range maps back to 0.
    for (const auto& c : cases) EXPECT_EQ(c.f(c.ch), c.want) << c.ch;
    EXPECT_EQ(lat_oem_index_abc(43), 0);
    EXPECT_EQ(lat_oem_index_abc(-1), 0);
    EXPECT_EQ(ru_oem_index_abc(32), 0);
    EXPECT_EQ(ru_oem_index_abc(16), 0xE0);
}

// ---- language guessing ----

TEST(CodePageGuess, BufferAndWord) {
    struct Case {
        const char* text;
        int16_t length;
        const char* language;
        int16_t buf, word;
    } cases[] = {
        {"abc\xA0\xA1\xA2", 100, "ENRU", -1, 0},  // a tie
        {"ab\xA0\xA1\xA2", 100, "ENRU", 3, 3},
        {"abc\xA0\xA1", 100, "ENRU", 0, 0},
        {"12, 34.", 100, "ENRU", -1, -1},
        {"\x84\x84", 100, "DE", 2, 2},    // 866 comes first
        {"\x85\xB7", 100, "DE", -1, 0},   // 0xB7 is Latin for DE ...
        {"\x85\xB7", 100, "ENRU", 1, 1},  // ... but no letter for ENRU
        {"\x85\xB7", 100, nullptr, 1, 1},
        {"ab-c\xA0.\xA1'\xA2", 100, "ENRU", -1, 0},
        {"", 100, "ENRU", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // In these cases the buffer result is the number of Russian letters when they outnumber
        // the Latin ones, 0 when the Latin ones do, and -1 for a tie or no letters. The word form
        // differs only by giving 0 for a tie. Two Latin and three Russian letters give 3.
        EXPECT_EQ(fw_codr_is_buf_ru_language(c.text, c.length, c.language), c.buf);
        EXPECT_EQ(fw_word_is_rus_language(c.text, c.language), c.word);
    }
    // A null text or a zero length gives -1.
    EXPECT_EQ(fw_codr_is_buf_ru_language(nullptr, 10, "ENRU"), -1);
    EXPECT_EQ(fw_word_is_rus_language(nullptr, "ENRU"), -1);
    EXPECT_EQ(fw_codr_is_buf_ru_language("abc", 0, "ENRU"), -1);
}

TEST(CodePageGuess, BufferStopsAtItsLengthWithoutNul) {
    const char text[6] = {'\xA0', '\xA1', 'a', 'b', 'c', 'd'};  // no NUL
    // The first two bytes are Russian letters and the rest Latin. Length 2 or 3 keeps Russian
    // ahead (2 to 0, 2 to 1), 4 makes a 2-2 tie and 6 puts Latin ahead 4 to 2, so only the first
    // `length` bytes count.
    EXPECT_EQ(fw_codr_is_buf_ru_language(text, 2, "ENRU"), 2);
    EXPECT_EQ(fw_codr_is_buf_ru_language(text, 3, "ENRU"), 2);
    EXPECT_EQ(fw_codr_is_buf_ru_language(text, 4, "ENRU"), -1);
    EXPECT_EQ(fw_codr_is_buf_ru_language(text, 6, "ENRU"), 0);
}

// ---- dictionary lines ----

TEST(CodePageDictionary, RussianEnglishDirectionsConvertTheWholeLine) {
    const std::string oem = "house \xA4\xAE\xAC\x84 \x84\xF1";
    for (const char* dir : {"ENRU", "RUEN"}) {
        std::vector<char> a(oem.size() + 1), b(oem.size() + 1);
        // For Russian-English directions the dictionary conversion must match the plain
        // 866-to-1251 string conversion byte for byte.
        strdicoemtoansi(oem.c_str(), a.data(), dir);
        strruoemtoansi(oem.c_str(), b.data());
        EXPECT_STREQ(a.data(), b.data()) << dir;
        std::vector<char> back(oem.size() + 1);
        // The reverse must restore the line exactly and return its end.
        char* end = strdicansitooem(a.data(), back.data(), dir);
        EXPECT_EQ(end, back.data() + oem.size());
        EXPECT_EQ(std::string(back.data()), oem) << dir;
    }
}

TEST(CodePageDictionary, SpecialLettersFollowTheirWord) {
    struct Case {
        const char* oem;
        const char* language;
        const char* ansi;
    } cases[] = {
        // "DEEN": only "EN" counts, so no letter is special; 0x84 is Russian.
        {"\x84", "DEEN", "\xC4"},
        {"M\x84"
         "d",
         "DEEN",
         "M\xC4"
         "d"},
        // German: an umlaut after Latin letters is Latin ...
        {"M\x84"
         "dchen",
         "ENDE",
         "M\xE4"
         "dchen"},
        // ... after Russian letters Russian, and a tie decided by the next byte.
        {"\xA0\x84", "DE", "\xE0\xC4"},
        {"\x84"
         "a",
         "DE",
         "\xE4"
         "a"},
        {"\x84\xA0", "DE", "\xC4\xE0"},
        {"\x84", "DE", "\xC4"},
        {"\x84 ", "DE", "\xC4 "},
        // A blank starts a new word; '-' does not.
        {"ab \x84"
         "a",
         "DE",
         "ab \xE4"
         "a"},
        {"\xA0\xA0 \x84"
         "a",
         "DE",
         "\xE0\xE0 \xE4"
         "a"},
        {"\xA0-\x84", "DE", "\xE0-\xC4"},
        {"a1\x84", "DE", "a1\xE4"},
        // Russian yo with "RU" as the part after the first two letters.
        {"\xF1", "ENRU", "\xB8"},
        // After Latin letters yo is read as 850, where 0xF1 is the
        // plus-minus sign.
        {"ab\xF1", "DERU", "ab\xB1"},
        // No language: nothing is special; box graphics become ASCII.
        {"\xA0 \xB3 a", nullptr, "\xE0 : a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oem);
        // The conversion is byte for byte, so the input's length plus one is enough; end must
        // point at the NUL.
        std::vector<char> out(std::strlen(c.oem) + 1);
        char* end = strdicoemtoansi(c.oem, out.data(), c.language);
        EXPECT_STREQ(out.data(), c.ansi);
        EXPECT_EQ(end, out.data() + std::strlen(c.ansi));
    }
}

TEST(CodePageDictionary, AnsiLinesBackToOem) {
    struct Case {
        const char* ansi;
        const char* language;
        const char* oem;
    } cases[] = {
        {"M\xE4"
         "dchen \xE4\xE4",
         "ENDE",
         "M\x84"
         "dchen \xA4\xA4"},
        {"\xE0\xE4", "DE", "\xA0\xA4"},
        {"\xE4"
         "a",
         "DE",
         "\x84"
         "a"},
        {"\x93"
         "ab\x94",
         "DE", "\"ab\""},
        {"\xE4", "DEEN", "\xA4"},
        {"ab\xB8", "DERU", "ab\xF1"},
        {"x\x96\xE4", "DE", "x-\x84"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ansi);
        std::string s = c.ansi;
        // Source and destination are the same string, so the dictionary conversion to OEM must
        // also work in place.
        char* end = strdicansitooem(s.c_str(), s.data(), c.language);  // in place
        EXPECT_STREQ(s.c_str(), c.oem);
        EXPECT_EQ(end, s.data() + std::strlen(c.oem));
    }
}

}  // namespace
