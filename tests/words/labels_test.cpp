/*
 * Tests the semantic-label tables and the code that reads label runs. LookupLabel registers names
 * in a run table (0) or a sentence table (1) and hands out bit masks. GetLabMask goes through the
 * run table into the sentence table. skipsems, skipsemr and skipsem step over a run of "name)"
 * labels and collect their masks. sem_parse picks the sense whose label is hit, get_sem1 and
 * get_sem1r move a chosen sense to the front of a word's tran, and srt_tab and print_tab sort and
 * print a table. Each fixture test installs a fresh CEngine as the global kernel_engine, because
 * sem_parse reads that global instead of taking an engine.
 */
#include "words/labels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/engine.h"
#include "app/kernel.h"
#include "tests/support/sentence.h"
#include "words/in_word.h"

namespace {

// Russian label words in code page 866.
#define RU_SPORT "\xE1\xAF\xAE\xE0\xE2"  // five letters
#define RU_MUS "\xAC\xE3\xA7"            // three letters
#define RU_WORD "\xA8\xA3\xE0\xA0"       // the word after the labels

// Fixture giving each test its own engine with semantic labels on, swapped into kernel_engine for
// the test's lifetime.
class LabelsTest : public ::testing::Test {
  protected:
    // The setting is switched on because skipsem collects no masks when it is 0. The old global is
    // saved so the destructor can put it back.
    LabelsTest() : eng(0, nullptr) {
        eng.ClearSettings();
        eng.settings_block.set_semantic_labels(1);
        saved_kernel = kernel_engine;
        kernel_engine = &eng;
    }
    // The global is restored before eng is destroyed, so later code never sees a pointer to a dead
    // engine. free on a table that was never made does nothing.
    ~LabelsTest() override {
        kernel_engine = saved_kernel;
        for (LabelRecord*& t : eng.label_tables) {
            std::free(t);
            t = nullptr;
        }
    }
    // A zeroed table makes every record read as unused (used == 0). Tests that never call this
    // exercise the paths where no table exists.
    void make_table(int t) {
        eng.label_tables[t] =
            static_cast<LabelRecord*>(std::calloc(kLabelTableRecords, sizeof(LabelRecord)));
        eng.label_counts[t] = 0;
    }
    LabelRecord& rec(int t, int i) { return eng.label_tables[t][i]; }

    CEngine eng;
    CEngine* saved_kernel;
};

// Label n gets mask 1 for n == 1 and 1 << n otherwise, so the second label gets 4, not 2, and the
// value 2 is never handed out. bit holds n, used is set and uses starts at 1.
TEST_F(LabelsTest, MasksInOrderOfRegistrationSkipTwo) {
    make_table(0);
    const char* names[] = {"aa", "bb", "cc", "dd"};
    const uint32_t masks[] = {1, 4, 8, 16};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(LookupLabel(&eng, 0, names[i], 0, 0), i + 1);
        EXPECT_EQ(rec(0, i).mask, masks[i]);
        EXPECT_EQ(rec(0, i).bit, i + 1);
        EXPECT_EQ(rec(0, i).used, 1);
        EXPECT_EQ(rec(0, i).uses, 1u);
    }
    EXPECT_EQ(eng.label_counts[0], 4u);
}

// A nonzero fourth argument replaces a found label's mask and becomes the mask of a new label. A
// fifth argument of 1 means look up without adding, so a miss returns 0.
TEST_F(LabelsTest, FoundLabelCountsUseAndTakesGivenMask) {
    make_table(0);
    LookupLabel(&eng, 0, "aa", 0, 0);
    LookupLabel(&eng, 0, "bb", 0, 0);
    EXPECT_EQ(LookupLabel(&eng, 0, "bb", 0, 1), 2);
    EXPECT_EQ(rec(0, 1).uses, 2u);
    EXPECT_EQ(rec(0, 1).mask, 4u);
    EXPECT_EQ(LookupLabel(&eng, 0, "bb", 0x100, 0), 2);
    EXPECT_EQ(rec(0, 1).mask, 0x100u);
    EXPECT_EQ(LookupLabel(&eng, 0, "zz", 0, 1), 0);  // look-up only: not added
    EXPECT_EQ(eng.label_counts[0], 2u);
    EXPECT_EQ(LookupLabel(&eng, 0, "zz", 0x40, 0), 3);
    EXPECT_EQ(rec(0, 2).mask, 0x40u);
}

