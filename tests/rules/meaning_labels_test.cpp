// Table A code 243: the meaning-label table (its labels, rows, blocks and
// side effects) and the action on single words: lines printed, waits asked
// of the platform, lines appended to meaning.txt and theme.txt.
#include "rules/morvel/meaning_labels.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted_platform.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/corrections_b.h"
#include "rules/morvel/rule_tables.h"
#include "tests/parser/parser_rig.h"
#include "tests/rules/action_case.h"
#include "tests/rules/label_blocks.h"

using namespace morvel;
namespace fs = std::filesystem;

namespace {

// ---- the table ---------------------------------------------------------------

TEST(MeaningLabelTable, LabelListHasAllLabelsOnce) {
    // The list must hold exactly 1730 entries, each non-null, non-empty and distinct. A second
    // copy makes the set insert return false, and the failure message names the repeated label.
    ASSERT_EQ(std::size(meaning_label_list), 1730u);
    std::set<std::string> seen;
    for (const char* l : meaning_label_list) {
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(std::string(l).empty());
        EXPECT_TRUE(seen.insert(l).second) << "twice: " << l;
    }
    // These spot checks pin a few indices, so a reordering of the list fails here even when the
    // count and uniqueness checks still pass. The last index, 1729, holds "unknown word".
    const std::map<int, std::string> spot = {
        {0, "ones own"}, {1, "objection"},       {2, "illness - covid virus"}, {12, "evening"},
        {110, "hurry"},  {1729, "unknown word"}, {1728, "computerise"},
    };
    for (const auto& [k, l] : spot) EXPECT_EQ(meaning_label_list[k], l) << k;
}

// Finds a label by comparing string contents over the first kMeaningLabelCount entries, and
// returns -1 when it is absent. A rule's label can therefore be any equal string; it need not be
// the same pointer as the list entry.
int label_index(const char* l) {
    for (int k = 0; k < kMeaningLabelCount; ++k)
        if (std::string(meaning_label_list[k]) == l) return k;
    return -1;
}

using labeltest::block_of_number;

// Walks the whole rule table once and checks that each row fits the table's shape: number order,
// block, condition, label and append fields.
TEST(MeaningLabelTable, RowsStandInOrderInTheirBlocksAndCompile) {
    ASSERT_GT(meaning_label_rule_count, 0);
    // prev starts at 0, so the first rule number must be at least 1. Because each later number
    // must be strictly greater, two rows can never share a number.
    int prev = 0;
    for (int i = 0; i < meaning_label_rule_count; ++i) {
        const LabelRule& r = meaning_label_rules[i];
        SCOPED_TRACE("rule " + std::to_string(r.no));
        EXPECT_GT(r.no, prev);
        EXPECT_LE(r.no, kMeaningLabelRules);
        prev = r.no;
        // The block stored in a row must equal the block derived from its number. A row placed in
        // another block's number range fails here.
        EXPECT_EQ(r.block, block_of_number(r.no));
        // Every condition is compiled now, so a typo in the table shows up as a test failure with
        // the compiler's error text rather than as a row that never matches.
        const Condition c(r.cond);
        EXPECT_TRUE(c.ok()) << c.error();
        // The number rule prints no label of its own. Every other row must name a label that
        // label_index finds in the list.
        if (r.number_rule) {
            EXPECT_EQ(r.label, nullptr);
        } else {
            ASSERT_NE(r.label, nullptr);
            EXPECT_GE(label_index(r.label), 0) << r.label;
        }
        if (r.label2 != nullptr) {
            EXPECT_GE(label_index(r.label2), 0) << r.label2;
        }
        // An append kind and an append text come together: kNone exactly when the text is null.
        // Each text must end in '\n', because it is written to the file as one whole line.
        EXPECT_EQ(r.append == LabelAppend::kNone, r.append_text == nullptr);
        if (r.append_text != nullptr) {
            EXPECT_EQ(std::string(r.append_text).back(), '\n');
        }
        // Only noun-block rows may carry an inner index, and it is at most 2, matching the two
        // inner blocks exercised by the "first" and "second inner block" cases below.
        if (r.inner != 0) {
            EXPECT_EQ(r.block, LabelBlock::kNoun);
            EXPECT_LE(r.inner, 2);
        }
    }
    // The last row is the catch-all "unknown word". This is why that label is printed after any
    // other labels the word got, as the "#:hurry" case shows.
    EXPECT_EQ(meaning_label_rules[meaning_label_rule_count - 1].no, 5640);
    EXPECT_STREQ(meaning_label_rules[meaning_label_rule_count - 1].label, "unknown word");
    // Each inner block has a gate and a test, and both must compile.
    for (const LabelInnerBlock& b : meaning_label_inner_blocks) {
        EXPECT_TRUE(Condition(b.gate).ok()) << b.gate;
        EXPECT_TRUE(Condition(b.test).ok()) << b.test;
    }
    // The condition guarding each of the five blocks must compile as well.
    for (LabelBlock b : {LabelBlock::kTop, LabelBlock::kAdjective, LabelBlock::kSingular,
                         LabelBlock::kNoun, LabelBlock::kVerb})
        EXPECT_TRUE(Condition(label_block_condition(b)).ok());
}

// Finds a row by its rule number with a linear scan, and returns nullptr when no row has that
// number.
const LabelRule* rule(int no) {
    for (int i = 0; i < meaning_label_rule_count; ++i)
        if (meaning_label_rules[i].no == no) return &meaning_label_rules[i];
    return nullptr;
}

// The maps are compared whole, so a wait, append or format that is added to the table fails just
// as surely as one that is dropped.
TEST(MeaningLabelTable, WaitsAppendsAndFormatsAreTheGivenOnes) {
    // The waits are in milliseconds, keyed by rule number.
    const std::map<int, int> waits = {
        {2262, 1300}, {3008, 1100}, {3009, 1200}, {3010, 1200}, {3011, 1200}, {3012, 1100},
        {3013, 1300}, {4041, 1500}, {4042, 1700}, {4221, 1100}, {4241, 1200}, {4256, 1900},
        {4258, 1100}, {4267, 1100}, {4268, 1300}, {4454, 1200}, {4593, 1350}, {4606, 1300},
    };
    const std::map<int, std::string> to_meaning = {
        {8, "anger\n"},
        {9, "negative\n"},
        {12, "calm\n"},
        {177, "computerising\n"},
        {1666, "use\n"},
        {3833, "negative\n"},
        {3881, "mechanical part\n"},
        {3882, "mechanical part\n"},
        {4177, "time\n"},
        {4307, "courage\n"},
        {4383, "skin\n"},
        {4529, "computerization\n"},
        {4530, "unhappiness\n"},
        {5639, "time\n"},
    };
    // Exactly the rules 806 to 813 append to theme.txt, and the loop below requires each of them
    // to append the text "negative\n".
    const std::set<int> to_theme = {806, 807, 808, 809, 810, 811, 812, 813};
    // Every other row uses kStandard. In the output cases, kNoBlank drops the blank before the
    // first backslash, and kTwoBlanks prints two blanks after "=>", as in " \lousy\=>  bad".
    const std::map<int, LabelFormat> formats = {
        {3, LabelFormat::kNoBlank},
        {7, LabelFormat::kNoBlank},
        {107, LabelFormat::kTwoBlanks},
        {4103, LabelFormat::kNoBlank},
    };
    std::map<int, int> w;
    std::map<int, std::string> m;
    std::set<int> t;
    std::map<int, LabelFormat> f;
    // Both counters add a bool as 0 or 1. The table has exactly two rows with a second label and
    // exactly one number rule.
    int two_labels = 0, number_rules = 0;
    for (int i = 0; i < meaning_label_rule_count; ++i) {
        const LabelRule& r = meaning_label_rules[i];
        if (r.delay_ms != 0) w[r.no] = r.delay_ms;
        if (r.append == LabelAppend::kMeaning) m[r.no] = r.append_text;
        if (r.append == LabelAppend::kTheme) {
            t.insert(r.no);
            EXPECT_STREQ(r.append_text, "negative\n");
        }
        if (r.format != LabelFormat::kStandard) f[r.no] = r.format;
        two_labels += r.label2 != nullptr;
        number_rules += r.number_rule;
    }
    EXPECT_EQ(w, waits);
    EXPECT_EQ(m, to_meaning);
    EXPECT_EQ(t, to_theme);
    EXPECT_EQ(f, formats);
    EXPECT_EQ(two_labels, 2);
    EXPECT_EQ(number_rules, 1);
    // The single number rule is rule 89, and rule 3904 is one of the two rows with a second label.
    ASSERT_NE(rule(89), nullptr);
    EXPECT_TRUE(rule(89)->number_rule);
    ASSERT_NE(rule(3904), nullptr);
    EXPECT_STREQ(rule(3904)->label, "fruit");
    EXPECT_STREQ(rule(3904)->label2, "tree");
}

// Each of these texts must fail to compile. A failed condition must also refuse to hold, so a
// broken row in the table can never fire.
TEST(MeaningLabelTable, MalformedConditionsNeverHold) {
    const char* bad[] = {
        "text=",  "cls=",       "num=x",          "r2.18=1",   "r4.0=1",  "w3.1",       "w8.32",
        "!w8",    "w4[2..4]=1", "stem=abcdefghi", "stem=ab^m", "a|b",     "(num=1 | )", "(num=1",
        "tran=N", "term~!",     "num=1;;",        "foo=1",     "stem!=x",
    };
    // A default context has no words set, and the malformed conditions must still not hold on it.
    const CondContext ctx;
    for (const char* b : bad) {
        const Condition c(b);
        EXPECT_FALSE(c.ok()) << b;
        EXPECT_FALSE(c.holds(ctx)) << b;
    }
    // A condition with no tests at all compiles and holds even on a default context.
    EXPECT_TRUE(Condition("").holds(ctx));
}

// The keys read from a condition's text without compiling it are the keys
// of the compiled condition, or none where the text is not of a plain shape.
TEST(MeaningLabelTable, PlainKeysAreTheCompiledKeys) {
    using Views = std::vector<std::string_view>;
    // Each case gives a condition text, whether plain_key accepts its shape, and the text and
    // ending keys expected from it. Shapes that use "&", a successor test, a negation, a stem, an
    // empty list item or a bare "|" outside brackets are not plain.
    const struct {
        const char* cond;
        bool plain;
        Views texts, endings;
    } cases[] = {
        {"text=a,b", true, {"a", "b"}, {}},
        {" ( text=a | end=x , y ) ", true, {"a"}, {"x", "y"}},
        {"cls!=N; text=a, b ,c", true, {"a", "b", "c"}, {}},
        {"(text=a | end=b); text=c", true, {"c"}, {}},
        {"end=ing; text=c", true, {}, {"ing"}},
        {"text=a & cls=N", false, {}, {}},
        {"next.text=a", false, {}, {}},
        {"text!=a", false, {}, {}},
        {"text=a,,b", false, {}, {}},
        {"stem=ab", false, {}, {}},
        {"(text=a | stem=b)", false, {}, {}},
        {"text=a|b", false, {}, {}},
        {"num=1", false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cond);
        Condition::Key k;
        // plain_key's result must match the case. When it rejects the text, the keys are left
        // unchecked.
        ASSERT_EQ(Condition::plain_key(c.cond, &k), c.plain);
        if (!c.plain) continue;
        EXPECT_EQ(k.texts, c.texts);
        EXPECT_EQ(k.endings, c.endings);
        // A plain reading never yields stem leads.
        EXPECT_TRUE(k.stem_leads.empty());
    }
    // Over the real table, every row that has a plain reading must give the same texts, endings
    // and stem leads as its compiled condition, so the two readings agree on every row the program
    // uses.
    for (int i = 0; i < meaning_label_rule_count; ++i) {
        const LabelRule& r = meaning_label_rules[i];
        Condition::Key plain, full;
        if (!Condition::plain_key(r.cond, &plain)) continue;
        SCOPED_TRACE(r.cond);
        const Condition c(r.cond);
        // Compiling a row that has a plain shape must also produce a key.
        ASSERT_TRUE(c.key(&full));
        EXPECT_EQ(plain.texts, full.texts);
        EXPECT_EQ(plain.endings, full.endings);
        EXPECT_EQ(plain.stem_leads, full.stem_leads);
    }
}

// The tests of the notation on words: entry 1 is the word, entry 2 (or
// the closing bracket) its successor.
TEST(MeaningLabelTable, ConditionTestsReadTheWord) {
    // The words are in compact notation, with entry 1 as the tested word. The terminator and sense
    // values are copied into the context.
    struct Case {
        const char* cond;
        const char* words;
        const char* setup;  // fields written after the sentence is built
        int terminator;
        int sense;
        bool holds;
    };
    // Bit ranges are read as a field. For example, w4 = 0x30 gives (0x30 >> 4) & 3 = 3, so
    // w4[4..5]=1 fails, while 0x10 gives 1 and holds. The stem cases start at the sense position:
    // "stem=cd" on "abcd" holds from position 2 but fails from position 1. A position past the
    // text's length fails.
    const Case cases[] = {
        {"w4[4..5]=1", "N:x{w4:0x10}", "", '.', 0, true},
        {"w4[4..5]=1", "N:x{w4:0x30}", "", '.', 0, false},
        {"w4[4..5]!=1", "N:x{w4:0x30}", "", '.', 0, true},
        {"w4[2..3]=1", "N:x{w4:0x4}", "", '.', 0, true},
        {"!w36.0; w40.31", "N:x{w40:0x80000000}", "", '.', 0, true},
        {"r1.32=1", "N:x{f33}", "", '.', 0, true},
        {"r1.32=1", "N:x{f32}", "", '.', 0, false},
        {"r2.17=1", "N:x{f178}", "", '.', 0, true},
        {"old=Ad", "A:x", "1.cat0=d", '.', 0, true},
        {"old!=Ad", "A:x", "", '.', 0, false},
        {"cls=#?", "#:x", "", '.', 0, true},
        {"tns!=1; num=2; per=3", "V:x{t2,n2,p3}", "", '.', 0, true},
        {"next.cls=P", "V:x P:at", "", '.', 0, true},
        {"next.cls=P", "V:x", "", '.', 0, false},
        {"next.text=*", "V:x", "", '.', 0, true},
        {"next.w16.10", "V:x R:him{w16:0x400}", "", '.', 0, true},
        {"tran~Z", "N:x=aZb", "", '.', 0, true},
        {"tran~Z", "N:x", "", '.', 0, false},
        {"end=.p.m", "N:5.p.m", "", '.', 0, true},
        {"end=.p.m", "N:5.P.M", "", '.', 0, false},
        {"text=u.s.a", "N:U.S.A", "", '.', 0, true},
        {"(num=1 | per=1 & tns=2)", "N:x{p1,t2}", "", '.', 0, true},
        {"(num=1 | per=1 & tns=2)", "N:x{p1}", "", '.', 0, false},
        {"term=!", "N:x", "", '!', 0, true},
        {"term=!", "N:x", "", '?', 0, false},
        {"stem=ab^2c^3d", "N:x=abd", "", '.', 0, true},
        {"stem=ab^2c^3d", "N:x=abcd", "", '.', 0, false},
        {"stem=ab^2c^3d", "N:x=abxd", "", '.', 0, false},
        {"stem=^0f", "N:x=af", "", '.', 0, true},
        {"stem=^0f", "N:x=fa", "", '.', 0, false},
        {"stem=^0f", "N:x", "", '.', 0, true},  // an empty text: no 'f' there
        {"stem=sea_", "N:x=sea_water", "", '.', 0, true},
        {"stem=sea_", "N:x=seal", "", '.', 0, false},
        {"stem=cd", "N:x=abcd", "", '.', 2, true},
        {"stem=cd", "N:x=abcd", "", '.', 1, false},
        {"stem=", "N:x=ab", "", '.', 2, true},
        {"stem=", "N:x=ab", "", '.', 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cond) + " on " + c.words);
        const Condition cond(c.cond);
        ASSERT_TRUE(cond.ok()) << cond.error();
        // The sentence is built first. write_fields then sets the fields named in setup, such as
        // "1.cat0=d" for the old class.
        fwtest::Sentence s(c.words);
        actiontest::write_fields(s, c.setup);
        CondContext ctx;
        // Only the word and its successor are filled in. When the word is last, its successor is
        // absent: "next.cls=P" then fails, but "next.text=*" still holds.
        ctx.word[kCondF] = s.at(1);
        ctx.word[kCondF1] = s.at(1)->next_word();
        ctx.terminator = c.terminator;
        ctx.sense_position = c.sense;
        EXPECT_EQ(cond.holds(ctx), c.holds);
    }
}

