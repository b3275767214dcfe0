// quiblexw's rule set: the coded actions of its three rule tables and the
// code -> action maps the rule pass walks with.
//
// Each map is a plain array in its own file (action_map_a.cpp, _b, _c), one
// line per code, ended by a {0, nullptr} entry.  A code whose action is not
// written yet is listed in pending_codes.cpp: it changes nothing and the walk
// resumes after the match.  A code that is in neither list takes the
// template path (the rows of table A code 107, table B codes 54, 81 and 112
// and table C codes 4 and 37 are such rows, by design).  Writing an action
// means adding its line to the map and removing its code from the pending
// list.
#pragma once

#include <cstdint>
#include <span>

#include "parser/parser.h"
#include "parser/rule_walk.h"

namespace quiblex {

// The maps, without their end entry.
std::span<const CodedActionEntry> table_a_action_map();
std::span<const CodedActionEntry> table_b_action_map();
std::span<const CodedActionEntry> table_c_action_map();

// Codes whose action is not written yet, per table.
std::span<const uint8_t> pending_a_codes();
std::span<const uint8_t> pending_b_codes();
std::span<const uint8_t> pending_c_codes();

// Stands for an action not written yet: changes nothing, resumes after the
// match.
WalkStep pending_action(CParser& parser, const RuleMatch& match);

// The rule set the pass walks: each table's map followed by its pending
// codes.
const WordRuleSet& quiblex_rule_set();

// quiblexw's rule pass, installed as the process-wide pass.
int32_t quiblex_rule_pass(CEnglishParser& parser);

// ---- table A actions, codes 1 to 75 and 209 ----
// Codes 12, 14 and 16 are shared with morvelw: rules/common/contraction_verdicts.h.
// The rows of codes 15, 17, 18 and 21 test semantic marks that no grammar
// code sets; their action changes nothing (table_a_no_change).
#define QUIBLEX_A(code) WalkStep table_a_##code(CParser& parser, const RuleMatch& m);
QUIBLEX_A(1) QUIBLEX_A(2) QUIBLEX_A(3) QUIBLEX_A(4) QUIBLEX_A(5) QUIBLEX_A(6) QUIBLEX_A(8)
QUIBLEX_A(9) QUIBLEX_A(10) QUIBLEX_A(11) QUIBLEX_A(19)
QUIBLEX_A(22) QUIBLEX_A(23) QUIBLEX_A(24) QUIBLEX_A(25) QUIBLEX_A(26) QUIBLEX_A(27) QUIBLEX_A(29)
QUIBLEX_A(30) QUIBLEX_A(31) QUIBLEX_A(32) QUIBLEX_A(33) QUIBLEX_A(34) QUIBLEX_A(35) QUIBLEX_A(36)
QUIBLEX_A(37) QUIBLEX_A(38) QUIBLEX_A(39) QUIBLEX_A(40) QUIBLEX_A(41) QUIBLEX_A(42) QUIBLEX_A(43)
QUIBLEX_A(45) QUIBLEX_A(46) QUIBLEX_A(48) QUIBLEX_A(49) QUIBLEX_A(50) QUIBLEX_A(51) QUIBLEX_A(52)
QUIBLEX_A(53) QUIBLEX_A(54) QUIBLEX_A(55) QUIBLEX_A(56) QUIBLEX_A(60) QUIBLEX_A(61) QUIBLEX_A(62)
QUIBLEX_A(63) QUIBLEX_A(64) QUIBLEX_A(65) QUIBLEX_A(66) QUIBLEX_A(67) QUIBLEX_A(70) QUIBLEX_A(71)
QUIBLEX_A(72) QUIBLEX_A(74) QUIBLEX_A(209)
#undef QUIBLEX_A
WalkStep table_a_no_change(CParser& parser, const RuleMatch& m);

}  // namespace quiblex
