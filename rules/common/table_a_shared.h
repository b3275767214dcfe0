// Table A actions that both programs run unchanged: capitalised names,
// brackets and one-neighbour class fixes, word moves, agreement of an
// auxiliary with its verb, "since ... years", feature bits and rule flags,
// and the weather answers to "it rains" / "it snows".
//
// Each program's map names these (through using-declarations in its own
// namespace) beside its own actions for the codes where the two differ.
#pragma once

#include "parser/parser.h"
#include "parser/rule_walk.h"

namespace rulea {

// clang-format off
#define RULEA_SHARED(code) WalkStep table_a_##code(CParser& parser, const RuleMatch& m);
RULEA_SHARED(77) RULEA_SHARED(79) RULEA_SHARED(80) RULEA_SHARED(83) RULEA_SHARED(85)
RULEA_SHARED(88) RULEA_SHARED(89) RULEA_SHARED(92) RULEA_SHARED(93) RULEA_SHARED(97)
RULEA_SHARED(99) RULEA_SHARED(100) RULEA_SHARED(101) RULEA_SHARED(103) RULEA_SHARED(104)
RULEA_SHARED(105) RULEA_SHARED(108) RULEA_SHARED(109) RULEA_SHARED(110) RULEA_SHARED(113)
RULEA_SHARED(115) RULEA_SHARED(116) RULEA_SHARED(117) RULEA_SHARED(120) RULEA_SHARED(128)
RULEA_SHARED(137)
RULEA_SHARED(175) RULEA_SHARED(176) RULEA_SHARED(180) RULEA_SHARED(181) RULEA_SHARED(188)
RULEA_SHARED(191) RULEA_SHARED(192) RULEA_SHARED(193) RULEA_SHARED(194)
#undef RULEA_SHARED
// clang-format on

}  // namespace rulea
