// morvelw's rule set: the coded actions of its three rule tables and the
// code -> action maps the rule pass walks with.
//
// The map of table A holds the codes both programs map
// (rules/common/table_a_codes.h) and morvelw's own below, one entry each;
// the maps of tables B and C are the ones both programs share
// (rules/common/action_map_bc.cpp), with morvelw's options.  A code that no
// map holds takes the template path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "rules/common/table_a_codes.h"
#include "rules/common/table_bc_shared.h"

namespace morvel {

// The code -> action maps of the three tables (rule_set.cpp).
std::span<const CodedActionEntry> table_a_action_map();
std::span<const CodedActionEntry> table_b_action_map();
std::span<const CodedActionEntry> table_c_action_map();

// The rule set the pass walks: each table with its map.
const WordRuleSet& morvel_rule_set();

// morvelw's rule pass, installed as the process-wide pass.
int32_t morvel_rule_pass(CEnglishParser& parser);

// ---- table A actions ----
// Every one is declared here from its code: the codes both programs map (the
// shared actions named, morvelw's own declared), then the codes only
// morvelw maps, one line per code in code order.
RULEA_DECLARE_CODES
// clang-format off
#define MORVEL_OWN_CODES(OWN) \
    OWN(7)    \
    OWN(195)  \
    OWN(196)  \
    OWN(197)  \
    OWN(198)  \
    OWN(199)  \
    OWN(200)  \
    OWN(201)  \
    OWN(202)  \
    OWN(203)  \
    OWN(204)  \
    OWN(205)  \
    OWN(212)  \
    OWN(214)  \
    OWN(215)  \
    OWN(218)  \
    OWN(220)  \
    OWN(221)  \
    OWN(222)  \
    OWN(223)  \
    OWN(224)  \
    OWN(243)
// clang-format on
MORVEL_OWN_CODES(RULEA_DECLARE)

// ---- what the actions share (rules/common/table_bc_shared.h) ----
namespace act = rulebc::act;

}  // namespace morvel
