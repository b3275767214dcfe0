// The coded actions of tables B and C that morvelw and quiblexw run
// unchanged, with the small reads and writes they share.  Each program's
// code -> action maps name these functions directly; an action in which the
// programs differ lives with its program (rules/morvel, rules/quiblex).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "parser/parser.h"
#include "parser/rule_walk.h"

namespace rulebc {

// ---- table B (word_class_rules2) ----
#define RULEBC_B(code) WalkStep table_b_##code(CParser& parser, const RuleMatch& m);
RULEBC_B(1) RULEBC_B(2) RULEBC_B(4) RULEBC_B(6) RULEBC_B(7) RULEBC_B(8) RULEBC_B(9) RULEBC_B(10)
RULEBC_B(11) RULEBC_B(12) RULEBC_B(13) RULEBC_B(15) RULEBC_B(18) RULEBC_B(20) RULEBC_B(21)
RULEBC_B(22) RULEBC_B(23) RULEBC_B(24) RULEBC_B(25) RULEBC_B(26) RULEBC_B(27) RULEBC_B(28)
RULEBC_B(29) RULEBC_B(30) RULEBC_B(31) RULEBC_B(32) RULEBC_B(33) RULEBC_B(34) RULEBC_B(35)
RULEBC_B(37) RULEBC_B(38) RULEBC_B(39) RULEBC_B(40) RULEBC_B(41) RULEBC_B(42) RULEBC_B(43)
RULEBC_B(44) RULEBC_B(45) RULEBC_B(46) RULEBC_B(47) RULEBC_B(48) RULEBC_B(49) RULEBC_B(50)
RULEBC_B(51) RULEBC_B(52) RULEBC_B(55) RULEBC_B(57) RULEBC_B(58) RULEBC_B(61) RULEBC_B(62)
RULEBC_B(63) RULEBC_B(66) RULEBC_B(68) RULEBC_B(69) RULEBC_B(71) RULEBC_B(72) RULEBC_B(73)
RULEBC_B(76) RULEBC_B(77) RULEBC_B(78) RULEBC_B(79) RULEBC_B(80) RULEBC_B(82) RULEBC_B(84)
RULEBC_B(85) RULEBC_B(86) RULEBC_B(87) RULEBC_B(90) RULEBC_B(91) RULEBC_B(94) RULEBC_B(95)
RULEBC_B(96) RULEBC_B(97) RULEBC_B(98) RULEBC_B(99) RULEBC_B(108) RULEBC_B(109) RULEBC_B(110)
RULEBC_B(111) RULEBC_B(114) RULEBC_B(120) RULEBC_B(121) RULEBC_B(122)
#undef RULEBC_B

// ---- table C (clause_mark_rules) ----
#define RULEBC_C(code) WalkStep table_c_##code(CParser& parser, const RuleMatch& m);
RULEBC_C(1) RULEBC_C(2) RULEBC_C(3) RULEBC_C(7) RULEBC_C(8) RULEBC_C(9) RULEBC_C(10) RULEBC_C(11)
RULEBC_C(13) RULEBC_C(14) RULEBC_C(16) RULEBC_C(19) RULEBC_C(22) RULEBC_C(23) RULEBC_C(24)
RULEBC_C(26) RULEBC_C(28) RULEBC_C(29) RULEBC_C(30) RULEBC_C(31) RULEBC_C(33) RULEBC_C(34)
RULEBC_C(35) RULEBC_C(40) RULEBC_C(48) RULEBC_C(50) RULEBC_C(51) RULEBC_C(54) RULEBC_C(55)
RULEBC_C(56) RULEBC_C(59) RULEBC_C(73) RULEBC_C(74) RULEBC_C(75) RULEBC_C(76) RULEBC_C(77)
#undef RULEBC_C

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

}  // namespace rulebc
