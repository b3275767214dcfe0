// Verb and noun feature rules of quiblexw's table A: action 206 (a verb and
// its object noun) and action 207 (a modifier and the word it modifies).
//
// Each action runs its list of rules in order; a rule whose condition holds
// applies its changes at once, so later rules see them.  The lists are data
// (feature_rules_table.cpp): a condition is a short postfix program over
// three words of the match, a rule's changes a run of FeatureEffect rows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "parser/rule_walk.h"
#include "words/gram_bits.h"

class CParser;
struct in_word;

namespace quiblex {

// The words a rule reads or writes: the first and the last word of the
// match, and the first word's successor in the sentence queue.
enum class FeatureWho : uint8_t { kFirst, kLast, kFirstNext };

// One step of a condition program.  Tests push a truth value; kAnd and kOr
// pop two and push one; kNot inverts the top.  A test of an absent word is
// false.
enum class FeatureOp : uint8_t {
    kHas,     // some bit of `bits` is set in gram_en
    kField,   // the field made of `bits` holds `value`
    kIs,      // the text is one of the '|'-separated `texts`, A-Z in either case
    kEndsIn,  // the text ends in `texts` within in_word::len, case counts
    kAnd,
    kOr,
    kNot,
};

struct FeatureTest {
    FeatureOp op;
    FeatureWho who;
    gram_bits::GramBits bits;
    uint32_t value;
    const char* texts;
};

enum class FeatureChange : uint8_t {
    kSet,       // set `bits`
    kClear,     // clear them
    kSetField,  // the field made of `bits` becomes `value`
    kMCode,     // in_word::m_code = value
    kBlank,     // class ' ': the next rebuild removes the word
};

struct FeatureEffect {
    FeatureChange op;
    FeatureWho who;
    gram_bits::GramBits bits;
    uint32_t value;
};

// One rule: its action code, its number in the action's list, and its runs
// of tests and effects.
struct FeatureRule {
    uint8_t code;
    uint8_t number;
    uint16_t test_first, test_count;
    uint16_t effect_first, effect_count;
};

extern const FeatureTest feature_tests[];
extern const size_t feature_test_count;
extern const FeatureEffect feature_effects[];
extern const size_t feature_effect_count;
extern const FeatureRule feature_rules[];
extern const size_t feature_rule_count;

// The deepest stack a condition program may need; a deeper program (or one
// that pops an empty stack) reads as false.
constexpr int kFeatureStackSize = 16;

// Applies the rule's changes to the words (null words are skipped).
void feature_apply(const FeatureRule& rule, in_word* first, in_word* last, in_word* first_next);
// Runs every rule of `code` in list order on the words; returns how many
// rules held.
int feature_run(uint8_t code, in_word* first, in_word* last);

}  // namespace quiblex
