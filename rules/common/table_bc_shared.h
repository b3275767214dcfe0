// The coded actions of tables B and C that morvelw and quiblexw run
// unchanged, with the small reads and writes they share.  quiblexw's code
// -> action maps name these functions qualified, morvelw's through
// RULEBC_USE_SHARED; an action in which the programs differ lives with its
// program (rules/morvel, rules/quiblex).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "words/gram_bits.h"

// The codes of the shared actions of table B (word_class_rules2) and table
// C (clause_mark_rules): X(code) for each.
// clang-format off
#define RULEBC_B_CODES(X) \
    X(1) X(2) X(4) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(15) X(18) X(20) X(21) X(22) X(23) \
    X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(34) X(35) X(37) X(38) X(39) \
    X(40) X(41) X(42) X(43) X(44) X(45) X(46) X(47) X(48) X(49) X(50) X(51) X(52) X(55) X(57) \
    X(58) X(61) X(62) X(63) X(66) X(68) X(69) X(71) X(72) X(73) X(76) X(77) X(78) X(79) X(80) \
    X(82) X(84) X(85) X(86) X(87) X(90) X(91) X(94) X(95) X(96) X(97) X(98) X(99) X(108) X(109) \
    X(110) X(111) X(114) X(120) X(121) X(122)
#define RULEBC_C_CODES(X) \
    X(1) X(2) X(3) X(7) X(8) X(9) X(10) X(11) X(13) X(14) X(16) X(19) X(22) X(23) X(24) X(26) \
    X(28) X(29) X(30) X(31) X(33) X(34) X(35) X(40) X(48) X(50) X(51) X(54) X(55) X(56) X(59) \
    X(73) X(74) X(75) X(76) X(77)
// clang-format on

namespace rulebc {

#define RULEBC_B(code) WalkStep table_b_##code(CParser& parser, const RuleMatch& m);
#define RULEBC_C(code) WalkStep table_c_##code(CParser& parser, const RuleMatch& m);
RULEBC_B_CODES(RULEBC_B)
RULEBC_C_CODES(RULEBC_C)
#undef RULEBC_B
#undef RULEBC_C

// Table B's code -> action map, the same in both programs but for code 3,
// which each program gives its own action; in code order.
std::vector<CodedActionEntry> table_b_map(CodedAction own_code_3);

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

// Names every shared action (rulebc::table_b_<code>, rulebc::table_c_<code>)
// in the namespace where it stands.
#define RULEBC_USING_B(code) using rulebc::table_b_##code;
#define RULEBC_USING_C(code) using rulebc::table_c_##code;
#define RULEBC_USE_SHARED RULEBC_B_CODES(RULEBC_USING_B) RULEBC_C_CODES(RULEBC_USING_C)
