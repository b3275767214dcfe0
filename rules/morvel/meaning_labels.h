// Meaning labels (table A code 243), themes (codes 195 to 205), canned
// answers and owner sentences (codes 130, 152, 212).
//
// The label action walks the label table for one word and prints a line
// " \word\=> label" for every rule that holds.  A rule's condition is kept
// as text in a small notation (below), compiled once on first use, so that
// rows are plain data and further rows drop in without code.
//
// Condition notation.  Items are separated by ';' and must all hold.  An
// item in parentheses holds when one of its alternatives, separated by '|',
// holds; an alternative is one or more tests joined by '&'.  A test may
// name its word with a prefix: "next." (the word after the labelled word in
// the sentence queue), or, for the clause actions, "F.", "F1.", "F2.",
// "L.", "L1."; without a prefix it reads the labelled word (F).
//   text=a,b,c     the text is one of these (ASCII letters compared without
//                  case); text!=a,b: none of them
//   end=a,b        the text ends with one of these (case kept); end!=a,b
//   cls=XY         the class is one of the letters; cls!=XY: none of them
//   old=XY         the same on the old class (cat0); old!=XY
//   num=n num!=n   number; per=n per!=n person; tns=n tns!=n tense
//   r1.k=v r1.k!=v rule_flags[k] (r2.k rule_flags2, r3.k rule_flags3)
//   w8.11 !w8.11   bit 11 of gram_en.w8 set / clear (w0 .. w40)
//   w4[2..3]=v     a two-bit field of gram_en.w4 (any word, any bit pair);
//                  w4[2..3]!=v
//   term=!         the parser's terminator is the character
//   tran~N         the translation text contains the letter
//   stem=a,b^5m    the translation text from the sense position on begins
//                  with one of the stems; "^5m" after a stem: and the byte
//                  5 places after the sense position is not 'm' (several
//                  letters allowed, several ^ groups allowed); a blank
//                  in a stem is written '_' ("sea_"); an empty stem holds
//                  anywhere inside the text; a position beyond the text
//                  matches nothing
// Texts of a list may hold blanks and points, not , ; | & ( ).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "parser/parser.h"
#include "parser/rule_walk.h"

namespace morvel {

// ---- conditions ------------------------------------------------------------

// The words a condition reads.  Slot 0 is the labelled word (F), slot 1 its
// queue successor (next, F1); a null slot reads as a blank "no word".
enum CondWord : uint8_t { kCondF = 0, kCondF1 = 1, kCondF2 = 2, kCondL = 3, kCondL1 = 4 };
inline constexpr int kCondWords = 5;

struct CondContext {
    const in_word* word[kCondWords] = {};
    int terminator = 0;
    int sense_position = 0;  // byte offset into the translation text
};

struct CompiledCondition;

// A compiled condition; an empty text always holds.
class Condition {
  public:
    Condition();  // always holds
    // Compiles `text`; on a malformed text ok() is false and error() says
    // why, and the condition never holds.
    explicit Condition(const char* text);
    ~Condition();
    Condition(Condition&&) noexcept;
    Condition& operator=(Condition&&) noexcept;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    bool holds(const CondContext& ctx) const;

    // What the labelled word (F) must look like for the condition to hold
    // at all, read from one item whose every alternative tests F's text,
    // ending or stem: false when no item does (the condition may hold for
    // any word).  The texts are the condition's own: they live as long as it.
    struct Key {
        std::vector<std::string_view> texts;       // F's text is one of these, as text= compares
        std::vector<std::string_view> endings;     // F's text ends with one of these, as end= does
        std::vector<std::string_view> stem_leads;  // the translation text at the sense
                                                   // position begins with one of these
                                                   // (a stem's first letters, up to
                                                   // RowIndex::kLeadBytes of them)
    };
    bool key(Key* out) const;
    // The text and ending keys of a condition text read without compiling
    // it, for the plain shapes only: items "text=..." and "end=..." and
    // groups "(text=... | end=...)".  False where it cannot tell (no such
    // item, stems, prefixes, tests joined by '&', a text that does not read):
    // then only the compiled condition's key() says.  Where it is true, the
    // keys are those key() gives, as views into `text`.
    static bool plain_key(const char* text, Key* out);

