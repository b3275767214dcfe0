// Table A actions that settle word classes from the neighbours and from the
// class letters of the sense text (class_corrections.cpp), and the classes
// of unknown, capitalised and untranslatable words (capitalised.cpp).
//
// The sense text of a word is the translation text in_word::tran points to;
// the dictionary writes the classes a word can take into it as the capital
// letters N, V and A.
#pragma once

#include <cstdint>

#include "parser/rule_walk.h"

class CParser;

namespace morvel {

// The count of code 9: 1 when the action met a plural noun inside its
// match, else 0; -1 while code 9 has not run in the sentence (the rule pass
// resets it for every sentence).  It stays until the next run of code 9 in
// the sentence; the meaning labels read it as their sense position.
extern int16_t sense_position;

// The class of a capitalised word the dictionary does not know.
inline constexpr unsigned char kUnknownCapClass = 0x89;

#define MORVEL_CORR(code) WalkStep table_a_##code(CParser& parser, const RuleMatch& m);
// clang-format off
// class corrections by neighbours and sense text
MORVEL_CORR(1) MORVEL_CORR(4) MORVEL_CORR(7) MORVEL_CORR(8) MORVEL_CORR(9) MORVEL_CORR(10)
MORVEL_CORR(11) MORVEL_CORR(19) MORVEL_CORR(21) MORVEL_CORR(25) MORVEL_CORR(26) MORVEL_CORR(27)
MORVEL_CORR(31) MORVEL_CORR(32) MORVEL_CORR(37) MORVEL_CORR(38) MORVEL_CORR(39) MORVEL_CORR(40)
MORVEL_CORR(41) MORVEL_CORR(43) MORVEL_CORR(49) MORVEL_CORR(50) MORVEL_CORR(52) MORVEL_CORR(53)
MORVEL_CORR(64) MORVEL_CORR(66) MORVEL_CORR(70)
// capitalised, unknown and untranslatable words
MORVEL_CORR(2) MORVEL_CORR(54) MORVEL_CORR(60) MORVEL_CORR(61) MORVEL_CORR(62) MORVEL_CORR(65)
MORVEL_CORR(71) MORVEL_CORR(72) MORVEL_CORR(74)
// clang-format on
#undef MORVEL_CORR

}  // namespace morvel
