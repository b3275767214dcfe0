// The item reader shared by the sense choices and the collocations, the
// collocation item table, and codes 206 and 207 on small sentences.
#include "rules/morvel/collocations.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/rules/action_case.h"
#include "tests/support/item_tables.h"

namespace {

// One action on a small sentence, with the flags of positions 176 to 178
// set afterwards.
using Case = actiontest::FlagCase;

using namespace actiontest::endings;

// Checks the size and spread of the collocation table (104 rows: 72 for code 206 and 32 for code
// 207) and spot-checks the text of the first and last rows.
TEST(CollocationTable, CountsAndSpotRows) {
    // ASSERT rather than EXPECT, since the loops below index the table by this count.
    ASSERT_EQ(morvel::collocation_item_count, 104u);
    std::map<int, int> per_code;
    for (size_t k = 0; k < morvel::collocation_item_count; ++k)
        ++per_code[morvel::collocation_items[k].code];
    // Two keys in the map means no row carries any code other than 206 or 207.
    EXPECT_EQ(per_code.size(), 2u);
    EXPECT_EQ(per_code[206], 72);
    EXPECT_EQ(per_code[207], 32);

    const morvel::CollocationItem& first = morvel::collocation_items[0];
    EXPECT_EQ(first.code, 206);
    EXPECT_STREQ(first.condition, "F w4.11; (F1 is \"with\", \"of\" or L w20.12)");
    EXPECT_STREQ(first.effects, "F m_code := 1");
    const morvel::CollocationItem& last = morvel::collocation_items[103];
    EXPECT_EQ(last.code, 207);
    EXPECT_STREQ(last.condition, "F is \"term\"; F1 is \"of\"; (L w12.29 or L w16.11)");
    EXPECT_STREQ(last.effects, "F -w12.30; F +w12.28");
    // The word data keeps its spellings.
    bool dispatcheds = false, brayes = false;
    for (size_t k = 0; k < morvel::collocation_item_count; ++k) {
        const std::string c = morvel::collocation_items[k].condition;
        dispatcheds = dispatcheds || c.find("\"dispatcheds\"") != std::string::npos;
        brayes = brayes || c.find("\"brayes\"") != std::string::npos;
    }
    EXPECT_TRUE(dispatcheds);
    EXPECT_TRUE(brayes);
}

// Every condition, gate and effect list of the table reads completely, so
// no item is silently dead.
TEST(CollocationTable, EveryItemReads) {
    // The helper reads every row of the table. The fishing word condition, kept outside the table,
    // must read as well.
    itemtest::expect_every_item_reads(morvel::collocation_items, morvel::collocation_item_count);
    EXPECT_TRUE(morvel::colloc_condition_ok(morvel::fishing_word_condition));
}

// Each string here must be refused by the condition reader. They include an empty text, a role
// with no test, a place without a bit, w44 and bit 32, an unclosed quote or parenthesis, a
// reversed range, and two tests with no joiner. Also refused are the unknown role G, a two-letter
// class, an or with nothing after it, a field with neither "= value" nor "nonzero", and a lone
// not.
TEST(CollocationReader, RefusesWhatDoesNotRead) {
    const char* bad[] = {"",
                         "F",
                         "F w4",
                         "F w44.1",
                         "F w4.32",
                         "F is",
                         "F is \"a",
                         "F w4[3..2] = 1",
                         "(F w4.1",
                         "F w4.1 F w4.2",
                         "G w4.1",
                         "F class 'ab'",
                         "F is \"a\" or",
                         "F w4[2..3]",
                         "F tense is",
                         "not"};
    for (const char* c : bad) EXPECT_FALSE(morvel::colloc_condition_ok(c)) << c;
    // The effect reader must refuse a role alone, + without a bit, class with no letter, a number
    // as translation, rule_flags2[18], a plain bit given a value with :=, and = in place of :=.
    // The accepted forms appear in EffectsCarryTheirRole.
    const char* bad_effects[] = {
        "F",           "F +w4",       "F class", "F translation := 3", "F rule_flags2[18] := 1",
        "F w4.1 := 1", "F m_code = 1"};
    for (const char* e : bad_effects) EXPECT_FALSE(morvel::colloc_effects_ok(e)) << e;
}

// Conditions on "*  V:Grow{...}  N:trees{...}  *": F is entry 1, L entry 2.
struct ReaderCase {
    const char* what;
    const char* words;
    const char* condition;
    bool expected;
    // False builds the sentence without its '*' brackets, so nothing follows the last word in the
    // queue and L1 names no word.
    bool brackets = true;
};

// The rows pin down the reader's rules. Text tests fold case only for A to Z and match the whole
// word, while ends in keeps case. An or binds tighter than ", and", and "; or" opens an
// alternative. One test that does not read spoils the whole condition, and a parenthesized text
// part joined by ';' must hold. F1, L1 and P name the entry after F, the entry after L and the
// entry before L.
const ReaderCase kReaderCases[] = {
    {"text ignores case of A to Z", "V:Grow N:trees", "F is \"grow\"", true},
    {"text is whole", "V:Grow N:trees", "F is \"gro\"", false},
    {"text case fold is A to Z only",
     "V:gr\x8E"
     "w N:trees",
     "F is \"gr\x84w\"", false},
    {"list with or", "V:Grow N:trees", "F is \"grows\", \"grew\" or \"grow\"", true},
    {"ending keeps case", "V:Grow N:TREES", "L ends in \"ees\"", false},
    {"ending within the word's length", "V:Grow N:trees", "L ends in \"trees\"", true},
    {"bit", "V:a{w20:0x1000} N:b", "F w20.12", true},
    {"bit clear", "V:a{w20:0x800} N:b", "F w20.12", false},
    {"not", "V:a{w20:0x800} N:b", "not F w20.12", true},
    {"field equals", "V:a N:b{w4:0x10}", "L w4[4..5] = 1", true},
    {"field equals, other value", "V:a N:b{w4:0x30}", "L w4[4..5] = 1", false},
    {"field nonzero", "V:a N:b{w4:0x8}", "L w4[2..3] nonzero", true},
    {"one-bit field", "V:a{w4:0x8} N:b", "F w4[3..3] = 1", true},
    {"one-bit field, other value", "V:a{w4:0x8} N:b", "F w4[3..3] = 0", false},
    {"not before or", "V:a N:b", "not F w4.0 or F w4.1", true},
    {"a test that does not read spoils an or", "V:a{w4:0x1} N:b", "F w4.0 or F w4.99", false},
    {"or binds before and", "V:a N:b{w4:0x1}", "F w4.0, and L w4.0 or L w4.1", false},
    {"or binds before and, holds", "V:a{w4:0x1} N:b{w4:0x2}", "F w4.0, and L w4.0 or L w4.1", true},
    {"semicolon and", "V:a{w4:0x1} N:b", "F w4.0; L w4.0", false},
    {"semicolon or", "V:a N:b{w4:0x1}", "F w4.0; or L w4.0", true},
    {"with both", "V:confined N:b{w4:0x400}", "F is \"confined\" with both L w4.10 and L w12.21",
     false},
    {"role repeats after or", "V:a N:bus", "F is \"x\" or L is \"y\", or ends in \"us\"", true},
    {"classes", "d:a N:b", "F class 'D' or 'd'", true},
    {"translation holds", "V:a N:b=xVy", "L translation holds 'V'", true},
    {"tense", "V:a{t1} N:b", "F tense is not 1", false},
    {"successor in the queue", "V:a N:b", "F1 is \"B\"", true},
    {"end bracket after the last word", "V:a N:b", "L1 class '*'", true},
    {"past the last word: no word", "V:a N:b", "L1 class '*'", false, false},
    {"no word has no bits", "V:a N:b", "not L1 w4[0..31] nonzero", true, false},
    {"P is the entry before L", "V:a T:the N:b", "P is \"the\"", true},
    {"always", "V:a N:b", "always", true},
    {"needed text part holds", "V:a{w4:0x1} N:c", "F w4.0; (L is \"b\", \"c\")", true},
    {"needed text part fails", "V:a{w4:0x1} N:x", "F w4.0; (L is \"b\", \"c\")", false},
    {"text part before a later or", "V:a{w4:0x2} N:x", "F w4.0; L is \"b\"; or F w4.1", true},
    {"text part with another test", "V:a{w4:0x1} N:x", "(L is \"x\" or F w4.0); L is \"b\"", false},
    {"text part or another test", "V:a{w4:0x1} N:b", "(L is \"x\" or F w4.0); L is \"b\"", true},
    {"parentheses not around the whole part", "V:a N:q", "(F is \"z\") or (L is \"q\"); F is \"a\"",
     true},
    {"is one of", "V:a N:b", "F is one of \"x\", \"a\"; L is one of \"b\"", true},
    {"is one without of", "V:a N:b", "F w4.0; L is one \"b\"", false},
    {"unclosed parenthesis", "V:a N:b", "F is \"a\"; (L is \"b\"", false},
    {"fishing word by F1", "V:go G:angling", "a fishing word", true},
    {"fishing word by ending", "V:flyfishing N:b", "a fishing word", true},
    {"not a fishing word", "V:go N:b", "a fishing word", false},
};

// Each row gets its own sentence and parser, and its condition is tested on a match spanning the
// real words, with no rule attached.
TEST(CollocationReader, Conditions) {
    for (const ReaderCase& c : kReaderCases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.condition);
        fwtest::Sentence s(c.words, c.brackets);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        // With brackets the words sit at 1 to word_count-2, without them at 0 to word_count-1.
        // "V:a N:b" gives four entries and the match 1..2, or two entries and the match 0..1.
        const int16_t first = c.brackets ? 1 : 0;
        const int16_t last = static_cast<int16_t>(rig.parser.word_count - (c.brackets ? 2 : 1));
        const RuleMatch m{first, last, nullptr};
        EXPECT_EQ(morvel::colloc_test(rig.parser, m, c.condition), c.expected);
    }
}

