/*
 * Checks the code-page letter helpers: accent-folding string compares for German and Russian, the
 * vowel and consonant sets with the Russian voiced and voiceless pairs, and the table of language
 * codes with its lookups. Each compare case names the language that selects the folding and
 * expects an exact return value, so a change in which bytes are subtracted shows up, not just a
 * change in sign. Bytes above 0x7F are code-page letters as the case labels name them.
 */
#include "text/letters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "text/codepage.h"

namespace {

// ---- compares ----

struct CompareCase {
    const char* what;
    const char* a;
    const char* b;
    const char* language;
    // want is the exact result, the difference of the first unequal pair of bytes after folding,
    // e.g. 'B' - 'b' = 66 - 98 = -32, so the plain compare leaves case alone.
    int want;
};

TEST(AccentCompare, FoldingCompares) {
    // The same bytes give 0 under DE but 0x81 - 'u' = 129 - 117 = 12 under RU and EN, so the
    // language alone decides whether umlauts and sharp s fold to their base letters.
    const CompareCase cases[] = {
        {"capital B does not fold", "B\x84r", "bar", "DE", 'B' - 'b'},
        {"capital A folds", "Apfel", "apfel", "DE", 0},
        {"u-umlaut folds to u", "f\x81r", "fur", "DE", 0},
        {"Russian: byte difference", "f\x81r", "fur", "RU", 0x81 - 'u'},
        {"English: no folding", "f\x81r", "fur", "EN", 0x81 - 'u'},
        {"sharp s folds to s",
         "Stra\xE1"
         "e",
         "strase", "DE", 0},
        {"capital umlaut folds", "\x99l", "ol", "DE", 0},
        {"shorter first", "ab", "abc", "DE", -'c'},
        {"non-letter stops the walk", "a-b", "a b", "DE", '-' - ' '},
        {"Russian yo is no Latin letter", "\xF1", "\xA5", "DE", 0xF1 - 0xA5},
        {"equal", "gleich", "gleich", "DE", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stroemacmp(c.a, c.b, c.language), c.want) << c.what;
    }
}

// Results here are differences of upper-cased bytes, as 'C' - 'D' = -1 for "abc" against "ABD". In
// "STRASSE" against the sharp-s spelling, the sharp s folds to a single s, so the sixth letters S
// and E differ and give 83 - 69 = 14. Under RU the compare switches to the 866 rules instead of
// the German folding.
TEST(AccentCompare, CaseFoldingCompares) {
    const CompareCase cases[] = {
        {"STRASSE after strasse", "STRASSE",
         "stra\xE1"
         "e",
         "DE", 'S' - 'E'},
        {"case ignored",
         "\x8E"
         "PFEL",
         "\x84"
         "pfel",
         "DE", 0},
        {"B and b equal", "B\x84r", "bar", "DE", 0},
        {"difference of capitals", "abc", "ABD", "DE", 'C' - 'D'},
        {"Russian uses the 866 compare", "\x80\xA1", "\xA0\x81", "RU", 0},
        {"Russian 866 difference", "\x80", "\xA1", "RU", 0x80 - 0x81},
    };
    for (const auto& c : cases) EXPECT_EQ(stroemaicmp(c.a, c.b, c.language), c.want) << c.what;
}

// A count of 5 stops before "r" against "n", while 6 reaches them and gives 'r' - 'n' = 4. A NUL
// in the first string ends the walk early, so "ab" against "abc" gives -'c' = -99 plain and -'C' =
// -67 without case.
TEST(AccentCompare, BoundedFoldingCompares) {
    struct Case {
        const char* what;
        const char* a;
        const char* b;
        size_t length;
        const char* language;
        // plain is the expected result of stroemancmp and nocase that of stroemanicmp, for the
        // same inputs.
        int plain, nocase;
    } cases[] = {
        {"within the length", "h\x84user", "hausen", 5, "DE", 0, 0},
        {"beyond the length", "h\x84user", "hausen", 6, "DE", 'r' - 'n', 'R' - 'N'},
        {"length 0", "x", "y", 0, "DE", 0, 0},
        {"NUL of the first string ends", "ab", "abc", 5, "DE", -'c', -'C'},
        {"all bytes fold, letters or not",
         "\x9A"
         "ber",
         "uber", 4, "DE", 0, 0},
        {"case", "Kern", "kern", 4, "DE", 'K' - 'k', 0},
        {"Russian: plain bytes", "\xA0\xA1", "\xA0\xA2", 2, "RU", -1, -1},
        {"Russian no case", "\x80\xA1", "\xA0\x81", 2, "RU", 0x80 - 0xA0, 0},
        {"small de folds as DE", "h\x84user", "hausen", 5, "de", 0, 0},
        {"small ru folds yo to ye", "\xF1", "\xA5", 1, "ru", 0, 0},
        {"small ru: umlauts stay", "\x84", "a", 1, "ru", 0x84 - 'a', 0x8E - 'A'},
        {"no language: nothing folds", "\x84", "a", 1, nullptr, 0x84 - 'a', 0x8E - 'A'},
        {"empty language: nothing folds", "\xF1", "\xA5", 1, "", 0xF1 - 0xA5, 0xF1 - 0xA5},
    };
    // The language code is accepted in lower case, while a null or empty language turns folding
    // off; the case-insensitive form still upper-cases the umlaut there, as the 0x8E - 'A' results
    // show.
    for (const auto& c : cases) {
        EXPECT_EQ(stroemancmp(c.a, c.b, c.length, c.language), c.plain) << c.what;
        EXPECT_EQ(stroemanicmp(c.a, c.b, c.length, c.language), c.nocase) << c.what;
    }
}

// These OEM compares take no language and only change case without folding accents, so "\x81"
// against "u" stays 0x9A - 'U' = 154 - 85 = 69.
TEST(AccentCompare, OemCaseInsensitiveCompares) {
    // oe and i-circumflex share 0x8C, so upper-casing twice makes them equal.
    EXPECT_EQ(stroemnicmp("\x9C", "\x8C", 1), 0);
    // The unbounded form upper-cases once, so the pair that the bounded form makes equal stays
    // different here.
    EXPECT_NE(stroemicmp("\x9C", "\x8C"), 0);
    EXPECT_EQ(stroemnicmp("\x9C", "\xD7", 1), 0);

    struct Case {
        const char* a;
        const char* b;
        int icmp;
    } cases[] = {
        {"\x84rger",
         "\x8E"
         "RGER",
         0},
        {"abc", "ABD", 'C' - 'D'},
        {"a.b", "A,B", '.' - ','},
        {"\x81", "\x9A", 0},
        {"\x81", "u", 0x9A - 'U'},
        {"", "", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(stroemicmp(c.a, c.b), c.icmp) << c.a;
    // Three bytes leave X and Y unseen; four reach them and give 'X' - 'Y' = -1.
    EXPECT_EQ(stroemnicmp("abcX", "ABCY", 3), 0);
    EXPECT_EQ(stroemnicmp("abcX", "ABCY", 4), 'X' - 'Y');
}

// Only Russian letters are upper-cased, so ASCII "ab" against "AB" keeps 'a' - 'A' = 32, while
// unequal Russian bytes are reported as the difference of their capitals.
TEST(AccentCompare, RussianCaseInsensitiveCompares) {
    struct Case {
        const char* a;
        const char* b;
        int icmp;
    } cases[] = {
        {"\xAC\xA8\xE0", "\x8C\x88\x90", 0},    // mir / MIR
        {"\xF1\xA6", "\xF0\x86", 0},            // yo folds to Yo
        {"\xA0\xA1", "\x80\x82", 0x81 - 0x82},  // compared as capitals
        {"ab", "AB", 'a' - 'A'},                // ASCII letters are not Russian
    };
    for (const auto& c : cases) EXPECT_EQ(strruoemicmp(c.a, c.b), c.icmp) << c.a;
    // A count of 2 covers only the Russian pair; 3 reaches x and y.
    EXPECT_EQ(strruoemnicmp("\xA0\xA1x", "\x80\x81y", 2), 0);
    EXPECT_EQ(strruoemnicmp("\xA0\xA1x", "\x80\x81y", 3), 'x' - 'y');
}

// ---- letter sets ----

TEST(LetterSets, SizesOfTheSets) {
    // The sets are NUL-terminated strings, so strlen gives their sizes: the German vowels are the
    // 6 English ones plus 3 umlauts at offsets 6 to 8, and the German consonants hold the same
    // letters as the English ones.
    EXPECT_EQ(std::strlen(GetEnVowel()), 6u);
    EXPECT_EQ(std::strlen(GetEnConsonant()), 20u);
    EXPECT_EQ(std::strlen(GetDeVowel()), 9u);
    EXPECT_STREQ(GetDeConsonant(), GetEnConsonant());
    EXPECT_EQ(std::strlen(GetRuVowel()), 11u);
    EXPECT_EQ(std::strlen(GetRuConsonant()), 21u);
    // Spot members: the German umlauts, Russian short i first, hard sign last.
    EXPECT_STREQ(GetDeVowel() + 6, "\x84\x81\x94");
    EXPECT_EQ(static_cast<unsigned char>(GetRuVowel()[0]), 0xA9);
    EXPECT_EQ(static_cast<unsigned char>(GetRuConsonant()[20]), 0xEA);
    // Every English letter is a vowel or a consonant, never both.
    for (int c = 'a'; c <= 'z'; ++c) EXPECT_EQ(!IsEnVowel(c) + !IsEnConsonant(c), 1) << char(c);
    // The Russian alphabet without yo: 11 vowels + 21 consonants = 32, disjoint.
    for (int pos = 0; pos < 32; ++pos) {
        int c = ru_oem_index_abc(pos);
        // Each letter must fall in exactly one set: the sum of the two negated results is 1 only
        // when one test hits and the other misses. ru_oem_index_abc turns an alphabet position 0
        // to 31 into its byte.
        EXPECT_EQ(!IsRuVowel(c) + !IsRuConsonant(c), 1) << pos;
    }
}

// A membership test returns the letter itself on a hit and 0 on a miss, and capitals are no
// members. Yo stays out of the Russian sets, and the voiced and voiceless tests follow their own
// lists, so zh and kh fall in neither while shch counts as voiced.
TEST(LetterSets, Membership) {
    struct Case {
        const char* what;
        // A function pointer lets one table hold every membership test, since they share the
        // int16_t(int) signature.
        int16_t (*f)(int);
        unsigned ch;
        int16_t want;
    } cases[] = {
        {"y is an English vowel", IsEnVowel, 'y', 'y'},
        {"capitals are no members", IsEnVowel, 'A', 0},
        {"NUL", IsEnVowel, 0, 0},
        {"NUL consonant", IsRuConsonant, 0, 0},
        {"o-umlaut German vowel", IsDeVowel, 0x94, 0x94},
        {"capital umlaut", IsDeVowel, 0x99, 0},
        {"German consonant", IsDeConsonant, 'z', 'z'},
        {"short i is a Russian vowel", IsRuVowel, 0xA9, 0xA9},
        {"soft sign is a Russian vowel", IsRuVowel, 0xEC, 0xEC},
        {"yo is not in the sets", IsRuVowel, 0xF1, 0},
        {"capital A is no member", IsRuVowel, 0x80, 0},
        {"hard sign consonant", IsRuConsonant, 0xEA, 0xEA},
        {"zh is not voiced here", IsRuVoicedConsonant, 0xA6, 0},
        {"shch counts as voiced", IsRuVoicedConsonant, 0xE9, 0xE9},
        {"sh voiceless", IsRuVoiceLessConsonant, 0xE8, 0xE8},
        {"kh not voiceless here", IsRuVoiceLessConsonant, 0xE5, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.f(c.ch), c.want) << c.what;
}

// The conversions map both ways between the six pairs and leave a letter already on the target
// side unchanged, so applying one twice gives the same result.
TEST(LetterSets, VoicedAndVoicelessPartners) {
    // z-s, b-p, d-t, g-k, v-f, shch-sh
    const unsigned voiced[] = {0xA7, 0xA1, 0xA4, 0xA3, 0xA2, 0xE9};
    const unsigned voiceless[] = {0xE1, 0xAF, 0xE2, 0xAA, 0xE4, 0xE8};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ToRuVoiceLessConsonant(voiced[i]), voiceless[i]) << i;
        EXPECT_EQ(ToRuVoicedConsonant(voiceless[i]), voiced[i]) << i;
        EXPECT_EQ(ToRuVoiceLessConsonant(voiceless[i]), voiceless[i]) << i;
        EXPECT_EQ(ToRuVoicedConsonant(voiced[i]), voiced[i]) << i;
    }
    // Letters without a partner, ASCII letters and NUL come back as given.
    EXPECT_EQ(ToRuVoiceLessConsonant(0xA6), 0xA6);  // zh has no partner here
    EXPECT_EQ(ToRuVoicedConsonant('s'), 's');
    EXPECT_EQ(ToRuVoicedConsonant(0), 0);
}

// ---- language codes ----

TEST(LanguageCodes, TableAndTests) {
    // Order matters: the lookups hand back pointers into this table, so index 3 must stay "EN" and
    // index 6 "DE".
    const char* want[] = {"R", "E", "RU", "EN", "ENRU", "RUEN", "DE", "DEEN", "ENDE"};
    ASSERT_EQ(kLanguageCodeCount, 9);
    for (int i = 0; i < kLanguageCodeCount; ++i) EXPECT_STREQ(language_codes[i], want[i]);

    struct Case {
        const char* code;
        int16_t ru, en, de;
        const char* canonical;
    } cases[] = {
        {"RU", 1, 0, 0, "RU"},  {"ruen", 1, 0, 0, "RU"},  {"enru", 0, 1, 0, "EN"},
        {"En", 0, 1, 0, "EN"},  {"DEEN", 0, 0, 1, "DE"},  {"R", 0, 0, 0, nullptr},
        {"", 0, 0, 0, nullptr}, {"FR", 0, 0, 0, nullptr}, {"xRU", 0, 0, 0, nullptr},
    };
    // A code counts as a language when its first two letters match in either case, as "ruen" and
    // "En" show; the single "R", a leading "x" and the unknown "FR" all fail. fw_locl_language
    // returns the matching table entry, or null.
    for (const auto& c : cases) {
        EXPECT_EQ(fw_locl_is_ru_language(c.code), c.ru) << c.code;
        EXPECT_EQ(fw_locl_is_en_language(c.code), c.en) << c.code;
        EXPECT_EQ(fw_locl_is_de_language(c.code), c.de) << c.code;
        const char* got = fw_locl_language(c.code);
        if (c.canonical == nullptr) {
            EXPECT_EQ(got, nullptr) << c.code;
        } else {
            ASSERT_NE(got, nullptr) << c.code;
            EXPECT_STREQ(got, c.canonical);
        }
    }
    // The canonical codes are the table's own entries.
    EXPECT_EQ(fw_locl_language("enru"), language_codes[3]);
    EXPECT_EQ(fw_locl_language("de"), language_codes[6]);
}

// InvertLanguages works in place and returns its argument: a four-letter pair swaps halves, two
// letters or fewer stay, and the three- and five-letter cases fix what happens at other lengths. A
// null pointer comes back as null.
TEST(LanguageCodes, InvertLanguages) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"ENRU", "RUEN"}, {"DEEN", "ENDE"}, {"EN", "EN"},      {"E", "E"},
        {"", ""},         {"ENR", "REN"},   {"ENRUX", "RUEN"},
    };
    for (const auto& c : cases) {
        // Eight bytes hold the longest input, five letters plus the NUL.
        char buf[8];
        std::strcpy(buf, c.in);
        EXPECT_EQ(InvertLanguages(buf), buf);
        EXPECT_STREQ(buf, c.out) << c.in;
    }
    EXPECT_EQ(InvertLanguages(nullptr), nullptr);
}

}  // namespace
