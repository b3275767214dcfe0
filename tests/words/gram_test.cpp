// Grammar-code reader: class groups, control characters, special letters and
// the size of the letter tables.
#include "words/gram.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "words/gram_tables.h"

namespace {

struct Read {
    GramRecord rec{};
    uint32_t sem = 0;
    unsigned char out_cat = 0;
    char link[2] = {0, 0};
    size_t consumed = 0;  // characters up to the returned position
};

Read read_code(const char* text, unsigned char cat,
               GramLetterSet letters = GramLetterSet::kMorvel) {
    Read r;
    const char* end = get_rgramc(text, &r.out_cat, &r.rec, &r.sem, cat, r.link, letters);
    r.consumed = static_cast<size_t>(end - text);
    return r;
}

constexpr uint32_t bit(int n) { return 1u << n; }

TEST(GramReader, NounPluralSetsBothBitsAndReturnsAfterBracket) {
    const char* text = "P]rest";
    Read r = read_code(text, 'N');
    EXPECT_EQ(r.rec.w36, bit(0));
    EXPECT_EQ(r.rec.w4, bit(7));
    EXPECT_EQ(r.out_cat, 'N');
    EXPECT_EQ(r.consumed, 2u);
}

TEST(GramReader, PendingMinusReachesTheNextNounP) {
    for (const char* text : {"-P]", "-NP]"}) {
        SCOPED_TRACE(text);
        Read r = read_code(text, 'N');
        EXPECT_EQ(r.rec.w32, bit(31));
        EXPECT_EQ(r.rec.w4, bit(6) | bit(7));
        EXPECT_EQ(r.rec.w36, bit(0));
    }
    EXPECT_EQ(read_code("-NP]", 'N').rec.w16, bit(10));
    // The '-' is used up by the first P: a second P adds only its own bits.
    Read twice = read_code("-PP]", 'N');
    EXPECT_EQ(twice.rec.w32, bit(31));
    // Under the adjective group 'P' leaves the '-' pending for nothing.
    EXPECT_EQ(read_code("-P]", 'A').rec.w4, bit(7));
}

TEST(GramReader, VerbFTakesTheOtherBitAfterMinus) {
    EXPECT_EQ(read_code("f]", 'V').rec.w36, bit(2));
    EXPECT_EQ(read_code("-f]", 'V').rec.w36, bit(3));
    EXPECT_EQ(read_code("-ff]", 'V').rec.w36, bit(2) | bit(3));
}

TEST(GramReader, AdjectiveParadigm) {
    const struct {
        const char* text;
        uint32_t paradigm;
        size_t consumed;
    } cases[] = {
        {"#12]", 12, 4},
        {"#]", 126, 2},
        {"#200]", 72, 5},
        // 10^20 - 1 is 127 modulo 128: a long run is reduced as it is read.
        {"#99999999999999999999]", 127, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Read r = read_code(c.text, 'A');
        EXPECT_EQ(gram_paradigm(r.rec), c.paradigm);
        EXPECT_EQ(r.consumed, c.consumed);
        EXPECT_EQ(r.rec.w28 & ~0x7F00u, 0u);
    }
    // Under the nominal group '#' is a plain flag.
    Read n = read_code("#12]", 'N');
    EXPECT_EQ(n.rec.w12, bit(26));
    EXPECT_EQ(n.rec.w28, 0u);
}

TEST(GramReader, GovernedCases) {
    Read r = read_code("C\x82\x90:\x92]", 'V');  // CВР:Т
    EXPECT_EQ(gram_gov(r.rec), 2u);
    EXPECT_EQ(gram_gov2(r.rec), 16u);
    EXPECT_EQ(r.rec.w4, 0u) << "':' belongs to 'C' here, not the verb letter ':'";
    // Capitals between В and Т other than Р В Т are skipped; the last counts.
    EXPECT_EQ(gram_gov(read_code("C\x92\x84\x82]", 'V').rec), 8u);  // CТДВ
    // 'C' followed by anything else sets nothing, and the next letter is read.
    Read other = read_code("C:]", 'V');
    EXPECT_EQ(other.rec.w28, 0u);
    EXPECT_EQ(other.rec.w4, bit(16));
    // Under the nominal group 'C' is a flag.
    EXPECT_EQ(read_code("C\x90]", 'N').rec.w16, bit(25));
}

TEST(GramReader, EqualsSwitchesTheGroup) {
    Read r = read_code("=AP]", 'N');
    EXPECT_EQ(r.rec.w4, bit(7));
    EXPECT_EQ(r.rec.w36, 0u);
    EXPECT_EQ(r.out_cat, 'A');
    // A later call starts with its own class again.
    EXPECT_EQ(read_code("P]", 'N').rec.w36, bit(0));
}

TEST(GramReader, LinkLetterAndDigit) {
    Read with_digit = read_code("&L1N]", 'N');
    EXPECT_EQ(with_digit.link[0], 'L');
    EXPECT_EQ(with_digit.link[1], '1');
    EXPECT_EQ(with_digit.rec.w16, bit(10));
    Read no_digit = read_code("&LN]", 'N');
    EXPECT_EQ(no_digit.link[0], 'L');
    EXPECT_EQ(no_digit.link[1], 0);
    EXPECT_EQ(no_digit.rec.w16, 0u) << "the character after the link letter is consumed";
}

TEST(GramReader, LinkLetterNeverConsumesTheEndOfTheCode) {
    const struct {
        const char* text;
        size_t consumed;
    } cases[] = {{"&L", 2}, {"&L]P", 3}, {"&L|P", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Read r = read_code(c.text, 'N');
        EXPECT_EQ(r.consumed, c.consumed);
        EXPECT_EQ(r.rec.w4, 0u);
    }
}

TEST(GramReader, AmpersandLetterCaseAndNumber) {
    Read r = read_code(
        "&\xEA\x90"
        "12]",
        'N');  // &ъР12
    EXPECT_EQ((r.rec.w36 >> 15) & 0xFF, 0xEAu);
    EXPECT_EQ(r.rec.w36 & bit(29), bit(29));
    EXPECT_EQ((r.rec.w40 >> 2) & 0x1F, 12u);
    EXPECT_EQ(r.link[0], 0);

    EXPECT_EQ(read_code("&\x82]", 'N').rec.w36, bit(31));          // &В
    EXPECT_EQ(read_code("&\x92]", 'N').rec.w40, bit(0));           // &Т
    EXPECT_EQ(read_code("&\x80P]", 'N').rec.w36, bit(0));          // &А: consumed, P read
    EXPECT_EQ((read_code("&45]", 'N').rec.w40 >> 2) & 0x1F, 13u);  // 45 mod 32
}

TEST(GramReader, SemanticLetters) {
    Read r = read_code("N%HX]", 'N');
    EXPECT_EQ(r.rec.w16, bit(10));
    EXPECT_EQ(r.sem, 0x12u);
    EXPECT_EQ(r.consumed, 5u);
    // Every semantic letter, and letters after '%' are not grammar letters.
    Read all = read_code(
        "%HTVXp\xA6\xEF"
        "PZ]",
        'N');
    EXPECT_EQ(all.sem, 0x10u | 0x100u | 0x8u | 0x2u | 0x200000u | 0x4u | 0x400000u);
    EXPECT_EQ(all.rec.w4, 0u);

    uint32_t sem = 0;
    const char* text = "VH\\x";
    EXPECT_EQ(get_semantics(text, &sem), text + 2) << "stops at the terminator itself";
    EXPECT_EQ(sem, 0x18u);
}

TEST(GramReader, BarEndsTheFirstLanguage) {
    const char* text = "N|P]";
    Read r = read_code(text, 'N');
    EXPECT_EQ(r.consumed, 1u);
    EXPECT_EQ(r.rec.w16, bit(10));
    EXPECT_EQ(r.rec.w4, 0u);
    // After '%' a bar is only a semantic letter that sets nothing.
    const char* sem_first = "%H|P]";
    Read s = read_code(sem_first, 'N');
    EXPECT_EQ(s.consumed, 5u);
    EXPECT_EQ(s.sem, 0x10u);
    EXPECT_EQ(s.rec.w4, 0u);
}

TEST(GramReader, EndsAtBackslashOrTheEnd) {
    EXPECT_EQ(read_code("P\\S", 'N').consumed, 2u);
    Read r = read_code("PS", 'N');
    EXPECT_EQ(r.consumed, 2u);
    EXPECT_EQ(r.rec.w4, bit(6) | bit(7));
}

TEST(GramReader, ClassOutsideAllGroupsChangesNothing) {
    Read r;
    r.out_cat = 'x';
    const char* text = "PSM#]";
    const char* end =
        get_rgramc(text, &r.out_cat, &r.rec, &r.sem, '*', r.link, GramLetterSet::kMorvel);
    EXPECT_EQ(end, text + 5);
    EXPECT_EQ(r.out_cat, 'x');
    const GramRecord zero{};
    EXPECT_EQ(std::memcmp(&r.rec, &zero, sizeof zero), 0);
    // '$' and '.' are read under every class.
    EXPECT_EQ(read_code("$.]", '*').rec.w0, bit(0) | bit(3));
}

// Every short code, including the ones that end right after a character
// that takes an argument, is read without running past its terminating zero.
// The text sits at the very end of a heap block so that a sanitizer build
// catches an over-read.
TEST(GramReader, NeverReadsPastTheEnd) {
    const struct {
        char lead;  // 0: none
        unsigned char cat;
    } shapes[] = {{0, 'N'},   {0, 'A'},   {0, 'V'},   {0, 'I'},   {0, 'L'},  {'&', 'N'},
                  {'=', 'N'}, {'#', 'A'}, {'C', 'V'}, {'%', 'N'}, {'-', 'V'}};
    std::unique_ptr<char[]> block(new char[5]);
    for (const auto& s : shapes) {
        for (int a = 1; a < 256; ++a) {
            for (int b = 0; b < 256; ++b) {
                // The text ends with the block: lead, a, b, zero or a, b, zero.
                char* text = block.get() + (s.lead ? 1 : 2);
                char* p = text;
                if (s.lead) *p++ = s.lead;
                *p++ = static_cast<char>(a);
                *p++ = static_cast<char>(b);
                *p = 0;
                const size_t len = std::strlen(text);
                GramRecord rec{};
                uint32_t sem = 0;
                unsigned char out = 0;
                char link[2] = {};
                const char* end =
                    get_rgramc(text, &out, &rec, &sem, s.cat, link, GramLetterSet::kMorvel);
                ASSERT_GE(end, text);
                ASSERT_LE(end, text + len) << s.lead << " " << a << " " << b;
            }
        }
    }
}

TEST(GramReader, BitsAccumulateAcrossReadings) {
    GramRecord rec{};
    get_rgramc("M]", nullptr, &rec, nullptr, 'N', nullptr, GramLetterSet::kMorvel);
    get_rgramc("P]", nullptr, &rec, nullptr, 'N', nullptr, GramLetterSet::kMorvel);
    EXPECT_EQ(rec.w4, bit(0) | bit(7));
}

TEST(GramReader, FieldLettersReplaceTheirField) {
    // 'X' and 'V' set a two-bit field to the value 1.
    GramRecord rec{};
    rec.w4 = 0x3C;
    get_rgramc("XV]", nullptr, &rec, nullptr, 'N', nullptr, GramLetterSet::kMorvel);
    EXPECT_EQ(rec.w4, 0x14u);
    // Case letters add to the case set, except under 'I' where they replace it.
    EXPECT_EQ(gram_cases(read_code("\x82\x90]", 'A').rec), 0x0Au);  // ВР
    EXPECT_EQ(gram_cases(read_code("\x82\x90]", 'I').rec), 0x02u);
    EXPECT_EQ(read_code("\x90]", 'N').rec.w4, bit(21)) << "Р is a flag in the nominal group";
}

TEST(GramReader, SameLetterDiffersByGroup) {
    const struct {
        unsigned char cat;
        const char* text;
        int word;
        uint32_t mask;
    } cases[] = {
        {'N', "S", 8, bit(31)},    {'I', "S", 6, bit(13)},     {'L', "S", 1, bit(6)},
        {'N', "K", 5, bit(9)},     {'A', "K", 6, bit(29)},     {'N', "m", 4, bit(31)},
        {'A', "m", 9, bit(25)},    {'N', "x", 4, bit(30)},     {'L', "x", 7, bit(16)},
        {'L', "z", 7, bit(18)},    {'V', "z", 4, bit(5)},      {'V', "l", 1, bit(18)},
        {0x92, "z", 7, bit(18)},   {0x89, "\xFC", 1, bit(25)}, {'i', "\xFD", 2, bit(4)},
        {'y', "\xFB", 2, bit(17)}, {0xAD, "\xD4", 4, bit(18)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.cat)) + " " + c.text);
        Read r = read_code(c.text, c.cat);
        EXPECT_EQ(gram_word_at(r.rec, c.word) & c.mask, c.mask);
    }
    // Letters the group lacks set nothing but still set the out class code.
    Read lacking = read_code("l]", 'N');
    EXPECT_EQ(lacking.out_cat, 'N');
    const GramRecord zero{};
    EXPECT_EQ(std::memcmp(&lacking.rec, &zero, sizeof zero), 0);
}

TEST(GramReader, AdjectiveLettersOfTheTwoPrograms) {
    EXPECT_EQ(read_code("R]", 'A', GramLetterSet::kMorvel).rec.w16, bit(15));
    EXPECT_EQ(read_code("N]", 'A', GramLetterSet::kMorvel).rec.w32, 0u);
    Read q = read_code("RN]", 'a', GramLetterSet::kQuiblex);
    EXPECT_EQ(q.rec.w16, 0u);
    EXPECT_EQ(q.rec.w32, bit(9));
    // Other groups read 'R' and 'N' alike in both programs.
    EXPECT_EQ(read_code("RN]", 'N', GramLetterSet::kQuiblex).rec.w16, bit(15) | bit(10));
    EXPECT_EQ(gram_program_letter_set(), GramLetterSet::kMorvel)
        << "tests link the morvelw variant";
}

TEST(GramGroups, ClassCodesByGroup) {
    const struct {
        const char* codes;
        GramGroup read;
    } groups[] = {
        {"#NZnz\x89\x94", GramGroup::kN},
        {"ADadi\xAD", GramGroup::kA},
        {"BEFGJPUVXYefghpuvxy", GramGroup::kV},
        {"I", GramGroup::kI},
        {"LMOQRSTmqrt\x92\xAC", GramGroup::kL},
        {"?*H CKWbjlsw^&\x84\x8F\x81\x97\x9D\x9E", GramGroup::kNone},
    };
    for (const auto& g : groups)
        for (const char* p = g.codes; *p; ++p)
            EXPECT_EQ(gram_group(static_cast<unsigned char>(*p)), g.read) << "class " << *p;
    // The writer's groups take a few more class codes.
    EXPECT_EQ(gram_write_group(0x84), GramGroup::kN);
    EXPECT_EQ(gram_write_group(0x8F), GramGroup::kA);
    for (unsigned char c : {0x81, 0x97, 0x9D, 0x9E}) EXPECT_EQ(gram_write_group(c), GramGroup::kV);
    EXPECT_EQ(gram_write_group('C'), GramGroup::kNone);
    EXPECT_EQ(gram_group(0), GramGroup::kNone);
}

TEST(GramTables, SizesAndSpotRows) {
    EXPECT_EQ(gramtab::kReadTableRows, 173);
    EXPECT_EQ(gramtab::kReadEntryCount, 178);
    EXPECT_EQ(gramtab::kCategoryCodeCount, 76);
    const struct {
        const gramtab::WriteItem* items;
        int count;
        int letters;
        unsigned char first, last;
    } lists[] = {
        {gramtab::kWriteN, gramtab::kWriteNCount, 151, 'M', 'x'},
        {gramtab::kWriteA, gramtab::kWriteACount, 69, 'P', 'a'},
        {gramtab::kWriteV, gramtab::kWriteVCount, 94, 'P', '!'},
        {gramtab::kWriteI, gramtab::kWriteICount, 2, 'P', 'S'},
        {gramtab::kWriteL, gramtab::kWriteLCount, 15, 'R', 'z'},
    };
    for (const auto& l : lists) {
        int letters = 0;
        unsigned char first = 0, last = 0;
        for (int i = 0; i < l.count; ++i) {
            if (l.items[i].kind != gramtab::WriteKind::kLetter) continue;
            if (!letters) first = l.items[i].letter;
            last = l.items[i].letter;
            ++letters;
        }
        EXPECT_EQ(letters, l.letters);
        EXPECT_EQ(first, l.first);
        EXPECT_EQ(last, l.last);
    }
    // Spot rows of the reader: first, last and a box-drawing byte.
    const gramtab::ReadEntry& first = gramtab::kReadEntries[0];
    EXPECT_EQ(first.letter, '!');
    EXPECT_EQ(first.groups, gramtab::kN | gramtab::kV);
    EXPECT_EQ(first.word, 6);
    EXPECT_EQ(first.bit, 10);
    const gramtab::ReadEntry& last = gramtab::kReadEntries[gramtab::kReadEntryCount - 1];
    EXPECT_EQ(last.letter, 0xFD);
    EXPECT_EQ(last.groups, gramtab::kN | gramtab::kA | gramtab::kV);
    EXPECT_EQ(last.word, 2);
    EXPECT_EQ(last.bit, 4);
    EXPECT_EQ(gram_word_at(read_code("\xB5]", 'N').rec, 4), bit(19));

    for (const char* p = "AZaz &3\x89\xEA"; *p; ++p)
        EXPECT_TRUE(is_category_code(static_cast<unsigned char>(*p))) << *p;
    for (const char* p = "cik?#4\xE0"; *p; ++p)
        EXPECT_FALSE(is_category_code(static_cast<unsigned char>(*p))) << *p;
}

}  // namespace
