// Table A actions that both programs run unchanged: capitalised names,
// brackets and one-neighbour class fixes, word moves, agreement of an
// auxiliary with its verb, "since ... years", feature bits and rule flags,
// and the weather answers to "it rains" / "it snows".
//
// Each program's header names these in its own namespace, beside its own
// actions for the codes where the two differ, with RULEA_USE_SHARED.
#pragma once

#include "parser/parser.h"
#include "parser/rule_walk.h"

// The codes of the shared actions: X(code) for each.
// clang-format off
#define RULEA_SHARED_CODES(X) \
    X(77) X(79) X(80) X(83) X(85) X(88) X(89) X(92) X(93) X(97) X(99) X(100) \
    X(101) X(103) X(104) X(105) X(108) X(109) X(110) X(113) X(115) X(116) X(117) \
    X(120) X(128) X(137) X(175) X(176) X(180) X(181) X(188) X(191) X(192) X(193) \
    X(194)
// clang-format on

namespace rulea {

#define RULEA_DECLARE(code) WalkStep table_a_##code(CParser& parser, const RuleMatch& m);
RULEA_SHARED_CODES(RULEA_DECLARE)
#undef RULEA_DECLARE

}  // namespace rulea

// Names every shared action (rulea::table_a_<code>) in the namespace where it
// stands.
#define RULEA_USING(code) using rulea::table_a_##code;
#define RULEA_USE_SHARED RULEA_SHARED_CODES(RULEA_USING)
