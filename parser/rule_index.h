// Where the rows of a rule table can match, for the table walks.
//
// A row's pattern begins with elements that each test one word at a fixed
// distance from the start (a class, a set, a literal, a label, '@', "[$]").
// For the word array as it stands, the index keeps, per distinct test, the
// bit mask of the entries that pass it; a row's possible start positions
// are the AND of its tests' masks, each shifted by the test's distance.  A
// row whose pattern holds nothing else (no gap) matches exactly at those
// positions; any other row is matched from them with its compiled pattern.
// The masks of class tests come from the entries of each class; those of
// text tests are filled in only at the entries asked about.  Rows are
// listed by the classes their class tests accept, by the pairs of classes
// (or of a class and the class-string byte where a gap begins) two
// neighbouring tests accept, by the first letter of a literal they test,
// and by the class-string bytes their gap looks for, so that the walk
// passes over, in bulk, the rows no word of the array can begin to match
// (or with a literal no word's text or lemma begins like, or with a gap
// none of whose bytes stands in the class string); of the rows left, the walk
// is given only those whose one-word tests all pass somewhere, and whose gap
// after them, if any, can find the literal, class or run it looks for
// somewhere after them; the start positions found are kept for the row's
// match.
//
// Masks have one bit per entry, for arrays of up to 64 entries; in a longer
// array each start position is tried in turn.
//
// The masks describe the array as it was when they were made: a walk
// begins with BeginWalk, and they are made anew after the action or
// template of every match that RuleIndex::next_match reports, unless the
// action declared that it changed nothing a match reads (MatchActedOn), and
// after every rebuild of the word array; those of class tests and
// of literals' first letters are kept when the records, classes and class
// string, or the words, texts and lemmas they were read from, are found the
// same.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <new>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "parser/compiled_pattern.h"
#include "parser/parse_rule.h"
#include "parser/parser.h"
#include "parser/rule_walk.h"

// A set of entries of the word array, one bit per entry (entries 0 to 63).
using EntryMask = uint64_t;
inline constexpr int kMaskEntries = 64;

class RuleIndex {
  public:
    // Reads the rows of the table anew where they are not the ones indexed.
    void sync(const ParseRule* rules);

    // The first row from k on that may match somewhere in the parser's
    // words as they stand (the number of rows when none may): one whose
    // one-word tests pass at some start position.
    size_t next_row(CParser& parser, size_t k);

    // The first start position of row k (`rule`) from s on, below `bound`,
    // at which it matches the parser's words: s is left on it and the index
    // of the match's last word returned, or s is left on the bound and 0
    // returned (s is kept when already at or beyond it).
    int16_t next_match(CParser& parser, size_t k, const ParseRule& rule, int& s, int bound);

    // FindCodedAction(table, code) for the table of the walk begun last
    // (`actions` its map); the map is read once per walk that asks.
    CodedAction action_of(std::span<const CodedActionEntry> actions, uint8_t code) {
        if (!actions_checked_) [[unlikely]]
            read_actions(actions);
        return action_by_code_[code];
    }

  private:
    friend RuleIndex* BeginWalk(const RuleTable& table);

    // Compares the action map with the one read last, and reads it anew
    // where it differs.
    void read_actions(std::span<const CodedActionEntry> actions);

