/*
 * Tests the word-list savers `save_entry`, `save_new` and `save_rus` against a `CEngine` whose
 * lists the fixture allocates by hand. A test allocates only the lists it uses, so the others stay
 * null and every saver must refuse them. The constructor's settings are the baseline that
 * individual tests override before calling a saver.
 */
#include "words/wordlist.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/engine.h"

namespace {

class WordListTest : public ::testing::Test {
  protected:
    // Each test starts from these values: `save_new` needs option E set to 1, `save_rus` needs a
    // direction that does not start with RU, and "all" lets `save_entry` keep any class.
    WordListTest() : eng(0, nullptr) {
        eng.ClearSettings();
        eng.settings_block.set_opt_E(1);
        eng.settings_block.set_direction("ENRU");
        eng.settings_block.set_save_classes("all");
    }
    ~WordListTest() override {
        // Only the first `word_list_count` entries hold allocated words; unused slots from calloc
        // stay null and are not touched.
        for (int i = 0; i < kWordListCount; ++i) {
            for (int32_t k = 0; k < eng.word_list_count[i]; ++k)
                std::free(eng.word_lists[i][k].word);
            std::free(eng.word_lists[i]);
            eng.word_lists[i] = nullptr;
        }
    }
    void allocate(int i, int capacity) {
        // calloc zeroes every entry, so each word pointer starts null and each `used` flag starts
        // at 0.
        eng.word_lists[i] =
            static_cast<WordListEntry*>(std::calloc(capacity, sizeof(WordListEntry)));
        eng.word_list_capacity[i] = capacity;
        eng.word_list_count[i] = 0;
    }
    std::string entry(int i, int k) { return eng.word_lists[i][k].word; }

    CEngine eng;
};

TEST_F(WordListTest, UnallocatedListsStoreNothing) {
    EXPECT_EQ(save_entry(&eng, "walk", 'V'), 0);
    EXPECT_EQ(save_entry(&eng, "walk", 0), 0);
    EXPECT_EQ(save_new(&eng, "walk"), 0);
    EXPECT_EQ(save_rus(&eng, "walk", 'V'), 0);
    for (int i = 0; i < kWordListCount; ++i) EXPECT_EQ(eng.word_list_count[i], 0);
}

TEST_F(WordListTest, SaveNewStoresOnce) {
    allocate(1, 4);
    EXPECT_EQ(save_new(&eng, "walk"), 1);
    EXPECT_EQ(save_new(&eng, "walk"), 1);
    EXPECT_EQ(eng.word_list_count[1], 1);
    // The list stores the word with a '*' appended; saving the same word again returns 1 but adds
    // no entry.
    EXPECT_EQ(entry(1, 0), "walk*");
    EXPECT_EQ(eng.word_lists[1][0].used, 1);
    // Empty and null words are refused without changing the count.
    EXPECT_EQ(save_new(&eng, ""), 0);
    EXPECT_EQ(save_new(&eng, nullptr), 0);
    eng.settings_block.set_opt_E(0);
    EXPECT_EQ(save_new(&eng, "run"), 0);
    EXPECT_EQ(eng.word_list_count[1], 1);
}

struct ClassCase {
    const char* name;
    const char* setting;
    unsigned char cls;
    int16_t want;
};

class SaveEntryTest : public WordListTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(SaveEntryTest, SaveClassesSettingDecides) {
    const ClassCase& c = GetParam();
    allocate(0, 4);
    eng.settings_block.set_save_classes(c.setting);
    EXPECT_EQ(save_entry(&eng, "house", c.cls), c.want);
    EXPECT_EQ(eng.word_list_count[0], c.want);
}

// Class 'W', 'w' and no class (0) are always saved. Any other class must appear in the setting,
// with case-sensitive matching ("vn" rejects 'N'). "all" in any case, or an empty setting, accepts
// every class.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveEntryTest,
    ::testing::Values(ClassCase{"Listed", "VN", 'N', 1}, ClassCase{"NotListed", "VN", 'A', 0},
                      ClassCase{"AllUpper", "ALL", 'A', 1}, ClassCase{"AllMixed", "aLl", 'Q', 1},
                      ClassCase{"Empty", "", 'A', 1}, ClassCase{"WordClassAlways", "VN", 'W', 1},
                      ClassCase{"LowerWAlways", "VN", 'w', 1},
                      ClassCase{"NoClassAlways", "VN", 0, 1},
                      ClassCase{"CaseMatters", "vn", 'N', 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordListTest, FullListAcceptsNothingMore) {
    allocate(0, 2);
    EXPECT_EQ(save_entry(&eng, "a", 'N'), 1);
    EXPECT_EQ(save_entry(&eng, "b", 'N'), 1);
    EXPECT_EQ(save_entry(&eng, "c", 'N'), 0);
    EXPECT_EQ(save_entry(&eng, "a", 'N'), 0);  // present, but a full list answers 0
    EXPECT_EQ(eng.word_list_count[0], 2);
}

TEST_F(WordListTest, SaveRusNeedsNonRussianSource) {
    allocate(2, 4);
    EXPECT_EQ(save_rus(&eng, "walk", 'V'), 1);
    // The stored form is the word, then '*', then the class letter.
    EXPECT_EQ(entry(2, 0), "walk*V");
    eng.settings_block.set_direction("ruen");
    EXPECT_EQ(save_rus(&eng, "run", 'V'), 0);
    eng.settings_block.set_direction("RUEN");
    EXPECT_EQ(save_rus(&eng, "run", 'V'), 0);
    EXPECT_EQ(eng.word_list_count[2], 1);
}

TEST_F(WordListTest, LongTextIsCutToTheFormatBuffer) {
    allocate(1, 2);
    const std::string long_text(120, 'q');
    EXPECT_EQ(save_new(&eng, long_text.c_str()), 1);
    // 120 bytes of input are cut to kWordListTextSize - 1 bytes, which leaves room for the
    // terminator.
    EXPECT_EQ(entry(1, 0), std::string(kWordListTextSize - 1, 'q'));
}

}  // namespace
