// quiblexw's table A actions, codes 77 to 194: its own (table_a_77.cpp: 77
// to 136, table_a_137.cpp: 137 to 194) and the ones it shares with morvelw
// (rules/common/table_a_shared.h).  Codes 206 and 207 are in
// feature_rules.h.
#pragma once

#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "rules/common/table_a_shared.h"

namespace quiblex {

// clang-format off
#define QUIBLEX_A77(code) WalkStep table_a_##code(CParser& parser, const RuleMatch& m);
// Each QUIBLEX_A77(code) expands to a declaration of quiblex::table_a_<code>(CParser&, const
// RuleMatch&), an action this program defines itself. The using-declarations below bring the
// shared rulea actions into quiblex under the same naming scheme, so callers in this namespace
// reach both kinds alike. A code must appear in only one of the two lists: a local declaration
// with the same name and parameters as a function brought in by a using-declaration makes the
// program ill-formed. A code in neither list has no table_a_<code> name in quiblex at all.
QUIBLEX_A77(84) QUIBLEX_A77(86) QUIBLEX_A77(90) QUIBLEX_A77(91) QUIBLEX_A77(102)
QUIBLEX_A77(112) QUIBLEX_A77(130) QUIBLEX_A77(138) QUIBLEX_A77(139)
QUIBLEX_A77(140) QUIBLEX_A77(141) QUIBLEX_A77(142) QUIBLEX_A77(143) QUIBLEX_A77(144)
QUIBLEX_A77(145) QUIBLEX_A77(146) QUIBLEX_A77(147) QUIBLEX_A77(148) QUIBLEX_A77(149)
QUIBLEX_A77(150) QUIBLEX_A77(151) QUIBLEX_A77(152) QUIBLEX_A77(153) QUIBLEX_A77(154)
QUIBLEX_A77(155) QUIBLEX_A77(156) QUIBLEX_A77(157) QUIBLEX_A77(158) QUIBLEX_A77(159)
QUIBLEX_A77(160) QUIBLEX_A77(161) QUIBLEX_A77(162) QUIBLEX_A77(163) QUIBLEX_A77(164)
QUIBLEX_A77(165) QUIBLEX_A77(166) QUIBLEX_A77(167) QUIBLEX_A77(168) QUIBLEX_A77(169)
QUIBLEX_A77(170) QUIBLEX_A77(171) QUIBLEX_A77(172) QUIBLEX_A77(173) QUIBLEX_A77(174)
QUIBLEX_A77(177) QUIBLEX_A77(178) QUIBLEX_A77(179) QUIBLEX_A77(183) QUIBLEX_A77(184)
QUIBLEX_A77(185) QUIBLEX_A77(186) QUIBLEX_A77(187) QUIBLEX_A77(189) QUIBLEX_A77(190)
#undef QUIBLEX_A77

using rulea::table_a_77; using rulea::table_a_79; using rulea::table_a_80;
using rulea::table_a_83; using rulea::table_a_85; using rulea::table_a_88;
using rulea::table_a_89; using rulea::table_a_92; using rulea::table_a_93;
using rulea::table_a_97; using rulea::table_a_99; using rulea::table_a_100;
using rulea::table_a_101; using rulea::table_a_103; using rulea::table_a_104;
using rulea::table_a_105; using rulea::table_a_108; using rulea::table_a_109;
using rulea::table_a_110; using rulea::table_a_113; using rulea::table_a_115;
using rulea::table_a_116; using rulea::table_a_117; using rulea::table_a_120;
using rulea::table_a_128; using rulea::table_a_137; using rulea::table_a_175; using rulea::table_a_176;
using rulea::table_a_180; using rulea::table_a_181; using rulea::table_a_188;
using rulea::table_a_191; using rulea::table_a_192; using rulea::table_a_193;
using rulea::table_a_194;
// clang-format on

}  // namespace quiblex
