// The row index finds, for a word, every row whose key the word has, in row
// order, and no row twice; rows without a key always come.
#include "rules/common/row_index.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "words/gram.h"

namespace {

RowIndex sample_index() {
    RowIndex x;
    x.add_text("Tree", 0);  // texts fold A to Z
    x.add_ending("ees", 1);
    x.add_ending("s", 2);
    x.add_ending(std::string(70, 'x'), 3);  // longer than the length mask
    x.add_always(4);
    x.add_lead("ab", 5);  // two letters of a chosen text
    x.add_lead("a", 6);
    x.add_bit(1 * 32 + 10, 7);  // w4.10
    x.add_ending("Es", 8);      // endings keep case
    x.add_text("trees", 9);
    x.add_ending("ees", 9);  // one row under two keys comes once
    x.add_ending("q", 10);
    GramRecord set{}, clear{};
    set.w4 = 1u << 10;
    set.w8 = 1u << 3;
    clear.w12 = 1u << 5;
    x.add_bit(1 * 32 + 10, 11, &set, &clear);  // w4.10 and w8.3 set, w12.5 clear
    x.add_lead("abcdef", 12);                  // four bytes of a longer lead count
    x.add_lead("abd", 13);
    return x;
}

TEST(RowIndex, RowsOfEveryKeyTheWordHasInRowOrder) {
    const RowIndex x = sample_index();
    GramRecord w4_10{};
    w4_10.w4 = 1u << 10;
    GramRecord w4_11{};
    w4_11.w4 = 1u << 11;
    GramRecord fits = w4_10;
    fits.w8 = 1u << 3;
    GramRecord cleared_bit_set = fits;
    cleared_bit_set.w12 = 1u << 5;
    const std::string x70(70, 'x');
    struct Case {
        const char* name;
        std::string text;
        std::string end_region;
        std::string lead;
        const GramRecord* gram;
        std::vector<int> rows;
    } cases[] = {
        {"text folded", "TREE", "TREE", "", nullptr, {0, 4}},
        {"endings of three and one", "trees", "trees", "", nullptr, {1, 2, 4, 9}},
        {"ending case kept, text folded", "TREES", "TREES", "", nullptr, {4, 9}},
        {"capital ending", "TREEs", "TREEs", "", nullptr, {2, 4, 8, 9}},
        {"capital ending only", "bEs", "bEs", "", nullptr, {2, 4, 8}},
        {"ending region shorter than the text", "trees", "tree", "", nullptr, {4, 9}},
        {"ending as long as the region", "ees", "ees", "", nullptr, {1, 2, 4, 9}},
        {"one byte region", "s", "s", "", nullptr, {2, 4}},
        {"empty region", "s", "", "", nullptr, {4}},
        {"long ending", "a" + x70, "a" + x70, "", nullptr, {3, 4}},
        {"long ending cut short", x70.substr(1), x70.substr(1), "", nullptr, {4}},
        {"lead of two and one", "x", "x", "abc", nullptr, {4, 5, 6}},
        {"leads of four, three, two and one", "x", "x", "abcd", nullptr, {4, 5, 6, 12}},
        {"lead of three", "x", "x", "abdz", nullptr, {4, 5, 6, 13}},
        {"lead shorter than the key", "x", "x", "abc", nullptr, {4, 5, 6}},
        {"a NUL ends the lead", "x", "x", std::string("ab\0d", 4), nullptr, {4, 5, 6}},
        {"lead of one only", "x", "x", "ac", nullptr, {4, 6}},
        {"lead one byte long", "x", "x", "a", nullptr, {4, 6}},
        {"no lead", "x", "x", "", nullptr, {4}},
        {"needed bit set", "x", "x", "", &w4_10, {4, 7}},
        {"every needed bit", "x", "x", "", &fits, {4, 7, 11}},
        {"a bit that must be clear is set", "x", "x", "", &cleared_bit_set, {4, 7}},
        {"another bit", "x", "x", "", &w4_11, {4}},
        {"everything", "trees", "trees", "ab", &fits, {1, 2, 4, 5, 6, 7, 9, 11}},
        {"nothing keyed", "oak", "oak", "", nullptr, {4}},
    };
    // The actions pass the ending region as the beginning of the text
    // itself; the rows of such a text are kept and read back the next time.
    const char* const passes[] = {"region apart", "region in the text", "rows kept"};
    for (int pass = 0; pass < 3; ++pass) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + passes[pass]);
            std::string_view end_region = c.end_region;
            if (pass > 0 && c.text.compare(0, c.end_region.size(), c.end_region) == 0)
                end_region = std::string_view(c.text).substr(0, c.end_region.size());
            std::vector<int> rows{99};  // cleared first
            x.rows_for(c.text, end_region, c.lead, rows, c.gram);
            EXPECT_EQ(rows, c.rows);
        }
    }
}

// More texts and grammar records than the index keeps rows for: each still
// gets its own rows, the first ones again after the others.
TEST(RowIndex, RowsOfManyTextsInTurn) {
    RowIndex x;
    constexpr int kTexts = 20000;
    std::vector<std::string> texts;
    for (int i = 0; i < kTexts; ++i) texts.push_back("w" + std::to_string(i));
    for (int i = 0; i < kTexts; i += 2) x.add_text(texts[static_cast<size_t>(i)], i);
    x.add_ending("7", kTexts);
    x.add_always(kTexts + 1);
    x.add_bit(1 * 32 + 3, kTexts + 2);  // w4.3
    std::vector<int> rows;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kTexts; ++i) {
            const std::string& t = texts[static_cast<size_t>(i)];
            GramRecord gram{};
            gram.w4 = static_cast<uint32_t>(i);  // as many grammar records
            x.rows_for(t, t, "", rows, &gram);
            std::vector<int> want;
            if (i % 2 == 0) want.push_back(i);
            if (t.back() == '7') want.push_back(kTexts);
            want.push_back(kTexts + 1);
            if ((i & 8) != 0) want.push_back(kTexts + 2);
            ASSERT_EQ(rows, want) << t << " round " << round;
        }
    }
}

// Rows added after a look-up are found by the next one, and a row both
// keyed and always tried comes once.
TEST(RowIndex, RowsAddedLaterAndRowsUnderTwoKinds) {
    RowIndex x;
    x.add_bit(1 * 32 + 10, 3);  // w4.10
    GramRecord w4_10{};
    w4_10.w4 = 1u << 10;
    std::vector<int> rows;
    x.rows_for("a", "a", "", rows, &w4_10);
    EXPECT_EQ(rows, (std::vector<int>{3}));
    x.add_bit(1 * 32 + 10, 5);
    x.add_always(1);
    x.add_text("a", 1);
    x.add_text("a", 4);
    x.rows_for("a", "a", "", rows, &w4_10);
    EXPECT_EQ(rows, (std::vector<int>{1, 3, 4, 5}));
    x.rows_for("b", "b", "", rows, nullptr);
    EXPECT_EQ(rows, (std::vector<int>{1}));
}

}  // namespace
