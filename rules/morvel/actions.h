// morvelw's rule set: the coded actions of its three rule tables and the
// code -> action maps the rule pass walks with.
//
// Each map is a plain array in its own file (action_map_a.cpp, _b, _c), one
// line per code, ended by a {0, nullptr} entry (code 0 never selects an
// action).  A code that no map holds takes the template path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "rules/common/table_bc_shared.h"

namespace morvel {

// The maps, without their end entry.
std::span<const CodedActionEntry> table_a_action_map();
std::span<const CodedActionEntry> table_b_action_map();
std::span<const CodedActionEntry> table_c_action_map();

// The rule set the pass walks: each table with its map.
const WordRuleSet& morvel_rule_set();

// morvelw's rule pass, installed as the process-wide pass.
int32_t morvel_rule_pass(CEnglishParser& parser);

// ---- table A actions ----
// Declared by the files that define them; add one line per code to
// action_map_a.cpp.

// ---- what the actions share (rules/common/table_bc_shared.h) ----
namespace act = rulebc::act;

}  // namespace morvel
