// The codes of table A that both programs map to an action, one line per
// code in code order:
//   SHARED(code)  the one action both programs run, rulea::table_a_<code>
//                 (table_a_shared.cpp; codes 12, 14 and 16 are the
//                 contraction verdicts, contraction_verdicts.h)
//   OWN(code)     each program its own action, <program>::table_a_<code>
//   ITEMS(code)   the one action both programs run, each on its own items of
//                 the senses chosen by a neighbour,
//                 rulea::neighbour_sense<program, code>
//                 (neighbour_senses.h)
// Each program declares its own actions and names the shared ones with
// RULEA_DECLARE_CODES in its namespace, and puts RULEA_MAP_ENTRIES into its
// table A map; the codes only one program maps stay with that program
// (rules/<program>/actions.h, rule_set.cpp).
#pragma once

#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "rules/common/neighbour_senses.h"

// clang-format off
#define RULEA_CODES(SHARED, OWN, ITEMS) \
    OWN(1)      \
    OWN(2)      \
    OWN(3)      \
    OWN(4)      \
    OWN(5)      \
    OWN(6)      \
    OWN(8)      \
    OWN(9)      \
    OWN(10)     \
    OWN(11)     \
    SHARED(12)  \
    SHARED(14)  \
    OWN(15)     \
    SHARED(16)  \
    OWN(17)     \
    OWN(18)     \
    OWN(19)     \
    OWN(21)     \
    OWN(22)     \
    OWN(23)     \
    OWN(24)     \
    OWN(25)     \
    OWN(26)     \
    OWN(27)     \
    OWN(29)     \
    OWN(30)     \
    OWN(31)     \
    OWN(32)     \
    OWN(33)     \
    OWN(34)     \
    OWN(35)     \
    OWN(36)     \
    OWN(37)     \
    OWN(38)     \
    OWN(39)     \
    OWN(40)     \
    OWN(41)     \
    OWN(42)     \
    OWN(43)     \
    OWN(45)     \
    OWN(46)     \
    OWN(48)     \
    OWN(49)     \
    OWN(50)     \
    OWN(51)     \
    OWN(52)     \
    OWN(53)     \
    OWN(54)     \
    OWN(55)     \
    OWN(56)     \
    OWN(60)     \
    OWN(61)     \
    OWN(62)     \
    OWN(64)     \
    OWN(65)     \
    OWN(66)     \
    OWN(67)     \
    OWN(70)     \
    OWN(71)     \
    OWN(72)     \
    OWN(74)     \
    OWN(76)     \
    SHARED(77)  \
    SHARED(79)  \
    SHARED(80)  \
    SHARED(83)  \
    OWN(84)     \
    SHARED(85)  \
    OWN(86)     \
    SHARED(88)  \
    SHARED(89)  \
    OWN(90)     \
    OWN(91)     \
    SHARED(92)  \
    SHARED(93)  \
    SHARED(97)  \
    SHARED(99)  \
    SHARED(100) \
    SHARED(101) \
    OWN(102)    \
    SHARED(103) \
    SHARED(104) \
    SHARED(105) \
    SHARED(108) \
    SHARED(109) \
    SHARED(110) \
    OWN(112)    \
    SHARED(113) \
    SHARED(115) \
    SHARED(116) \
    SHARED(117) \
    SHARED(120) \
    SHARED(128) \
    OWN(130)    \
    SHARED(137) \
    ITEMS(138)  \
    ITEMS(139)  \
    ITEMS(141)  \
    ITEMS(142)  \
    ITEMS(143)  \
    ITEMS(144)  \
    ITEMS(145)  \
    ITEMS(146)  \
    ITEMS(147)  \
    ITEMS(148)  \
    ITEMS(149)  \
    ITEMS(150)  \
    ITEMS(151)  \
    OWN(152)    \
    ITEMS(153)  \
    ITEMS(154)  \
    ITEMS(155)  \
    ITEMS(156)  \
    ITEMS(157)  \
    ITEMS(158)  \
    ITEMS(159)  \
    ITEMS(160)  \
    ITEMS(161)  \
    ITEMS(162)  \
    ITEMS(163)  \
    ITEMS(164)  \
    ITEMS(165)  \
    ITEMS(166)  \
    ITEMS(167)  \
    ITEMS(168)  \
    ITEMS(169)  \
    ITEMS(170)  \
    ITEMS(171)  \
    ITEMS(172)  \
    ITEMS(173)  \
    OWN(174)    \
    SHARED(175) \
    SHARED(176) \
    OWN(177)    \
    OWN(178)    \
    OWN(179)    \
    SHARED(180) \
    SHARED(181) \
    OWN(183)    \
    OWN(184)    \
    OWN(185)    \
    OWN(186)    \
    OWN(187)    \
    SHARED(188) \
    OWN(189)    \
    OWN(190)    \
    SHARED(191) \
    SHARED(192) \
    SHARED(193) \
    SHARED(194) \
    OWN(206)    \
    OWN(207)    \
    OWN(209)
// clang-format on

#define RULEA_NONE(code)
#define RULEA_DECLARE(code) WalkStep table_a_##code(CParser& parser, const RuleMatch& m);
#define RULEA_USING(code) using rulea::table_a_##code;
#define RULEA_ENTRY(code) {code, &table_a_##code},
// After the program's rule_tables.h, which names its program.
#define RULEA_ITEMS_ENTRY(code) {code, &rulea::neighbour_sense<rule_tables_program, code>},

namespace rulea {
RULEA_CODES(RULEA_DECLARE, RULEA_NONE, RULEA_NONE)
}  // namespace rulea

// In a program's namespace: the shared actions named, the program's own
// declared.
#define RULEA_DECLARE_CODES RULEA_CODES(RULEA_USING, RULEA_DECLARE, RULEA_NONE)

// In a program's table A map: one entry for each code, in code order.
#define RULEA_MAP_ENTRIES RULEA_CODES(RULEA_ENTRY, RULEA_ENTRY, RULEA_ITEMS_ENTRY)
