// A pattern read once into its elements, for the table walks: class sets
// as bitmaps, alternatives and texts already cut out, and the classes the
// first word may have, so that a start position whose word cannot begin a
// match is passed over without reading the pattern.  match() gives what
// CParser::MatchPattern gives for the same pattern, entry by entry.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "parser/parse_rule.h"
#include "words/in_word.h"

class CParser;

class CompiledPattern {
  public:
    explicit CompiledPattern(const char* pattern);

    // False when no match can start at an entry whose record is `w`.
    bool may_start(const in_word* w) const {
        if (w == nullptr || !first_.test(w->cat)) return false;
        if (!first_literal_) return true;
        // The literal's first letter against the target word's text (A to
        // Z without case) and its lemma (exact).
        const in_word* t = w->head != nullptr ? w->head : w;
        return fold(static_cast<unsigned char>(t->text[0])) == literal_first_ ||
               (t->lemma != nullptr && static_cast<unsigned char>(t->lemma[0]) == literal_raw_);
    }
    // False when no match can start at any entry of an array whose records'
    // classes are `present`.
    bool may_start_among(const std::bitset<256>& present) const { return (first_ & present).any(); }

    // CParser::MatchPattern (array, cls, start, count, pattern).
    int16_t match(CParser& parser, in_word** array, const char* cls, int16_t start,
                  int16_t count) const;

  private:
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
        bool negated = false;
        unsigned char cls = 0;
        ClassSet letters;  // a set's or gap's letters
        bool has_letters = false;
        bool any_gap = false;  // gap letters beginning with '$'
        Texts alts;
        std::string text;  // literal or label text
        // The gap's successor.
        enum Succ : uint8_t { kSuccSet, kSuccLiteral, kSuccLabel, kSuccRun } succ = kSuccRun;
        ClassSet succ_letters;
        std::string succ_text;  // a literal, a label with ')', or the run of class bytes
    };

    void compile(const char* pattern);
    static unsigned char fold(unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
    }

    std::vector<Element> elements_;
    ClassSet first_;  // classes an entry may have to begin a match
    // A pattern that begins with a literal: its first letter, folded and as
    // written.
    bool first_literal_ = false;
    unsigned char literal_first_ = 0;
    unsigned char literal_raw_ = 0;
};

// The compiled patterns of a rule table, in table order, kept for the run.
// A table seen again is not read again; a row whose pattern pointer changed
// is read anew.
const std::vector<CompiledPattern>& CompiledRules(const ParseRule* rules);
