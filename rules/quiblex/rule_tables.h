// The three rule tables of quiblexw's rule pass, in the order the pass walks
// them: A (word_class_rules) and B (word_class_rules2) over the words, then C
// (clause_mark_rules) over the phrase groups.  Each is the rows quiblexw lists
// of the table's one source (rules/common/table_a_rows.h, table_b_rows.h,
// table_c_rows.h), selected at compile time in rules/quiblex/rule_tables.cpp;
// rules/common/program_tables.h declares them.
//
// morvelw declares the same names in rules/morvel/rule_tables.h; a program
// links exactly one of the two, so only code of this variant may include this
// header.
#pragma once

#include "rules/common/listed_rows.h"

inline constexpr rulerows::Program rule_tables_program = rulerows::Program::quiblexw;

#include "rules/common/program_tables.h"  // IWYU pragma: export