// Fills all 32 slots. Label 32 gets 1 << (32 % 32) = 1, which keeps the shift below 32 and gives
// it the same mask as label 1. A 33rd name returns 0 and is not stored, while stored names are
// still found.
TEST_F(LabelsTest, FullTableAddsNothingAndShiftsStayDefined) {
    make_table(0);
    for (int n = 1; n <= kMaxLabels; ++n) {
        const std::string name = "L" + std::to_string(n);
        ASSERT_EQ(LookupLabel(&eng, 0, name.c_str(), 0, 0), n);
        const uint32_t want = n == 1 ? 1u : (1u << (n % 32));
        EXPECT_EQ(rec(0, n - 1).mask, want) << n;
    }
    EXPECT_EQ(LookupLabel(&eng, 0, "extra", 0, 0), 0);
    EXPECT_EQ(eng.label_counts[0], 32u);
    EXPECT_EQ(rec(0, 32).used, 0);  // the 33rd record stays empty
    EXPECT_EQ(LookupLabel(&eng, 0, "L32", 0, 0), 32);
}

// With no table made, lookups in tables 0, 1 and 2 all return 0, and GetLabMask gives mask 0.
TEST_F(LabelsTest, NoTableRegistersNothing) {
    EXPECT_EQ(LookupLabel(&eng, 0, "aa", 0, 0), 0);
    EXPECT_EQ(LookupLabel(&eng, 1, "aa", 0, 0), 0);
    EXPECT_EQ(LookupLabel(&eng, 2, "aa", 0, 0), 0);
    EXPECT_EQ(GetLabMask(&eng, "aa", 0), 0u);
}

// Names keep at most 8 characters. The long name is matched on that cut, so the second call finds
// label 1 and counts a second use.
TEST_F(LabelsTest, LongNamesAreCutToTheField) {
    make_table(0);
    EXPECT_EQ(LookupLabel(&eng, 0, "abcdefghijklmnop", 0, 0), 1);
    EXPECT_STREQ(rec(0, 0).name, "abcdefgh");
    // The same long name finds its record again.
    EXPECT_EQ(LookupLabel(&eng, 0, "abcdefghijklmnop", 0, 0), 1);
    EXPECT_EQ(rec(0, 0).uses, 2u);
}

// GetLabMask finds or adds the name in the run table, then enters it in the sentence table with
// the run table's mask. cc is run label 3 with mask 8 but sentence label 1.
TEST_F(LabelsTest, SentenceTableTakesRunTableMask) {
    make_table(0);
    make_table(1);
    LookupLabel(&eng, 0, "aa", 0, 0);
    LookupLabel(&eng, 0, "bb", 0, 0);
    LookupLabel(&eng, 0, "cc", 0, 0);
    EXPECT_EQ(GetLabMask(&eng, "cc", 0), 8u);
    EXPECT_EQ(eng.label_counts[1], 1u);
    EXPECT_STREQ(rec(1, 0).name, "cc");
    EXPECT_EQ(rec(1, 0).bit, 1);
    EXPECT_EQ(rec(1, 0).mask, 8u);
}

// With look-up only (1), a name missing from the run table is not added there, yet the sentence
// table still adds it under its own numbering: it becomes sentence label 2, mask 4. With 0, the
// name goes into the run table as label 2, whose mask is also 4.
TEST_F(LabelsTest, LookupOnlyNameGetsSentenceTablesOwnMask) {
    make_table(0);
    make_table(1);
    LookupLabel(&eng, 0, "aa", 0, 0);
    GetLabMask(&eng, "aa", 0);  // sentence table: aa with mask 1
    EXPECT_EQ(GetLabMask(&eng, "new", 1), 4u);
    EXPECT_EQ(eng.label_counts[0], 1u);
    EXPECT_EQ(eng.label_counts[1], 2u);
    EXPECT_EQ(GetLabMask(&eng, "other", 0), 4u);  // added to the run table as its label 2
    EXPECT_EQ(eng.label_counts[0], 2u);
}

// A null name, an empty name, a one-character name or a null engine each give 0 and register
// nothing.
TEST_F(LabelsTest, ShortOrMissingNamesHaveNoMask) {
    make_table(0);
    EXPECT_EQ(GetLabMask(&eng, nullptr, 0), 0u);
    EXPECT_EQ(GetLabMask(&eng, "", 0), 0u);
    EXPECT_EQ(GetLabMask(&eng, "a", 0), 0u);
    EXPECT_EQ(eng.label_counts[0], 0u);
    EXPECT_EQ(GetLabMask(nullptr, "aa", 0), 0u);
}

