// The coded actions of tables B and C that morvelw and quiblexw run
// unchanged, with the small reads and writes they share.  The three actions
// the programs run with an option of their own are in table_bc_variants.h;
// both tables' code -> action maps in action_map_bc.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "words/gram_bits.h"

// The codes of table B (word_class_rules2) and table C (clause_mark_rules)
// that select a coded action, one line per code in code order:
//   SHARED(code)  the one action both programs run, rulebc::table_b_<code>
//                 or rulebc::table_c_<code>
//   OPTION(code)  the one action both programs run with an option of their
//                 own (table_bc_variants.h)
// clang-format off
#define RULEBC_B_CODES(SHARED, OPTION) \
    SHARED(1)    \
    SHARED(2)    \
    OPTION(3)    \
    SHARED(4)    \
    SHARED(6)    \
    SHARED(7)    \
    SHARED(8)    \
    SHARED(9)    \
    SHARED(10)   \
    SHARED(11)   \
    SHARED(12)   \
    SHARED(13)   \
    SHARED(15)   \
    SHARED(18)   \
    SHARED(20)   \
    SHARED(21)   \
    SHARED(22)   \
    SHARED(23)   \
    SHARED(24)   \
    SHARED(25)   \
    SHARED(26)   \
    SHARED(27)   \
    SHARED(28)   \
    SHARED(29)   \
    SHARED(30)   \
    SHARED(31)   \
    SHARED(32)   \
    SHARED(33)   \
    SHARED(34)   \
    SHARED(35)   \
    SHARED(37)   \
    SHARED(38)   \
    SHARED(39)   \
    SHARED(40)   \
    SHARED(41)   \
    SHARED(42)   \
    SHARED(43)   \
    SHARED(44)   \
    SHARED(45)   \
    SHARED(46)   \
    SHARED(47)   \
    SHARED(48)   \
    SHARED(49)   \
    SHARED(50)   \
    SHARED(51)   \
    SHARED(52)   \
    SHARED(55)   \
    SHARED(57)   \
    SHARED(58)   \
    SHARED(61)   \
    SHARED(62)   \
    SHARED(63)   \
    SHARED(66)   \
    SHARED(68)   \
    SHARED(69)   \
    SHARED(71)   \
    SHARED(72)   \
    SHARED(73)   \
    SHARED(76)   \
    SHARED(77)   \
    SHARED(78)   \
    SHARED(79)   \
    SHARED(80)   \
    SHARED(82)   \
    SHARED(84)   \
    SHARED(85)   \
    SHARED(86)   \
    SHARED(87)   \
    SHARED(90)   \
    SHARED(91)   \
    SHARED(94)   \
    SHARED(95)   \
    SHARED(96)   \
    SHARED(97)   \
    SHARED(98)   \
    SHARED(99)   \
    SHARED(108)  \
    SHARED(109)  \
    SHARED(110)  \
    SHARED(111)  \
    SHARED(114)  \
    SHARED(120)  \
    SHARED(121)  \
    SHARED(122)
#define RULEBC_C_CODES(SHARED, OPTION) \
    SHARED(1)    \
    SHARED(2)    \
    SHARED(3)    \
    SHARED(7)    \
    SHARED(8)    \
    SHARED(9)    \
    SHARED(10)   \
    SHARED(11)   \
    SHARED(13)   \
    SHARED(14)   \
    SHARED(16)   \
    SHARED(19)   \
    SHARED(22)   \
    SHARED(23)   \
    SHARED(24)   \
    SHARED(26)   \
    SHARED(28)   \
    SHARED(29)   \
    SHARED(30)   \
    SHARED(31)   \
    SHARED(33)   \
    SHARED(34)   \
    SHARED(35)   \
    OPTION(36)   \
    SHARED(40)   \
    SHARED(48)   \
    SHARED(50)   \
    SHARED(51)   \
    SHARED(54)   \
    SHARED(55)   \
    SHARED(56)   \
    SHARED(59)   \
    OPTION(71)   \
    SHARED(73)   \
    SHARED(74)   \
    SHARED(75)   \
    SHARED(76)   \
    SHARED(77)
// clang-format on

namespace rulebc {

#define RULEBC_NONE(code)
#define RULEBC_B(code) WalkStep table_b_##code(CParser& parser, const RuleMatch& m);
#define RULEBC_C(code) WalkStep table_c_##code(CParser& parser, const RuleMatch& m);
RULEBC_B_CODES(RULEBC_B, RULEBC_NONE)
RULEBC_C_CODES(RULEBC_C, RULEBC_NONE)
#undef RULEBC_B
#undef RULEBC_C
#undef RULEBC_NONE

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

// The meaning a rule reads in the word: the translation the later passes
// and the labels see, while the word is written as the writer wrote it.
inline void set_meaning(in_word& w, const char* text) {
    set_tran(w, text);
    w.meaning_only = 1;
}

// Bits 0 to 5 of gram_en.w28, the word's case set.
inline void set_w28_cases(in_word& w, uint32_t cases) {
    gram_bits::set_field(w, gram_bits::kGovernedField, cases);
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
