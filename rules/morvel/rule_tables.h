// The three rule tables of morvelw's rule pass, in the order the pass walks
// them: A (word_class_rules) and B (word_class_rules2) over the words, then C
// (clause_mark_rules) over the phrase groups.  Each is the rows morvelw lists
// of the table's one source (rules/common/table_a_rows.h, table_b_rows.h,
// table_c_rows.h), selected at compile time in rules/morvel/rule_tables.cpp;
// rules/common/program_tables.h declares them.
//
// quiblexw declares the same names in rules/quiblex/rule_tables.h; a program
// links exactly one of the two, so only code of this variant may include this
// header.
#pragma once

#include "rules/common/listed_rows.h"

inline constexpr rulerows::Program rule_tables_program = rulerows::Program::morvelw;

#include "rules/common/program_tables.h"  // IWYU pragma: export
