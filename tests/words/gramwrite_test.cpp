// Grammar-code writer: the writer's letter lists against the reader, and the
// small writers.
#include "words/gramwrite.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "words/gram.h"
#include "words/in_word.h"

namespace {

constexpr uint32_t bit(int n) { return 1u << n; }

std::string write_code(unsigned char cat, const GramRecord& rec, const uint32_t* sem = nullptr,
                       GramLetterSet letters = GramLetterSet::kMorvel) {
    char out[kGramCodeMax];
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(set_crgram(cat, &rec, sem, out, letters), out);
    return out;
}

GramRecord with_paradigm(uint32_t paradigm) {
    GramRecord rec{};
    rec.w28 = paradigm << 8;
    return rec;
}

std::string hex(const std::string& s) {
    std::string r;
    char b[4];
    for (unsigned char c : s) {
        std::snprintf(b, sizeof b, c > 0x20 && c < 0x7F ? "%c" : "<%02X>", c);
        r += b;
    }
    return r;
}

// Reading a one-letter code and writing it back gives the letter again, for
// every group and every letter that the reader takes (that changes the
// record), except these.
TEST(GramRoundTrip, OneLetterCodesComeBack) {
    const struct {
        unsigned char cat;
        const char* group;
    } groups[] = {{'N', "N"}, {'A', "A"}, {'V', "V"}, {'I', "I"}, {'L', "L"}};
    // {group, letter} -> what the writer gives instead.
    const std::map<std::pair<std::string, unsigned char>, std::string> exceptions = {
        // 'S' also sets w32 bit 31, which is written as "-P".
        {{"N", 'S'}, "S-P"},
        // Reader letters that the writer's lists never write.
        {{"N", '1'}, ""},
        {{"N", '@'}, ""},
        {{"N", 0x87}, ""},  // З
        {{"N", 0xA8}, ""},  // и
        {{"N", 0xFD}, ""},
        {{"V", 'f'}, ""},
        {{"V", 'z'}, ""},
        {{"V", 0x9A}, ""},  // Ъ
        {{"V", 0xA8}, ""},  // и
        {{"V", 0xFD}, ""},
        // The adjective writer's list lacks these, and tests another bit for 'm'.
        {{"A", 'B'}, ""},
        {{"A", 'K'}, ""},
        {{"A", 't'}, ""},
        {{"A", 'w'}, ""},
        {{"A", 0x9A}, ""},  // Ъ
        {{"A", 0xA8}, ""},  // и
        {{"A", 0xE9}, ""},  // щ
        {{"A", 0xEF}, ""},  // я
        {{"A", 0xFD}, ""},
        {{"A", 'm'}, ""},
        // '#' alone is the paradigm without a number.
        {{"A", '#'}, "#126"},
        // The pronominal writer writes no case letters.
        {{"L", 0x82}, ""},
        {{"L", 0x90}, ""},
        {{"L", 0x92}, ""},
    };
    const char* controls = "$.%&-=|]\\";
    int checked = 0;
    for (const auto& g : groups) {
        for (int c = 1; c < 256; ++c) {
            if (std::strchr(controls, c)) continue;
            const char text[2] = {static_cast<char>(c), 0};
            GramRecord rec = with_paradigm(kGramParadigmNone);
            const GramRecord before = rec;
            get_rgramc(text, nullptr, &rec, nullptr, g.cat, nullptr, GramLetterSet::kMorvel);
            if (std::memcmp(&rec, &before, sizeof rec) == 0) continue;
            ++checked;
            auto it = exceptions.find({g.group, static_cast<unsigned char>(c)});
            const std::string want = it == exceptions.end() ? std::string(text) : it->second;
            EXPECT_EQ(hex(write_code(g.cat, rec)), hex(want))
                << "group " << g.group << " letter " << hex(text);
        }
    }
    // Every group took letters: the table is not empty for any of them.
    EXPECT_GT(checked, 300);
}

TEST(GramRoundTrip, ControlCharactersComeBack) {
    GramRecord rec = with_paradigm(kGramParadigmNone);
    uint32_t sem = 0;
    get_rgramc(
        "$.&\xA0"
        "7%HTX",
        nullptr, &rec, &sem, 'N', nullptr, GramLetterSet::kMorvel);
    EXPECT_EQ(hex(write_code('N', rec, &sem)), hex("$.&7%THX"));
}

TEST(GramWriter, NounLettersCasesAndParadigm) {
    GramRecord rec{};
    rec.w4 = bit(0) | bit(7);
    rec.w24 = 0x02u << kGramCaseShift;  // {Р}
    rec.w28 = kGramParadigmNone << 8;
    EXPECT_EQ(hex(write_code('N', rec)), hex("MP\x90"));
    rec.w28 = 0;
    EXPECT_EQ(hex(write_code('N', rec)), hex("MP\x90#0"));

    GramRecord only_i = with_paradigm(kGramParadigmNone);
    only_i.w24 = 0x01u << kGramCaseShift;
    EXPECT_EQ(hex(write_code('N', only_i)), "");
    only_i.w24 = 0x03u << kGramCaseShift;
    EXPECT_EQ(hex(write_code('N', only_i)), hex("\x88\x90"));
}

TEST(GramWriter, FieldsAndDoubleTests) {
    GramRecord rec = with_paradigm(kGramParadigmNone);
    rec.w4 = 2u << 2 | 2u << 4 | 2u << 8 | bit(10);  // X and V fields at 2, person 2, H
    EXPECT_EQ(write_code('N', rec), "XVHH2");
    rec.w4 = 1u << 8;
    EXPECT_EQ(write_code('N', rec), "H1") << "the first 'H' stands for the person";
    EXPECT_EQ(write_code('V', rec), "1");
    EXPECT_EQ(write_code('A', rec), "");

    GramRecord i_group = with_paradigm(kGramParadigmNone);
    i_group.w24 = bit(13) | (0x01u << kGramCaseShift);
    i_group.w4 = bit(7);
    EXPECT_EQ(hex(write_code('I', i_group)), hex("PS\x88"));
}

TEST(GramWriter, WriterExceptionsTestTheirOwnBits) {
    const struct {
        unsigned char cat;
        int word;
        uint32_t mask;
        const char* want;
    } cases[] = {
        {'A', 3, bit(13), "\x98"},  // Ш
        {'A', 4, bit(31), "m"},    {'A', 4, bit(12), "p"},  {'V', 1, bit(0), "M"},
        {'V', 6, bit(8), "<"},     {'V', 1, bit(31), ","},  {'V', 5, bit(13), "\xDD"},
        {'L', 6, bit(20), "R"},    {'L', 7, bit(7), "I"},   {'L', 8, bit(0), "?"},
        {'L', 9, bit(2), "f"},     {0x8F, 4, bit(15), "R"},  // П writes as an adjective
        {0x9E, 1, bit(0), "M"},                              // Ю writes as a verb
        {0x84, 1, bit(0), "M"},                              // Д writes as a noun
    };
    for (const auto& c : cases) {
        GramRecord rec = with_paradigm(kGramParadigmNone);
        gram_word_at(rec, c.word) |= c.mask;
        EXPECT_EQ(hex(write_code(c.cat, rec)), hex(c.want))
            << "class " << hex(std::string(1, c.cat));
    }
}

TEST(GramWriter, VerbGovernedSecondCase) {
    GramRecord rec = with_paradigm(kGramParadigmNone);
    rec.w28 |= 16u << 24;  // second governed case Т
    EXPECT_EQ(hex(write_code('V', rec)), hex("C:\x92"));
    rec.w28 |= 2u;  // first governed case Р is not written, only suppresses 'C'
    EXPECT_EQ(hex(write_code('V', rec)), hex(":\x92"));
    // Verb case letters are written also for И alone.
    GramRecord only_i = with_paradigm(5);
    only_i.w24 = 0x01u << kGramCaseShift;
    EXPECT_EQ(hex(write_code('V', only_i)), hex("\x88#5"));
}

TEST(GramWriter, ClassOutsideGroupsWritesPrefixAndSemantics) {
    GramRecord rec{};
    rec.w0 = bit(0) | bit(3);
    rec.w4 = 0xFFFFFFFFu;
    rec.w40 = 31u << 2;
    const uint32_t sem = 0x12;
    EXPECT_EQ(write_code('*', rec, &sem), "$.&31%HX");
    EXPECT_EQ(write_code('*', rec), "$.&31");
    const uint32_t none = 0;
    EXPECT_EQ(write_code('C', GramRecord{}, &none), "");
}

TEST(GramWriter, AdjectiveRDependsOnTheProgram) {
    GramRecord rec = with_paradigm(kGramParadigmNone);
    rec.w16 = bit(15);
    rec.w32 = bit(9);
    EXPECT_EQ(write_code('A', rec, nullptr, GramLetterSet::kMorvel), "R");
    EXPECT_EQ(write_code('A', rec, nullptr, GramLetterSet::kQuiblex), "");
    EXPECT_EQ(write_code('N', rec, nullptr, GramLetterSet::kQuiblex), "R");
}

TEST(GramWriter, EveryBitSetStaysWithinTheBuffer) {
    GramRecord all;
    std::memset(&all, 0xFF, sizeof all);
    const uint32_t sem = 0xFFFFFFFFu;
    for (unsigned char cat : {'N', 'A', 'V', 'I', 'L'}) {
        const std::string s = write_code(cat, all, &sem);
        EXPECT_LT(s.size(), static_cast<size_t>(kGramCodeMax));
        EXPECT_EQ(s.substr(0, 5), "$.&31");
        EXPECT_EQ(s.substr(s.size() - 9), "%SOTH\xEFXVL");
    }
}

TEST(CaseWriters, LettersAndFirstCase) {
    char out[8] = {};
    EXPECT_EQ(c_case(0x3F, out), out + 6);
    EXPECT_EQ(hex(std::string(out, 6)), hex("\x88\x90\x84\x82\x92\x8F"));
    EXPECT_EQ(c_case(0, out), out);
    const struct {
        uint32_t cases;
        int want;
    } cases[] = {{0x01, 0}, {0x00, 0}, {0x09, 3}, {0x03, 1},
                 {0x24, 2}, {0x30, 4}, {0x20, 5}, {0x21, 5}};
    for (const auto& c : cases) EXPECT_EQ(x_case(c.cases), c.want) << c.cases;
}

TEST(CaseWriters, SemanticPart) {
    char out[16] = {};
    EXPECT_EQ(set_semantics(out, 0), out);
    char* end = set_semantics(out, 0x12);
    EXPECT_EQ(std::string(out, end), "%HX");
    end = set_semantics(out, 0x80000000u | 0x40 | 0x200000);
    EXPECT_EQ(std::string(out, end), "%SL") << "'p' is read but not written";
}

TEST(Wnprintf, WritesWholeTextAndReturnsItsLength) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(wnprintf("\n  Parts-of-Speech=%s\n", "*NV*"), 24);
    const std::string long_classes(600, 'N');
    EXPECT_EQ(wnprintf("[%s]", long_classes.c_str()), 602);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\n  Parts-of-Speech=*NV*\n[" + long_classes + "]");
}

