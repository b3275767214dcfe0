// What each program declares of its rule tables A, B and C: the arrays, their
// counts, the ids of their rows by position and the rows by id.  Included by
// rules/morvel/rule_tables.h and rules/quiblex/rule_tables.h; the arrays are
// selected from the tables' one sources in rules/<program>/rule_tables.cpp
// (rules/common/program_tables.inc), the one file of a program that reads the
// sources, so that a changed row recompiles that file and no file that only
// uses the tables.
//
// Each table ends with an entry whose pattern is null; a count is the number
// of rules before it.  Row order is part of the data.  A rule's code selects a
// coded action of the program's rule pass (codes of different tables are
// unrelated); code 0 applies the template.
#pragma once

#include <span>

#include "parser/parse_rule.h"
#include "rules/common/listed_rows.h"

extern const std::span<const ParseRule> word_class_rules;
extern const std::span<const ParseRule> word_class_rules2;
extern const std::span<const ParseRule> clause_mark_rules;

extern const int word_class_rule_count;
extern const int word_class_rule2_count;
extern const int clause_mark_rule_count;

// The id of each row, by its position in the table.
extern const std::span<const int> word_class_rule_ids;
extern const std::span<const int> word_class_rule2_ids;
extern const std::span<const int> clause_mark_rule_ids;

// Row `id` of table A, B or C, for the tests and tools that name rows by id;
// std::out_of_range when this program does not list it.
inline const ParseRule& table_a_row(int id) {
    return rulerows::row_by_id(word_class_rules, word_class_rule_ids, id);
}
inline const ParseRule& table_b_row(int id) {
    return rulerows::row_by_id(word_class_rules2, word_class_rule2_ids, id);
}
inline const ParseRule& table_c_row(int id) {
    return rulerows::row_by_id(clause_mark_rules, clause_mark_rule_ids, id);
}