    // A test of one word (an element of a row's pattern).  The state says,
    // for the array of `generation`, which entries were asked about and
    // which of them pass; a class test is asked about all entries at once.
    struct TestInfo {
        CompiledPattern::ClassSet classes;  // those of a word that passes
        ClassWords words{};                 // the same as words
        size_t class_count = 0;             // and how many
        bool class_only = false;
        // A test of the class-string byte at the first entry of a gap
        // (`classes` the bytes it may have), not of a word.
        bool on_string = false;
        // A literal: its first letter, as written and folded to lower case.
        bool literal = false;
        unsigned char first = 0;
        unsigned char first_folded = 0;
        uint32_t element = 0;  // into elements_
    };
    // What a test knew of the array of `generation`: the entries that pass,
    // and for a text test the entries asked about.
    struct TestState {
        uint64_t generation = 0;
        EntryMask pass = 0;
    };
    // A test of one word at a distance from the start position, as the
    // walk reads it (16 bytes: a row and its steps lie together).
    struct Step {
        enum Kind : uint8_t { kRecordClass, kStringClass, kText };
        uint32_t test = 0;
        uint8_t offset = 0;  // from the start position
        Kind kind = kRecordClass;
        // For a class test of at most eight classes: how many of `bytes`
        // hold them (the first repeated to fill four or eight), whose
        // entries are those that pass; 0 for a larger test, whose entries
        // are worked out from its TestInfo.
        uint8_t few = 0;
        // For a literal (not negated): only entries whose text or lemma
        // begins with its first letter may pass.
        bool literal = false;
        // The classes of a small class test; a literal's first letter, as
        // written and folded (bytes[0] and bytes[1]).
        std::array<unsigned char, 8> bytes{};
        unsigned char first() const { return bytes[0]; }
        unsigned char first_folded() const { return bytes[1]; }
    };
    // How a row is matched: its steps (the class tests first), and when
    // `exact` nothing else (the match ends at start + length - 1).  The
    // steps follow the row in cells_.
    struct Row {
        uint16_t step_count = 0;
        uint16_t class_steps = 0;  // of them, the class tests (first)
        // What the gap after the one-word elements, at `length`, must find
        // at some entry k at or after its start: a word that may equal a
        // literal (beginning with `first`, `first_folded`), or class-string
        // bytes; and the words after it that class tests take.  The tests
        // of the bytes and words are the `later_steps` steps after the
        // row's steps, each at its distance from k.
        uint16_t later_steps = 0;
        int16_t length = 0;  // words of the one-word elements
        bool exact = false;
        bool never = true;  // no start position can match
        enum Later : uint8_t { kNothingLater, kLaterLiteral, kLaterByte } later = kNothingLater;
        unsigned char first = 0, first_folded = 0;
    };
    // A row, or one of its steps.
    union Cell {
        Row row;
        Step step;
        Cell() : row() {}
        explicit Cell(const Row& r) : row(r) {}
        explicit Cell(const Step& s) : step(s) {}
    };
    static_assert(sizeof(Cell) == 16);
    // Memory aligned to a cache line, so that a row of up to four cells
    // is read in one.
    template <class T>
    struct LineAllocator {
        using value_type = T;
        static constexpr std::align_val_t kLine{64};
        LineAllocator() = default;
        template <class U>
        LineAllocator(const LineAllocator<U>&) {}
        T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kLine)); }
        void deallocate(T* p, size_t) { ::operator delete(p, kLine); }
        bool operator==(const LineAllocator&) const = default;
    };

    void index_row(size_t k, const char* pattern);
    void index_later(Row& r, const std::vector<CompiledPattern::Element>& elements, size_t g,
                     int offset);
    uint32_t test_of(const CompiledPattern::Element& e, bool on_string = false,
                     const CompiledPattern::ClassSet& string_classes = {});
    Step step_of(uint32_t test, int offset) const;
    static bool gap_start(const CompiledPattern::Element& e, CompiledPattern::ClassSet& out);
    // The entries that pass a class test.
    [[gnu::always_inline]] EntryMask class_pass_of(const Step& step);
    // The entries that pass a text test, whose answers are worked out entry
    // by entry: good at least for the entries of `starts` moved on by the
    // step's offset.
    [[gnu::noinline]] EntryMask text_pass_of(CParser& parser, const Step& step, EntryMask starts);
    // The start positions of `starts` at which a text test passes; a
    // literal's first letter is looked at before its answers are asked for.
    EntryMask text_starts(CParser& parser, const Step& step, EntryMask starts);
    // The start positions of `starts` from which row r's gap may find what
    // it looks for (Row::later); `cell` holds the row.
    [[gnu::always_inline]] EntryMask later_starts(CParser& parser, const Cell* cell,
                                                  EntryMask starts);
    // Row k and its steps.
    const Cell* row_cells(size_t k) const { return cells_.data() + row_at_[k]; }
    size_t row_count() const { return row_at_.size(); }

    std::vector<const char*> patterns_;
    std::vector<CompiledPattern> compiled_;
    // Each row's cell in cells_ (0: a row that never matches), followed by
    // its steps and later steps.  A row that is indexed anew is added at
    // the end.
    std::vector<uint32_t> row_at_;
    std::vector<Cell, LineAllocator<Cell>> cells_{Cell{}};
    std::vector<TestInfo> tests_;
    std::vector<TestState> states_;
    std::vector<EntryMask> known_;
    std::vector<CompiledPattern::Element> elements_;
    // Tests by what they test: class tests by their classes (and whether
    // of the class string), text tests by their element's key.
    std::map<std::pair<bool, ClassWords>, uint32_t> class_test_by_key_;
    std::unordered_map<std::string, uint32_t> text_test_by_key_;
    std::vector<Step> class_steps_, text_steps_, later_steps_;  // scratch

    // Rows by the classes a word may have to pass each of a row's first
    // kSlots class tests (those that accept fewest classes), one bit per
    // row, row_words_ words per slot and class; the rows whose slot any word
    // passes; and the rows that may match the array of cand_generation_.
    // A row with class tests of two neighbouring words is also listed under
    // each pair of classes the two may have, and may match only where such
    // a pair stands (see PairList).
    static constexpr size_t kSlots = 1;
    static constexpr size_t kMaxPairs = 256;  // pairs listed for one row
    // Rows by the pairs of class bytes at entries p and p + 1: the record's
    // class at p, and at p + 1 the record's class or, when `on_string`, the
    // byte of the class string (the first entry of a gap).  A row is listed
    // under the pairs of its first two tests, in the order of the pattern,
    // that stand so and are small enough: under each class its first test
    // accepts (`firsts`, [byte][word]) and each its second accepts
    // (`seconds`), so that the rows of a pair of bytes are those listed
    // under both.  The rows listed under no pair are in `unpaired`.
    struct PairList {
        explicit PairList(bool string) : on_string(string) {}
        bool on_string;
        size_t row_words = 0;
        std::vector<uint64_t> firsts, seconds;
        // The bytes some row is listed under, first and second.
        ClassWords first_bytes{}, second_bytes{};
        std::vector<uint64_t> unpaired;
        void clear(size_t words) {
            row_words = words;
            firsts.assign(256 * words, 0);
            seconds.assign(256 * words, 0);
            first_bytes = second_bytes = ClassWords{};
            unpaired.assign(words, 0);
        }
        // Lists row k under byte c, as the first of a pair or the second.
        void add(bool second, unsigned char c, size_t k) {
            (second ? seconds : firsts)[c * row_words + (k >> 6)] |= uint64_t{1} << (k & 63);
            (second ? second_bytes : first_bytes)[c >> 6] |= uint64_t{1} << (c & 63);
        }
        // Marks in `bits` the rows of the pair of bytes a and b.
        void mark(unsigned char a, unsigned char b, uint64_t* bits) const {
            if ((first_bytes[a >> 6] >> (a & 63) & 1) == 0 ||
                (second_bytes[b >> 6] >> (b & 63) & 1) == 0)
                return;
            const uint64_t* x = &firsts[a * row_words];
            const uint64_t* y = &seconds[b * row_words];
            for (size_t i = 0; i < row_words; ++i) bits[i] |= x[i] & y[i];
        }
    };
    void list_rows();
    // Lists row k (in `cell`) by the first letters of its literals.
    void list_letters(size_t k, const Cell* cell);
    // Works out letter_candidates_ for the letters of the view's words.
    [[gnu::noinline]] void list_letter_candidates();
    // Works out candidates_ for the view as it stands.
    [[gnu::noinline]] void list_candidates();
    size_t row_words_ = 0;
    bool listed_ = false;
    std::vector<uint64_t> rows_by_class_;  // [class][slot][word]
    std::vector<uint64_t> rows_always_;    // [slot][word]
    std::vector<uint64_t> candidates_;
    // By the record's class at p + 1, and by the class string's byte there.
    std::array<PairList, 2> pair_lists_{PairList{false}, PairList{true}};
    std::vector<uint64_t> any_, paired_;  // scratch, of their size
    // Rows whose gap looks for class-string bytes, by the bytes the first
    // may be ([byte][word]), and the other rows: one of those bytes must
    // stand in the class string.
    std::vector<uint64_t> rows_by_later_byte_, rows_without_later_byte_;
    // Rows by the first letter of up to kLetterSlots literals (not
    // negated) their words must equal: the letters some literal begins
    // with are numbered from 1 (0 for the others), a text's first letter
    // (folded) as its byte and a lemma's as 256 + its byte; the rows are
    // listed at [slot][number][word].  Then the rows with fewer literals
    // by slot; and the rows that may match by their letters, for the
    // words whose letters were noted at generation letters_listed_.  A
    // literal may equal only a word whose text begins with its letter (in
    // either case) or whose lemma begins with it as written.
    static constexpr size_t kLetterSlots = 1;
    std::array<uint16_t, 512> letter_number_{};
    size_t letter_numbers_ = 1;
    std::vector<uint64_t> rows_by_letter_;
    std::vector<uint64_t> rows_unlettered_;
    std::vector<uint64_t> letter_candidates_, letter_scratch_;
    uint64_t letters_listed_ = UINT64_MAX;
    uint64_t cand_generation_ = 0;
    // The start positions that pass the class tests of row class_row_, for
    // the classes of class_generation_ (worked out by next_row).
    size_t class_row_ = SIZE_MAX;
    uint64_t class_generation_ = 0;
    EntryMask class_starts_ = 0;
    // And those that pass all its tests, for the array of row_generation_.
    uint64_t row_generation_ = 0;
    EntryMask row_starts_ = 0;

    // The action map as last read, and its actions by code.
    bool actions_checked_ = false;
    std::vector<CodedActionEntry> actions_;
    std::array<CodedAction, 256> action_by_code_{};
    // Read for a fixed table with this map: nothing to compare at the next
    // walk.
    bool fixed_ = false;
    const CodedActionEntry* fixed_actions_ = nullptr;
    size_t fixed_action_count_ = 0;
};

