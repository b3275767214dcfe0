// Small reads and writes that several of morvelw's table A actions share,
// beside those of tables B and C (rulebc::act, rules/common/table_bc_shared.h)
// and the pointer-based ones (ruleact, rules/common/rule_actions.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "words/in_word.h"

namespace morvel {

// Rebuilds the word array and ends the action with `step`.
inline WalkStep rebuilt(CParser& p, WalkStep step = WalkStep::Resume()) {
    p.RefreshWords();
    return step;
}

// The word after w in the sentence queue, or a blank record to read.
inline const in_word& after(const in_word& w) {
    static const in_word blank{};
    const in_word* n = w.next_word();
    return n != nullptr ? *n : blank;
}

// Writes the word's text, held to its buffer, to standard output.
inline void put_text(const in_word& w) {
    std::fwrite(w.text, 1, ::strnlen(w.text, sizeof w.text), stdout);
}

// The two-bit field of gram_en.w4 at bits `shift` and `shift` + 1.
inline uint32_t w4_field(const in_word& w, int shift) { return (w.gram_en.w4 >> shift) & 3u; }

// Plain A to Z and a to z.
inline bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
inline bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
inline bool is_letter(char c) { return is_upper(c) || is_lower(c); }

// The translation buffer as far as its first zero byte (or its size).
inline size_t buffer_length(const in_word& w) { return ::strnlen(w.tranbuf, sizeof w.tranbuf); }

inline bool buffer_has(const in_word& w, char c) {
    return std::memchr(w.tranbuf, c, buffer_length(w)) != nullptr;
}

inline bool buffer_has(const in_word& w, const char* text) {
    const size_t n = buffer_length(w), k = std::strlen(text);
    for (size_t i = 0; i + k <= n; ++i)
        if (std::memcmp(w.tranbuf + i, text, k) == 0) return true;
    return false;
}

// A marker letter of the sense text counts when the buffer does not begin
// with a letter and the character before the marker's last occurrence is not
// 'W' (the start of a word-by-word part).
inline bool marker_counts(const in_word& w, char marker) {
    const size_t n = buffer_length(w);
    if (n == 0 || is_letter(w.tranbuf[0])) return false;
    for (size_t i = n; i-- > 0;)
        if (w.tranbuf[i] == marker) return i == 0 || w.tranbuf[i - 1] != 'W';
    return false;
}

}  // namespace morvel
