// quiblexw's rule set: the coded actions of its three rule tables and the
// code -> action maps the rule pass walks with.
//
// The map of table A holds the codes both programs map
// (rules/common/table_a_codes.h) and quiblexw's own below, one entry each;
// the maps of tables B and C are the ones both programs share
// (rules/common/action_map_bc.cpp), with quiblexw's options.  A code that no
// map holds takes the template path (the rows of table A code 107, table B
// codes 54, 81 and 112 and table C codes 4 and 37 are such rows, by design).
#pragma once

#include <cstdint>
#include <span>

#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "rules/common/table_a_codes.h"

namespace quiblex {

// The code -> action maps of the three tables (rule_set.cpp).
std::span<const CodedActionEntry> table_a_action_map();
std::span<const CodedActionEntry> table_b_action_map();
std::span<const CodedActionEntry> table_c_action_map();

// The rule set the pass walks: each table with its map.
const WordRuleSet& quiblex_rule_set();

// quiblexw's rule pass, installed as the process-wide pass.
int32_t quiblex_rule_pass(CEnglishParser& parser);

// ---- table A actions ----
// Every one is declared here from its code: the codes both programs map (the
// shared actions named, quiblexw's own declared), then the codes only
// quiblexw maps, one line per code in code order (OWN its own action, ITEMS
// the action both programs run on their own items, as in table_a_codes.h).
RULEA_DECLARE_CODES
// clang-format off
#define QUIBLEX_OWN_CODES(OWN, ITEMS) \
    OWN(63)    \
    ITEMS(140)
// clang-format on
QUIBLEX_OWN_CODES(RULEA_DECLARE, RULEA_NONE)

}  // namespace quiblex
