// Rows of a rule table looked up by what a word must look like for them to
// hold: its text (the letters A to Z compared without case), an ending of
// its text (case kept), the first bytes (up to four) that a text the table
// chooses must begin with (such as a translation at a place), or a bit of
// its grammar words that must be set.
// Rows without such a test are always tried.
// The rows for a word come back in row order, so that a walk over them
// does what a walk over the whole table does.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "words/gram.h"
#include "words/in_word.h"

class RowIndex {
  public:
    static constexpr size_t kLeadBytes = 4;

    void add_text(std::string_view text, int row);
    void add_ending(std::string_view ending, int row);
    // `lead`: the first bytes the chosen text must begin with, up to
    // kLeadBytes of them (further bytes are not looked at; a NUL ends it);
    // an empty lead adds nothing.
    void add_lead(std::string_view lead, int row);
    // `bit` is 32 * grammar word (w0 .. w40 as 0 .. 10) + bit.  With `set`
    // and `clear`, the row comes only for a word whose grammar words have
    // every bit of `set` and no bit of `clear`.
    void add_bit(int bit, int row, const GramRecord* set = nullptr,
                 const GramRecord* clear = nullptr);
    void add_always(int row);
    // Room for about `texts` different texts, so that adding them does not
    // rebuild the table again and again.
    void reserve_texts(size_t texts) { by_text_.reserve(texts); }

    // The rows that may hold for a word whose text is `text`, whose ending
    // tests read the bytes of `end_region` (the text up to the length the
    // table's ending test uses), whose chosen text begins with `lead` (its
    // first kLeadBytes bytes or fewer; empty: no such text) and whose grammar words
    // are `gram` (null: no row keyed by a bit is taken).
    void rows_for(std::string_view text, std::string_view end_region, std::string_view lead,
                  std::vector<int>& out, const GramRecord* gram = nullptr) const;

    // The rows for a word of a table of `count` rows whose tests read the
    // whole text and endings within in_word::len (held to the text buffer);
    // with the plain search, every row.
    void rows_for_word(const in_word& w, int count, std::vector<int>& out) const;
    // Every row of a table of `count` rows (the plain search).
    static void all_rows(int count, std::vector<int>& out);

    // Calls f with each '|'-separated piece of `list` (empty pieces too).
    template <class F>
    static void each_piece(const char* list, F f) {
        if (list == nullptr) return;
        std::string_view rest(list);
        for (;;) {
            const size_t bar = rest.find('|');
            f(rest.substr(0, bar));
            if (bar == std::string_view::npos) return;
            rest.remove_prefix(bar + 1);
        }
    }

    // The text with A to Z made lower case, as the text keys are kept.
    static std::string folded(std::string_view s);

  private:
    // Lists of rows by text, in one table of slots over one buffer of the
    // texts: a look-up hashes the text and compares it in place.  The rows
    // of all lists lie in one array, each list a chain through it.
    class Lists {
      public:
        static uint32_t hash(std::string_view s);
        // Adds the row to the list of `key` (a list is made where there is
        // none); a row just added to it is not added again.
        void add(std::string_view key, int row);
        // Appends the rows of `key`'s list to `out`; false where there is
        // no such list.
        bool take(std::string_view key, std::vector<int>& out) const;
        bool empty() const { return lists_.empty(); }
        void reserve(size_t keys);

      private:
        struct Slot {
            uint32_t hash;
            uint32_t at;  // into texts_
            uint32_t len;
            uint32_t list;  // lists_[list - 1]; 0: a free slot
        };
        struct Chain {
            uint32_t first, last;  // nodes_[first - 1] ...
        };
        struct Node {
            int row;
            uint32_t next;  // nodes_[next - 1]; 0: the list ends
        };
        size_t slot_of(std::string_view key, uint32_t hash) const;
        std::vector<Slot> slots_;  // a power of two of them, at most half used
        std::string texts_;
        std::vector<Chain> lists_;
        std::vector<Node> nodes_;
    };
    static void add(std::vector<int>& list, int row);
    Lists by_text_;  // folded
    Lists by_ending_;
    size_t longest_ending_ = 0;
    // What the endings end with, so that most words are passed over without
    // a look-up: every ending's last byte, the last two bytes of those of two
    // or more, and the lengths there are (bit n: length n, n below 64).
    std::vector<bool> ending_last_ = std::vector<bool>(256);
    std::vector<bool> ending_last_two_ = std::vector<bool>(65536);
    uint64_t ending_lengths_ = 0;
    bool long_endings_ = false;  // an ending of 64 bytes or more
    std::vector<int> by_byte_[256];
    std::unordered_map<uint64_t, std::vector<int>> by_lead_;  // leads of two bytes or more
    struct BitRow {
        int row;
        uint32_t first_mask;  // masks_[first_mask, first_mask + mask_count)
        uint32_t mask_count;
    };
    // The bits a grammar word must have set and clear; only the words a
    // row tests are kept.
    struct WordMask {
        uint32_t word;  // 0 .. 10
        uint32_t set;
        uint32_t clear;
    };
    std::vector<std::vector<BitRow>> by_bit_;  // 11 * 32 lists once a row is keyed by a bit
    std::vector<WordMask> masks_;
    // The rows keyed by bits for the grammar words seen last: most words of
    // a text share a few grammar records.  A table of slots as for the texts
    // (Seen below); emptied when any row is added, and when it grows large.
    using GramWords = std::array<uint32_t, kGramWordCount>;
    struct GramSeen {
        bool used = false;
        uint64_t hash = 0;
        GramWords gram{};
        uint32_t rows_at = 0, rows_len = 0;  // into gram_rows_
    };
    mutable std::vector<GramSeen> gram_seen_;  // a power of two of them, at most half used
    mutable std::vector<int> gram_rows_;       // and always_
    mutable size_t gram_count_ = 0;
    void forget_grams() const;
    const GramSeen& gram_rows_of(const GramRecord& gram) const;
    // The first two bytes of the leads of two bytes or more.
    std::vector<bool> lead_pairs_ = std::vector<bool>(65536);
    mutable std::vector<int> merged_;  // room for rows_for's merge
    void bit_rows(const GramRecord& gram, std::vector<int>& out) const;
    std::vector<int> always_;

    // The rows keyed by the text and its endings, in row order, each once,
    // appended to `out`.
    void text_rows(std::string_view text, std::string_view end_region, std::vector<int>& out) const;
    void text_rows_anew(std::string_view text, std::string_view end_region,
                        std::vector<int>& out) const;
    // Those rows of the texts looked up last: most words of a text come
    // again and again.  A slot of the table holds the place of its text in
    // seen_keys_ and of its rows in seen_rows_.  Emptied when any row is
    // added, and when it grows large.
    struct Seen {
        bool used = false;
        uint16_t len = 0, end_len = 0;  // of the text and of the ending region
        uint32_t hash = 0;
        uint32_t key_at = 0;
        uint32_t rows_at = 0, rows_len = 0;
    };
    mutable std::vector<Seen> seen_;  // a power of two of them, at most half used
    mutable std::string seen_keys_;
    mutable std::vector<int> seen_rows_;
    mutable size_t seen_count_ = 0;
    void forget_seen() const;
};
