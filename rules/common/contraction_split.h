// Table A code 30 of both programs: a contraction split into two words.
//
// Codes 12, 14 and 16 (contraction_verdicts.h) run over the whole sentence
// first and leave their verdict in two rule flags of the contracted word:
// kFlagSMeansHas when its "'s" reads as "has", kFlagSMeansIs when "'s" reads
// as "is" before an -ing form or "'d" as the modal.  The split settles the
// reading where they did not reach (settle_reading) and leaves a contraction
// whose reading cannot be told as the writer wrote it; otherwise it cuts the
// word's translation text to its first part and links a new word directly
// after it holding the second part ("am", "not", "has" ...).  Each program
// gives its own table of forms (rules/<program>/contraction_table.h) and
// the few steps in which the two differ (ContractionSplit).
#pragma once

#include <cstdint>
#include <span>

#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "rules/common/text_rows.h"

namespace rulea {

// The test a row makes of the word's two flags: "has" is kFlagSMeansHas,
// "is" kFlagSMeansIs (which is also the modal reading of "'d").
enum class ContractionCond : uint8_t {
    kAlways,
    kHasClear,
    kHasSet,
    kIsClear,
    kIsSet,
    kHasSetIsClear,
    kBothClear,
};

struct ContractionRow {
    const char* form;  // whole text, ASCII case ignored
    ContractionCond cond;
    int8_t keep;              // characters of the translation text kept; -1: none
    const char* becomes;      // then the translation text, or null
    unsigned char made_with;  // class the inserted word is made with
    const char* inserted;     // its translation text
    unsigned char final_cls;  // its class once linked in
};

// What a program's split does beyond its table.
struct ContractionSplitOptions {
    // Classes of a token whose final digit gets an empty number word after
    // it: "#" in morvelw, "#$I" in quiblexw.
    const char* digit_token_classes;
    // The word whose final digit or "'s" was split off takes its new class
    // only when the word after it could be linked in (quiblexw), or always
    // (morvelw).
    bool recast_only_when_linked;
    // Where the walk goes on: after the start (morvelw) or after the match
    // (quiblexw).  The match being the one word, both are the word inserted
    // last.
    WalkStep ending;
};

class ContractionSplit {
  public:
    ContractionSplit(std::span<const ContractionRow> rows, ContractionSplitOptions options);

    // The action on the one word at m.start.  Every insertion goes directly
    // after it, so a later one stands before an earlier one.
    WalkStep run(CParser& parser, const RuleMatch& m) const;

    // The word is one of the table's forms, whatever its flags.
    bool is_form(const in_word& w) const;

  private:
    std::span<const ContractionRow> rows_;
    ContractionSplitOptions options_;
    TextRows forms_;
};

}  // namespace rulea
