// A pattern read once into its elements, for the table walks: class sets
// as bitmaps, alternatives and texts already cut out.  match() gives what
// CParser::MatchPattern gives for the same pattern, entry by entry.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "parser/parse_rule.h"
#include "words/in_word.h"

class CParser;

// A set of class bytes as four words: class c is bit c % 64 of word c / 64.
using ClassWords = std::array<uint64_t, 4>;

class CompiledPattern {
  public:
    using ClassSet = std::bitset<256>;

    struct Texts {
        std::vector<std::string> items;  // label items end with ')'
        std::vector<bool> label;
        bool empty() const { return items.empty(); }
        bool match(CParser& parser, const in_word* entry) const;
    };

    struct Element {
        enum Kind : uint8_t {
            kClass,    // one class letter
            kAnyWord,  // the set "[$]": any word, the negation kept
            kSet,
            kLiteral,
            kLabel,    // text ends with ')'
            kFlagged,  // '@'
            kGap,
            kEntryOnly,  // tildes at the end: an entry must be there
            kNoMatch,    // a piece of pattern the matcher cannot read
        } kind = kClass;
        // What a match reads first lies together, ahead of the texts.
        bool negated = false;
        unsigned char cls = 0;
        bool has_letters = false;
        bool any_gap = false;  // gap letters beginning with '$'
        // The gap's successor.
        enum Succ : uint8_t { kSuccSet, kSuccLiteral, kSuccLabel, kSuccRun } succ = kSuccRun;
        // The first letter of the literal (`text`, or `succ_text` of a gap
        // before a literal), as written and folded to lower case.
        unsigned char first = 0, first_folded = 0;
        ClassSet letters;  // a set's or gap's letters
        ClassSet succ_letters;
        std::string succ_text;  // a literal, a label with ')', or the run of class bytes
        std::string text;       // literal or label text
        Texts alts;

        // The element tests the one word it is matched against (every kind
        // before kGap).
        bool one_word() const { return kind < kGap; }
        // For a one-word element: whether the word `w` (not null) passes.
        bool holds(CParser& parser, const in_word* w) const;
        // For a one-word element: the classes a word that passes may have;
        // exactly those that pass when class_only().
        ClassSet classes() const;
        bool class_only() const {
            return kind == kClass || kind == kAnyWord || (kind == kSet && alts.empty());
        }
        // Equal for one-word elements that test alike.
        std::string key() const;
        // The set's words.
        static ClassWords words_of(const ClassSet& set);
    };

    explicit CompiledPattern(const char* pattern);

    // CParser::MatchPattern (array, cls, start, count, pattern).  `limit`,
    // when not negative, is the number of entries a gap may use as the
    // caller has worked it out: the least of the count, the array's size - 1
    // and the class string's length.  The first `known` elements, one-word
    // ones, are known to hold at entries start to start + known - 1.
    int16_t match(CParser& parser, in_word** array, const char* cls, int16_t start, int16_t count,
                  int limit = -1, size_t known = 0) const;

    const std::vector<Element>& elements() const { return elements_; }

  private:
    void compile(const char* pattern);

    std::vector<Element> elements_;
};
