// Table A actions driven by item tables: both programs' senses of a word
// chosen by its neighbour (codes 138 to 173 but 152; neighbour_senses.h, the
// items in sense_items.h) and morvelw's verb, noun and adjective
// collocations (codes 206 and 207, rules/morvel/collocations.cpp).  The items
// are data; this is their reader.
//
// An item is a condition and its effects, both written as short texts that
// name the words of the match:
//   F  the first matched word      F1  F's successor in the sentence queue
//   L  the last matched word       L1  L's successor in the sentence queue
//   P  the array entry before L
// Conditions:
//   F w4.10                 bit 10 of gram_en.w4 is set (w0 .. w40)
//   L w4[2..3] = 1          the field of bits 2 and 3 holds 1 ("nonzero": not 0)
//   F is "a", "b" or "c"    the text is one of them, A to Z in either case
//   F ends in "x", "y"      the text (within in_word::len) ends in one of
//                           them, case counts
//   F class 'K' or 'k'      in_word::cat
//   L translation holds 'V' the translation text holds the character
//   F tense is [not] 1      in_word::tense
//   always, not C, a fishing word, ( ... )
// joined by "or" (tightest), "and", "," or "with both" (all: and), and ";"
// (and; "; or" or).  A role may be left out after the first: it repeats.
// Effects, separated by ";" or ",", the role repeating when left out:
//   +w8.11  -w8.11  w4[4..5] := 1  class 'M'  translation := "text"
//   m_code := 1  rule_flags2[15] := 1  deleted (class ' ')
// A role beyond the sentence reads as a blank word, and writes to it are
// lost.
#pragma once

#include <cstddef>
#include <cstdint>

#include "parser/rule_walk.h"

class CParser;

namespace rulea {

struct CollocationItem {
    uint8_t code;
    const char* gate;  // on a code's first item; null: the code has no gate
    const char* condition;
    const char* effects;
};

// The condition "a fishing word" stands for.
extern const char* const fishing_word_condition;

// Evaluates a condition on the match; a text that does not read as a
// condition is false.
bool colloc_test(CParser& parser, const RuleMatch& m, const char* condition);
// Applies the effects to the words of the match, up to the first part that
// does not read as an effect.
void colloc_apply(CParser& parser, const RuleMatch& m, const char* effects);
// The text reads completely as a condition (resp. as effects).
bool colloc_condition_ok(const char* condition);
bool colloc_effects_ok(const char* effects);

// Runs the items of `code` from `items` in order: each whose condition holds
// has its effects applied.  Returns the number of items of the code; the
// number of items applied goes to `applied` when given.
int colloc_run_items(CParser& parser, const RuleMatch& m, const CollocationItem* items,
                     size_t count, uint8_t code, int* applied = nullptr);

// The action of a code whose items choose a sense by a neighbour: when the
// code's gate (on its first item) is closed, the rule's template path (the
// rows of these codes have none, so nothing changes); otherwise the items
// run, and the walk goes on after the match, the word array rebuilt when an
// item applied.
WalkStep run_sense_items(CParser& parser, const RuleMatch& m, const CollocationItem* items,
                         size_t count, uint8_t code);

}  // namespace rulea
