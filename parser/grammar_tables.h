// Rule tables of the English grammar passes, shared by both programs.
//
// Each table is an array of ParseRule that ends with an entry whose pattern is
// null; the count constant is the number of rules before that end entry.  The
// rows are tried strictly in table order and their order is part of the data:
// a rule sees the classes that the rules before it left.  Rule codes belong to
// the pass that walks the table; a code with no action there acts as code 0.
#pragma once

#include "parser/parse_rule.h"

// Grammar pass 1: over the words, then over the phrase groups, then over the
// words again once the groups are undone.
inline constexpr int grammar1_rule_count = 143;
inline constexpr int grammar1_group_rule_count = 182;
inline constexpr int grammar1_final_rule_count = 110;
extern const ParseRule grammar1_rules[grammar1_rule_count + 1];
extern const ParseRule grammar1_group_rules[grammar1_group_rule_count + 1];
extern const ParseRule grammar1_final_rules[grammar1_final_rule_count + 1];

// The question transform's table: only its end entry, so the transform walks
// nothing and changes nothing.
extern const ParseRule question_rules[1];

// Grammar pass 3: over the words, then over the segments.
inline constexpr int grammar3_rule_count = 35;
inline constexpr int grammar3_segment_rule_count = 121;
extern const ParseRule grammar3_rules[grammar3_rule_count + 1];
extern const ParseRule grammar3_segment_rules[grammar3_segment_rule_count + 1];
