// Table A actions that correct single words from their neighbours (the
// ones quiblexw runs alike are in rules/common/table_a_shared.cpp and are
// named here by using-declarations):
//
//   small_fixes.cpp     codes 86, 90 and 102: capitalised names (class 0x89)
//   readings.cpp        codes 84 and 91: noun, verb or adjective reading of
//                       the words of three- and four-word windows
//   verb_agreement.cpp  code 112: "you" after "some of"
//   agreement.cpp       codes 174, 177 to 179, 183 to 187, 189, 190, 214,
//                       218, 220 to 224: agreement, relative pronouns, fixed
//                       phrases, feature bits
//
// Code 107 selects no action (its rule changes nothing).
#pragma once

#include <cstddef>
#include <cstdint>

#include "parser/rule_walk.h"
#include "rules/common/table_a_shared.h"

class CParser;

namespace morvel {

// clang-format off
#define MORVEL_CORR_C(code) WalkStep table_a_##code(CParser& parser, const RuleMatch& m);
// capitalised names, brackets and small class fixes
MORVEL_CORR_C(86) MORVEL_CORR_C(90)
MORVEL_CORR_C(102)
// noun, verb and adjective readings
MORVEL_CORR_C(84) MORVEL_CORR_C(91)
// verb agreement, auxiliaries and word moves
MORVEL_CORR_C(112)
// agreement, relative pronouns and word corrections
MORVEL_CORR_C(174) MORVEL_CORR_C(177) MORVEL_CORR_C(178)
MORVEL_CORR_C(179) MORVEL_CORR_C(183) MORVEL_CORR_C(184)
MORVEL_CORR_C(185) MORVEL_CORR_C(186) MORVEL_CORR_C(187) MORVEL_CORR_C(189)
MORVEL_CORR_C(190)
MORVEL_CORR_C(214) MORVEL_CORR_C(218) MORVEL_CORR_C(220) MORVEL_CORR_C(221) MORVEL_CORR_C(222)
MORVEL_CORR_C(223) MORVEL_CORR_C(224)
#undef MORVEL_CORR_C
// the ones quiblexw runs alike (rules/common/table_a_shared.h)
RULEA_USE_SHARED
    // clang-format on

    // The number of items of the window actions 84 and 91, tried in order on
    // every window (readings.cpp).
    extern const size_t kReadingItems84;
extern const size_t kReadingItems91;

}  // namespace morvel