// Whole texts fold the letters A to Z only; endings keep case and look no
// further than the word's length, nor beyond its text.
TEST(MeaningLabelTable, TextsFoldAsciiOnlyAndEndingsKeepToTheLength) {
    // Each case sets the text of a single noun, and optionally overrides its length field.
    struct Case {
        const char* cond;
        const char* text;
        int16_t len;  // in_word::len; -1: the text's own length
        bool holds;
    };
    // Only the letters A to Z are folded when whole texts are compared. The bytes 0x84 and 0x8E
    // are not treated as a case pair. Endings are compared exactly, and only within the word's
    // length: with len 4, "trees" ends in "ree" but not in "ees". A length of 40 is held to the
    // text's own five letters, so "ttrees" fails.
    const Case cases[] = {
        {"text=gr\x84n", "GR\x84N", -1, true},   // A to Z fold
        {"text=gr\x84n", "gr\x8eN", -1, false},  // 0x84 and 0x8E do not
        {"end=ees", "trees", 4, false},          // "tree" is what counts
        {"end=ree", "trees", 4, true},
        {"end=ees", "trees", 40, true},  // a length past the text
        {"end=trees", "trees", 40, true},
        {"end=ttrees", "trees", 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cond) + " on " + c.text + " len " + std::to_string(c.len));
        const Condition cond(c.cond);
        ASSERT_TRUE(cond.ok()) << cond.error();
        // The length override is applied after the sentence is built, so the word's text itself
        // stays unchanged.
        fwtest::Sentence s(std::vector<fwtest::WordSpec>{fwtest::W('N', c.text)});
        if (c.len >= 0) s.at(1)->len = c.len;
        CondContext ctx;
        ctx.word[kCondF] = s.at(1);
        EXPECT_EQ(cond.holds(ctx), c.holds);
    }
}

