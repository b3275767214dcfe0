// Small reads and writes that several of morvelw's table A actions share,
// beside those of tables B and C (rulebc::act, rules/common/table_bc_shared.h)
// and those of every rule table (ruleact, rules/common/rule_actions.h; the
// ones morvelw's actions call unqualified are named below).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "parser/parser.h"
#include "parser/rule_walk.h"
#include "platform/platform.h"
#include "rules/common/rule_actions.h"
#include "words/in_word.h"

namespace morvel {

using ruleact::buffer_has;
using ruleact::buffer_length;
using ruleact::marker_counts;
using ruleact::rebuilt;

// The word after w in the sentence queue, or a blank record to read.
inline const in_word& after(const in_word& w) {
    static const in_word blank{};
    const in_word* n = w.next_word();
    return n != nullptr ? *n : blank;
}

// Writes the word's text, held to its buffer, to standard output.
inline void put_text(const in_word& w) {
    fwplat::put_stdout(w.text, ::strnlen(w.text, sizeof w.text));
}

// Plain A to Z and a to z.
inline bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
inline bool is_lower(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace morvel