// An ending is looked for within the word's length, not up to its NUL.
TEST(CollocationReader, EndingsWithinTheLength) {
    fwtest::Sentence s("V:a N:trees");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    // Shortening the stored length to 4 leaves "tree" for the ending test, though the text itself
    // still ends in "trees".
    s.at(2)->len = 4;
    const RuleMatch m{1, 2, nullptr};
    EXPECT_FALSE(morvel::colloc_test(rig.parser, m, "L ends in \"ees\""));
    EXPECT_TRUE(morvel::colloc_test(rig.parser, m, "L ends in \"ree\""));
    // The whole-text test still holds against "TREES", case folded, with the length at 4.
    EXPECT_TRUE(morvel::colloc_test(rig.parser, m, "L is \"TREES\""));
}

// A role letter heads each ';'-separated part and covers every comma-separated effect after it.
// Traced for L: w16 0x10000000 loses bit 28 and becomes 0, w20 gains bit 20 (0x100000) and w8
// gains bit 11 (0x800). For F: w4 0x3C has its field [4..5] set to 1, so 0x30 becomes 0x10 and w4
// reads 0x1C.
TEST(CollocationReader, EffectsCarryTheirRole) {
    fwtest::Sentence s("V:a{w4:0x3C} N:b{w16:0x10000000}");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    const RuleMatch m{1, 2, nullptr};
    morvel::colloc_apply(
        rig.parser, m,
        "L -w16.28, +w20.20, +w8.11; F w4[4..5] := 1; F m_code := 1, rule_flags2[17] := 1; "
        "L translation := \"dismiss\"");
    EXPECT_EQ(s.at(2)->gram_en.w16, 0u);
    EXPECT_EQ(s.at(2)->gram_en.w20, 0x100000u);
    EXPECT_EQ(s.at(2)->gram_en.w8, 0x800u);
    EXPECT_EQ(s.at(1)->gram_en.w4, 0x1Cu);
    EXPECT_EQ(s.at(1)->m_code, 1);
    EXPECT_EQ(s.at(1)->rule_flags2[17], 1);
    EXPECT_STREQ(s.at(2)->tran, "dismiss");
    // Effects on a word past the array are lost, and harm nothing.
    const RuleMatch edge{1, 3, nullptr};
    morvel::colloc_apply(rig.parser, edge, "L1 class 'N'; L1 +w4.1");
    EXPECT_EQ(s.classes(), "*VN*");
}

