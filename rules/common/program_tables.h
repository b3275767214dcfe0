// What each program declares of its rule tables A, B and C: the arrays, their
// counts, the ids of their rows by position and the rows by id.  Included by
// rules/morvel/rule_tables.h and rules/quiblex/rule_tables.h, each of which
// first names its program in `rule_tables_program`; the arrays are defined,
// selected from the tables' one sources, in rules/<program>/rule_tables.cpp.
//
// Each table ends with an entry whose pattern is null; a count constant is the
// number of rules before it.  Row order is part of the data.  A rule's code
// selects a coded action of the program's rule pass (codes of different
// tables are unrelated); code 0 applies the template.
#pragma once

#include <array>
#include <cstddef>

#include "parser/parse_rule.h"
#include "rules/common/listed_rows.h"
#include "rules/common/table_a_rows.h"
#include "rules/common/table_b_rows.h"
#include "rules/common/table_c_rows.h"

inline constexpr int word_class_rule_count =
    rulerows::listed_count(rulerows::table_a_rows, rule_tables_program);
inline constexpr int word_class_rule2_count =
    rulerows::listed_count(rulerows::table_b_rows, rule_tables_program);
inline constexpr int clause_mark_rule_count =
    rulerows::listed_count(rulerows::table_c_rows, rule_tables_program);

extern const std::array<ParseRule, word_class_rule_count + 1> word_class_rules;
extern const std::array<ParseRule, word_class_rule2_count + 1> word_class_rules2;
extern const std::array<ParseRule, clause_mark_rule_count + 1> clause_mark_rules;

// The id of each row, by its position in the table.
inline constexpr auto word_class_rule_ids =
    rulerows::select_ids<word_class_rule_count>(rulerows::table_a_rows, rule_tables_program);
inline constexpr auto word_class_rule2_ids =
    rulerows::select_ids<word_class_rule2_count>(rulerows::table_b_rows, rule_tables_program);
inline constexpr auto clause_mark_rule_ids =
    rulerows::select_ids<clause_mark_rule_count>(rulerows::table_c_rows, rule_tables_program);

// Row `id` of table A, B or C, for the tests and tools that name rows by id;
// std::out_of_range when this program does not list it.
inline const ParseRule& table_a_row(int id) {
    return word_class_rules.at(
        static_cast<std::size_t>(rulerows::position_of(word_class_rule_ids, id)));
}
inline const ParseRule& table_b_row(int id) {
    return word_class_rules2.at(
        static_cast<std::size_t>(rulerows::position_of(word_class_rule2_ids, id)));
}
inline const ParseRule& table_c_row(int id) {
    return clause_mark_rules.at(
        static_cast<std::size_t>(rulerows::position_of(clause_mark_rule_ids, id)));
}
