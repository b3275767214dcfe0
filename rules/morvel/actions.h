// morvelw's rule set: the coded actions of its three rule tables and the
// code -> action maps the rule pass walks with.
//
// Each map is a plain array in its own file (action_map_a.cpp, _b, _c), one
// line per code, ended by a {0, nullptr} entry (code 0 never selects an
// action).  A code of a table that selects an action not yet written is
// listed in pending_codes.cpp: it does nothing and the walk resumes after the
// match.  Writing an action means adding its line to the map and removing its
// code from the pending list.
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

// Codes whose action is not written yet, per table, without the end entry.
std::span<const uint8_t> pending_a_codes();
std::span<const uint8_t> pending_b_codes();
std::span<const uint8_t> pending_c_codes();

// Stands for an action not written yet: changes nothing, resumes after the
// match.
WalkStep pending_action(CParser& parser, const RuleMatch& match);

// The rule set the pass walks: each table's map followed by its pending
// codes.
const WordRuleSet& morvel_rule_set();

// morvelw's rule pass, installed as the process-wide pass.
int32_t morvel_rule_pass(CEnglishParser& parser);

// ---- table B and C actions ----
// morvelw's own (table_b_actions.cpp, table_c_actions.cpp):
WalkStep table_b_3(CParser& parser, const RuleMatch& m);
WalkStep table_c_36(CParser& parser, const RuleMatch& m);
WalkStep table_c_71(CParser& parser, const RuleMatch& m);
// the ones quiblexw runs unchanged (rules/common/table_bc_shared.h):
using rulebc::table_b_1; using rulebc::table_b_2; using rulebc::table_b_4;
using rulebc::table_b_6; using rulebc::table_b_7; using rulebc::table_b_8;
using rulebc::table_b_9; using rulebc::table_b_10; using rulebc::table_b_11;
using rulebc::table_b_12; using rulebc::table_b_13; using rulebc::table_b_15;
using rulebc::table_b_18; using rulebc::table_b_20; using rulebc::table_b_21;
using rulebc::table_b_22; using rulebc::table_b_23; using rulebc::table_b_24;
using rulebc::table_b_25; using rulebc::table_b_26; using rulebc::table_b_27;
using rulebc::table_b_28; using rulebc::table_b_29; using rulebc::table_b_30;
using rulebc::table_b_31; using rulebc::table_b_32; using rulebc::table_b_33;
using rulebc::table_b_34; using rulebc::table_b_35; using rulebc::table_b_37;
using rulebc::table_b_38; using rulebc::table_b_39; using rulebc::table_b_40;
using rulebc::table_b_41; using rulebc::table_b_42; using rulebc::table_b_43;
using rulebc::table_b_44; using rulebc::table_b_45; using rulebc::table_b_46;
using rulebc::table_b_47; using rulebc::table_b_48; using rulebc::table_b_49;
using rulebc::table_b_50; using rulebc::table_b_51; using rulebc::table_b_52;
using rulebc::table_b_55; using rulebc::table_b_57; using rulebc::table_b_58;
using rulebc::table_b_61; using rulebc::table_b_62; using rulebc::table_b_63;
using rulebc::table_b_66; using rulebc::table_b_68; using rulebc::table_b_69;
using rulebc::table_b_71; using rulebc::table_b_72; using rulebc::table_b_73;
using rulebc::table_b_76; using rulebc::table_b_77; using rulebc::table_b_78;
using rulebc::table_b_79; using rulebc::table_b_80; using rulebc::table_b_82;
using rulebc::table_b_84; using rulebc::table_b_85; using rulebc::table_b_86;
using rulebc::table_b_87; using rulebc::table_b_90; using rulebc::table_b_91;
using rulebc::table_b_94; using rulebc::table_b_95; using rulebc::table_b_96;
using rulebc::table_b_97; using rulebc::table_b_98; using rulebc::table_b_99;
using rulebc::table_b_108; using rulebc::table_b_109; using rulebc::table_b_110;
using rulebc::table_b_111; using rulebc::table_b_114; using rulebc::table_b_120;
using rulebc::table_b_121; using rulebc::table_b_122;
using rulebc::table_c_1; using rulebc::table_c_2; using rulebc::table_c_3;
using rulebc::table_c_7; using rulebc::table_c_8; using rulebc::table_c_9;
using rulebc::table_c_10; using rulebc::table_c_11; using rulebc::table_c_13;
using rulebc::table_c_14; using rulebc::table_c_16; using rulebc::table_c_19;
using rulebc::table_c_22; using rulebc::table_c_23; using rulebc::table_c_24;
using rulebc::table_c_26; using rulebc::table_c_28; using rulebc::table_c_29;
using rulebc::table_c_30; using rulebc::table_c_31; using rulebc::table_c_33;
using rulebc::table_c_34; using rulebc::table_c_35; using rulebc::table_c_40;
using rulebc::table_c_48; using rulebc::table_c_50; using rulebc::table_c_51;
using rulebc::table_c_54; using rulebc::table_c_55; using rulebc::table_c_56;
using rulebc::table_c_59; using rulebc::table_c_73; using rulebc::table_c_74;
using rulebc::table_c_75; using rulebc::table_c_76; using rulebc::table_c_77;

// ---- table A actions ----
// Declared by the files that define them; add one line per code to
// action_map_a.cpp.

// ---- what the actions share (rules/common/table_bc_shared.h) ----
namespace act = rulebc::act;

}  // namespace morvel
