// Table A codes 6 and 209 of both programs: a verb and the particle (or
// fixed object word) that belongs to it but stands apart from it, folded
// into the verb.
//
// A program's phrasal-verb table (rules/<program>/phrasal_verb_table.h) is
// walked from its first row to its last; every row whose tests hold gives
// the verb its bits and, for most rows, deletes the particle (the last
// matched word) by giving it the blank class.  A deleted particle keeps its
// text, so later rows still see it; the closing rebuild removes it.
//
// A row holds when the last matched word's text is one of `particles` ('|'
// between alternatives, ASCII case ignored) and the verb's text one of
// `forms`, and the row's own rule, if it names one, holds.  A row with empty
// `particles` tests the words through its rule instead.
#pragma once

#include <cstdint>
#include <span>

#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "rules/common/text_rows.h"
#include "words/gram_bits.h"

namespace rulea {

// The rules of rows whose test or effect is not plain data, by what they
// look for.  "After" is the verb's successor in the sentence queue, or the
// word after that where it says so.
enum class PhrasalRule : uint8_t {
    kNone,
    // One of the two words after the verb is a building (or has w16 bit 21).
    kBuildingFollows,
    // One of the two words after the verb is clothing (or has w8 bit 4).
    kClothingFollows,
    // "from" follows the verb; the verb then means "dismiss".
    kFiredFrom,
    // The verb then means "withdraw".
    kMeansWithdraw,
    // The last word loses its body-part and з bits ("hands" changes, the
    // verb does not).
    kChangeHands,
    // As kChangeHands, and the last word is marked kFlagChangeHands.
    kChangeHandsMarked,
    // The last word is money, or has the 0xF3 or 'z' bit.
    kLastMoneyLike,
    // "the" follows the verb; the last word then reads "has" and is no body
    // part.
    kHaveTheNerve,
    // A word of time follows the verb, and gets the 'o' bit.
    kTakeTimeOff,
    kLastBodyPart,  // the last word is a body part
    kLastTree,      // the last word is a tree
    // The last word is "away", or "down" follows the verb.
    kAwayOrDown,
    // The last word is "away", or "off" or "out" follows the verb.
    kAwayOffOrOut,
    // The word after the verb is not of class 'M'.
    kNoPronounAfter,
};

// Which of the two actions carries a row.
inline constexpr uint8_t kCode6 = 1;
inline constexpr uint8_t kCode209 = 2;

struct PhrasalVerbRow {
    uint16_t id;  // the row's number among its table's code 6 rows; 0 where it has none
    const char* particles;
    const char* forms;
    gram_bits::GramBits set[3];    // of the verb; mask 0: none
    gram_bits::GramBits clear[3];  // of the verb; mask 0: none
    bool flag_has;                 // the verb's kFlagSMeansHas becomes 1
    bool deletes_last;             // the last matched word gets the blank class
    PhrasalRule rule;
    uint8_t codes;  // kCode6, kCode209 or both
};

// The rule's test reads the words, so a row with it may leave `particles`
// empty.
constexpr bool rule_tests_words(PhrasalRule r) {
    switch (r) {
        case PhrasalRule::kNone:
        case PhrasalRule::kMeansWithdraw:
        case PhrasalRule::kChangeHands:
        case PhrasalRule::kChangeHandsMarked:
            return false;
        default:
            return true;
    }
}

// Every row without particles has a rule that tests the words.
constexpr bool rows_well_formed(std::span<const PhrasalVerbRow> rows) {
    for (const PhrasalVerbRow& row : rows)
        if (row.particles[0] == '\0' && !rule_tests_words(row.rule)) return false;
    return true;
}

// The rows of a table that one action carries, with the index by the verb
// forms they list.
class PhrasalVerbs {
  public:
    PhrasalVerbs(std::span<const PhrasalVerbRow> rows, uint8_t code);

    // Tries every row on the match (the verb at m.start, the particle at
    // m.end) and returns whether some row applied: only then is anything
    // written.
    bool fold(CParser& parser, const RuleMatch& m) const;

  private:
    std::span<const PhrasalVerbRow> rows_;
    uint8_t code_;
    TextRows by_form_;
};

}  // namespace rulea
