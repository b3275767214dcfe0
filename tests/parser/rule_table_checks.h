// Checks on the shape of a rule table (an array of ParseRule ended by an
// entry with a null pattern).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "parser/parse_rule.h"

namespace parsertest {

// Rows before the first null pattern, never reading past `capacity` entries.
inline int rows_before_end(const ParseRule* rows, int capacity) {
    int n = 0;
    while (n < capacity && rows[n].pattern != nullptr) ++n;
    return n;
}

// The table of `capacity` entries holds `count` rules and then one end
// entry (null pattern and template, code 0).
inline void expect_rules_then_end(const ParseRule* rows, int capacity, int count) {
    EXPECT_EQ(capacity, count + 1);
    EXPECT_EQ(rows_before_end(rows, capacity), count);
    const ParseRule& end = rows[capacity - 1];
    EXPECT_EQ(end.pattern, nullptr);
    EXPECT_EQ(end.templ, nullptr);
    EXPECT_EQ(end.op, 0);
}

// A digest of every row of a table (64-bit FNV-1a over each row's pattern,
// template and code, with a marker for a null template), so that a test can
// hold a whole table to the rows as they were carried over: any changed,
// lost, added or moved row changes it.
inline uint64_t rows_digest(const ParseRule* rows) {
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](unsigned char c) {
        h ^= c;
        h *= 0x100000001b3ull;
    };
    for (const ParseRule* r = rows; r->pattern != nullptr; ++r) {
        for (const char* p = r->pattern; *p != '\0'; ++p) mix(static_cast<unsigned char>(*p));
        mix(0);
        if (r->templ == nullptr) {
            mix(0xFF);
        } else {
            for (const char* t = r->templ; *t != '\0'; ++t) mix(static_cast<unsigned char>(*t));
        }
        mix(0);
        mix(r->op);
    }
    return h;
}

}  // namespace parsertest
