// Table A actions that correct single words from their neighbours:
//
//   small_fixes.cpp     codes 77 to 105 but 84 and 91: capitalised names
//                       (class 0x89), the plural ending "(s)", brackets and
//                       one-neighbour class fixes
//   readings.cpp        codes 84 and 91: noun, verb or adjective reading of
//                       the words of three- and four-word windows
//   verb_agreement.cpp  codes 108 to 128: person, number and tense from the
//                       auxiliary or subject, "you", word moves
//   agreement.cpp       codes 174 to 194, 214, 218, 220 to 224: agreement,
//                       relative pronouns, fixed phrases, feature bits
//
// Code 107 selects no action (its rule changes nothing).
#pragma once

#include <cstddef>
#include <cstdint>

#include "parser/rule_walk.h"

class CParser;

namespace morvel {

// clang-format off
#define MORVEL_CORR_C(code) WalkStep table_a_##code(CParser& parser, const RuleMatch& m);
// capitalised names, brackets and small class fixes
MORVEL_CORR_C(77) MORVEL_CORR_C(79) MORVEL_CORR_C(80) MORVEL_CORR_C(83) MORVEL_CORR_C(85)
MORVEL_CORR_C(86) MORVEL_CORR_C(88) MORVEL_CORR_C(89) MORVEL_CORR_C(90) MORVEL_CORR_C(92)
MORVEL_CORR_C(93) MORVEL_CORR_C(97) MORVEL_CORR_C(99) MORVEL_CORR_C(100) MORVEL_CORR_C(101)
MORVEL_CORR_C(102) MORVEL_CORR_C(103) MORVEL_CORR_C(104) MORVEL_CORR_C(105)
// noun, verb and adjective readings
MORVEL_CORR_C(84) MORVEL_CORR_C(91)
// verb agreement, auxiliaries and word moves
MORVEL_CORR_C(108) MORVEL_CORR_C(109) MORVEL_CORR_C(110) MORVEL_CORR_C(112) MORVEL_CORR_C(113)
MORVEL_CORR_C(115) MORVEL_CORR_C(116) MORVEL_CORR_C(117) MORVEL_CORR_C(120) MORVEL_CORR_C(128)
// agreement, relative pronouns and word corrections
MORVEL_CORR_C(174) MORVEL_CORR_C(175) MORVEL_CORR_C(176) MORVEL_CORR_C(177) MORVEL_CORR_C(178)
MORVEL_CORR_C(179) MORVEL_CORR_C(180) MORVEL_CORR_C(181) MORVEL_CORR_C(183) MORVEL_CORR_C(184)
MORVEL_CORR_C(185) MORVEL_CORR_C(186) MORVEL_CORR_C(187) MORVEL_CORR_C(188) MORVEL_CORR_C(189)
MORVEL_CORR_C(190) MORVEL_CORR_C(191) MORVEL_CORR_C(192) MORVEL_CORR_C(193) MORVEL_CORR_C(194)
MORVEL_CORR_C(214) MORVEL_CORR_C(218) MORVEL_CORR_C(220) MORVEL_CORR_C(221) MORVEL_CORR_C(222)
MORVEL_CORR_C(223) MORVEL_CORR_C(224)
#undef MORVEL_CORR_C
    // clang-format on

    // The number of items of the window actions 84 and 91, tried in order on
    // every window (readings.cpp).
    extern const size_t kReadingItems84;
extern const size_t kReadingItems91;

}  // namespace morvel
