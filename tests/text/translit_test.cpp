/*
 * Exercises the transliteration module: its character tables, the letter-group transcription of
 * English words into Russian bytes, the romanisation of Russian text, in-place keyboard-layout and
 * look-alike swaps, and the vowel tests. The helpers xlit and latx wrap the two output-writing
 * calls. Each call through them also checks that the returned end pointer is the NUL that was
 * written, and latx checks that nothing lands past the size given. Expected Russian text is
 * spelled as raw single-byte codes, so every case depends on the tables in translit.h staying as
 * they are.
 */
#include "text/translit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "text/codepage.h"

namespace {

// Transcribes one word and returns the text xliterate wrote, with keep_case passed through
// unchanged.
std::string xlit(const std::string& word, int16_t keep_case = 0) {
    // The word in a buffer of its exact size, so that a read past its NUL
    // shows under the address sanitizer.
    std::unique_ptr<char[]> w(new char[word.size() + 1]);
    std::memcpy(w.get(), word.c_str(), word.size() + 1);
    // Four bytes per source letter plus one for the NUL is the most any transcription may need;
    // the '#' fill shows any place left unterminated.
    std::vector<char> out(4 * word.size() + 1, '#');
    char* end = xliterate(out.data(), w.get(), keep_case, out.size());
    // The returned end must be exactly the terminator: *end is NUL and lies at strlen of the
    // output, so a pointer one before or past it fails either check.
    EXPECT_EQ(*end, '\0');
    EXPECT_EQ(end, out.data() + std::strlen(out.data()));
    return out.data();
}

// Romanises text with a limit of size bytes into a buffer one byte larger, so the last byte is a
// guard.
std::string latx(const std::string& text, size_t size = 256) {
    std::vector<char> out(size + 1, '#');
    char* end = strlatx(text.c_str(), out.data(), size);
    // out[size] is outside the limit passed to strlatx, so it must keep the '#' it was filled
    // with.
    EXPECT_EQ(out[size], '#') << "wrote past the end";
    EXPECT_EQ(end, out.data() + std::strlen(out.data()));
    return out.data();
}

TEST(TranslitTables, SizesAndSpotRows) {
    struct Case {
        const char* table;
        size_t size;
    } cases[] = {
        {translit_en_vowels, 12},       {translit_ru_vowels, 12},    {translit_letter_map, 26},
        {translit_ru_keyboard, 66},     {translit_lat_keyboard, 66}, {translit_cyr_look_alikes, 24},
        {translit_lat_look_alikes, 24}, {translit_roman_source, 59}, {translit_roman_target, 59},
    };
    // Each table is a NUL-terminated string, so strlen gives its row count. Paired tables (the two
    // keyboards, the two look-alike sets, roman source and target) must have equal lengths for
    // their indices to line up.
    for (const auto& c : cases) EXPECT_EQ(std::strlen(c.table), c.size) << c.table;

    EXPECT_STREQ(translit_en_vowels, "aeiouyAEIOUY");
    EXPECT_EQ(static_cast<unsigned char>(translit_ru_vowels[5]), 0xEB);     // y -> yery
    EXPECT_EQ(static_cast<unsigned char>(translit_letter_map[1]), 0xA1);    // b -> be
    EXPECT_EQ(translit_letter_map[0], 'A');                                 // a has a rule
    EXPECT_EQ(static_cast<unsigned char>(translit_letter_map[25]), 0xA7);   // z -> ze
    EXPECT_EQ(static_cast<unsigned char>(translit_ru_keyboard[32]), 0xF1);  // yo on the grave key
    EXPECT_EQ(translit_lat_keyboard[32], '`');
    EXPECT_EQ(static_cast<unsigned char>(translit_ru_keyboard[65]), 0xF0);
    EXPECT_EQ(translit_lat_keyboard[65], '~');
    EXPECT_EQ(translit_lat_keyboard[55], '"');
    EXPECT_EQ(translit_lat_look_alikes[18], 'H');  // capital EN
    EXPECT_EQ(static_cast<unsigned char>(translit_cyr_look_alikes[18]), 0x8D);
    // Source and target pair by index, so row 39 of one is read with row 39 of the other.
    EXPECT_EQ(translit_roman_source[39], '@');
    EXPECT_EQ(translit_roman_target[39], 'a');
    EXPECT_EQ(translit_roman_source[58], '\n');
    // Every Russian letter of the keyboard is a distinct key.
    for (int i = 0; i < 66; ++i)
        EXPECT_EQ(std::strchr(translit_ru_keyboard, translit_ru_keyboard[i]) - translit_ru_keyboard,
                  i);
}

TEST(Transcription, Words) {
    struct Case {
        const char* word;
        const char* want;
    } cases[] = {
        {"bomb", "\xA1\xAE\xAC\xA1"},
        {"cat", "\xAA\xA0\xE2"},
        {"city", "\xE1\xA0\xA9\xE2\xA8"},  // i before consonant + y reads ai
        {"make", "\xAC\xA5\xA9\xAA"},      // silent final e
        {"the", ""},
        {"with", "\xE3\xA8\xE2"},
        {"b-2", "\xA1-2"},  // non-letters pass
        {"chin", "\xE7\xA8\xAD"},
        {"phone", "\xE4\xAE\xE3\xAD"},
        {"knife", "\xAD\xA0\xA9\xE4"},
        {"wheel", "\xE3\xA8\xAB"},
        {"year", "\xA9\xA5\xA0\xE0"},  // y before a vowel
        {"talk", "\xE2\xAE\xAA\xAA"},
        {"book", "\xA1\xE3\xAA"},
        {"door", "\xA4\xE3\xA0\xE0"},
        {"boat",
         "\xA1"
         "o\xE3\xE2"},
        {"thought",
         "\xE2"
         "o\xE3\xE5\xE2"},
        {"judge", "ge\xE3ge"},
        {"these", "\xE2\xA8\xE1"},
        {"other", "\xAE\xA7\xA5\xE0"},
        {"vision", "\xA2\xA8j\xAD"},
        {"tension", "\xE2\xA5\xADh\xAD"},  // s after a consonant: h
        {"mission", "\xAC\xA8sion"},
        {"nation", "\xAD\xA0ion"},
        {"precious", "\xAF\xE0\xA5\xE1\xA8\xA0\xE3\xE1"},  // c before i reads s first
        {"box", "\xA1\xAEks"},
        {"quick", "\xAA\xE3\xA8\xAA"},
        {"eat", "\xA8\xE2"},
        {"europe", "E\xEE\xE0\xAE\xE3\xAF"},  // eu at the start keeps the capital E
        {"fire", "\xE4\xA0\xA9\xE0"},
        {"goes", "\xA3\xAE\xE3\xE1"},
        {"tables", "\xE2\xA5\xA9\xA1\xAB\xA7"},  // ble, and final es
        {"write", "\xE0\xA0\xA9\xE2"},
        {"two words", "\xE2\xE3\xAE \xE3\xAE\xE0\xA4\xE1"},
    };
    // keep_case is left at 0, so any capital in the input would come out small. An empty
    // expectation, as for "the", means the whole word transcribes to nothing, and xlit still
    // checks the terminator at out[0].
    for (const auto& c : cases) EXPECT_EQ(xlit(c.word), c.want) << c.word;
}

TEST(Transcription, KeepCase) {
    struct Case {
        const char* word;
        const char* want;
    } cases[] = {
        {"Tom", "\x92\xAE\xAC"},
        {"BBC", "\x81\x81\x8A"},
        {"London", "\x8B\xAE\xAD\xA4\xAE\xAD"},
        {"NATO", "\x8D\x80\x92\x8E"},
        {"YEAR", "\x89\x85\x80\x90"},  // both letters of a group in capitals
        {"Year", "\x89\xA5\xA0\xE0"},  // only the first
        {"JOHN", "ge\x8E\x95\x8D"},    // Latin text keeps its case
        {"the", ""},
    };
    // keep_case 1 keeps each capital; a capital group writes every letter of its transcription in
    // capitals, as YEAR against Year shows.
    for (const auto& c : cases) {
        EXPECT_EQ(xlit(c.word, 1), c.want) << c.word;
    }
    // Without keep case capitals give small letters.
    EXPECT_EQ(xlit("Tom"), "\xE2\xAE\xAC");
}

TEST(Transcription, LetterGroups) {
    struct Case {
        const char* word;
        size_t pos;
        const char* text;
        int16_t consumed;
    } cases[] = {
        {"the", 0, "", 3},         {"nation", 2, "ion", 4},    {"precious", 3, "\xE1", 1},
        {"anxious", 2, "ious", 5}, {"question", 3, "tion", 5}, {"ruin", 0, "\xE0u", 3},
        {"watch", 2, "c", 3},      {"ought", 0, "o", 1},       {"out", 0, "\xA0\xE3", 2},
        {"our", 0, "\xA0\xA0", 2}, {"Ab", 0, "\xA0", 1},       {"7", 0, "7", 1},
        {"y", 0, "\xA8", 1},
    };
    // xliterate_letter transcribes the group that starts at pos. It takes the letter at pos as a
    // separate argument, writes at most kXliterateLetterMax characters plus NUL into text, and
    // returns how many source letters it used. For example, "nation" at pos 2 uses the four
    // letters "tion" and writes "ion", while "the" at 0 uses all three and writes nothing.
    for (const auto& c : cases) {
        char text[kXliterateLetterMax + 1];
        EXPECT_EQ(xliterate_letter(c.pos, c.word, c.word[c.pos], text), c.consumed) << c.word;
        EXPECT_STREQ(text, c.text) << c.word;
    }
}

TEST(Transcription, OutputIsBounded) {
    char out[8];
    std::memset(out, '#', sizeof out);
    // "make" is m + ei + k: a group that does not fit is left out whole.
    EXPECT_EQ(xliterate(out, "make", 0, 3), out + 1);
    // With size 3, the one-byte group and its NUL fit, but the two-byte group then needs three
    // bytes with only two left, so it is dropped and the output ends at out + 1.
    EXPECT_STREQ(out, "\xAC");
    EXPECT_EQ(out[3], '#');
    // Size 4 fits 1 + 2 bytes plus the NUL; the last group gets no room, so the end is out + 3.
    EXPECT_EQ(xliterate(out, "make", 0, 4), out + 3);
    EXPECT_STREQ(out, "\xAC\xA5\xA9");
    // Size 1 leaves room only for the terminator.
    EXPECT_EQ(xliterate(out, "make", 0, 1), out);
    EXPECT_STREQ(out, "");

    std::memset(out, '#', sizeof out);
    // Size 0 writes nothing at all, not even a NUL.
    EXPECT_EQ(xliterate(out, "make", 0, 0), out);
    EXPECT_EQ(out[0], '#');
    // An empty or null word also leaves the buffer untouched and returns out, while a null output
    // returns nullptr.
    EXPECT_EQ(xliterate(out, "", 0, 8), out);
    EXPECT_EQ(out[0], '#');
    EXPECT_EQ(xliterate(out, nullptr, 0, 8), out);
    EXPECT_EQ(xliterate(nullptr, "make", 0, 8), nullptr);
}

TEST(Transcription, ShortWordsNeverReadPastTheirEnd) {
    // Every word of up to three letters over the letters whose rules look
    // ahead; the transcription of a letter is at most four characters.
    const std::string letters = "acdegiostuwxyhlnrkE ";
    // words holds every string of the previous length. Each pass appends each of the 20 letters to
    // each of them, so all 20, 400 and 8000 combinations are tried in turn.
    std::vector<std::string> words = {""};
    for (int len = 1; len <= 3; ++len) {
        std::vector<std::string> next;
        for (const auto& w : words)
            for (char c : letters) next.push_back(w + c);
        for (const auto& w : next) {
            if (w.size() != static_cast<size_t>(len)) continue;
            // xlit's buffer allows exactly four characters per letter, so these bounds hold
            // whenever xliterate keeps to its size. The value of the loop is running every short
            // word through xlit's exact-size copy.
            EXPECT_LE(xlit(w).size(), 4 * w.size()) << w;
            EXPECT_LE(xlit(w, 1).size(), 4 * w.size()) << w;
        }
        words = next;
    }
}

TEST(Romanisation, Texts) {
    struct Case {
        const char* text;
        const char* want;
    } cases[] = {
        {"\x99\xE3\xAA\xA0", "SCUKA"},
        {"\xF1\xA6", "\xF1J"},  // yo has no romanisation: it is copied
        {"\x9F\xA1\xAB\xAE\xAA\xAE @ [1]", "YABLOKO :: (1)"},
        {"\x97\xA5\xE5\xAE\xA2, \xE8\xE3\xAC; <\xEE>", "CHEHOV, SHUM, (IU)"},
        {"Hi! abc", "Hi! abc"},  // ASCII letters stay, '!' has no romanisation
        {"\xEA\xEC\xEB\xED", "JJYE"},
        // The writer's marks come back as written; only the table's own
        // replacements of ; < > [ ] @ change them.
        {"Is it 2 + 2 = 4?", "Is it 2 + 2 = 4?"},
        {"Tom & Jerry; fine!", "Tom & Jerry, fine!"},
        {"\"Yes,\" she said", "\"Yes,\" she said"},
        {"50% of #1 @ $5, a*b/c", "50% of #1 :: $5, a*b/c"},
        {"a\tb\x01\xFF|~'`", "a\tb\x01\xFF|~'`"},
        {"a{b}+-:.\n", "a{b}+-:.\n"},
        {"", ""},
    };
    // The default limit of 256 is far above every text here, so these cases test only the mapping;
    // the bounds are tested next.
    for (const auto& c : cases) EXPECT_EQ(latx(c.text), c.want) << c.text;
}

TEST(Romanisation, SingleCharactersAndBounds) {
    char dst[3] = {'#', '#', '#'};
    // A character with no romanisation, NUL included, gives nullptr and leaves dst as it was.
    // Otherwise dst gets the NUL-terminated romanisation, up to two letters here, and dst is
    // returned.
    EXPECT_EQ(strlatx_char(0xF1, dst), nullptr);
    EXPECT_EQ(dst[0], '#');
    EXPECT_EQ(strlatx_char('!', dst), nullptr);
    EXPECT_EQ(strlatx_char(0, dst), nullptr);
    EXPECT_EQ(strlatx_char(0xE9, dst), dst);
    EXPECT_STREQ(dst, "SC");
    EXPECT_EQ(strlatx_char('q', dst), dst);
    EXPECT_STREQ(dst, "q");

    // A two-letter group is never split at the buffer's end.
    EXPECT_EQ(latx("\xA0\x99", 2), "A");
    EXPECT_EQ(latx("\xA0\x99", 3), "A");
    EXPECT_EQ(latx("\xA0\x99", 4), "ASC");
    // When the group comes first and cannot fit, nothing at all is written before the NUL.
    EXPECT_EQ(latx("\x99\xA0", 2), "");
    EXPECT_EQ(latx("\xA0\xA1\xA2", 1), "");
    char out[4];
    // A zero size gives nullptr, while null text gives an empty string and returns out.
    EXPECT_EQ(strlatx("\xA0", out, 0), nullptr);
    EXPECT_EQ(strlatx(nullptr, out, sizeof out), out);
    EXPECT_STREQ(out, "");
}

TEST(KeyboardLayout, SwapsKeysInPlace) {
    struct Case {
        char* (*f)(char*);
        const char* in;
        const char* out;
    } cases[] = {
        {strlatcase, "\xE0\xE3\xA4\xA4\xE9", "hello"},
        {strruscase, "ghbdtn", "\xAF\xE0\xA8\xA2\xA5\xE2"},
        {strruscase, "Ghbdtn, vbh!", "\x8F\xE0\xA8\xA2\xA5\xE2\xA1 \xAC\xA8\xE0!"},
        {strlatcase, "\xF0\xF1 \x91\x8E\x8C 1", "~` CJV 1"},
        {strruscase, "\"{};:'[]<>", "\x9D\x95\x9A\xA6\x86\xED\xE5\xEA\x81\x9E"},
        {strlatcase, "", ""},
    };
    // Each conversion rewrites the string in place and returns its end; characters with no key on
    // the other layout, such as digits, blanks and '!', stay.
    for (const auto& c : cases) {
        std::string s = c.in;
        char* end = c.f(s.data());
        EXPECT_EQ(end, s.data() + s.size());
        EXPECT_EQ(s, c.out) << c.in;
    }
    // Converting each Russian key to Latin and back must give the same byte, which needs the two
    // keyboard tables to pair one to one.
    for (int i = 0; i < 66; ++i) {
        unsigned char ru = static_cast<unsigned char>(translit_ru_keyboard[i]);
        EXPECT_EQ(strruscase_char(strlatcase_char(ru)), ru) << i;
    }
    // A character that is already on the target layout is returned unchanged.
    EXPECT_EQ(strlatcase_char('q'), 'q');
    EXPECT_EQ(strruscase_char(0xA0), 0xA0);
}

TEST(LookAlikes, SwapsUpToTheStopCharacter) {
    struct Case {
        char* (*f)(char*, int);
        const char* in;
        int stop;
        const char* out;
        size_t end;
    } cases[] = {
        {strlat, "\xE1\xAE\xAC", 0, "com", 3},
        {strrus, "Tom", 0, "T\xAE\xAC", 3},
        {strlat, "\xE1*\xE1", '*', "c*\xE1", 1},
        {strrus, "ab*ab*", '*', "\xA0\xA2*ab*", 2},
        {strrus, "ab", '*', "\xA0\xA2", 2},
        {strlat, "\x8D\x90\xE0\xA8", 0, "HPpu", 4},
        {strrus, "HPpu zZ", 0, "\x8D\x90\xE0\xA8 zZ", 7},
    };
    // strlat and strrus swap letters that look alike between the scripts up to the first stop
    // character, where 0 means the end of the string, and return where they stopped. For example,
    // "ab*ab*" with '*' converts "ab", returns offset 2 and leaves the rest as it was.
    for (const auto& c : cases) {
        std::string s = c.in;
        char* end = c.f(s.data(), c.stop);
        EXPECT_EQ(end, s.data() + c.end) << c.in;
        EXPECT_EQ(s, c.out) << c.in;
    }
    EXPECT_EQ(strlat(nullptr, 0), nullptr);
}

TEST(Vowels, EnglishAndRussian) {
    struct Case {
        int16_t (*f)(int);
        unsigned ch;
        int16_t want;
    } cases[] = {
        {isvowel, 'a', 1},   {isvowel, 'y', 6},   {isvowel, 'Y', 12},  {isvowel, 'b', 0},
        {isvowel, 0, 13},    {isvowel, 0xA0, 0},  {isrvowel, 0xEB, 1}, {isrvowel, 0x9B, 1},
        {isrvowel, 0xED, 0}, {isrvowel, 0xA0, 1}, {isrvowel, 0xE3, 1}, {isrvowel, 'a', 0},
        {isrvowel, 0, 1},    {isrvowel, 0xEF, 0},
    };
    // isvowel returns the 1-based position of a letter in translit_en_vowels, so 'y' gives 6 and
    // 'Y' 12; a NUL gives 13, one past the last vowel. isrvowel answers only 1 or 0, and 0 gives
    // 1.
    for (const auto& c : cases) EXPECT_EQ(c.f(c.ch), c.want) << c.ch;
}

}  // namespace
