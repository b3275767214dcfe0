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

// ---- table B actions (table_b_actions.cpp) ----
#define MORVEL_B(code) WalkStep table_b_##code(CParser& parser, const RuleMatch& m);
MORVEL_B(1) MORVEL_B(2) MORVEL_B(3) MORVEL_B(4) MORVEL_B(6) MORVEL_B(7) MORVEL_B(8)
MORVEL_B(9) MORVEL_B(10) MORVEL_B(11) MORVEL_B(12) MORVEL_B(13) MORVEL_B(15) MORVEL_B(18)
MORVEL_B(20) MORVEL_B(21) MORVEL_B(22) MORVEL_B(23) MORVEL_B(24) MORVEL_B(25) MORVEL_B(26)
MORVEL_B(27) MORVEL_B(28) MORVEL_B(29) MORVEL_B(30) MORVEL_B(31) MORVEL_B(32) MORVEL_B(33)
MORVEL_B(34) MORVEL_B(35) MORVEL_B(37) MORVEL_B(38) MORVEL_B(39) MORVEL_B(40) MORVEL_B(41)
MORVEL_B(42) MORVEL_B(43) MORVEL_B(44) MORVEL_B(45) MORVEL_B(46) MORVEL_B(47) MORVEL_B(48)
MORVEL_B(49) MORVEL_B(50) MORVEL_B(51) MORVEL_B(52) MORVEL_B(55) MORVEL_B(57) MORVEL_B(58)
MORVEL_B(61) MORVEL_B(62) MORVEL_B(63) MORVEL_B(66) MORVEL_B(68) MORVEL_B(69) MORVEL_B(71)
MORVEL_B(72) MORVEL_B(73) MORVEL_B(76) MORVEL_B(77) MORVEL_B(78) MORVEL_B(79) MORVEL_B(80)
MORVEL_B(82) MORVEL_B(84) MORVEL_B(85) MORVEL_B(86) MORVEL_B(87) MORVEL_B(90) MORVEL_B(91)
MORVEL_B(94) MORVEL_B(95) MORVEL_B(96) MORVEL_B(97) MORVEL_B(98) MORVEL_B(99) MORVEL_B(108)
MORVEL_B(109) MORVEL_B(110) MORVEL_B(111) MORVEL_B(114) MORVEL_B(120) MORVEL_B(121)
MORVEL_B(122)
#undef MORVEL_B

// ---- table C actions (table_c_actions.cpp) ----
#define MORVEL_C(code) WalkStep table_c_##code(CParser& parser, const RuleMatch& m);
MORVEL_C(1) MORVEL_C(2) MORVEL_C(3) MORVEL_C(7) MORVEL_C(8) MORVEL_C(9) MORVEL_C(10)
MORVEL_C(11) MORVEL_C(13) MORVEL_C(14) MORVEL_C(16) MORVEL_C(19) MORVEL_C(22) MORVEL_C(23)
MORVEL_C(24) MORVEL_C(26) MORVEL_C(28) MORVEL_C(29) MORVEL_C(30) MORVEL_C(31) MORVEL_C(33)
MORVEL_C(34) MORVEL_C(35) MORVEL_C(36) MORVEL_C(40) MORVEL_C(48) MORVEL_C(50) MORVEL_C(51)
MORVEL_C(54) MORVEL_C(55) MORVEL_C(56) MORVEL_C(59) MORVEL_C(71) MORVEL_C(73) MORVEL_C(74)
MORVEL_C(75) MORVEL_C(76) MORVEL_C(77)
#undef MORVEL_C

// ---- table A actions ----
// Declared by the files that define them; add one line per code to
// action_map_a.cpp.

// ---- what the actions share ----
namespace act {

// Entry k of the word array as it stands now; beyond either end a blank
// record whose writes are lost.
inline in_word& at(CParser& p, int k) { return p.Neighbour(k); }

inline bool bit(uint32_t word, int b) { return ((word >> b) & 1u) != 0; }

// The translation text holds the character (or text).
inline bool contains(const in_word& w, char c) {
    return w.tran != nullptr && c != 0 && std::strchr(w.tran, c) != nullptr;
}
inline bool contains(const in_word& w, const char* text) {
    return w.tran != nullptr && std::strstr(w.tran, text) != nullptr;
}

// The first 'A' or 'N' of the translation text, or 0.
inline unsigned char first_a_or_n(const in_word& w) {
    if (w.tran == nullptr) return 0;
    for (const char* t = w.tran; *t != '\0'; ++t)
        if (*t == 'A' || *t == 'N') return static_cast<unsigned char>(*t);
    return 0;
}

inline void empty_tran(in_word& w) {
    if (w.tran != nullptr) w.tran[0] = '\0';
}

// The translation text becomes `text` (cut to the buffer), in the word's
// own buffer.
inline void set_tran(in_word& w, const char* text) {
    std::strncpy(w.tranbuf, text, sizeof w.tranbuf - 1);
    w.tranbuf[sizeof w.tranbuf - 1] = '\0';
    w.tran = w.tranbuf;
}

// Bits 0 to 5 of gram_en.w28, the word's case set.
inline void set_w28_cases(in_word& w, uint32_t cases) {
    w.gram_en.w28 = (w.gram_en.w28 & ~0x3Fu) | (cases & 0x3Fu);
}

// Index of the first entry j, k <= j < end of the match, of class c; the
// match's end when there is none.
inline int first_index(CParser& p, const RuleMatch& m, unsigned char c, int k) {
    for (int j = k < 0 ? 0 : k; j < m.end; ++j)
        if (at(p, j).cat == c) return j;
    return m.end;
}
inline in_word& first(CParser& p, const RuleMatch& m, unsigned char c, int k) {
    return at(p, first_index(p, m, c, k));
}

// The word after w in the sentence queue; a blank record after the last.
inline in_word& next(CParser& p, in_word& w) {
    in_word* n = w.next_word();
    return n != nullptr ? *n : p.Neighbour(-1);
}

}  // namespace act

}  // namespace morvel
