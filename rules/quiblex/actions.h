// quiblexw's rule set: the coded actions of its three rule tables and the
// code -> action maps the rule pass walks with.
//
// Each map is a plain array in its own file (action_map_a.cpp, _b, _c), one
// line per code, ended by a {0, nullptr} entry.  A code that no map holds
// takes the template path (the rows of table A code 107, table B codes 54,
// 81 and 112 and table C codes 4 and 37 are such rows, by design).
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

// The rule set the pass walks: each table with its map.
const WordRuleSet& quiblex_rule_set();

// quiblexw's rule pass, installed as the process-wide pass.
int32_t quiblex_rule_pass(CEnglishParser& parser);

// ---- table A actions, codes 1 to 75 and 209 ----
// Codes 12, 14 and 16 are shared with morvelw: rules/common/contraction_verdicts.h.
// The rows of codes 15, 17, 18 and 21 test semantic marks that no grammar
// code sets; their action changes nothing (table_a_no_change).
WalkStep table_a_1(CParser& parser, const RuleMatch& m);
WalkStep table_a_2(CParser& parser, const RuleMatch& m);
WalkStep table_a_3(CParser& parser, const RuleMatch& m);
WalkStep table_a_4(CParser& parser, const RuleMatch& m);
WalkStep table_a_5(CParser& parser, const RuleMatch& m);
WalkStep table_a_6(CParser& parser, const RuleMatch& m);
WalkStep table_a_8(CParser& parser, const RuleMatch& m);
WalkStep table_a_9(CParser& parser, const RuleMatch& m);
WalkStep table_a_10(CParser& parser, const RuleMatch& m);
WalkStep table_a_11(CParser& parser, const RuleMatch& m);
WalkStep table_a_19(CParser& parser, const RuleMatch& m);
WalkStep table_a_22(CParser& parser, const RuleMatch& m);
WalkStep table_a_23(CParser& parser, const RuleMatch& m);
WalkStep table_a_24(CParser& parser, const RuleMatch& m);
WalkStep table_a_25(CParser& parser, const RuleMatch& m);
WalkStep table_a_26(CParser& parser, const RuleMatch& m);
WalkStep table_a_27(CParser& parser, const RuleMatch& m);
WalkStep table_a_29(CParser& parser, const RuleMatch& m);
WalkStep table_a_30(CParser& parser, const RuleMatch& m);
WalkStep table_a_31(CParser& parser, const RuleMatch& m);
WalkStep table_a_32(CParser& parser, const RuleMatch& m);
WalkStep table_a_33(CParser& parser, const RuleMatch& m);
WalkStep table_a_34(CParser& parser, const RuleMatch& m);
WalkStep table_a_35(CParser& parser, const RuleMatch& m);
WalkStep table_a_36(CParser& parser, const RuleMatch& m);
WalkStep table_a_37(CParser& parser, const RuleMatch& m);
WalkStep table_a_38(CParser& parser, const RuleMatch& m);
WalkStep table_a_39(CParser& parser, const RuleMatch& m);
WalkStep table_a_40(CParser& parser, const RuleMatch& m);
WalkStep table_a_41(CParser& parser, const RuleMatch& m);
WalkStep table_a_42(CParser& parser, const RuleMatch& m);
WalkStep table_a_43(CParser& parser, const RuleMatch& m);
WalkStep table_a_45(CParser& parser, const RuleMatch& m);
WalkStep table_a_46(CParser& parser, const RuleMatch& m);
WalkStep table_a_48(CParser& parser, const RuleMatch& m);
WalkStep table_a_49(CParser& parser, const RuleMatch& m);
WalkStep table_a_50(CParser& parser, const RuleMatch& m);
WalkStep table_a_51(CParser& parser, const RuleMatch& m);
WalkStep table_a_52(CParser& parser, const RuleMatch& m);
WalkStep table_a_53(CParser& parser, const RuleMatch& m);
WalkStep table_a_54(CParser& parser, const RuleMatch& m);
WalkStep table_a_55(CParser& parser, const RuleMatch& m);
WalkStep table_a_56(CParser& parser, const RuleMatch& m);
WalkStep table_a_60(CParser& parser, const RuleMatch& m);
WalkStep table_a_61(CParser& parser, const RuleMatch& m);
WalkStep table_a_62(CParser& parser, const RuleMatch& m);
WalkStep table_a_63(CParser& parser, const RuleMatch& m);
WalkStep table_a_64(CParser& parser, const RuleMatch& m);
WalkStep table_a_65(CParser& parser, const RuleMatch& m);
WalkStep table_a_66(CParser& parser, const RuleMatch& m);
WalkStep table_a_67(CParser& parser, const RuleMatch& m);
WalkStep table_a_70(CParser& parser, const RuleMatch& m);
WalkStep table_a_71(CParser& parser, const RuleMatch& m);
WalkStep table_a_72(CParser& parser, const RuleMatch& m);
WalkStep table_a_74(CParser& parser, const RuleMatch& m);
WalkStep table_a_209(CParser& parser, const RuleMatch& m);
WalkStep table_a_no_change(CParser& parser, const RuleMatch& m);

}  // namespace quiblex