// Begins a walk of a table over the parser's words: its index, or null when
// the plain search is in force.  The index lives for the run.
RuleIndex* BeginWalk(const ParseRule* rules);
// The same for a table and its action map; a fixed table, once read, is
// taken as it was.
RuleIndex* BeginWalk(const RuleTable& table);

// For a walk at row k (`rule`) of its table: whether the index passes over
// row k, which matches nowhere.  `rule` and k are then left on the row before
// the next that may match, and `known_next` set so that the index is not
// asked again there; but when `rebuild` and a template asked for the array
// to be rebuilt after a row, it is rebuilt instead and the walk asks again at
// the row after k.
inline bool PassOverRows(CParser& parser, RuleIndex* index, const ParseRule*& rule, size_t& k,
                         bool& known_next, bool rebuild) {
    if (index == nullptr) return false;
    if (known_next) {
        known_next = false;
        return false;
    }
    const size_t next = index->next_row(parser, k);
    if (next == k) return false;
    if (rebuild && parser.changed) {
        parser.RefreshWords();
        return true;
    }
    rule += next - k - 1;
    k = next - 1;
    known_next = true;
    return true;
}

// The coded action of a walk's row code `op` (null for code 0): through the
// walk's index, or from the table's map when `index` is null.
inline CodedAction WalkAction(RuleIndex* index, const RuleTable& table, uint8_t op) {
    if (op == 0) return nullptr;
    return index != nullptr ? index->action_of(table.actions, op) : FindCodedAction(table, op);
}
