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
    bool empty() const { return lists_.empty(); }
    // The rows for a text already made lower case (A to Z).
    const Rows* rows_of_folded(std::string_view text) const {
        if (!may_list(text.size(), text.empty() ? 0 : static_cast<unsigned char>(text[0])))
            return nullptr;
        return find(text);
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
    uint64_t lengths_ = 0;     // bit n: a text of n bytes (n below 64)
    bool long_texts_ = false;  // a text of 64 bytes or more
    uint64_t firsts_[4] = {};  // the first bytes of the texts
    // The texts in an open table: each slot holds a text's hash, where its
    // bytes stand in keys_, and 1 + its place in lists_ (0: an empty slot).
    struct Slot {
        uint64_t hash = 0;
        uint32_t key_at = 0;
        uint32_t key_len = 0;
        uint32_t list = 0;
    };
    static uint64_t hash_of(std::string_view text) { return std::hash<std::string_view>{}(text); }
    bool holds(const Slot& s, uint64_t h, std::string_view text) const {
        return s.hash == h && s.key_len == text.size() &&
               std::string_view(keys_).substr(s.key_at, s.key_len) == text;
    }
    const Rows* find(std::string_view text) const {
        if (slots_.empty()) return nullptr;
        const uint64_t h = hash_of(text);
        for (size_t i = h & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.list == 0) return nullptr;
            if (holds(s, h, text)) return &lists_[s.list - 1];
        }
    }
    // The rows of a text, added empty when it has none yet.
    Rows& rows_for(std::string_view text);
    std::string keys_;
    std::vector<Rows> lists_;
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};
