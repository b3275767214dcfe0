// The three rule tables of morvelw's rule pass, in the order the pass walks
// them: A (word_class_rules) and B (word_class_rules2) over the words, then C
// (clause_mark_rules) over the phrase groups.
//
// Each table ends with an entry whose pattern is null; a count constant is the
// number of rules before it.  Row order is part of the data.  A rule's code
// selects a coded action of this program's rule pass (codes of different
// tables are unrelated); code 0 applies the template.
//
// quiblexw declares the same names with its own tables in
// rules/quiblex/rule_tables.h; a program links exactly one of the two, so only
// code of this variant may include this header.
#pragma once

#include "parser/parse_rule.h"
#include "rules/common/clause_mark_table.h"

inline constexpr int word_class_rule_count = 630;
inline constexpr int word_class_rule2_count = 241;

extern const ParseRule word_class_rules[word_class_rule_count + 1];
extern const ParseRule word_class_rules2[word_class_rule2_count + 1];
