// morvelw's three rule-pass tables: sizes, the make-up of each table, rows
// checked byte for byte, and rows that change nothing or carry a
// one-character template walked over a sentence.  Expected rows are written
// out here by hand; bytes above 0x7F are code page 866 class letters.
#include "rules/morvel/rule_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "rules/morvel/actions.h"
#include "tests/parser/parser_rig.h"
#include "tests/parser/rule_table_checks.h"
#include "tests/support/rule_listing.h"
#include "tests/support/rule_rows.h"

// The checks both programs' tables get.
#include "tests/support/rule_table_suite.inc"

namespace {

using ruletables::RuleTables;
using Shape = ruletables::TableShape;

const Shape kShapes[] = {
    {"A", word_class_rules, static_cast<int>(std::size(word_class_rules)), 630, 429, 201, 13, 176,
     1, 243},
    {"B", word_class_rules2, static_cast<int>(std::size(word_class_rules2)), 241, 134, 107, 22, 87,
     1, 122},
    {"C", clause_mark_rules, static_cast<int>(std::size(clause_mark_rules)), 103, 47, 56, 3, 40, 1,
     77},
};

using ruletest::Row;

// clang-format off
const Row kRows[] = {
    // table A: first and last rows
    {'A', 0, "`o`~[-*]", ";", 0},
    {'A', 629, "NCR[\x92T]", "@&", 0},
    // blanks inside templates and literals
    {'A', 2, "UBX", "@ X", 0},
    {'A', 247, "`i fancy`[TSOA\x8E\xEA]", "V", 0},
    {'A', 306, "x<C,KkdD'\">`be`G", " $ V", 115},
    // a one-character template that is a class letter
    {'A', 195, "H`day`N", "-", 0},
    // double quotes inside patterns and templates
    {'A', 302, "\xA2<KdDN'\">[ZV]", " $V", 120},
    {'A', 430, "'<$>'", "\"$\"", 0},
    {'A', 477, "[\"']`a`[\"']", ".#", 61},
    {'A', 488, "\"<$>,\"E", "|$|=", 0},
    {'A', 521, "\"`no`\"", "@K", 0},
    // class letters above 0x7F next to characters that read as hex digits
    {'A', 331, "\xA8[A\x8E\xEA" "EZN]\xA8", "aA", 0},
    {'A', 341, "T[ad\x8E" "A]<$>,T[adA\x8E]", nullptr, 10},
    {'A', 627,
     "[XPQT-#&BGgKk?JDdMNnwRSsOoMZVvAaEFhu\x81" "eCcxYUIH\xE8\xE9\xE7\xDC\xE0\xFC\x84\xA3\xA2']",
     nullptr, 243},
    // a literal whose closing quote is an apostrophe, kept as written
    {'A', 63, "[EVue]`back'[Gg]P", "@D", 0},
    {'A', 64, "[SOMN]`close'P", "@D", 0},
    // a code with no action and no template
    {'A', 493, "V[NF?]", nullptr, 107},

    // table B
    {'B', 0, "[NR]Z[Bb][Veu]", "@V", 0},
    {'B', 240, ",EPN[;*]", "@e", 0},
    {'B', 239, "GE[*;]", nullptr, 122},
    {'B', 34, "[SO]T", "O ", 0},
    {'B', 206, "[SO]T", nullptr, 114},
    {'B', 59, "\xA2<Dd>U", " ", 0},
    {'B', 38, "[()*:;,C_\xA7" "B\x89\"]<,kKdDG>[?Z]<Dgkpw>[TOSMi]", ".$V", 0},
    {'B', 136, "\xA2KY", " D\x93", 27},
    {'B', 41, "*V[ZNG]*", nullptr, 79},
    {'B', 105, "Yv", nullptr, 54},
    {'B', 208, "Q[R\x89]", nullptr, 81},
    {'B', 228, "[AN]`raum`", nullptr, 112},

    // table C
    {'C', 0, "V,NV[*;:]", "@;", 0},
    {'C', 102, "CR", ";", 0},
    {'C', 2, "[VEG]<N>[\xA4_]", nullptr, 26},
    {'C', 41, "J<\"'D>G", nullptr, 36},
    {'C', 64, "^V", "\xA3", 0},
    {'C', 66, "^<$>^[xX]", ",$,", 50},
    {'C', 73, "J~[ ]~<,;>R[VUx]", nullptr, 2},
    {'C', 42, "J[NZ]G[R*]", nullptr, 37},
    {'C', 75, "AR", nullptr, 4},
};
// clang-format on

const Shape& shape_of(char table) {
    for (const Shape& s : kShapes)
        if (s.name[0] == table) return s;
    return kShapes[0];
}

// Every row of the three tables against the rows as listed in the rule
// listing (tests/rules/listings/), field by field.
TEST(MorvelRuleTables, EveryRowAsListed) {
    const std::string dir = FW_SOURCE_DIR "/tests/rules/listings/";
    ruletest::expect_table_as_listed("table A", word_class_rules, word_class_rule_count,
                                     ruletest::read_rule_listing(dir + "table_a.txt"));
    ruletest::expect_table_as_listed("table B", word_class_rules2, word_class_rule2_count,
                                     ruletest::read_rule_listing(dir + "table_b.txt"));
    ruletest::expect_table_as_listed("table C", clause_mark_rules, clause_mark_rule_count,
                                     ruletest::read_rule_listing(dir + "table_c.txt"));
}

TEST(MorvelRuleTables, SampleRowsKeepTheirBytes) {
    for (const Row& want : kRows) {
        const Shape& s = shape_of(want.table);
        ruletest::expect_row(s.rows, s.count, want);
    }
}

// Rows that match and change nothing, and rows with a one-character
// template, walked as the rule pass walks them with morvelw's own maps.
TEST(MorvelRuleTables, RowsWithoutActionAndOneCharacterTemplates) {
    struct Case {
        const char* what;
        char table;
        int index;
        const char* words;  // between the brackets; the row matches them
        const char* after;  // queue classes after the walk and its rebuilds
    };
    const Case cases[] = {
        {"code 107 changes nothing", 'A', 493, "V:see N:dog", "*VN*"},
        {"template '-': the first word gets the class '-'", 'A', 195, "H:two N:day N:trip",
         "*-NN*"},
        {"code 54 changes nothing", 'B', 105, "Y:have v:been", "*Yv*"},
        {"code 81 changes nothing", 'B', 208, "Q:who R:he", "*QR*"},
        {"code 112 changes nothing", 'B', 228, "N:der N:raum", "*NN*"},
        // Blanked at both matches: the first blank keeps its place until
        // the rebuild after the rule, so the second match is found.
        {"template ' ' blanks the first word only", 'B', 59, "\xA2:a D:b U:c \xA2:d U:e", "*DUU*"},
        {"code 4 changes nothing", 'C', 75, "A:big R:he", "*AR*"},
        {"code 37 changes nothing", 'C', 42, "J:that N:man G:going R:he", "*JNGR*"},
    };
    const WordRuleSet& set = morvel::morvel_rule_set();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("table ") + c.table + " row " + std::to_string(c.index) + ": " +
                     c.what);
        const RuleTable& table = c.table == 'A'   ? set.word_classes
                                 : c.table == 'B' ? set.word_classes2
                                                  : set.clause_marks;
        const ParseRule one[] = {table.rules[c.index], {nullptr, nullptr, 0}};
        fwtest::Sentence s(c.words);
        parsertest::Rig<CEnglishParser> rig;
        rig.bind(s);
        EXPECT_NE(rig.parser.MatchPattern(rig.parser.words, rig.parser.classes, 1,
                                          rig.parser.word_count, one[0].pattern),
                  0)
            << "the row does not match the sentence";
        EXPECT_TRUE(
            WalkRuleTable(rig.parser, RuleTable{one, table.actions}, c.table == 'C' ? 1 : 0));
        EXPECT_EQ(s.classes(), c.after);
        EXPECT_EQ(rig.classes(), c.after);
    }
}

INSTANTIATE_TEST_SUITE_P(Morvel, RuleTables,
                         ::testing::Values(ruletables::ProgramTables{"morvelw", kShapes, {63, 64}}),
                         ruletables::program_name);

}  // namespace
