// quiblexw's tables A, B and C: the rows it lists of each table's one source,
// in source order, then the end entry.
#include "rules/quiblex/rule_tables.h"

constexpr std::array<ParseRule, word_class_rule_count + 1> word_class_rules =
    rulerows::select_rows<word_class_rule_count + 1>(rulerows::table_a_rows, rule_tables_program);
constexpr std::array<ParseRule, word_class_rule2_count + 1> word_class_rules2 =
    rulerows::select_rows<word_class_rule2_count + 1>(rulerows::table_b_rows, rule_tables_program);
constexpr std::array<ParseRule, clause_mark_rule_count + 1> clause_mark_rules =
    rulerows::select_rows<clause_mark_rule_count + 1>(rulerows::table_c_rows, rule_tables_program);