TEST(DebugLine, FieldsOfOneWord) {
    in_word* w = enque_word(nullptr, 'N', "dom");
    std::snprintf(w->text, sizeof w->text, "%s", "household-items");
    w->cat0 = 'N';
    w->state = 3;
    w->person = 3;
    w->number = 1;
    w->m_code = 0xA;
    w->cases = 0x08;
    w->cat_ru = 'N';
    w->gram_ru = with_paradigm(kGramParadigmNone);
    w->gram_ru.w4 = bit(0) | bit(7);
    w->sem = 0x10;
    char line[512];
    const int n = wrque_line(w, line, sizeof line);
    EXPECT_EQ(hex(line), hex("\nhousehold-it WS=N|N St3 C=0|0 Tf0 G0 P3 N1 T0 M0A C08 V0 H0 "
                             "#=-1\n\"dom\" \"\" R=N[MP%H] E=0[]"));
    EXPECT_EQ(n, static_cast<int>(std::strlen(line)));
    // A short buffer is cut, and the length of the whole line still returned.
    char small[16];
    EXPECT_EQ(wrque_line(w, small, sizeof small), n);
    EXPECT_EQ(std::strlen(small), 15u);

    QUE* q[2] = {nullptr, reinterpret_cast<QUE*>(q)};
    enque(q, &w->que);
    enque_dlm(q, '.', ' ');
    wrque(q);  // builds the lines and writes nothing
    wrsegs(q);
    clrtrans(q);
}

}  // namespace
