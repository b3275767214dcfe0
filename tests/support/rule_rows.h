// Checks on the rows of a rule table (an array of ParseRule): a row byte for
// byte, and backquotes that come in pairs.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "parser/parse_rule.h"

namespace ruletest {

// `got` has this pattern, template (null: none) and code, byte for byte.
inline void expect_rule(const ParseRule& got, const char* pattern, const char* templ, int op) {
    ASSERT_NE(got.pattern, nullptr);
    EXPECT_EQ(std::string(got.pattern), std::string(pattern));
    if (templ == nullptr) {
        EXPECT_EQ(got.templ, nullptr);
    } else {
        ASSERT_NE(got.templ, nullptr);
        EXPECT_EQ(std::string(got.templ), std::string(templ));
    }
    EXPECT_EQ(got.op, op);
}

// Every pattern of the `count` rules at `rows` is not empty and holds an
// even number of backquotes, but for the rows listed in `odd_rows`, which
// hold an odd number.
inline void expect_backquote_pairs(const char* name, const ParseRule* rows, int count,
                                   std::initializer_list<int> odd_rows) {
    for (int i = 0; i < count; ++i) {
        const char* p = rows[i].pattern;
        bool odd_row = false;
        for (int k : odd_rows) odd_row = odd_row || k == i;
        int quotes = 0;
        for (const char* c = p; *c; ++c) quotes += *c == '`';
        EXPECT_EQ(quotes % 2 == 1, odd_row) << "table " << name << " row " << i << ": " << p;
        EXPECT_NE(std::strlen(p), 0u) << "table " << name << " row " << i;
    }
}

}  // namespace ruletest