// One skip case; latin chooses skipsemr over skipsems, and text is where the run starts.
struct SkipCase {
    const char* name;
    bool latin;
    const char* text;
    int skipped;       // characters stepped over
    int labels_added;  // labels entered in the run table
};

class SkipLabelsTest : public LabelsTest, public ::testing::WithParamInterface<SkipCase> {};

// The mask starts with bit 31 set, to show that found masks are ORed in and earlier bits are kept.
TEST_P(SkipLabelsTest, StepsOverTheLabelRun) {
    const SkipCase& c = GetParam();
    make_table(0);
    std::string text = c.text;
    uint32_t mask = 0x80000000u;
    char* p =
        c.latin ? skipsemsr(&eng, text.data(), &mask, 0) : skipsems(&eng, text.data(), &mask, 0);
    EXPECT_EQ(p - text.data(), c.skipped);
    EXPECT_EQ(static_cast<int>(eng.label_counts[0]), c.labels_added);
    uint32_t want = 0x80000000u;
    for (int n = 1; n <= c.labels_added; ++n) want |= n == 1 ? 1u : (1u << n);
    EXPECT_EQ(mask, want);
}

// A label is up to eight letters of the matching script followed by ')', and in the Russian form
// digits also count. A run ends at ';', at a blank or at any text that is not a label. In
// TwoRussianLabels, 5 letters + ')' + 3 letters + ')' make 10 characters. In LatinLabels, "sport)"
// and "game)" make 11, and "match" has no ')'.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkipLabelsTest,
    ::testing::Values(SkipCase{"TwoRussianLabels", false, RU_SPORT ")" RU_MUS ")" RU_WORD, 10, 2},
                      SkipCase{"DigitsCount", false, "12)" RU_WORD, 3, 1},
                      SkipCase{"EightLetters", false, RU_SPORT RU_MUS ")x", 9, 1},
                      SkipCase{"NineLettersAreNoLabel", false, RU_SPORT RU_WORD ")x", 0, 0},
                      SkipCase{"EmptyParenthesesAreNoLabel", false, ")x", 0, 0},
                      SkipCase{"LatinIsNoRussianLabel", false, "sport)x", 0, 0},
                      SkipCase{"StopsAtSemicolon", false, RU_MUS ");" RU_SPORT ")x", 4, 1},
                      SkipCase{"WholeTextIsLabels", false, RU_MUS ")", 4, 1},
                      SkipCase{"EmptyText", false, "", 0, 0},
                      SkipCase{"LatinLabels", true, "sport)game)match", 11, 2},
                      SkipCase{"RussianIsNoLatinLabel", true, RU_MUS ")x", 0, 0},
                      SkipCase{"LatinNineLetters", true, "abcdefghi)x", 0, 0},
                      SkipCase{"LatinBlankEndsRun", true, "a b)x", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// skipsem moves the word's tran past the labels and ORs in masks 1 and 4 of run labels 1 and 2.
// With the setting off the labels are still stepped over but no mask is collected. skipsemr with a
// null mask pointer only steps, so the run table keeps its two labels.
TEST_F(LabelsTest, SkipsemMovesTranAndCollectsOnlyWhenAsked) {
    make_table(0);
    in_word* w = enque_word(nullptr, 'N', RU_SPORT ")" RU_MUS ")" RU_WORD);
    uint32_t mask = 0;
    EXPECT_STREQ(skipsem(&eng, w, &mask, 0), RU_WORD);
    EXPECT_EQ(w->tran, w->tranbuf + 10);
    EXPECT_EQ(mask, 1u | 4u);

    // Setting off: the labels are stepped over, nothing is registered.
    eng.settings_block.set_semantic_labels(0);
    w->tran = w->tranbuf;
    mask = 0;
    skipsem(&eng, w, &mask, 0);
    EXPECT_EQ(w->tran, w->tranbuf + 10);
    EXPECT_EQ(mask, 0u);

    in_word* r = enque_word(nullptr, 'N', "sport)game");
    eng.settings_block.set_semantic_labels(1);
    skipsemr(&eng, r, nullptr, 0);
    EXPECT_STREQ(r->tran, "game");
    EXPECT_EQ(eng.label_counts[0], 2u);  // no mask out: nothing looked up
    std::free(w);
    std::free(r);
}

// sem_parse returns where the hit label starts in the text, or the text itself when nothing is
// hit. music is found in the sentence table before sport is tried in the run table, so the result
// is text + 10, the start of music)b. music's run-table uses then goes from 1 to 2.
TEST_F(LabelsTest, SemParseSearchesSentenceTableFirst) {
    make_table(0);
    make_table(1);
    LookupLabel(&eng, 0, "sport", 0, 0);
    LookupLabel(&eng, 0, "music", 0, 0);
    LookupLabel(&eng, 1, "music", 0, 0);
    char text[] = "x;sport)a;music)b";
    EXPECT_EQ(sem_parse(text), text + 10);
    EXPECT_EQ(rec(0, 1).uses, 2u);  // the hit label's use in the run table
    EXPECT_EQ(rec(0, 0).uses, 1u);
    char none[] = "music b";
    EXPECT_EQ(sem_parse(none), none);
}

// With no sentence table, a run-table hit on a label other than the first adds one use to it and
// takes one from the first label. Here music goes to 2 and sport to 0.
TEST_F(LabelsTest, SemParseRunTableHitMovesUseFromFirstLabel) {
    make_table(0);
    LookupLabel(&eng, 0, "sport", 0, 0);
    LookupLabel(&eng, 0, "music", 0, 0);
    char text[] = "x;music)b";
    EXPECT_EQ(sem_parse(text), text + 2);
    EXPECT_EQ(rec(0, 1).uses, 2u);
    EXPECT_EQ(rec(0, 0).uses, 0u);
    // Labels are tried in table order, not by place in the text.
    char both[] = "music)b;sport)c";
    // sport is first in the table, so its label at both + 8 wins. A hit on the first label adds a
    // use to it (0 to 1) and takes none from music.
    EXPECT_EQ(sem_parse(both), both + 8);
    EXPECT_EQ(rec(0, 0).uses, 1u);
    EXPECT_EQ(rec(0, 1).uses, 2u);
    char first[] = "sport)c";
    // With no global engine, sem_parse returns the text unchanged.
    kernel_engine = nullptr;
    EXPECT_EQ(sem_parse(first), first);
}

// Each of the three hits moves one use from sport to music. music goes from 1 to 4, while sport
// goes from 1 to 0 and then stays there. srt_tab returns the label count and orders labels by
// uses, largest first.
TEST_F(LabelsTest, SemParseNeverTakesTheFirstLabelsUseBelowZero) {
    make_table(0);
    LookupLabel(&eng, 0, "sport", 0, 0);
    LookupLabel(&eng, 0, "music", 0, 0);
    char text[] = "x;music)b";
    for (int hit = 1; hit <= 3; ++hit) EXPECT_EQ(sem_parse(text), text + 2);
    EXPECT_EQ(rec(0, 1).uses, 4u);
    // The count stops at 0 instead of wrapping to the largest count, which
    // would sort the label first.
    EXPECT_EQ(rec(0, 0).uses, 0u);
    EXPECT_EQ(srt_tab(0), 2);
    EXPECT_STREQ(rec(0, 0).name, "music");
    EXPECT_STREQ(rec(0, 1).name, "sport");
}

// at is the offset of the sense to move to the front; want is the whole tran afterwards.
struct SenseCase {
    const char* name;
    const char* tran;
    int at;  // prefix position inside tran
    const char* want;
};

class GetSemTest : public LabelsTest, public ::testing::WithParamInterface<SenseCase> {};

// get_sem1r rewrites tran in tranbuf as the sense from the prefix on, then ';', then what came
// before it ending in ';'. For example, a;b;c at 2 gives b;c + ; + a; = b;c;a;. tran is left
// pointing at tranbuf.
TEST_P(GetSemTest, PutsTheSenseFirst) {
    const SenseCase& c = GetParam();
    in_word* w = enque_word(nullptr, 'N', c.tran);
    get_sem1r(&eng, w->tran + c.at, w);
    EXPECT_STREQ(w->tran, c.want);
    EXPECT_EQ(w->tran, w->tranbuf);
    std::free(w);
}

// A sense starting with W, directly or after a label, gets '/' before its ';' unless it already
// ends in '/'. A sense already ending in ';' gets no second one. In WSenseGetsSlash, the head's
// leading .sport) does not appear in the result.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetSemTest,
    ::testing::Values(SenseCase{"Plain", "a;b;c", 2, "b;c;a;"},
                      SenseCase{"WSenseGetsSlash", ".sport)x;Wbig house", 9, "Wbig house/;x;"},
                      SenseCase{"WAfterLabel", "x;music)Wsong", 2, "music)Wsong/;x;"},
                      SenseCase{"EndsInSemicolon", "x;y;", 2, "y;x;"},
                      SenseCase{"EndsInSlash", "x;Wy/", 2, "Wy/;x;"},
                      SenseCase{"AtStart", "sport)a;b", 0, "sport)a;b;"}),
    [](const auto& info) { return std::string(info.param.name); });

// A 200-character tran plus a 249-character prefix cannot fit, so the result is cut to
// kTranBufSize - 1 characters plus its terminator. get_sem1 also writes '\0' at the prefix
// position, ending the prefix string there.
TEST_F(LabelsTest, GetSemResultIsCutToTranbuf) {
    in_word* w = enque_word(nullptr, 'N', nullptr);
    std::memset(w->tranbuf, 'a', 200);
    w->tranbuf[200] = '\0';
    char prefix[250];
    std::memset(prefix, 'p', 249);
    prefix[249] = '\0';
    get_sem1(&eng, prefix, w);
    EXPECT_EQ(std::strlen(w->tranbuf), static_cast<size_t>(kTranBufSize - 1));
    EXPECT_EQ(prefix[0], '\0');
    std::free(w);
}

struct MaskCase {
    const char* name;
    const char* sentence;
    uint32_t want;
};

class SetWordLabelMaskTest : public ::testing::TestWithParam<MaskCase> {};

// SetWordLabelMask ORs the sentence's word label masks into the out mask. Starting from 0x1000
// shows that old bits stay.
TEST_P(SetWordLabelMaskTest, CollectsLabelBearingWords) {
    const MaskCase& c = GetParam();
    fwtest::Sentence s(c.sentence);
    uint32_t mask = 0x1000;
    SetWordLabelMask(s.queue(), &mask);
    EXPECT_EQ(mask, c.want);
}

// A lone label-bearing word marked A adds nothing, but once two words bear labels both count,
// marked A or not. A word of class ? is skipped, and so is one marked S1 unless it also has M=.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetWordLabelMaskTest,
    ::testing::Values(MaskCase{"SingleWithAltsLeavesMask", "N:a{L0x4,A} V:b", 0x1000},
                      MaskCase{"SinglePlain", "N:a{L0x4} V:b", 0x1004},
                      MaskCase{"PlainAndAlts", "N:a{L0x4,A} V:b{L0x10}", 0x1014},
                      MaskCase{"TwoWithAlts", "N:a{L0x4,A} V:b{L0x10,A}", 0x1014},
                      MaskCase{"UnknownClassDoesNotCount", "?:a{L0x4} V:b", 0x1000},
                      MaskCase{"NotLookedUpDoesNotCount", "N:a{L0x4,S1} V:b", 0x1000},
                      MaskCase{"NotLookedUpButSameAsSource", "N:a{L0x4,S1,M=} V:b", 0x1004},
                      MaskCase{"NoLabels", "N:a V:b", 0x1000}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses are aa 1, bb 2 and cc 3, so srt_tab returns 3 with the order cc, bb, aa. Masks move with
// their records, so cc keeps 8 and aa keeps 1. Table 1 is never made here: GetLabMask look-up
// still answers from the run table, and srt_tab and print_tab return 0 for table 1.
TEST_F(LabelsTest, SortKeepsEachLabelsMask) {
    make_table(0);
    LookupLabel(&eng, 0, "aa", 0, 0);
    LookupLabel(&eng, 0, "bb", 0, 0);
    LookupLabel(&eng, 0, "cc", 0, 0);
    LookupLabel(&eng, 0, "cc", 0, 0);
    LookupLabel(&eng, 0, "cc", 0, 0);
    LookupLabel(&eng, 0, "bb", 0, 0);
    EXPECT_EQ(srt_tab(0), 3);
    EXPECT_STREQ(rec(0, 0).name, "cc");
    EXPECT_STREQ(rec(0, 1).name, "bb");
    EXPECT_STREQ(rec(0, 2).name, "aa");
    EXPECT_EQ(GetLabMask(&eng, "cc", 1), 8u);
    EXPECT_EQ(GetLabMask(&eng, "aa", 1), 1u);
    EXPECT_EQ(print_tab(0), 3);
    EXPECT_EQ(srt_tab(1), 0);
    EXPECT_EQ(print_tab(1), 0);
}

}  // namespace