// A whole text may be several words ("get worse").
TEST(MeaningLabelTable, AWholeTextWithABlank) {
    // The text "Get worse" is one word that contains a blank. It matches a whole-text condition
    // regardless of case, and label_word returns 1 with one line printed. Entry 2 is passed as the
    // successor.
    fwtest::Sentence s(std::vector<fwtest::WordSpec>{fwtest::W('V', "Get worse")});
    testing::internal::CaptureStdout();
    EXPECT_EQ(label_word(*s.at(1), s.at(2), '.', nullptr, nullptr), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " \\Get worse\\=> worsen\n");
}

// ---- the action on one word ------------------------------------------------

class InTempDir : public ::testing::Test {
  protected:
    // Each test runs in a fresh directory made by mkdtemp. meaning.txt and theme.txt are opened
    // relative to the current directory, so they start absent. sense_position is a global, so it
    // is reset here and again in TearDown, keeping one test's value from leaking into the next.
    void SetUp() override {
        old_ = fs::current_path();
        char tmpl[] = "/tmp/fw_labels_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        fs::current_path(dir_);
        sense_position = -1;
        platform_.terminal_ = true;  // a person watching: the designed pauses are taken
    }
    // The old directory is restored before the temporary one is removed. The error_code overload
    // makes a failed removal silent instead of throwing.
    void TearDown() override {
        fs::current_path(old_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
        sense_position = -1;
    }
    // Reads a whole file as bytes. A file that cannot be opened reads as an empty string.
    static std::string slurp(const char* name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // guard_ is declared after platform_, so it is built after the platform and destroyed before
    // it.
    fwplat::ScriptedPlatform platform_;
    fwplat::ScopedPlatform guard_{platform_};
    fs::path old_, dir_;
};

// One row of the word table: the compact sentence, the exact expected output, the expected sleeps
// in milliseconds, and the expected file contents. number_after = -1 leaves the word's number
// unchecked, and sense = -1 is the value SetUp also uses.
struct LabelCase {
    const char* what;
    const char* words;  // compact sentence; the labelled word is entry 1
    const char* out;    // standard output
    std::vector<unsigned> sleeps;
    const char* meaning;  // lines appended to meaning.txt
    const char* theme;    // lines appended to theme.txt
    int16_t terminator = '.';
    int sense = -1;  // code 9's count
    int number_after = -1;
    bool taste_flag = false;  // rule_flags3[0]
};

// Each case runs the action on word 1 alone. Some cases come in pairs that differ by one flag,
// field or successor, so each pair pins one condition: "nerve" with and without f176, "scram" with
// '!' and with '?', and "ringing" with and without f166. A sleep listed with a case belongs to a
// rule that printed a line, as "hoop" shows: two lines and one wait of 1100.
const LabelCase kCases[] = {
    {"my: own spelling between the backslashes", "R:my", " \\my\\=> ones own\n", {}, "", ""},
    {"His: compared without case", "R:His", " \\His\\=> ones own\n", {}, "", ""},
    {"Demur: whole texts ignore case", "V:Demur", " \\Demur\\=> objection\n", {}, "", ""},
    {"DEMONSTRANCE: endings keep case", "N:DEMONSTRANCE", "", {}, "", ""},
    {"demonstration is excluded", "N:demonstration", "", {}, "", ""},
    {"subjections is excluded", "N:subjections", "", {}, "", ""},
    {"remonstrance by its ending", "N:remonstrance", " \\remonstrance\\=> objection\n", {}, "", ""},
    {"hoop: net, then ring after 1.1 s",
     "N:hoop",
     " \\hoop\\=> net\n \\hoop\\=> ring\n",
     {1100},
     "",
     ""},
    {"ring waits 1.1 s", "V:ring", " \\ring\\=> ring\n", {1100}, "", ""},
    {"rung waits 1.3 s", "V:rung", " \\rung\\=> ring\n", {1300}, "", ""},
    {"objects as a plural noun: twice",
     "N:objects{n1}",
     " \\objects\\=> object\n \\objects\\=> object\n",
     {},
     "",
     ""},
    {"objects as a verb: once", "V:objects{n1}", " \\objects\\=> object\n", {}, "", ""},
    {"hurry: two concepts, two lines",
     "V:hurry",
     " \\hurry\\=> hurry\n \\hurry\\=> hurry\n",
     {},
     "",
     ""},
    {"unknown word alone", "?:blorf", " \\blorf\\=> unknown word\n", {}, "", ""},
    {"unknown word after the others",
     "#:hurry",
     " \\hurry\\=> hurry\n \\hurry\\=> hurry\n \\hurry\\=> unknown word\n",
     {},
     "",
     ""},
    {"spoiled after an auxiliary: nothing", "V:spoiled{f162}", "", {}, "", ""},
    {"spoiled otherwise: worsen", "V:spoiled", " \\spoiled\\=> worsen\n", {}, "", "negative\n"},
    {"worsened after an auxiliary",
     "V:worsened{f162}",
     " \\worsened\\=> worsen\n",
     {},
     "",
     "negative\n"},
    {"worsened otherwise", "V:worsened", " \\worsened\\=> worsen\n", {}, "", "negative\n"},
    {"rotted after an auxiliary: rule 809",
     "V:rotted{f162}",
     " \\rotted\\=> spoil\n",
     {},
     "",
     "negative\n"},
    {"britain as a noun waits 1.3 s", "N:britain", " \\britain\\=> britain\n", {1300}, "", ""},
    {"britain outside the noun block", "D:britain", "", {}, "", ""},
    {"ringing, number 0, person 3, no flag", "V:ringing{p3}", "", {}, "", ""},
    {"ringing, number 0, person 3, progressive",
     "V:ringing{p3,f166}",
     " \\ringing\\=> ring\n",
     {1200},
     "",
     ""},
    {"ringing, plural", "V:ringing{n1,p3}", " \\ringing\\=> ring\n", {1200}, "", ""},
    {"ringing, plural but progressive", "V:ringing{n1,p3,f166}", "", {}, "", ""},
    {"term as a noun and as a verb", "N:term", " \\term\\=> term\n", {}, "", ""},
    {"covid variant: no leading blank",
     "A:N501Y",
     "\\N501Y\\=> illness - covid virus\n",
     {},
     "",
     ""},
    {"bad: two blanks", "A:lousy", " \\lousy\\=>  bad\n", {}, "", ""},
    {"competition: no leading blank",
     "N:tournaments",
     "\\tournaments\\=> competition\n",
     {},
     "",
     ""},
    {"taste flag: no leading blank",
     "A:sweet",
     "\\sweet\\=> taste\n",
     {},
     "",
     "",
     '.',
     -1,
     -1,
     true},
    {"go away with '!'", "A:scram", " \\scram\\=> go away\n", {}, "", "", '!'},
    {"go away needs '!'", "A:scram", "", {}, "", "", '?'},
    {"calm appends", "A:unruffled", " \\unruffled\\=> calm\n", {}, "calm\n", ""},
    {"angry adjective appends",
     "A:cross{w12:0x10,w8:0x400}",
     " \\cross\\=> angry\n",
     {},
     "anger\n",
     ""},
    {"negative adverb", "D:nasty{w12:0x10}", " \\nasty\\=> negative\n", {}, "negative\n", ""},
    {"negative adjective: the noun block repeats it",
     "A:nasty{w12:0x10}",
     " \\nasty\\=> negative\n \\nasty\\=> negative\n",
     {},
     "negative\nnegative\n",
     ""},
    {"w4.10 excludes negative; the noun block says bad",
     "A:nasty{w12:0x10,w4:0x400}",
     " \\nasty\\=> bad\n",
     {},
     "",
     ""},
    {"courage needs its flag", "N:nerve{f176}", " \\nerve\\=> courage\n", {}, "courage\n", ""},
    {"nerve without the flag", "N:nerve", "", {}, "", ""},
    {"fruit and tree",
     "N:apple{w12:0x200,w16:0x2}",
     " \\apple\\=> fruit\n \\apple\\=> tree\n",
     {},
     "",
     ""},
    {"gun waits", "N:shotgun{w16:0x10000000}", " \\shotgun\\=> gun\n", {1100}, "", ""},
    {"gun needs w16.28", "N:shotgun", "", {}, "", ""},
    {"time in the noun block", "N:hour{w12:0x10000000}", " \\hour\\=> time\n", {}, "time\n", ""},
    {"two waits in one word", "N:years", " \\years\\=> year\n", {1300}, "", ""},
    {"sportsman singular", "N:x{w16:0x1000,w4:0x400}", " \\x\\=> sportsman\n", {}, "", ""},
    {"sportsman with number 2: none", "N:x{n2,w16:0x1000,w4:0x400}", "", {}, "", ""},
    {"break, third person present", "V:x{p3,w8:0x900}", " \\x\\=> break\n", {}, "", ""},
    {"break, past", "V:x{p3,t1,w8:0x900}", " \\x\\=> break\n", {}, "", ""},
    {"break, past after an auxiliary", "V:x{p3,t1,f162,w8:0x900}", " \\x\\=> break\n", {}, "", ""},
    {"first inner block, number 2", "N:x{n2,w8:0x2000000}", " \\x\\=> agreement\n", {}, "", ""},
    {"first inner block, number 1", "N:x{n1,w8:0x2000000}", " \\x\\=> agreement\n", {}, "", ""},
    {"no inner block without its gate's bit", "N:x{n2}", "", {}, "", ""},
    {"first inner block gate refuses w8.11", "N:x{n2,w8:0x2000800}", "", {}, "", ""},
    {"second inner block, number 0", "N:x{w8:0x200000}", " \\x\\=> hit\n", {}, "", ""},
    {"second inner block, number 2 person 3", "N:x{n2,p3,w8:0x200000}", "", {}, "", ""},
    {"second inner block, number 2 with w4.7",
     "N:x{n2,p3,w4:0x80,w8:0x200000}",
     " \\x\\=> hit\n",
     {},
     "",
     ""},
    {"kill by w12.12", "V:x{w12:0x1000}", " \\x\\=> kill\n", {}, "", ""},
    {"kill by its rule flag", "V:x{f74}", " \\x\\=> kill\n", {}, "", ""},
    {"kill needs the class V", "E:x{f74}", "", {}, "", ""},
    {"cook by its rule flag", "V:x{f164}", " \\x\\=> cook\n", {}, "", ""},
    {"enrich by its rule flag, not in the third person",
     "V:x{f127}",
     " \\x\\=> enrich\n",
     {},
     "",
     ""},
    {"enrich, third person", "V:x{p3,f127}", "", {}, "", ""},
    {"see: not followed by a preposition",
     "V:saw{t1,w8:0x80000} N:it",
     " \\saw\\=> see\n",
     {},
     "",
     ""},
    {"look: followed by a preposition",
     "V:saw{t1,w8:0x80000} P:at",
     " \\saw\\=> look\n",
     {},
     "",
     ""},
    {"head followed by for", "V:head P:for", "", {}, "", ""},
    {"head followed by another word", "V:head D:off", " \\head\\=> lead\n", {}, "", ""},
    {"head at the end", "V:head", " \\head\\=> lead\n", {}, "", ""},
    {"tell: a pronoun follows", "V:x{w4:0x800} R:him", " \\x\\=> tell\n", {}, "", ""},
    {"speak: with follows", "V:x{w4:0x800} P:with", " \\x\\=> speak\n", {}, "", ""},
    {"say: an article follows", "V:x{w4:0x800} T:the", " \\x\\=> say\n", {}, "", ""},
    {"evening by its stem", "N:dusk=evening_sky", " \\dusk\\=> evening\n", {}, "", ""},
    {"night stem not followed by m", "N:x=nightmare", " \\x\\=> nightmare\n", {}, "", ""},
    {"night stem", "N:x=nightly", " \\x\\=> night\n", {}, "", ""},
    {"a text shorter than the stem", "N:x=nigh", "", {}, "", ""},
    {"stem at sense position 1", "N:x=anight", " \\x\\=> night\n", {}, "", "", '.', 1},
    {"sense position beyond the text", "N:x=night", "", {}, "", "", '.', 60},
    {"stem only in the singular block", "N:x=night{n1}", "", {}, "", ""},
    {"work stem refused by w16.29", "N:x=work{w16:0x20000000}", "", {}, "", ""},
    // A stem that ends in a blank takes the two-word sense only, not its
    // first word alone.
    {"factory farm: agriculture", "N:x=factory_farm", " \\x\\=> agriculture\n", {}, "", ""},
    {"a factory is no farm", "N:x=factory", "", {}, "", ""},
    {"tobacco pipe: tobacco and pipe",
     "N:x=tobacco_pipe",
     " \\x\\=> tobacco\n \\x\\=> pipe\n",
     {},
     "",
     ""},
    {"tobacco is no pipe", "N:x=tobacco", " \\x\\=> tobacco\n", {}, "", ""},
    {"regular army: army", "N:x=regular_army", " \\x\\=> army\n", {}, "", ""},
    {"a regular is no army", "N:x=regular", "", {}, "", ""},
    {"railway line: railway", "N:x=railway_line", " \\x\\=> railway\n", {}, "", ""},
    {"cloud: the rows after read it plural, the word stays singular",
     "N:x=cloud{p1,w20:0x8000000,w4:0x400}",
     " \\x\\=> ill\n",
     {},
     "",
     "",
     '.',
     -1,
     0},
    {"cloud as a plural: outside the singular block",
     "N:x=cloud{n1,p1,w20:0x8000000,w4:0x400}",
     " \\x\\=> ill\n",
     {},
     "",
     "",
     '.',
     -1,
     1},
    {"no cloud: number stays 0", "N:x=rain{p1,w20:0x8000000,w4:0x400}", "", {}, "", "", '.', -1, 0},
    {"a word with % is data", "?:100%s", " \\100%s\\=> unknown word\n", {}, "", ""},
};

// A fixture name only: the tests below use InTempDir's setup unchanged.
class MeaningLabels : public InTempDir {};

// Runs every case in one test. Per-case state is reset by hand at the top of each pass.
TEST_F(MeaningLabels, WordsGetTheirLinesWaitsAndAppends) {
    for (const LabelCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Appends accumulate across calls, so both files are removed before each case. The files
        // are then expected to exist afterwards only because this call created them.
        fs::remove("meaning.txt");
        fs::remove("theme.txt");
        platform_.sleeps.clear();
        // Sets the code-9 count read by the stem tests for this case; -1 unless the case gives a
        // value.
        sense_position = static_cast<int16_t>(c.sense);
        fwtest::Sentence s(c.words);
        // The rig binds a parser to the sentence. The terminator that "term=" tests read is then
        // set on that parser.
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        rig.parser.terminator = c.terminator;
        if (c.taste_flag) s.at(1)->rule_flags3[0] = 1;
        // Classes are captured before the call, so the action can be checked to leave every word's
        // class unchanged.
        const std::string before = rig.classes();
        testing::internal::CaptureStdout();
        // The match covers word 1 through word 1, so only that word is labelled.
        const WalkStep step = table_a_243(rig.parser, RuleMatch{1, 1, nullptr});
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(platform_.sleeps, c.sleeps);
        // Both files must exist after every word, even one that appended nothing or printed
        // nothing, as in "nerve without the flag".
        EXPECT_TRUE(fs::exists("meaning.txt"));
        EXPECT_TRUE(fs::exists("theme.txt"));
        EXPECT_EQ(slurp("meaning.txt"), c.meaning);
        EXPECT_EQ(slurp("theme.txt"), c.theme);
        // The walk resumes with no step back, whatever the word was given.
        EXPECT_EQ(step.kind, WalkStep::kResume);
        EXPECT_EQ(step.back, 0);
        EXPECT_EQ(rig.classes(), before);
        // Only the "cloud" cases check the number. A number rule may set it, and in one case it
        // stays singular even though later rows read it as plural.
        if (c.number_after >= 0) {
            EXPECT_EQ(s.at(1)->number, c.number_after);
        }
    }
}

// Three words are labelled in turn without clearing the files. The lines pile up in call order, so
// the files are opened for appending and never truncated.
TEST_F(MeaningLabels, AppendsAccumulateAcrossWords) {
    fwtest::Sentence s("A:unruffled V:rotted N:hour{w12:0x10000000}");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    testing::internal::CaptureStdout();
    for (int k = 1; k <= 3; ++k)
        table_a_243(rig.parser,
                    RuleMatch{static_cast<int16_t>(k), static_cast<int16_t>(k), nullptr});
    // The printed lines are captured and discarded; only the files matter here.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(slurp("meaning.txt"), "calm\ntime\n");
    EXPECT_EQ(slurp("theme.txt"), "negative\n");
}

// A directory named meaning.txt makes opening that file fail. The labels are still printed, and
// theme.txt still receives its line, so only that one file's appends are lost.
TEST_F(MeaningLabels, AFileThatCannotBeOpenedLosesOnlyItsAppends) {
    fs::create_directory("meaning.txt");  // fopen for appending fails
    fwtest::Sentence s("A:unruffled V:decays");
    parsertest::Rig<CEnglishParser> rig;
    rig.bind(s);
    testing::internal::CaptureStdout();
    table_a_243(rig.parser, RuleMatch{1, 1, nullptr});
    table_a_243(rig.parser, RuleMatch{2, 2, nullptr});
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " \\unruffled\\=> calm\n \\decays\\=> spoil\n");
    EXPECT_EQ(slurp("theme.txt"), "negative\n");
}

// Rule 627 of table A selects the action: a walk over a sentence labels
// every word of its class set, left to right, and no delimiter.
TEST_F(MeaningLabels, RuleWalkLabelsEveryWordOfTheClassSet) {
    // The walk labels "my", "zork" and "hoop" from left to right and skips the "," and "."
    // delimiters. Only "hoop" waits, once for 1100.
    fwtest::Sentence s("R:my , ?:zork N:hoop .");
    testing::internal::CaptureStdout();
    actiontest::walk_rule(s, 243);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " \\my\\=> ones own\n \\zork\\=> unknown word\n \\hoop\\=> net\n \\hoop\\=> ring\n");
    EXPECT_EQ(platform_.sleeps, std::vector<unsigned>{1100});
    EXPECT_TRUE(fs::exists("meaning.txt"));
    EXPECT_TRUE(fs::exists("theme.txt"));
}

// Without a controlling terminal nobody watches: the same lines, no pause.
TEST_F(MeaningLabels, BatchRunsDoNotPause) {
    // With no terminal the same lines are printed, but no sleep is recorded.
    platform_.terminal_ = false;
    fwtest::Sentence s("N:hoop .");
    testing::internal::CaptureStdout();
    actiontest::walk_rule(s, 243);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " \\hoop\\=> net\n \\hoop\\=> ring\n");
    EXPECT_TRUE(platform_.sleeps.empty());
}

// A sentence of delimiters alone never runs the action on any word. Neither file is created,
// unlike the single-word runs, where both always exist.
TEST_F(MeaningLabels, DelimitersAloneOpenNoFile) {
    fwtest::Sentence s(", .");
    testing::internal::CaptureStdout();
    actiontest::walk_rule(s, 243);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(fs::exists("meaning.txt"));
    EXPECT_FALSE(fs::exists("theme.txt"));
}

}  // namespace
