// The three rule tables of quiblexw's rule pass, in the order the pass walks
// them: A (word_class_rules) and B (word_class_rules2) over the words, then C
// (clause_mark_rules) over the group heads.
//
// Each table ends with an entry whose pattern is null; a count constant is the
// number of rules before it.  Row order is part of the data.  A rule's code
// selects a coded action of this program's rule pass (codes of different
// tables are unrelated); code 0 applies the template.
//
// Tables A and B are this program's own: A differs from morvelw's in many
// rows, B holds morvelw's rows in a different order.  Table C is shared with
// morvelw (rules/common/clause_mark_table.h).  morvelw declares the same names
// in rules/morvel/rule_tables.h; a program links exactly one of the two, so
// only code of this variant may include this header.
#pragma once

#include "parser/parse_rule.h"
#include "rules/common/clause_mark_table.h"

inline constexpr int word_class_rule_count = 602;
inline constexpr int word_class_rule2_count = 241;

extern const ParseRule word_class_rules[word_class_rule_count + 1];
extern const ParseRule word_class_rules2[word_class_rule2_count + 1];