    // Bits of the labelled word's grammar words (32 * word + bit, words
    // w0 .. w40 as 0 .. 10) that must be set for the condition to hold,
    // read from its items of a single alternative.
    std::vector<int> required_bits() const;
    // The same as whole grammar records: the bits that must be set and those
    // that must be clear.  False when no word has them (a bit asked both
    // set and clear): the condition never holds.
    bool required_masks(GramRecord* set, GramRecord* clear) const;

    // Keys of one item whose every alternative tests the labelled word for a
    // grammar bit set, a class or a rule flag: the condition holds only for
    // a word that has one of them.  False when no item is such.
    struct Flag {
        uint8_t block;  // 1: rule_flags, 2: rule_flags2, 3: rule_flags3
        uint8_t index;
        int value;
    };
    struct AnyKeys {
        std::vector<int> bits;  // 32 * word + bit, as required_bits()
        std::vector<unsigned char> classes;
        std::vector<Flag> flags;
    };
    bool any_keys(AnyKeys* out) const;
    // The rule flag `f` of the word has its value.
    static bool flag_holds(const in_word& w, const Flag& f);

  private:
    std::unique_ptr<CompiledCondition> c_;
    std::string error_;
};

// The word's text equals `x`, the letters A to Z compared without case.
bool word_text_is(const in_word& w, const char* x);

// ---- the label table -------------------------------------------------------

// Where a row stands.  Inner blocks lie inside the noun block.
enum class LabelBlock : uint8_t {
    kTop,
    kAdjective,
    kSingular,
    kNoun,
    kVerb,
};

enum class LabelFormat : uint8_t {
    kStandard,   // " \%s\=> label\n"
    kNoBlank,    // "\%s\=> label\n"
    kTwoBlanks,  // " \%s\=>  label\n"
};

enum class LabelAppend : uint8_t { kNone, kMeaning, kTheme };

struct LabelRule {
    int16_t no;  // rule number 1 .. 5640
    LabelBlock block;
    uint8_t inner;       // 0, or the inner block 1 or 2 of the noun block
    uint8_t branch;      // in an inner block: 0 first branch, 1 second
    const char* cond;    // condition notation; "" always holds
    const char* label;   // null only for the number rule
    const char* label2;  // a second label line, or null
    LabelFormat format;
    uint16_t delay_ms;  // 0: no wait
    LabelAppend append;
    const char* append_text;  // ends with '\n'; null without an append
    bool number_rule;         // number 1 when cond holds, else 0, for the rows after it
    // A row kept by hand (label_table_rules.cpp); the others are generated
    // (label_table_generated.inc) and never print a label that a row kept
    // by hand printed for the same word.
    bool hand_made = false;
};

// An inner block of the noun block: its gate and the test that picks the
// branch (first branch when it holds).
struct LabelInnerBlock {
    const char* gate;
    const char* test;
};

inline constexpr int kMeaningLabelRules = 5640;  // rules of the complete table
inline constexpr int kMeaningLabelCount = 1730;  // different labels
extern const char* const meaning_label_list[kMeaningLabelCount];

// The rows written so far, in table order (ascending rule numbers).
extern const LabelRule meaning_label_rules[];
extern const int meaning_label_rule_count;
extern const LabelInnerBlock meaning_label_inner_blocks[2];

// The block conditions, in notation.
const char* label_block_condition(LabelBlock block);

// The files the label action appends to, in the current directory.
inline constexpr const char* kMeaningFile = "meaning.txt";
inline constexpr const char* kThemeFile = "theme.txt";

// Labels one word: walks the table, prints the lines on standard output,
// waits through the platform, appends to the two open streams (either may
// be null: its appends are lost).  `next` is the word's queue successor or
// null.  Returns the number of label lines printed.
int label_word(in_word& word, const in_word* next, int terminator, FILE* meaning, FILE* theme);

// One label line in the given format; the word is data, never a format.
void print_label_line(const in_word& word, const char* label, LabelFormat format);

// ---- the themes of codes 195 to 205 (themes.cpp) -------------------------

struct ThemeRule {
    uint8_t code;
    const char* theme;     // printed
    const char* appended;  // appended to thematic.txt with '\n'
    bool word_first;       // print F's text and a blank first
    const char* cond;      // in notation, with F. F1. F2. L. prefixes
};
inline constexpr int kThemeRuleCount = 35;
extern const ThemeRule theme_rules[kThemeRuleCount];
inline constexpr const char* kThematicFile = "thematic.txt";

}  // namespace morvel
