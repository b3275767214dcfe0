// The grammar passes' rule tables: sizes and rows checked byte for byte.
// Expected rows are written out here by hand; bytes above 0x7F are code page
// 866 class letters.
#include "parser/grammar_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

#include "tests/parser/rule_table_checks.h"
#include "tests/support/rule_listing.h"
#include "tests/support/rule_rows.h"

namespace {

struct Table {
    const char* name;
    const ParseRule* rows;
    int capacity;  // declared array size, end entry included
    int count;     // rules before the end entry
};

const Table kTables[] = {
    {"grammar1_rules", grammar1_rules, static_cast<int>(std::size(grammar1_rules)), 143},
    {"grammar1_group_rules", grammar1_group_rules,
     static_cast<int>(std::size(grammar1_group_rules)), 182},
    {"grammar1_final_rules", grammar1_final_rules,
     static_cast<int>(std::size(grammar1_final_rules)), 110},
    {"grammar3_rules", grammar3_rules, static_cast<int>(std::size(grammar3_rules)), 35},
    {"grammar3_segment_rules", grammar3_segment_rules,
     static_cast<int>(std::size(grammar3_segment_rules)), 121},
    {"question_rules", question_rules, static_cast<int>(std::size(question_rules)), 0},
};

// Every row of every table against the rows listed in
// tests/parser/listings/, field by field.  The question transform's table
// holds no rows (its count is checked below).
TEST(GrammarTables, EveryRowAsListed) {
    for (const Table& t : kTables) {
        if (t.count == 0) continue;
        ruletest::expect_table_as_listed(
            t.name, t.rows, t.count,
            ruletest::read_rule_listing(std::string(FW_SOURCE_DIR "/tests/parser/listings/") +
                                        t.name + ".txt"));
    }
}

TEST(GrammarTables, EachTableHasItsRuleCountAndThenOneEndEntry) {
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.name);
        parsertest::expect_rules_then_end(t.rows, t.capacity, t.count);
    }
}

// Code 0 means "apply the template", so a code-0 row without one would be a
// row whose template was lost; backquotes open and close word literals, so an
// odd count means a literal lost its end.
TEST(GrammarTables, EveryRowIsWholeAndCodeZeroRowsHaveATemplate) {
    for (const Table& t : kTables) {
        for (int i = 0; i < t.count; ++i) {
            const ParseRule& r = t.rows[i];
            ASSERT_NE(r.pattern, nullptr);
            EXPECT_NE(std::strlen(r.pattern), 0u) << t.name << " row " << i;
            if (r.op == 0) {
                EXPECT_NE(r.templ, nullptr) << t.name << " row " << i;
            }
            int quotes = 0;
            for (const char* c = r.pattern; *c; ++c) quotes += *c == '`';
            EXPECT_EQ(quotes % 2, 0) << t.name << " row " << i << ": " << r.pattern;
        }
    }
}

struct Row {
    const ParseRule* table;
    const char* table_name;
    int index;
    const char* pattern;
    const char* templ;  // null: the row has no template
    int op;
};

#define TABLE(name) name, #name
// clang-format off
const Row kRows[] = {
    // first and last rows
    {TABLE(grammar1_rules), 0, "\"NV\"", "\"NN", 0},
    {TABLE(grammar1_rules), 142, "P[\x87VXYU*]", "\x8F", 0},
    {TABLE(grammar1_group_rules), 0, "\x88", "V", 16},
    {TABLE(grammar1_group_rules), 181, "Y[MSN?#]<B>V", nullptr, 66},
    {TABLE(grammar1_final_rules), 0, "N`of`\x89", nullptr, 3},
    {TABLE(grammar1_final_rules), 109, "Q<OA>N", nullptr, 55},
    {TABLE(grammar3_rules), 0, "[ZGA][VXUxY][VEeu]", nullptr, 3},
    {TABLE(grammar3_rules), 34, "x<KkDd,>V", nullptr, 45},
    {TABLE(grammar3_segment_rules), 0, "*<NEPD,C>,X", nullptr, 74},
    {TABLE(grammar3_segment_rules), 120, "\x8B", "O", 0},

    // blanks in templates, alone and inside
    {TABLE(grammar1_rules), 4, "[XPp]`those`P", ". ", 0},
    {TABLE(grammar1_rules), 63, "xY<K>U", "  ", 37},
    {TABLE(grammar1_rules), 64, "[xY]<K>U", " ", 37},
    {TABLE(grammar1_rules), 65, "[Ux]YE", "  V", 37},
    {TABLE(grammar1_rules), 141, "[\xA4_]", " ", 0},
    {TABLE(grammar1_group_rules), 72, "VBY[VZ]", "Vb V", 7},
    {TABLE(grammar1_final_rules), 10, "\x99T", "O ", 0},
    {TABLE(grammar3_rules), 6, "XdBV", " DU", 6},
    {TABLE(grammar3_rules), 7, "~MX<KD>B[VXY]", "@ $U", 0},
    {TABLE(grammar3_segment_rules), 5, "x<KkdDl,>X", "@$ ", 0},
    // a blank as a class in a pattern
    {TABLE(grammar1_rules), 2, "~[ ],D,", nullptr, 4},
    {TABLE(grammar1_group_rules), 166, ",g~[ ]<,C&#?ANHI>[UVXY]", nullptr, 61},

    // double quotes inside patterns
    {TABLE(grammar1_rules), 78, "B<\"'>Z", nullptr, 8},
    {TABLE(grammar1_group_rules), 69, "[Vg]s<\">[ZN]", nullptr, 5},
    {TABLE(grammar1_final_rules), 54, "[*j,:;(\"]<D>`see`", nullptr, 12},
    {TABLE(grammar3_segment_rules), 94, "V<dDAK,\"'>[*Bp|-j;XgG]", nullptr, 50},

    // class letters above 0x7F, some next to characters that read as hex digits
    {TABLE(grammar1_rules), 76, "[^:TOPp]<DdfA\x8E" "E>G", nullptr, 2},
    {TABLE(grammar1_rules), 90, "^<Ddf>E[TO]<A\x8EN#?wIH>*", "@$V", 0},
    {TABLE(grammar1_group_rules), 148, "p<aRtSIPNC#\x89GFEK>[xVUXY]", "J", 24},
    {TABLE(grammar1_final_rules), 74, "P<{}T\x8EOdDIHi-()>N", nullptr, 45},
    {TABLE(grammar3_rules), 33, "Q[RS\x89]V<$>\x8F", "q", 0},
    {TABLE(grammar3_segment_rules), 62, "~[bBL]V~<jJUbB|=^\xA3>[C,]<KD>V", nullptr, 7},
    {TABLE(grammar3_segment_rules), 86, "[Qq][RN\x89N]V<$>\x8F", nullptr, 95},

    // templates that carry braces and a gap
    {TABLE(grammar1_group_rules), 119, "(I)", "{@}", 0},
    {TABLE(grammar1_group_rules), 45, "*NBV<N>XB", "@@@@$Xb", 0},
    // the same pattern twice in a row, first with a code and then a template
    {TABLE(grammar1_rules), 27, "PA", nullptr, 10},
    {TABLE(grammar1_rules), 28, "PA", "@K", 0},
};
#undef TABLE
// clang-format on

TEST(GrammarTables, SampleRowsKeepTheirBytes) {
    for (const Row& want : kRows) {
        SCOPED_TRACE(std::string(want.table_name) + " row " + std::to_string(want.index));
        ruletest::expect_rule(want.table[want.index], want.pattern, want.templ, want.op);
    }
}

}  // namespace
