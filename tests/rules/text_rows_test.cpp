// The index of table rows by word texts finds the rows whose text list holds
// a word's text, as comparing the word with every row's list does.
#include "rules/common/text_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/common/rule_actions.h"
#include "tests/support/sentence.h"

namespace {

std::vector<uint16_t> rows_for(const TextRows& index, const char* text) {
    fwtest::Sentence s(std::string("N:") + text, false);
    const TextRows::Rows* rows = index.rows_of(s.at(0));
    return rows != nullptr ? *rows : std::vector<uint16_t>{};
}

TEST(TextRows, FindsWhatComparingEveryListFinds) {
    const char* lists[] = {"take|took|taken", "Up",   "",          "take",
                           nullptr,           "a||b", "trailing|", "took|TAKE"};
    const TextRows index = TextRows::of(lists, [](const char* l) { return l; });
    const struct {
        const char* text;
        std::vector<uint16_t> rows;
    } cases[] = {
        {"take", {0, 3, 7}}, {"TAKE", {0, 3, 7}}, {"Took", {0, 7}}, {"up", {1}},   {"a", {5}},
        {"b", {5}},          {"trailing", {6}},   {"tak", {}},      {"takes", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rows_for(index, c.text), c.rows) << c.text;
        // The same rows as the list compare, row by row.
        fwtest::Sentence s(std::string("N:") + c.text, false);
        std::vector<uint16_t> compared;
        for (uint16_t k = 0; k < std::size(lists); ++k)
            if (ruleact::is_one_of(s.at(0), lists[k])) compared.push_back(k);
        EXPECT_EQ(compared, c.rows) << c.text;
    }
    EXPECT_EQ(index.rows_of(nullptr), nullptr);
}

// A row that changes the word's text: the rows after it are those of the new
// text, as a walk over every row comparing the current text finds them.
TEST(TextRows, VisitReadsTheTextAgainAfterAChange) {
    const char* lists[] = {"can't", "cannot", "can't", "can", "can't|can", "cannot"};
    const TextRows index = TextRows::of(lists, [](const char* l) { return l; });
    fwtest::Sentence s("N:can't", false);
    in_word* w = s.at(0);
    std::vector<uint16_t> visited;
    index.visit(w, [&](uint16_t k) {
        visited.push_back(k);
        if (k != 0) return false;
        ruleact::cut_text(*w, 3);  // "can't" becomes "can"
        return true;
    });
    EXPECT_EQ(visited, (std::vector<uint16_t>{0, 3, 4}));
}

}  // namespace
