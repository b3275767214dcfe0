// Table C of the rule pass, walked over the phrase groups once tables A and B
// are done.  Both programs carry the same rows, so they share this one copy;
// each program's rules/<program>/rule_tables.h includes this header.
#pragma once

#include "parser/parse_rule.h"

inline constexpr int clause_mark_rule_count = 103;

// Ends with an entry whose pattern is null.
extern const ParseRule clause_mark_rules[clause_mark_rule_count + 1];