// Items run in table order on the words as the items before them left
// them: a bit set by one item's effects lets a later item that needs it
// hold, and a bit cleared stops one.
TEST(CollocationItems, LaterItemsSeeEarlierEffects) {
    // Five code-206 rows and one 207 row. The 207 row's condition F w4.1 holds in the first case,
    // but its +w4.6 (0x40) never shows, so only rows of the requested code run.
    static const morvel::CollocationItem kItems[] = {
        {206, nullptr, "F w4.1", "F +w4.2; L -w8.3"},
        {206, nullptr, "F w4.2; L w8.0", "F +w4.3"},
        {206, nullptr, "L w8.3", "F +w4.4"},
        {206, nullptr, "F w4.3 and L w8.0", "L +w8.5"},
        {206, nullptr, "F w4.2; (L is \"b\")", "F m_code := 1"},
        {207, nullptr, "F w4.1", "F +w4.6"},
    };
    // First case traced: row 1 sets F w4.2 (0x6) and clears L w8.3 (0x1); row 2 now holds and sets
    // w4.3 (0xE); row 3 fails on the cleared bit; row 4 sets L w8.5 (0x21); row 5 sets m_code. In
    // the second case only row 3 holds (w4 0x10), and in the third only row 4 holds.
    const struct {
        const char* what;
        const char* words;
        uint32_t w4, w8, m_code;
    } cases[] = {
        {"a chain of set bits", "V:a{w4:0x2} N:b{w8:0x9}", 0xE, 0x21, 1},
        {"one item only", "V:a N:b{w8:0x9}", 0x10, 0x9, 0},
        {"a later item only", "V:a{w4:0x8} N:b{w8:0x1}", 0x8, 0x21, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fwtest::Sentence s(c.words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        const RuleMatch m{1, 2, nullptr};
        // Five comes back in every case, whatever held, matching the number of code-206 rows.
        EXPECT_EQ(morvel::colloc_run_items(rig.parser, m, kItems, std::size(kItems), 206), 5);
        EXPECT_EQ(s.at(1)->gram_en.w4, c.w4);
        EXPECT_EQ(s.at(2)->gram_en.w8, c.w8);
        EXPECT_EQ(static_cast<uint32_t>(s.at(1)->m_code), c.m_code);
    }
}

// "*" opens and closes every sentence (queue position 0 and the last).
const Case kCases[] = {
    {"save a man", 206, "V:saved T:the N:man{w4:0x400}", 1, 3, "", "*VTN*", "*VTN*", "1.m_code=1",
     "", kAfter},
    {"save, object without the bits", 206, "V:saved T:the N:money", 1, 3, "", "*VTN*", "*VTN*",
     "1.m_code=0", "", kAfter},
    {"pose: two items with the same changes", 206,
     "V:pose{w4:0x80000} N:question{w4:0x800,w8:0x40000}", 1, 2, "", "*VN*", "*VN*",
     "1.w4=0x1000 1.w8=0", "", kAfter},
    {"resume: the later item wins", 206, "V:resumed N:work{w24:0x8,w16:0x20000000}", 1, 2,
     "1.w20=0x1", "*VN*", "*VN*", "1.w20=0x1 1.w12=0x800", "", kAfter},
    {"step on his toes: deleted, array not rebuilt", 206,
     "V:stepped P:on S:his N:toes{w8:0x800000}", 1, 4, "", "*VPS *", "*VPSN*",
     "1.w8=0x400 1.w12=0x10", "", kAfter},
    {"break the law", 206, "V:broke{w8:0x900,w12:0x10000000} N:law{w8:0x10000,w12:0x40000000}", 1,
     2, "", "*VN*", "*VN*", "1.w8=0x40000000 1.w12=0 2.w8=0 2.w12=0x200000", "", kAfter},
    {"break the LAW: the ending keeps case", 206,
     "V:broke{w8:0x900} N:LAW{w8:0x10000,w12:0x40000000}", 1, 2, "", "*VN*", "*VN*",
     "1.w8=0x900 2.w12=0x40000000", "", kAfter},
    {"fish for trout", 206, "V:fish P:for N:trout{w4:0x2000000,w12:0x20,w20:0x2000}", 1, 3, "",
     "*VPN*", "*VPN*", "3.w4=0 3.w12=0x8000 3.w20=0", "", kAfter},
    {"trout after a verb that is no fishing word", 206, "V:eat N:trout{w12:0x20}", 1, 2, "", "*VN*",
     "*VN*", "2.w12=0x20", "", kAfter},
    {"hunt game", 206, "V:hunt N:game{w12:0x4000000}", 1, 2, "", "*VN*", "*VN*", "2.w12=0",
     "2.f178", kAfter},
    {"F w4.11 with \"of\" after it", 206, "V:a{w4:0x800} P:of N:b", 1, 3, "", "*VPN*", "*VPN*",
     "1.m_code=1", "", kAfter},
    {"a form outside the lists (trod) changes nothing", 206, "V:trod N:toe", 1, 2, "", "*VN*",
     "*VN*", "", "", kAfter},
    {"Miss before a name is deleted and the array rebuilt", 207,
     "N:Miss N:Smith{w16:0x400,w4:0x400}", 1, 2, "", "*N*", "*N*", "", "", kAfter},
    {"a name without w4.10 keeps Miss", 207, "N:Miss N:Smith{w16:0x400}", 1, 2, "", "*NN*", "*NN*",
     "", "", kAfter},
    {"any F before a word with w4[4..5] = 1", 207, "N:cold{w12:0x800} N:day{w4:0x10}", 1, 2, "",
     "*NN*", "*NN*", "1.w12=0", "1.f176", kAfter},
    {"in spring", 207, "P:in N:spring{w12:0x10000800}", 1, 2, "", "*PN*", "*PN*",
     "2.w12=0x10000000", "2.f176", kAfter},
    {"wild game", 207, "N:wild N:game{w12:0x4000000}", 1, 2, "", "*NN*", "*NN*", "2.w12=0",
     "2.f178", kAfter},
    {"means of with L w20.6", 207, "N:means P:of N:transport{w20:0x40}", 1, 3, "", "*NPN*", "*NPN*",
     "1.w20=0x2000000 1.w12=0", "", kAfter},
    {"means of without L w20.6", 207, "N:means P:of N:payment", 1, 3, "", "*NPN*", "*NPN*",
     "1.w20=0 1.w12=0x400000", "", kAfter},
    {"rebuilt although nothing applied", 207, "N:a N:b A:x", 1, 2, "3.cat=X", "*NNX*", "*NNX*", "",
     "", kAfter},
};

// Each row runs its code on the sentence, then checks the two class strings, the listed fields and
// any flag named for positions 176 to 178. In "step on his toes" the deleted word shows as a blank
// in one string while the other still reads N. "rebuilt although nothing applied" keeps the
// setup's X in both strings.
TEST(Collocations, Cases) {
    for (const Case& c : kCases) actiontest::run(c);
}

}  // namespace
