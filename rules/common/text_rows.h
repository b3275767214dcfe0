// Rows of a table keyed by word texts: each row lists the texts a word must
// have for the row to hold ('|' between alternatives, ASCII letters in
// either case, as ruleact::is_one_of compares).  Looked up by a word, the
// index gives the rows, in table order, whose list holds the word's text;
// the rows of other texts need not be tried.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct in_word;

// The first of `rows` (in table order) after row `done`, or the first of
// all when `done` is negative; -1 when none is left.
int next_listed_row(const std::vector<uint16_t>* rows, int done);

class TextRows {
  public:
    using Rows = std::vector<uint16_t>;

    TextRows() = default;
    // Adds row `row` under every text of `list` (null: none); rows are
    // added in table order.
    void add(uint16_t row, const char* list);

    // The rows whose list holds the word's text (its whole text within the
    // buffer, A-Z read as a-z); null for none or no word.
    const Rows* rows_of(const in_word* w) const;
    bool empty() const { return rows_.empty(); }
    // The rows for a text already made lower case (A to Z).
    const Rows* rows_of_folded(std::string_view text) const {
        if (!may_list(text.size(), text.empty() ? 0 : static_cast<unsigned char>(text[0])))
            return nullptr;
        const auto found = rows_.find(text);
        return found != rows_.end() ? &found->second : nullptr;
    }

    // Calls `try_row(row)` for the rows listed under the word's text, in
    // table order.  A row that changed the word returns true: the rows
    // after it are those listed under the text it has now.
    template <typename TryRow>
    void visit(const in_word* w, TryRow try_row) const {
        const Rows* rows = rows_of(w);
        for (int k = next_listed_row(rows, -1); k >= 0; k = next_listed_row(rows, k))
            if (try_row(static_cast<uint16_t>(k))) rows = rows_of(w);
    }

    // Builds the index of a table from the text list of each row.
    template <typename Table, typename ListOf>
    static TextRows of(const Table& table, ListOf list_of) {
        TextRows index;
        uint16_t row = 0;
        for (const auto& r : table) index.add(row++, list_of(r));
        return index;
    }

  private:
    // Whether some text of the index has this length and (for a length
    // above 0) this first byte, A to Z made lower case: most texts are
    // turned down here without a look-up.
    bool may_list(size_t length, unsigned char first) const {
        if (length < 64 ? ((lengths_ >> length) & 1u) == 0 : !long_texts_) return false;
        return length == 0 || ((firsts_[first >> 6] >> (first & 63)) & 1u) != 0;
    }
    uint64_t lengths_ = 0;       // bit n: a text of n bytes (n below 64)
    bool long_texts_ = false;    // a text of 64 bytes or more
    uint64_t firsts_[4] = {};    // the first bytes of the texts
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Rows, Hash, std::equal_to<>> rows_;
};

// A table whose rows each name one whole text (no '|', not empty): an
// index by that text finds what comparing every row's text finds.
template <typename Table, typename TextOf>
constexpr bool single_texts(const Table& table, TextOf text_of) {
    for (const auto& row : table) {
        const char* t = text_of(row);
        if (t == nullptr || *t == '\0') return false;
        for (; *t != '\0'; ++t)
            if (*t == '|') return false;
    }
    return true;
}
