// Checks on the shape of a rule table (an array of ParseRule ended by an
// entry with a null pattern).
#pragma once

#include <gtest/gtest.h>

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

}  // namespace parsertest
